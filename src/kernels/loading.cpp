// Reading the hypergraph, the examples and the similarity matrices into the run state.
#include <algorithm>
#include <string_view>

#include "hypergraph/string.h"
#include "io/error.h"
#include "io/input_file.h"
#include "kernels/ombrels.h"
#include "kernels/progress.h"

namespace quendle {
namespace {

// Appended to the base names as they stand, so the base "g" leads to g.nlabels. Each of the three
// files has a base of its own.
constexpr char kVertexLabelExtension[] = ".nlabels";
constexpr char kEdgeLabelExtension[] = ".elabels";
constexpr char kHypergraphExtension[] = ".hypergraph";

// Replaces the examples of an earlier read. The indices are stored as given; check_examples
// compares them with the hypergraph.
void store_examples(Ombrels& run, const std::vector<Index>& examples) {
  const Progress progress(run.verbose);
  progress.say("Reading vertices of interest ... ");
  run.vertices_of_interest = examples;
  for (std::size_t position = 0; position < examples.size(); ++position) progress.example(position);
  progress.end_line();
}

// Every byte of the first line is a column label. A row that is too short leaves its last pairs absent.
void read_similarity_matrix(SimilarityMatrix& matrix, const std::string& path, std::string_view kind,
                            const Progress& progress) {
  progress.say("Reading probability similarity matrix file for ", kind, " labels ... ");
  InputFile file(path);
  if (!file.is_open()) {
    fail(concat(to_upper(kind.front()), kind.substr(1), " labels similarity matrix file ", path,
                " cannot be opened."));
  }
  progress.say(path);
  // An empty file gives no columns, and then nothing is inserted.
  const std::string columns(file.next_line().value_or(""));
  while (const auto line = file.next_line()) {
    const std::vector<std::string> fields = split(*line, '\t');
    // Field 0 is the row's label, so column c takes its value from field c + 1. With the columns
    // "ACD", a row of the fields A, 1 and 0.5 gives AA = 1 and AC = 0.5, and stops before AD
    // because 3 < 3 fails. Fields beyond the last column are ignored.
    for (std::size_t column = 0; column < columns.size() && column + 1 < fields.size(); ++column) {
      matrix.insert(fields[0] + columns[column], static_cast<float>(to_f(fields[column + 1])));
    }
  }
  progress.end_line();
}

}  // namespace

void Ombrels::read_hypergraph(const std::string& vertex_label_base, const std::string& edge_label_base,
                              const std::string& hypergraph_base, const std::vector<Index>& examples) {
  Progress(verbose).say("Reading input vertex- and edge-labeled hypergraph ... \n");
  // An engaged count marks a dual hypergraph to check_examples and the label checks, so one left
  // by an earlier dual read must go.
  input_edge_count_.reset();
  hypergraph = SimpleHypergraph::read_hypergraph(vertex_label_base + kVertexLabelExtension,
                                                 edge_label_base + kEdgeLabelExtension,
                                                 hypergraph_base + kHypergraphExtension);
  store_examples(*this, examples);
}

void Ombrels::read_dual_hypergraph(const std::string& vertex_label_base, const std::string& edge_label_base,
                                   const std::string& hypergraph_base, const std::vector<Index>& examples) {
  Progress(verbose).say("Creating dual vertex- and edge-labeled hypergraph from input hypergraph ... \n");
  // emplace() engages the count and yields the address handed to the reader. From then on
  // check_examples takes the examples as indices of input hyperedges, with this count as their
  // bound, and label messages swap vertex and hyperedge labels.
  hypergraph = SimpleHypergraph::read_dual_hypergraph(
      vertex_label_base + kVertexLabelExtension, edge_label_base + kEdgeLabelExtension,
      hypergraph_base + kHypergraphExtension, &input_edge_count_.emplace());
  store_examples(*this, examples);
}

// Inserts into vertex_similarity without emptying it first.
void Ombrels::read_sim_vlm_matrix(const std::string& path) {
  read_similarity_matrix(vertex_similarity, path, "vertex", Progress(verbose));
}

void Ombrels::read_sim_elm_matrix(const std::string& path) {
  read_similarity_matrix(edge_similarity, path, "edge", Progress(verbose));
}

}  // namespace quendle
