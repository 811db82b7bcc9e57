/*
 * Collects the surroundings of one root in rings: the root is unpacked first, then its neighbours,
 * then vertices two hops away by way of a pair. Unpacking walks a vertex's incidence list and
 * appends links to the list for their size, while local numbers and label bits are given out as
 * they are first met. The next gather empties the same lists, so spans and label texts taken
 * before it must not be used after it.
 */
#include "kernels/surroundings.h"

#include <bit>
#include <limits>

#include "io/error.h"

namespace quendle {

void Surroundings::gather(const SimpleHypergraph& graph, Index root) {
  graph.check_vertex(root);
  if (local_of_.size() < graph.vertex_labels.size()) local_of_.resize(graph.vertex_labels.size());
  graph_ = &graph;
  vertices_.clear();
  pairs_.clear();
  triples_.clear();
  quads_.clear();
  labels_.clear();
  bit_of_.fill(0);

  unpack(local(root));
  const std::size_t within_one_hop = size();
  // The bound is taken before the loop, because unpacking a neighbour appends vertices farther
  // out; with size() in its place the walk would run on through them too.
  for (Vertex vertex = kRoot + 1; vertex < within_one_hop; ++vertex) unpack(vertex);

  // Only a pair at the root leaves room for a third vertex two hops away.
  // The loops use indices because unpacking moves the lists.
  for (std::size_t i = 0; i < pairs(kRoot).size(); ++i) {
    const Vertex x = pairs(kRoot)[i].others[0];
    for (std::size_t j = 0; j < pairs(x).size(); ++j) unpack(pairs(x)[j].others[0]);
    for (std::size_t j = 0; j < triples(x).size(); ++j) unpack(busiest_last(triples(x)[j].others)[0]);
  }
}

std::string_view Surroundings::spell(LabelSet labels, LabelList& buffer) const {
  if ((labels & (labels - 1)) == 0) return {&labels_[static_cast<std::size_t>(std::countr_zero(labels))], 1};
  buffer.clear();
  for_each_bit(labels, [&](std::size_t bit) { buffer += labels_[bit]; });
  return buffer;
}

Vertex Surroundings::local(Index index) {
  Vertex& vertex = local_of_[index];
  // A number left by an earlier root counts only if the vertex it now names has this index. That
  // check spares gather from clearing one entry for each vertex of the hypergraph.
  if (vertex >= size() || vertices_[vertex].index != index) {
    vertex = static_cast<Vertex>(size());
    vertices_.push_back({.index = index, .label = graph_->vertex_labels[index]});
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
void Surroundings::add_link(std::vector<Link<Size>>& links, Index edge, Index seen_from) {
  const std::span<const Index> members = graph_->hyperedges[edge].first(Size);
  if (!lies_on_subset(members)) return;
  Link<Size> link{{}, bit_of(graph_->edge_labels[edge])};
  std::size_t skipped = 0;  // 1 once the member that sees the link is passed.
  for (std::size_t i = 0; i < link.others.size(); ++i) {
    // With members 7, 4, 9 seen from 4, the first step stores 7; the second meets 4 and stores 9
    // from one place on.
    skipped |= members[i] == seen_from;
    link.others[i] = local(members[i + skipped]);
  }
  links.push_back(link);
}

void Surroundings::unpack(Vertex vertex) {
  if (vertices_[vertex].is_unpacked) return;
  // A copy, since add_link can grow vertices_ and so move its elements; a reference held across
  // the loop would dangle.
  LocalVertex unpacked = vertices_[vertex];
  unpacked.is_unpacked = true;
  unpacked.pairs.begin = pairs_.size();
  unpacked.triples.begin = triples_.size();
  unpacked.quads.begin = quads_.size();
  for (const Index edge : graph_->get_incident_edges(unpacked.index)) {
    switch (graph_->hyperedges[edge].size()) {
      case 2:
        add_link(pairs_, edge, unpacked.index);
        break;
      case 3:
        add_link(triples_, edge, unpacked.index);
        break;
      case 4:
        add_link(quads_, edge, unpacked.index);
        break;
    }
  }
  unpacked.pairs.end = pairs_.size();
  unpacked.triples.end = triples_.size();
  unpacked.quads.end = quads_.size();
  vertices_[vertex] = unpacked;
}

}  // namespace quendle
