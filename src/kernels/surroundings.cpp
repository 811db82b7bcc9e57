#include "kernels/surroundings.h"

#include <bit>
#include <limits>

#include "io/error.h"

namespace quendle {

void Surroundings::gather(const SimpleHypergraph& graph, Index root) {
  graph.check_vertex(root);
  if (local_of_.size() < graph.vertex_labels.size()) local_of_.resize(graph.vertex_labels.size());
  vertices_.clear();
  pairs_.clear();
  triples_.clear();
  quads_.clear();
  labels_.clear();
  bit_of_.fill(0);

  unpack(graph, local(graph, root));
  const std::size_t within_one_hop = size();
  for (Vertex vertex = kRoot + 1; vertex < within_one_hop; ++vertex) unpack(graph, vertex);

  // Only a pair at the root leaves room for a third vertex two hops away. Unpacking moves the lists: no
  // iterators.
  for (std::size_t i = 0; i < pairs(kRoot).size(); ++i) {
    const Vertex x = pairs(kRoot)[i].others[0];
    for (std::size_t j = 0; j < pairs(x).size(); ++j) unpack(graph, pairs(x)[j].others[0]);
    for (std::size_t j = 0; j < triples(x).size(); ++j) unpack(graph, triples(x)[j].others[0]);
  }
}

std::string_view Surroundings::spell(LabelSet labels, LabelList& buffer) const {
  const auto lowest = [&] { return &labels_[static_cast<std::size_t>(std::countr_zero(labels))]; };
  if ((labels & (labels - 1)) == 0) return {lowest(), 1};
  for (buffer.clear(); labels != 0; labels &= labels - 1) buffer += *lowest();
  return buffer;
}

Vertex Surroundings::local(const SimpleHypergraph& graph, Index index) {
  Vertex& vertex = local_of_[index];
  if (vertex >= size() || vertices_[vertex].index != index) {
    vertex = static_cast<Vertex>(size());
    vertices_.push_back({.index = index, .label = graph.vertex_labels[index]});
  }
  return vertex;
}

LabelSet Surroundings::bit_of(char label) {
  LabelSet& bit = bit_of_[static_cast<unsigned char>(label)];
  if (bit == 0) {
    if (labels_.size() == std::numeric_limits<LabelSet>::digits) {
      fail("A key cannot tell more than 32 hyperedge labels apart.");
    }
    bit = LabelSet{1} << labels_.size();
    labels_ += label;
  }
  return bit;
}

template <std::size_t Size>
void Surroundings::add_link(std::vector<Link<Size>>& links, const SimpleHypergraph& graph, Index edge,
                            Index seen_from) {
  const std::span<const Index> members = graph.hyperedges[edge].first(Size);
  if (!lies_on_subset(members)) return;
  Link<Size> link{{}, bit_of(graph.edge_labels[edge])};
  std::size_t skipped = 0;
  for (std::size_t i = 0; i < link.others.size(); ++i) {
    skipped |= members[i] == seen_from;
    link.others[i] = local(graph, members[i + skipped]);
  }
  links.push_back(link);
}

void Surroundings::unpack(const SimpleHypergraph& graph, Vertex vertex) {
  if (vertices_[vertex].is_unpacked) return;
  LocalVertex unpacked = vertices_[vertex];
  unpacked.is_unpacked = true;
  unpacked.pairs.begin = pairs_.size();
  unpacked.triples.begin = triples_.size();
  unpacked.quads.begin = quads_.size();
  for (const Index edge : graph.get_incident_edges(unpacked.index)) {
    switch (graph.hyperedges[edge].size()) {
      case 2:
        add_link(pairs_, graph, edge, unpacked.index);
        break;
      case 3:
        add_link(triples_, graph, edge, unpacked.index);
        break;
      case 4:
        add_link(quads_, graph, edge, unpacked.index);
        break;
    }
  }
  unpacked.pairs.end = pairs_.size();
  unpacked.triples.end = triples_.size();
  unpacked.quads.end = quads_.size();
  vertices_[vertex] = unpacked;
}

}  // namespace quendle
