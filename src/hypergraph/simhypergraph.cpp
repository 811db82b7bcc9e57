// Construction of a hypergraph, and the questions asked of one.
#include "hypergraph/simhypergraph.h"

#include <algorithm>

#include "io/error.h"

namespace quendle {

SimpleHypergraph SimpleHypergraph::from_memberships(std::string vertex_labels, std::string edge_labels,
                                                    const std::vector<Membership>& memberships) {
  // Both lists come from the same memberships, grouped once by hyperedge and once by vertex, so
  // they agree with each other. IndexLists does not check ranges: an index without a label would
  // write outside its arrays.
  IndexLists members(edge_labels.size(), memberships, &Membership::edge, &Membership::vertex);
  IndexLists incidences(vertex_labels.size(), memberships, &Membership::vertex, &Membership::edge);
  return {std::move(vertex_labels), std::move(edge_labels), std::move(members), std::move(incidences)};
}

void SimpleHypergraph::check_vertex(Index vertex) const {
  if (vertex >= vertex_labels.size()) {
    fail(concat("Vertex index ", vertex, " >= hypergraph nodes size ", vertex_labels.size(), "."));
  }
}

std::vector<Index> SimpleHypergraph::breadth_first_sort(Index root) const {
  constexpr Index kFarthest = 3;
  check_vertex(root);
  std::vector<Index> distances(vertex_labels.size(), kUnreached);
  distances[root] = 0;
  std::vector<Index> queue{root};
  // Goes by position because the queue grows during the loop. Vertices join it in order of
  // distance, so the first distance a vertex gets is its smallest.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const Index vertex = queue[next];
    for (const Index edge : incident_edges[vertex]) {
      for (const Index member : hyperedges[edge]) {
        if (distances[member] != kUnreached) continue;
        distances[member] = distances[vertex] + 1;
        // A vertex at distance 3 gets its distance but is not expanded, so whatever lies behind it
        // stays kUnreached.
        if (distances[member] < kFarthest) queue.push_back(member);
      }
    }
  }
  return distances;
}

std::vector<std::set<Index>> SimpleHypergraph::get_neighbors() const {
  std::vector<std::set<Index>> neighbors(vertex_labels.size());
  for (const auto members : hyperedges) {
    for (std::size_t i = 0; i < members.size(); ++i) {
      // Pairing each member with the earlier ones visits every pair once, and the two inserts keep
      // the relation symmetric.
      for (const Index earlier : members.first(i)) {
        neighbors[members[i]].insert(earlier);
        neighbors[earlier].insert(members[i]);
      }
    }
  }
  return neighbors;
}

std::vector<Index> get_incident_edges(const IndexLists& hyperedges, Index vertex) {
  std::vector<Index> edges;
  for (Index edge = 0; edge < hyperedges.size(); ++edge) {
    // Testing the count against zero lists a hyperedge once, even if it repeats the vertex. Each
    // call scans all member lists.
    if (std::ranges::count(hyperedges[edge], vertex) > 0) edges.push_back(edge);
  }
  return edges;
}

}  // namespace quendle
