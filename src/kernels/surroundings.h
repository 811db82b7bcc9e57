// The part of a hypergraph that the rooted counter sees from one root, unpacked once into flat lists.
//
// Vertices get small local numbers, so the counter's own arrays fit the surroundings and not the hypergraph.
// Hyperedge labels get a bit each, so a set of labels is one word.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hypergraph/simhypergraph.h"
#include "hypergraphlets/label_list.h"
#include "hypergraphlets/shape.h"

namespace quendle {

// Whether a hyperedge can be part of a hypergraphlet: it has two to four members, and names none twice.
inline bool lies_on_subset(std::span<const Index> members) {
  if (members.size() < 2 || members.size() > kMaxVertices) return false;
  for (std::size_t i = 1; i < members.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (members[i] == members[j]) return false;
    }
  }
  return true;
}

// A vertex by its local number.
using Vertex = std::uint32_t;
inline constexpr Vertex kRoot = 0;

// Hyperedge labels, one bit for each.
using LabelSet = std::uint32_t;

// A hyperedge as one of its members sees it. The others stand in the order of the member list.
template <std::size_t Size>
struct Link {
  std::array<Vertex, Size - 1> others;
  LabelSet label;
};

using Pair = Link<2>;
using Triple = Link<3>;
using Quad = Link<4>;

// The member of a triple beside `known`. Without `known`, the root: that is never a fourth vertex.
inline Vertex beside(const Triple& triple, Vertex known) {
  const auto [a, b] = triple.others;
  return (a == known ? b : kRoot) | (b == known ? a : kRoot);
}

class Surroundings {
 public:
  // Forgets the previous root. Ends the run if there is no such vertex.
  void gather(const SimpleHypergraph& graph, Index root);

  std::size_t size() const { return vertices_.size(); }
  std::size_t edge_label_count() const { return labels_.size(); }
  char label(Vertex vertex) const { return vertices_[vertex].label; }

  // The hyperedges of a vertex, in the order of its incidence list. They are known for the vertices that can
  // be the second or third of a hypergraphlet; a fourth is only ever seen from the others.
  std::span<const Pair> pairs(Vertex vertex) const { return vertices_[vertex].pairs.of(pairs_); }
  std::span<const Triple> triples(Vertex vertex) const { return vertices_[vertex].triples.of(triples_); }
  std::span<const Quad> quads(Vertex vertex) const { return vertices_[vertex].quads.of(quads_); }

  // Picking a vertex costs its degree, so where the roles are free the busiest is best left as the fourth.
  template <std::size_t Count>
  std::array<Vertex, Count> busiest_last(std::array<Vertex, Count> members) const {
    for (std::size_t i = 0; i + 1 < Count; ++i) {
      if (degree(members[i]) > degree(members.back())) std::swap(members[i], members.back());
    }
    return members;
  }

  // The labels in a set that is not empty. The text may lie in `buffer`.
  std::string_view spell(LabelSet labels, LabelList& buffer) const;

 private:
  struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;

    template <class T>
    std::span<const T> of(const std::vector<T>& all) const {
      return {all.data() + begin, end - begin};
    }
  };

  struct LocalVertex {
    Index index;
    char label;
    bool is_unpacked = false;
    Stretch pairs{};
    Stretch triples{};
    Stretch quads{};
  };

  std::size_t degree(Vertex vertex) const { return graph_->incident_edges[vertices_[vertex].index].size(); }
  Vertex local(Index index);
  LabelSet bit_of(char label);
  void unpack(Vertex vertex);
  template <std::size_t Size>
  void add_link(std::vector<Link<Size>>& links, Index edge, Index seen_from);

  const SimpleHypergraph* graph_ = nullptr;
  std::vector<LocalVertex> vertices_;
  std::vector<Vertex> local_of_;  // By index; never cleared, and valid only where vertices_ points back.
  std::vector<Pair> pairs_;
  std::vector<Triple> triples_;
  std::vector<Quad> quads_;
  LabelList labels_;  // By bit.
  std::array<LabelSet, 256> bit_of_{};
};

}  // namespace quendle
