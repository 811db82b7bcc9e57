#include <cstdlib>

#include "kernels/ombrels.h"
#include "kernels/random_walks.h"
#include "support/expectations.h"
#include "support/inputs.h"

namespace quendle {
namespace {

// Both walks as they are defined, with the label sequences kept whole.
float plain_walk(bool cumulative, const SimpleHypergraph& graph, std::array<Index, 2> start, int steps,
                 double restart) {
  const auto draw = [](std::span<const Index> list) {
    return list[static_cast<std::size_t>(std::rand()) % list.size()];
  };
  const bool alike = graph.vertex_labels[start[0]] == graph.vertex_labels[start[1]];
  if (!cumulative && !alike) return 0;
  int value = cumulative && alike;
  std::array<std::string, 2> seen;
  std::array<Index, 2> at = start;
  for (int step = 1;
       step < steps && !graph.incident_edges[at[0]].empty() && !graph.incident_edges[at[1]].empty(); ++step) {
    const std::array edges{draw(graph.incident_edges[at[0]]), draw(graph.incident_edges[at[1]])};
    at = {draw(graph.hyperedges[edges[0]]), draw(graph.hyperedges[edges[1]])};
    for (const std::size_t w : {0u, 1u}) seen[w] += {graph.edge_labels[edges[w]], graph.vertex_labels[at[w]]};
    if (cumulative) value += (seen[0].end()[-2] == seen[1].end()[-2]) + (seen[0].back() == seen[1].back());
    if (restart > std::rand() % 101 / 100.0) {
      value += !cumulative && seen[0] == seen[1];
      seen = {};
      at = start;
    }
  }
  return static_cast<float>(value);
}

TEST(RandomWalks, DrawInTheDefinedOrder) {
  Ombrels run;
  run.hypergraph = make_graph("AAaAa", "XXyXX", {{0, 1, 1}, {1, 2}, {0, 4, 2, 1, 0}, {4}, {2, 0}});
  run.vertices_of_interest = {1, 3, 0, 2, 4, 0};  // Vertex 3 has no hyperedge.
  for (const bool cumulative : {true, false}) {
    for (const auto& [steps, restart] :
         {std::pair{-1, 0.3}, {2, 2.0}, {300, 0.0}, {300, 0.3}, {300, 0.7}, {300, 1.0}}) {
      std::srand(1);
      cumulative ? run.compute_random_walk_cumulative_matrix(steps, restart)
                 : run.compute_random_walk_matrix(steps, restart);
      const int next_draw = std::rand();

      std::srand(1);
      KernelMatrix expected(6);
      for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t turn = 0; turn <= i; ++turn) {
          const std::size_t j = turn == 0 ? i : turn - 1;
          const std::array start{run.vertices_of_interest[i], run.vertices_of_interest[j]};
          expected[i][j] = plain_walk(cumulative, run.hypergraph, start, steps, restart);
        }
      }
      EXPECT_EQ(run.kernel_matrix, expected) << cumulative << ' ' << steps << ' ' << restart;
      EXPECT_EQ(next_draw, std::rand());
    }
  }
}

TEST(RandomWalks, CountBeyondTheLastFloatThatGrowsByOne) {
  EXPECT_EQ(Ombrels::random_walk_cumulative(make_star(1), 0, 1, 8'500'000, 0.3), 17'000'000);
  EXPECT_EQ(Ombrels::random_walk(make_star(1), 0, 1, 17'000'001, 2), 17'000'000);
}

TEST(RandomWalks, ReportBadArguments) {
  EXPECT_ERROR(Ombrels::random_walk(make_star(1), 0, 2, 0, 0.3),
               "Vertex index 2 >= hypergraph nodes size 2.");
  testing::internal::CaptureStderr();
  EXPECT_EQ(randint(0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Check function randint()\n");
}

}  // namespace
}  // namespace quendle
