#include "kernels/ombrels.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/vertex_sets.h"

namespace quendle {
namespace {

template <std::size_t Vertices>
void project_and_insert(HypergraphletCounts& counts, const SimpleHypergraph& graph,
                        const std::vector<Index>& set, const std::vector<unsigned>& subsets) {
  if (set.size() != Vertices) return;
  InducedPattern<Vertices> pattern;
  for (std::size_t p = 0; p < Vertices; ++p) pattern.vertex_labels[p] = graph.vertex_labels[set[p]];
  for (Index edge = 0; edge < graph.hyperedges.size(); ++edge) {
    for (std::size_t i = 0; i < subsets.size(); ++i) {
      if (positions_of(graph.hyperedges[edge], set) != subset(subsets[i])) continue;
      pattern.present[i] = true;
      insert_hyperedge_label(graph.edge_labels[edge], pattern.edge_labels[i]);
    }
  }
  Ombrels::insert_induced_hypergraphlets(counts, pattern);
}

TEST(InducedCounter, EqualsBruteForceOverVertexSets) {
  for (std::uint64_t seed = 0; seed < 150; ++seed) {
    Random random(seed);
    const Index vertices = 4 + random.below(7);
    const auto graph =
        random.graph(vertices, 1 + random.below(12), {0, 1, 2, 2, 2, 3, 3, 4, 6, 9}, "AB1", "XYx");
    Ombrels run;
    HypergraphletCounts expected(kTypeCount);
    increment_match_hash(expected[0], key(graph.vertex_labels.substr(2, 1)));
    for (const auto& set : vertex_sets(graph, 2)) {
      project_and_insert<2>(expected, graph, set, {12});
      project_and_insert<3>(expected, graph, set, {123, 12, 13, 23});
      project_and_insert<4>(expected, graph, set, {1234, 123, 124, 134, 234, 12, 13, 14, 23, 24, 34});
    }
    if (seed % 5 == 0) {
      run.set_normalize();
      run.normalize_spectral(expected);
    }
    ASSERT_TRUE(same_counts(run.get_induced_hypergraphlets_counts(graph, 2), expected)) << seed;
  }
}

TEST(InducedCounter, EqualsTheRootedCounterOnOrdinaryGraphs) {
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Random random(seed);
    Lists pairs;
    for (Index a = 0; a < 14; ++a) {
      for (Index b = 0; b < a; ++b) {
        if (random.below(3) == 0) pairs.push_back({a, b});
      }
    }
    const std::string vertex_labels = random.labels("ABC", 14);
    const auto graph = make_graph(vertex_labels, random.labels("XY", pairs.size()), pairs);
    const Ombrels run;
    ASSERT_TRUE(same_counts(run.get_induced_hypergraphlets_counts(graph, 5),
                            run.get_hypergraphlets_counts(graph, 5)));
  }
}

TEST(InducedCounter, CountsBeyondTheLastFloatThatGrowsByOne) {
  const auto counts = Ombrels().get_induced_hypergraphlets_counts(make_star(470), 0);
  EXPECT_EQ(retrieve_exact_matches_count(counts[21], key("AAAA", "XXX")), 470 * 469 * 468 / 6);
}

TEST(InducedCounter, RejectsAVertexThatDoesNotExist) {
  EXPECT_ERROR(Ombrels().get_induced_hypergraphlets_counts(make_star(1), 2),
               "Vertex index 2 >= hypergraph nodes size 2.");
}

TEST(InducedClassifier, ReadsTheListsOfFlaggedSubsetsOnly) {
  HypergraphletCounts counts(kTypeCount);
  Ombrels::insert_induced_hypergraphlets(counts, InducedPattern<2>{{'A', 'B'}, {"X"}, {false}});
  Ombrels::insert_induced_hypergraphlets(counts, InducedPattern<2>{{'A', 'B'}, {""}, {true}});
  Ombrels::insert_induced_hypergraphlets(
      counts, InducedPattern<3>{{'A', 'B', 'C'}, {"P", "Q", "RS", "T"}, {true, false, true, false}});
  InducedPattern<4> all{{'A', 'B', 'C', 'D'}, {"L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V"}};
  all.present.fill(true);
  Ombrels::insert_induced_hypergraphlets(counts, all);

  HypergraphletCounts expected(kTypeCount);
  increment_match_hash(expected[5], std::vector{key("ACB", "PR"), key("ACB", "PS")});
  increment_match_hash(expected[471], key("ABCD", "LMNOQRSPTUV"));
  EXPECT_TRUE(same_counts(counts, expected));
}

}  // namespace
}  // namespace quendle
