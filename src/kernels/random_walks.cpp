// The random-walk kernels. Two walkers start at two examples and move in lockstep, each to a random incident
// hyperedge and on to a random member of it. After each step both may return to their starts.
//
// All walks draw from the one sequence of rand(), which is never seeded. Every value therefore depends on the
// order of the walks and of the draws within a step.
#include "kernels/random_walks.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include "kernels/ombrels.h"
#include "kernels/progress.h"

namespace quendle {
namespace {

Index draw_from(std::span<const Index> list) {
  return list[static_cast<std::size_t>(randint(static_cast<int>(list.size())))];
}

// The labels of the two hyperedges crossed in one step, and of the two vertices reached.
struct Step {
  char edge1;
  char edge2;
  char vertex1;
  char vertex2;
  bool restarts;
};

// A walk of length `steps` makes one step fewer, and ends early at a vertex without hyperedges.
template <class OnStep>
void walk(const SimpleHypergraph& graph, Index u, Index v, int steps, double restart, OnStep on_step) {
  Index at1 = u;
  Index at2 = v;
  for (int step = 1; step < steps; ++step) {
    const auto edges1 = graph.get_incident_edges(at1);
    const auto edges2 = graph.get_incident_edges(at2);
    if (edges1.empty() || edges2.empty()) return;
    const Index edge1 = draw_from(edges1);
    const Index edge2 = draw_from(edges2);
    const Index reached1 = draw_from(graph.hyperedges[edge1]);
    const Index reached2 = draw_from(graph.hyperedges[edge2]);
    const bool restarts = restart > randdouble();
    on_step(Step{graph.edge_labels[edge1], graph.edge_labels[edge2], graph.vertex_labels[reached1],
                 graph.vertex_labels[reached2], restarts});
    at1 = restarts ? u : reached1;
    at2 = restarts ? v : reached2;
  }
}

bool start_alike(const SimpleHypergraph& graph, Index u, Index v) {
  graph.check_vertex(u);
  graph.check_vertex(v);
  return graph.vertex_labels[u] == graph.vertex_labels[v];
}

using WalkValue = float(const SimpleHypergraph&, Index, Index, int, double);

void fill_matrix(Ombrels& run, std::string_view name, WalkValue* walk_value, int steps, double restart) {
  const Progress progress(run.verbose);
  progress.say("Computing ", name, " Hypergraph Kernel for #steps = ", steps, " restart prob = ", restart,
               "... ");
  const std::vector<Index>& examples = run.vertices_of_interest;
  run.kernel_matrix = KernelMatrix(examples.size());
  for (std::size_t row = 0; row < examples.size(); ++row) {
    progress.example(row);
    const auto fill = [&](std::size_t column) {
      run.kernel_matrix[row][column] =
          walk_value(run.hypergraph, examples[row], examples[column], steps, restart);
    };
    fill(row);  // The diagonal draws first.
    for (std::size_t column = 0; column < row; ++column) fill(column);
  }
  progress.end_line();
}

}  // namespace

int randint(int n) {
  if (n != 0) return std::rand() % n;
  std::cerr << "ERROR: Check function randint()" << std::endl;
  return -1;
}

double randdouble() { return randint(101) / 100.0; }

// The number of places along the two walks with equal labels.
float Ombrels::random_walk_cumulative(const SimpleHypergraph& graph, Index u, Index v, int steps,
                                      double restart) {
  std::int64_t matches = start_alike(graph, u, v);
  walk(graph, u, v, steps, restart, [&](const Step& step) {
    matches +=
        static_cast<int>(compare_labels(step.vertex1, step.vertex2) + compare_labels(step.edge1, step.edge2));
  });
  return static_cast<float>(matches);
}

// The number of excursions, each closed by a restart, along which all labels were equal.
float Ombrels::random_walk(const SimpleHypergraph& graph, Index u, Index v, int steps, double restart) {
  if (!start_alike(graph, u, v)) return 0;
  std::int64_t excursions = 0;
  bool alike = true;
  walk(graph, u, v, steps, restart, [&](const Step& step) {
    alike &= (step.edge1 == step.edge2) & (step.vertex1 == step.vertex2);
    excursions += alike & step.restarts;
    alike |= step.restarts;
  });
  return static_cast<float>(excursions);
}

void Ombrels::compute_random_walk_cumulative_matrix(int steps, double restart) {
  fill_matrix(*this, "Cumulative Random Walk", random_walk_cumulative, steps, restart);
}

void Ombrels::compute_random_walk_matrix(int steps, double restart) {
  fill_matrix(*this, "Random Walk", random_walk, steps, restart);
}

}  // namespace quendle
