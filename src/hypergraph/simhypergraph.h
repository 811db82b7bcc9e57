// The labelled hypergraph that every kernel runs on, with its readers, queries and writers.
// docs/formats.md shows the files.
#pragma once

#include <limits>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "hypergraph/index_lists.h"

namespace quendle {

// One mention of a vertex as a member of a hyperedge.
struct Membership {
  Index edge;
  Index vertex;
};

// Member and incidence lists keep the order and the repeats of the input. Results depend on both: the walks
// draw positions in these lists, and the counts of parallel hyperedges follow their order.
struct SimpleHypergraph {
  std::string vertex_labels;  // One byte for each vertex.
  std::string edge_labels;    // One byte for each hyperedge.
  IndexLists hyperedges;      // The members of each hyperedge.
  IndexLists incident_edges;  // The hyperedges of each vertex.

  static constexpr Index kUnreached = std::numeric_limits<Index>::max();

  // Every index must have a label.
  static SimpleHypergraph from_memberships(std::string vertex_labels, std::string edge_labels,
                                           const std::vector<Membership>& memberships);

  static SimpleHypergraph read_hypergraph(const std::string& vertex_label_path,
                                          const std::string& edge_label_path,
                                          const std::string& hypergraph_path);

  // Input hyperedge e becomes vertex e and input vertex v becomes hyperedge v. A vertex with a single
  // incidence would give a hyperedge of one member, so it gets a copy of that member as a second one. The
  // copies are numbered from `*input_edge_count` on.
  static SimpleHypergraph read_dual_hypergraph(const std::string& vertex_label_path,
                                               const std::string& edge_label_path,
                                               const std::string& hypergraph_path,
                                               std::size_t* input_edge_count = nullptr);

  // Both end the run if there is no such vertex.
  void check_vertex(Index vertex) const;
  std::span<const Index> get_incident_edges(Index vertex) const {
    if (vertex >= vertex_labels.size()) check_vertex(vertex);
    return incident_edges[vertex];
  }

  // The hop distance of every vertex from the root, or kUnreached beyond three hops.
  std::vector<Index> breadth_first_sort(Index root) const;

  // For each vertex, those that share a hyperedge of any size with it: itself too, if one lists it twice.
  std::vector<std::set<Index>> get_neighbors() const;

  void print_hypergraph(const std::string& vertex_label_path, const std::string& edge_label_path,
                        const std::string& hypergraph_path) const;

  // Ordinary labelled graphs. The clique expansion joins every two members of a hyperedge; the star expansion
  // makes hyperedge e the vertex n + e and joins it to its members.
  void transform_clique_expansion(const std::string& labels_path, const std::string& adjacency_path) const;
  void transform_star_expansion(const std::string& labels_path, const std::string& adjacency_path) const;
};

// The (neighbour, edge label) pairs of one vertex of an expansion.
using AdjacencyList = std::vector<std::pair<Index, char>>;

// Appends the pair unless the list holds it.
void insert_edge(AdjacencyList& list, std::pair<Index, char> edge);

// The member lists that hold the vertex, ascending and without repeats, unlike an incidence list.
std::vector<Index> get_incident_edges(const IndexLists& hyperedges, Index vertex);

}  // namespace quendle
