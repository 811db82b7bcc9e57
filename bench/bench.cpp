// Runs the real program on seeded inputs, and prints the processor time and the peak memory of each kernel.
#include <cstdio>
#include <string>
#include <vector>

#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

// Each example list is spread over this many vertices, so it is also the largest useful number of
// examples.
constexpr std::size_t kVertices = 4000;
constexpr std::size_t kHyperedges = 16000;

struct Workload {
  const char* options;
  std::size_t examples;
};

constexpr Workload kWorkloads[] = {
    {"-t 0 -k", 20},
    {"-t 1 -k", 20},
    {"-t 2 -k", 500},
    {"-t 2 -k", 4000},
    {"-t 2 -s", 4000},
    {"-t 3 -K 0.34 -M 1 -k", 500},
    {"-t 3 -K 0.5 -M 2 -k", 500},
    {"-t 4 -m 1 -k", 500},
    {"-t 4 -m 2 -k", 500},
    {"-t 5 -m 1 -K 0.34 -M 1 -k", 500},
    {"-t 5 -m 2 -K 0.5 -M 2 -k", 10},
};

// Vertices on a ring, with small hyperedges among near ones, which overlap as in real networks.
SimpleHypergraph make_ring() {
  constexpr std::size_t kReach = 30;
  Random random(1);
  Lists hyperedges(kHyperedges);
  for (std::vector<Index>& members : hyperedges) {
    const Index first = random.below(kVertices);
    // The repeated sizes weight the choice: four of the eight entries are 2, two are 3, one is 4
    // and one is 5.
    members.resize(random.pick(std::vector<std::size_t>{2, 2, 2, 2, 3, 3, 4, 5}));
    // The remainder closes the ring: first = 3990 and a step of 25 give 4015, hence vertex 15. The
    // steps are drawn separately, so a hyperedge may list a vertex twice.
    for (Index& member : members) member = (first + random.below(kReach)) % Index{kVertices};
  }
  // Drawn in its own statement because C++ leaves the order of evaluating arguments open, and both
  // label strings come from the same random sequence.
  const std::string vertex_labels = random.labels("AAABBC", kVertices);
  return make_graph(vertex_labels, random.labels("XXY", kHyperedges), hyperedges);
}

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

int run_workloads() {
  const Workspace files;
  files.write(make_ring());
  files.write("v.matrix", uniform_matrix_text("ABC"));
  files.write("e.matrix", uniform_matrix_text("XY"));
  files.write("g.neg", "");
  std::printf("%zu vertices, %zu hyperedges\n%-28s%10s%10s%10s\n", kVertices, kHyperedges, "options",
              "examples", "seconds", "MB");
  for (const auto& [options, examples] : kWorkloads) {
    std::string list;
    // Spreads the examples evenly over the ring: 500 of them take vertices 0, 8, 16 and so on up
    // to 3992, and 4000 take every vertex.
    for (std::size_t i = 0; i < examples; ++i) list += std::to_string(i * kVertices / examples) + '\n';
    files.write("g.pos", list);
    const RunResult result = files.run(kInputOptions + "-V ABC -E XY " + options + " out");
    if (result.status != 0) {
      std::fprintf(stderr, "%s ended with status %d\n%s", options, result.status, result.err.c_str());
      return 1;
    }
    // Linux gives ru_maxrss in kilobytes, so the division by 1024 yields megabytes.
    std::printf("%-28s%10zu%10.2f%10ld\n", options, examples,
                seconds(result.usage.ru_utime) + seconds(result.usage.ru_stime),
                result.usage.ru_maxrss / 1024);
  }
  return 0;
}

}  // namespace
}  // namespace quendle

int main() { return quendle::run_workloads(); }
