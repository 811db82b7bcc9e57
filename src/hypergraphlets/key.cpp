/*
 * Unpacks the two words of a key into label characters through one template for both field counts,
 * and builds the text of a key from them.
 */
#include "hypergraphlets/key.h"

namespace quendle {
namespace {

template <std::size_t Fields>
void unpack(std::uint64_t word, std::array<char, Fields>& labels) {
  // The first label comes from the highest field, by a shift of 15 bits in a word of four fields
  // and of 50 in one of eleven.
  for (std::size_t i = 0; i < Fields; ++i) labels[i] = label_of(field_of<Fields>(word, i));
}

}  // namespace

void initialize_vertices_labels(std::uint64_t nodes_key, VertexLabels& labels) { unpack(nodes_key, labels); }

void initialize_edges_labels(std::uint64_t hyperedges_key, EdgeLabels& labels) {
  unpack(hyperedges_key, labels);
}

std::string get_nkey(std::uint64_t nodes_key) {
  VertexLabels labels;
  initialize_vertices_labels(nodes_key, labels);
  return {labels.begin(), labels.end()};
}

std::string get_ekey(std::uint64_t hyperedges_key) {
  EdgeLabels labels;
  initialize_edges_labels(hyperedges_key, labels);
  return {labels.begin(), labels.end()};
}

std::string to_string(const HypergraphletKey& key) {
  return print_nkey(key.nodes_key) + ';' + print_ekey(key.hyperedges_key);
}

}  // namespace quendle
