// Hypergraphs, keys and matrices for tests: written out, or drawn from a seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "hypergraph/simhypergraph.h"
#include "hypergraphlets/canonical.h"
#include "hypergraphlets/count_table.h"
#include "hypergraphlets/similarity.h"
#include "io/error.h"

namespace quendle {

using Lists = std::vector<std::vector<Index>>;

inline SimpleHypergraph make_graph(std::string vertex_labels, std::string edge_labels,
                                   const Lists& hyperedges) {
  std::vector<Membership> memberships;
  for (Index edge = 0; edge < hyperedges.size(); ++edge) {
    for (const Index vertex : hyperedges[edge]) memberships.push_back({edge, vertex});
  }
  return SimpleHypergraph::from_memberships(std::move(vertex_labels), std::move(edge_labels), memberships);
}

// Vertex 0 joined to each of the others, all labelled alike.
inline SimpleHypergraph make_star(Index leaves) {
  Lists pairs;
  for (Index leaf = 1; leaf <= leaves; ++leaf) pairs.push_back({0, leaf});
  return make_graph(std::string(leaves + 1, 'A'), std::string(leaves, 'X'), pairs);
}

template <class Labels>
Labels padded(std::string_view text) {
  Labels labels;
  labels.fill(kFiller);
  text.copy(labels.data(), labels.size());
  return labels;
}

// From labels without the fillers: key("AB", "X").
inline HypergraphletKey key(std::string_view vertices, std::string_view edges = "") {
  return {make_nodes_key(padded<VertexLabels>(vertices)), make_hyperedges_key(padded<EdgeLabels>(edges))};
}

// Every pair of the labels, with the weight that next_weight() gives.
template <class NextWeight>
SimilarityMatrix make_similarity(std::string_view labels, NextWeight next_weight) {
  SimilarityMatrix matrix;
  for (const char from : labels) {
    for (const char to : labels) matrix.insert({from, to}, next_weight());
  }
  return matrix;
}

// The same as the text of a file.
template <class NextWeight>
std::string matrix_text(std::string_view labels, NextWeight next_weight) {
  std::string text = std::string(labels) + '\n';
  for (const char row : labels) {
    text += row;
    for (std::size_t i = 0; i < labels.size(); ++i) text += concat('\t', next_weight());
    text += '\n';
  }
  return text;
}

inline std::string uniform_matrix_text(std::string_view labels) {
  return matrix_text(labels, [] { return 1; });
}

// Avoids the standard distributions, which differ between libraries.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t bits() { return engine_(); }
  Index below(std::size_t bound) { return static_cast<Index>(engine_() % bound); }

  template <class Items>
  auto pick(const Items& items) {
    return items[below(items.size())];
  }

  std::string labels(std::string_view alphabet, std::size_t count) {
    std::string text;
    while (text.size() < count) text += pick(alphabet);
    return text;
  }

  template <class T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
  }

  // Members are drawn independently, so they repeat, and incidence lists come in no particular order.
  SimpleHypergraph graph(std::size_t vertices, std::size_t edges, const std::vector<int>& sizes,
                         std::string_view vertex_alphabet, std::string_view edge_alphabet) {
    std::vector<Membership> memberships;
    for (Index edge = 0; edge < edges; ++edge) {
      for (int size = pick(sizes); size > 0; --size) memberships.push_back({edge, below(vertices)});
    }
    shuffle(memberships);
    std::string vertex_labels = labels(vertex_alphabet, vertices);
    return SimpleHypergraph::from_memberships(std::move(vertex_labels), labels(edge_alphabet, edges),
                                              memberships);
  }

  HypergraphletKey canonical(TypeId type, std::string_view vertex_alphabet, std::string_view edge_alphabet) {
    const HypergraphletType& description = hypergraphlet_type(type);
    const std::string vertices = labels(vertex_alphabet, description.vertex_count);
    return canonical_key(description, key(vertices, labels(edge_alphabet, description.edge_count)));
  }

  // Up to `size` entries, whose counts are zero or round badly, so that a wrong order of additions shows.
  HypergraphletCountMap table(TypeId type, std::size_t size, std::string_view vertex_alphabet,
                              std::string_view edge_alphabet) {
    const auto count = [&] { return below(4) == 0 ? 0.0f : static_cast<float>(below(1000)) / 7; };
    HypergraphletCountMap entries;
    for (; size > 0; --size) {
      MismatchInfo& info = entries[canonical(type, vertex_alphabet, edge_alphabet)];
      info = {count(), count(), {count()}};
    }
    return entries;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace quendle
