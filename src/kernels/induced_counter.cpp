// Counts the induced hypergraphlets of a vertex: every set of up to four vertices that holds it and is
// connected through hyperedges of any size, with each hyperedge cut down to the set. Each set counts once.
//
// The sets are grown one vertex at a time from a list of candidates. A vertex enters the list when it first
// becomes a neighbour of the set, and a set grows only by candidates later than its last, so no set is met
// twice. Nothing outside the start vertex's surroundings is touched.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "hypergraphlets/pattern_tally.h"
#include "kernels/ombrels.h"

namespace quendle {
namespace {

class InducedCounter {
 public:
  InducedCounter(const SimpleHypergraph& graph, PatternTally& tally) : graph_(graph), tally_(tally) {}

  // Counts the chosen set extended by `vertex`, and all that grow from that by candidates from `next` on.
  void visit(Index vertex, std::size_t next) {
    const auto edges = graph_.get_incident_edges(vertex);
    const std::size_t position = chosen_.size();
    chosen_.push_back(vertex);
    for (const Index edge : edges) projections_[edge] |= 1u << position;
    count_chosen();

    if (chosen_.size() < kMaxVertices) {
      const std::size_t known = candidates_.size();
      add_candidates(edges);
      for (; next < candidates_.size(); ++next) visit(candidates_[next], next + 1);
      for (; candidates_.size() > known; candidates_.pop_back()) is_candidate_.erase(candidates_.back());
    }

    for (const Index edge : edges) projections_[edge] &= ~(1u << position);
    chosen_.pop_back();
  }

 private:
  void add_candidates(std::span<const Index> edges) {
    for (const Index edge : edges) {
      for (const Index member : graph_.hyperedges[edge]) {
        if (member != chosen_.front() && is_candidate_.insert(member).second) candidates_.push_back(member);
      }
    }
  }

  void count_chosen() {
    Pattern pattern{.vertex_count = chosen_.size()};
    std::array<LabelList, kMaxEdges> lists;
    // A hyperedge that holds two chosen vertices holds one besides the busiest, whose list can go unread.
    const Index busiest =
        std::ranges::max(chosen_, {}, [&](Index v) { return graph_.incident_edges[v].size(); });
    for (std::size_t position = 0; position < chosen_.size(); ++position) {
      pattern.vertex_labels[position] = graph_.vertex_labels[chosen_[position]];
      if (chosen_[position] == busiest) continue;
      for (const Index edge : graph_.incident_edges[chosen_[position]]) {
        const Subset projection = projections_[edge];
        if (std::has_single_bit(projection)) continue;
        pattern.shape |= shape_of(projection);
        insert_hyperedge_label(graph_.edge_labels[edge], lists[subset_rank(projection)]);
      }
    }
    std::ranges::copy(lists, pattern.edge_labels.begin());
    tally_.add(pattern);
  }

  const SimpleHypergraph& graph_;
  PatternTally& tally_;
  std::vector<Index> chosen_;
  std::vector<Index> candidates_;
  std::unordered_set<Index> is_candidate_;
  std::unordered_map<Index, Subset> projections_;  // By hyperedge: the chosen positions that it holds.
};

template <std::size_t Vertices>
void insert_pattern(HypergraphletCounts& counts, const InducedPattern<Vertices>& induced,
                    const std::array<unsigned, InducedPattern<Vertices>::kSubsetCount>& subset_digits) {
  Pattern pattern{.vertex_count = Vertices};
  std::ranges::copy(induced.vertex_labels, pattern.vertex_labels.begin());
  for (std::size_t i = 0; i < subset_digits.size(); ++i) {
    if (!induced.present[i]) continue;
    pattern.shape |= shape_of(subset(subset_digits[i]));
    pattern.edge_labels[subset_rank(subset(subset_digits[i]))] = induced.edge_labels[i];
  }
  count_pattern(counts, pattern);
}

}  // namespace

HypergraphletCounts Ombrels::get_induced_hypergraphlets_counts(const SimpleHypergraph& graph,
                                                               Index start) const {
  PatternTally tally;
  InducedCounter(graph, tally).visit(start, 0);
  HypergraphletCounts counts = tally.to_counts();
  if (normalize) normalize_spectral(counts);
  return counts;
}

void Ombrels::insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<2>& pattern) {
  insert_pattern(counts, pattern, {12});
}

void Ombrels::insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<3>& pattern) {
  insert_pattern(counts, pattern, {123, 12, 13, 23});
}

void Ombrels::insert_induced_hypergraphlets(HypergraphletCounts& counts, const InducedPattern<4>& pattern) {
  insert_pattern(counts, pattern, {1234, 123, 124, 134, 234, 12, 13, 14, 23, 24, 34});
}

}  // namespace quendle
