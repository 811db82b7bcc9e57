#include <bit>
#include <map>

#include "hypergraphlets/pattern_tally.h"
#include "kernels/ombrels.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/vertex_sets.h"

namespace quendle {
namespace {

// What one vertex set contributes, stated case by case from the hyperedges on its subsets alone.
class BruteForce {
 public:
  BruteForce(const SimpleHypergraph& graph, const std::vector<Index>& set, HypergraphletCounts& counts)
      : graph_(graph), set_(set), counts_(counts) {
    for (Index edge = 0; edge < graph.hyperedges.size(); ++edge) {
      const Subset positions = positions_of(graph.hyperedges[edge], set);
      const auto size = static_cast<std::size_t>(std::popcount(positions));
      if (size >= 2 && size == graph.hyperedges[edge].size()) on_[positions].push_back(edge);
    }
  }

  void count() {
    const Subset all = (1u << set_.size()) - 1;
    if (set_.size() == 1) return pass({});
    if (has(all)) return pass({all});
    if (has(subset(123)) || has(subset(124)) || has(subset(134))) return count_from_root_triples();
    std::vector<Subset> root_pairs;
    for (const Subset pair : {subset(12), subset(13), subset(14)}) {
      if (has(pair)) root_pairs.push_back(pair);
    }
    if (root_pairs.size() > 1) return pass(root_pairs);
    if (root_pairs.empty()) return;

    const Subset a = root_pairs[0] ^ r;
    const Subset rest = all ^ r ^ a;
    if (set_.size() == 3) return pass({r | a, a | rest});
    const Subset b = std::bit_floor(rest);
    const Subset c = rest ^ b;
    if (has(a | b) && has(a | c)) return pass({r | a, a | b, a | c});
    if (has(a | b | c)) return pass({r | a, a | b | c});
    pass({r | a, has(a | b) ? a | b : a | c, b | c});
  }

 private:
  static constexpr Subset r = subset(1);

  bool has(Subset positions) const { return !on_[positions].empty(); }

  std::ptrdiff_t place(Index edge) const {
    const auto at_root = graph_.incident_edges[set_[0]];
    return std::ranges::find(at_root, edge) - at_root.begin();
  }

  void count_from_root_triples() {
    for (const Subset triple : {subset(123), subset(124), subset(134)}) {
      for (const Index outer : on_[triple]) count_from_root_triple(triple, outer);
    }
  }

  void count_from_root_triple(Subset triple, Index outer) {
    const auto members = graph_.hyperedges[outer];
    const Subset y = positions_of(members.subspan(members[0] == set_[0], 1), set_);
    const Subset x = triple ^ r ^ y;
    const Subset z = subset(1234) ^ triple;
    const bool later_rxz =
        std::ranges::any_of(on_[r | x | z], [&](Index e) { return place(e) > place(outer); });
    for (const Subset second : {r | y | z, x | y | z, r | x | z, r | z, x | z, y | z}) {
      if (!has(second)) continue;
      if (later_rxz && (second == (r | y | z) || second == (x | y | z))) return;
      const bool is_root_triple = second == (r | y | z) || second == (r | x | z);
      for (const Index edge : on_[second]) {
        if (!is_root_triple || place(edge) < place(outer)) emit({{triple, outer}, {second, edge}});
      }
      return;
    }
  }

  // One emission for each choice of a hyperedge on every discovery subset.
  void pass(const std::vector<Subset>& discovery, std::map<Subset, Index> chosen = {}) {
    if (chosen.size() == discovery.size()) return emit(chosen);
    const Subset next = discovery[chosen.size()];
    for (const Index edge : on_[next]) {
      chosen[next] = edge;
      pass(discovery, chosen);
    }
  }

  void emit(const std::map<Subset, Index>& chosen) {
    Pattern pattern{.vertex_count = set_.size()};
    for (std::size_t p = 0; p < set_.size(); ++p) pattern.vertex_labels[p] = graph_.vertex_labels[set_[p]];
    std::array<LabelList, kMaxEdges> lists;
    for (std::size_t i = 0; i < kMaxEdges; ++i) {
      for (const Index edge : on_[kSubsets[i]]) {
        if (chosen.contains(kSubsets[i]) && chosen.at(kSubsets[i]) != edge) continue;
        insert_hyperedge_label(graph_.edge_labels[edge], lists[i]);
        pattern.shape |= 1u << i;
      }
      pattern.edge_labels[i] = lists[i];
    }
    count_pattern(counts_, pattern);
  }

  const SimpleHypergraph& graph_;
  const std::vector<Index>& set_;
  HypergraphletCounts& counts_;
  std::array<std::vector<Index>, 16> on_;  // By subset.
};

TEST(RootedCounter, EqualsBruteForceOverVertexSets) {
  // The last has more hyperedge labels than narrow ties hold, and two that differ by 32.
  const std::pair<const char*, const char*> alphabets[] = {
      {"A", "X"}, {"AB_", "XY"}, {"019", "xyz"}, {"a\xe4", "ABCDEFGHIJKLa"}};
  const std::vector<int> sizes[] = {{2}, {2, 2, 3}, {3}, {0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5}};
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    Random random(seed);
    const auto [vertex_alphabet, edge_alphabet] = alphabets[seed % 4];
    const Index vertices = 4 + random.below(5);
    const auto graph =
        random.graph(vertices, 3 + random.below(36), sizes[seed / 4 % 4], vertex_alphabet, edge_alphabet);
    for (Index root = 0; root < 3; ++root) {
      HypergraphletCounts expected(kTypeCount);
      for (const auto& set : vertex_sets(graph, root)) BruteForce(graph, set, expected).count();
      ASSERT_TRUE(same_counts(Ombrels().get_hypergraphlets_counts(graph, root), expected))
          << seed << ' ' << root;
    }
  }
}

TEST(RootedCounter, ParallelHyperedgesCountByTheirMemberOrder) {
  const auto count = [](const Lists& hyperedges, TypeId type) {
    const auto counts = Ombrels().get_hypergraphlets_counts(make_graph("AAAA", "XXXX", hyperedges), 0);
    return counts[type].begin()->info.exact_count;
  };
  EXPECT_EQ(count({{0, 1, 2}, {1, 3}, {1, 3}, {2, 3}}, 44), 1);
  EXPECT_EQ(count({{0, 2, 1}, {1, 3}, {1, 3}, {2, 3}}, 44), 2);
  EXPECT_EQ(count({{0, 1, 2}, {0, 2, 3}, {0, 1, 2}, {1, 2, 3}}, 54), 2);
  EXPECT_EQ(count({{0, 1, 2}, {0, 3, 2}, {0, 1, 2}, {1, 2, 3}}, 54), 1);
}

TEST(RootedCounter, CountsBeyondTheLastFloatThatGrowsByOne) {
  const auto counts = Ombrels().get_hypergraphlets_counts(make_star(470), 0);
  EXPECT_EQ(retrieve_exact_matches_count(counts[21], key("AAAA", "XXX")), 470 * 469 * 468 / 6);
}

TEST(RootedCounter, RejectsWhatItCannotCount) {
  SimpleHypergraph star = make_star(33);
  EXPECT_ERROR(Ombrels().get_hypergraphlets_counts(star, 34), "Vertex index 34 >= hypergraph nodes size 34.");
  std::iota(star.edge_labels.begin(), star.edge_labels.end(), 'A');
  EXPECT_ERROR(Ombrels().get_hypergraphlets_counts(star, 0),
               "A key cannot tell more than 32 hyperedge labels apart.");
}

}  // namespace
}  // namespace quendle
