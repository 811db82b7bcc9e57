// The state of one run, and every kernel computation on it. Users of the library include this header.
//
// Load a hypergraph, set the parameters, then call one driver or attribute writer. An error writes its
// message to standard error and ends the process with status 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hypergraph/simhypergraph.h"
#include "hypergraphlets/count_table.h"
#include "hypergraphlets/derived_entries.h"
#include "hypergraphlets/label_credits.h"
#include "hypergraphlets/label_list.h"
#include "hypergraphlets/similarity.h"
#include "kernels/kernel_matrix.h"

namespace quendle {

// The hyperedges around some chosen vertices, each cut down to those vertices. The subsets, in order:
//   two vertices:   12
//   three vertices: 123, 12, 13, 23
//   four vertices:  1234, 123, 124, 134, 234, 12, 13, 14, 23, 24, 34
template <std::size_t Vertices>
struct InducedPattern {
  static constexpr std::size_t kSubsetCount = (1 << Vertices) - Vertices - 1;

  std::array<char, Vertices> vertex_labels{};  // The root first.
  std::array<LabelList, kSubsetCount> edge_labels;
  std::array<bool, kSubsetCount> present{};
};

class Ombrels {
 public:
  bool normalize = false;                    // -N
  bool verbose = false;                      // -v
  float vertex_label_mismatch_fraction = 0;  // -K
  int edge_label_mismatches = 0;             // -M
  std::uint32_t edge_mismatches = 0;         // -m
  std::string vertex_label_alphabet;
  std::string root_label_alphabet;
  std::string edge_label_alphabet;
  std::vector<int> class_labels;  // 1 or -1 for each example.
  SimpleHypergraph hypergraph;    // The dual, in edge classification.
  std::vector<Index> vertices_of_interest;
  SimilarityMatrix vertex_similarity;
  SimilarityMatrix edge_similarity;
  std::vector<HypergraphletCounts> hypergraphlet_counts;  // By example, while substitutions are pending.
  KernelMatrix kernel_matrix;
  NeighborhoodCache vertex_mismatch_neighborhoods;
  NeighborhoodCache edge_mismatch_neighborhoods;

  void set_normalize() { normalize = true; }
  void set_verbose() { verbose = true; }
  void set_labels(const std::vector<int>& labels) { class_labels = labels; }
  void set_number_vertex_label_mismatches(float fraction) { vertex_label_mismatch_fraction = fraction; }
  void set_number_edge_label_mismatches(int number) { edge_label_mismatches = number; }
  void set_number_edges_mismatches(std::uint32_t number) { edge_mismatches = number; }
  void set_vertex_label_mismatches_alphabet(std::string labels) { vertex_label_alphabet = std::move(labels); }
  void set_vertex_label_mismatches_root_alphabet(std::string labels) {
    root_label_alphabet = std::move(labels);
  }
  void set_edge_label_mismatches_alphabet(std::string labels) { edge_label_alphabet = std::move(labels); }

  // loading.cpp. The base names get the extensions .nlabels, .elabels and .hypergraph.
  void read_hypergraph(const std::string& vertex_label_base, const std::string& edge_label_base,
                       const std::string& hypergraph_base, const std::vector<Index>& examples);
  void read_dual_hypergraph(const std::string& vertex_label_base, const std::string& edge_label_base,
                            const std::string& hypergraph_base, const std::vector<Index>& examples);
  void read_sim_vlm_matrix(const std::string& path);
  void read_sim_elm_matrix(const std::string& path);

  // input_checks.cpp. Each ends the run on input that would give a quietly wrong result. Call them in this
  // order: the second for the standard kernel, the third for the kernels that unpack keys.
  void check_examples() const;
  void check_labels_do_not_collide() const;
  void check_labels_fit_keys() const;

  // rooted_counter.cpp. The hypergraphlets formed by the hyperedges that lie wholly within a set of up to
  // four vertices around the root. More than 32 different labels on such hyperedges end the run.
  HypergraphletCounts get_hypergraphlets_counts(const SimpleHypergraph& graph, Index root) const;

  // induced_counter.cpp. The same with hyperedges of any size, cut down to the set. No kernel uses these.
  HypergraphletCounts get_induced_hypergraphlets_counts(const SimpleHypergraph& graph, Index start) const;
  // Counts one pattern, unless its present subsets fail to connect its vertices.
  static void insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<2>& pattern);
  static void insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<3>& pattern);
  static void insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<4>& pattern);

  // mismatch_passes.cpp. The first two collect in `derived` the substitution neighbours that the table lacks.
  // The third credits both tables, and moves the derived entries into the table.
  void add_vertex_label_mismatch_counts(const HypergraphletCountMap& table, HypergraphletCountMap& derived,
                                        TypeId type, int max_vertex_mismatches, bool include_zero_counts);
  void add_edge_label_mismatch_counts(const HypergraphletCountMap& table, HypergraphletCountMap& derived,
                                      TypeId type, int max_edge_label_mismatches);
  void update_label_mismatch_counts(HypergraphletCountMap& table, HypergraphletCountMap& derived, TypeId type,
                                    const CreditRule& rule) const;
  // Credit the neighbours up to `edge_mismatches` edits away, exactly one edit away, and exactly two.
  // None does anything while `edge_mismatches` is 0.
  void add_edge_mismatch_counts(HypergraphletCounts& counts) const;
  void add_1_edge_mismatch_counts(HypergraphletCounts& counts) const;
  void add_2_edge_mismatch_counts(HypergraphletCounts& counts) const;

  // inner_products.cpp. The form for one type multiplies totals, that for all types leaves the label credits
  // out, and with `normalize` both multiply exact counts alone. Tables of norm 0 are not normalised.
  float distance_hash_join(const HypergraphletCountMap& a, const HypergraphletCountMap& b, TypeId type) const;
  float distance_hash_join(const HypergraphletCounts& a, const HypergraphletCounts& b) const;
  void normalize_spectral(HypergraphletCountMap& table, TypeId type) const;
  void normalize_spectral(HypergraphletCounts& counts) const;
  EntryValue joined_value(EntryValue unless_normalized) const {
    return normalize ? EntryValue::exact : unless_normalized;
  }

  // random_walks.cpp. Each walk continues the sequence of rand() where the previous one left it.
  void compute_random_walk_cumulative_matrix(int steps, double restart);
  void compute_random_walk_matrix(int steps, double restart);
  static float random_walk_cumulative(const SimpleHypergraph& graph, Index u, Index v, int steps,
                                      double restart);
  static float random_walk(const SimpleHypergraph& graph, Index u, Index v, int steps, double restart);

  // matrix_drivers.cpp. These fill `kernel_matrix`.
  void compute_label_mismatch_matrix();
  void compute_edge_mismatch_matrix();
  void compute_edit_distance_matrix();
  void compute_edit_distance2_matrix();

  // attribute_writers.cpp. The same four kernels, as one line of sparse attributes for each example.
  void write_sparse_svml_lm(const std::string& path);
  void write_sparse_svml_em(const std::string& path);
  void write_sparse_svml_ed(const std::string& path);
  void write_sparse_svml_ed2(const std::string& path);

  // result_files.cpp
  void write_matrix(const std::string& path) const;
  void write_labels(const std::string& path) const;

 private:
  std::optional<std::size_t> input_edge_count_;  // Set for a dual, whose further vertices are copies.
};

}  // namespace quendle
