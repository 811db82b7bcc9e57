// A hypergraph as text: in its own input formats, or expanded to an ordinary labelled graph.
#include <algorithm>

#include "hypergraph/simhypergraph.h"
#include "io/output_file.h"

namespace quendle {
namespace {

// The readers take one line and one byte for each label, so the labels are written without
// separators.
void write_label_line(const std::string& path, std::string_view labels) {
  OutputFile file(path);
  file << labels;
  file.end_line();
  file.close();
}

// One line for each list: its number, then a tab before each item.
template <class Lists, class WriteItem>
void write_numbered_lists(const std::string& path, const Lists& lists, WriteItem write_item) {
  OutputFile file(path);
  // A list without items still gets its line. For a hyperedge that is a number without a tab,
  // which read_memberships skips, so it stays empty when read back.
  for (std::size_t number = 0; number < lists.size(); ++number) {
    file << number;
    for (const auto& item : lists[number]) write_item(file << '\t', item);
    file.end_line();
  }
  file.close();
}

void write_adjacency(const std::string& path, const std::vector<AdjacencyList>& graph) {
  write_numbered_lists(path, graph,
                       [](OutputFile& file, const auto& edge) { file << edge.first << ',' << edge.second; });
}

// Enters the edge at both ends, since each line of the output shows the neighbours of one vertex.
// If a and b are equal, the second call finds the pair already there.
void join(std::vector<AdjacencyList>& graph, Index a, Index b, char label) {
  insert_edge(graph[a], {b, label});
  insert_edge(graph[b], {a, label});
}

}  // namespace

void insert_edge(AdjacencyList& list, std::pair<Index, char> edge) {
  // Compares neighbour and label together: parallel edges with different labels are both kept,
  // those with the same label become one. The search is linear, so a vertex with many neighbours
  // is costly.
  if (std::ranges::find(list, edge) == list.end()) list.push_back(edge);
}

void SimpleHypergraph::print_hypergraph(const std::string& vertex_label_path,
                                        const std::string& edge_label_path,
                                        const std::string& hypergraph_path) const {
  write_label_line(vertex_label_path, vertex_labels);
  write_label_line(edge_label_path, edge_labels);
  write_numbered_lists(hypergraph_path, hyperedges, [](OutputFile& file, Index member) { file << member; });
}

void SimpleHypergraph::transform_clique_expansion(const std::string& labels_path,
                                                  const std::string& adjacency_path) const {
  std::vector<AdjacencyList> graph(vertex_labels.size());
  for (Index edge = 0; edge < hyperedges.size(); ++edge) {
    const auto members = hyperedges[edge];
    for (std::size_t i = 0; i < members.size(); ++i) {
      // A hyperedge {1, 2, 3} labelled X gives the edges 2-1, 3-1 and 3-2, all labelled X. One
      // with a single member gives none and leaves no trace in the output.
      for (const Index earlier : members.first(i)) join(graph, members[i], earlier, edge_labels[edge]);
    }
  }
  write_label_line(labels_path, vertex_labels);
  write_adjacency(adjacency_path, graph);
}

void SimpleHypergraph::transform_star_expansion(const std::string& labels_path,
                                                const std::string& adjacency_path) const {
  std::vector<AdjacencyList> graph(vertex_labels.size() + edge_labels.size());
  for (Index edge = 0; edge < hyperedges.size(); ++edge) {
    // With five vertices, hyperedge 2 becomes vertex 7. Its label stands on the new vertex and on
    // each edge that leaves it.
    const auto centre = static_cast<Index>(vertex_labels.size() + edge);
    for (const Index member : hyperedges[edge]) join(graph, centre, member, edge_labels[edge]);
  }
  // The order of the two strings must match the numbering above: first the vertices, then the
  // hyperedges.
  write_label_line(labels_path, vertex_labels + edge_labels);
  write_adjacency(adjacency_path, graph);
}

}  // namespace quendle
