// The labels of a hypergraphlet, packed into two words of five-bit fields: a label's code is its character
// minus 64, the root and the first hyperedge take the highest fields, and unused fields hold '@', code 0. The
// type is not part of the key.
//
// Only the labels '@' to '_' fit a field. Any other carries into its neighbour, which still gives distinct
// keys for distinct hypergraphlets as long as no two labels differ by a multiple of 32, but cannot be
// unpacked.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <utility>

#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/shape.h"

namespace quendle {

// An index into the catalogue.
using TypeId = std::uint64_t;

using VertexLabels = std::array<char, kMaxVertices>;
using EdgeLabels = std::array<char, kMaxEdges>;

struct HypergraphletKey {
  std::uint64_t nodes_key;
  std::uint64_t hyperedges_key;

  // The order of every count table, and therefore of every float sum over one.
  auto operator<=>(const HypergraphletKey&) const = default;
};

constexpr std::uint64_t hash_of(const HypergraphletKey& key) {
  return hash_step(hash_step(hash_step(0, key.nodes_key), key.hyperedges_key), 0);
}

inline constexpr char kFiller = '@';
inline constexpr char kLastLabel = '_';
inline constexpr std::size_t kCodeBits = 5;
inline constexpr std::size_t kCodeCount = 1 << kCodeBits;

constexpr bool fits_key(char label) { return label >= kFiller && label <= kLastLabel; }
constexpr std::size_t code_of(char label) { return static_cast<unsigned char>(label) % kCodeCount; }
constexpr char label_of(std::size_t code) { return static_cast<char>(kFiller + code); }

// The code in field `i`, counted from the highest, of a word of `Fields` fields.
template <std::size_t Fields>
constexpr std::uint64_t field_of(std::uint64_t word, std::size_t i) {
  return word >> (kCodeBits * (Fields - 1 - i)) & (kCodeCount - 1);
}

template <std::size_t Fields>
constexpr std::uint64_t in_field(std::uint64_t code, std::size_t i) {
  return code << (kCodeBits * (Fields - 1 - i));
}

template <std::size_t Fields>
constexpr std::uint64_t pack(const std::array<char, Fields>& labels) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < Fields; ++i) {
    word += in_field<Fields>(static_cast<std::uint64_t>(static_cast<signed char>(labels[i]) - kFiller), i);
  }
  return word;
}

constexpr std::uint64_t make_nodes_key(const VertexLabels& labels) { return pack(labels); }
constexpr std::uint64_t make_hyperedges_key(const EdgeLabels& labels) { return pack(labels); }

constexpr void make_key(HypergraphletKey& key, std::uint64_t nodes_key, std::uint64_t hyperedges_key) {
  key = {nodes_key, hyperedges_key};
}

void initialize_vertices_labels(std::uint64_t nodes_key, VertexLabels& labels);
void initialize_edges_labels(std::uint64_t hyperedges_key, EdgeLabels& labels);

// The fifteen fields of a key taken as one row: the four vertex positions, then the eleven hyperedge slots.
inline constexpr std::size_t kKeyFields = kMaxVertices + kMaxEdges;

constexpr std::size_t code_at(const HypergraphletKey& key, std::size_t field) {
  return field < kMaxVertices ? field_of<kMaxVertices>(key.nodes_key, field)
                              : field_of<kMaxEdges>(key.hyperedges_key, field - kMaxVertices);
}

constexpr HypergraphletKey with_code(HypergraphletKey key, std::size_t field, std::size_t code) {
  const std::uint64_t change = code_at(key, field) ^ code;
  if (field < kMaxVertices) {
    key.nodes_key ^= in_field<kMaxVertices>(change, field);
  } else {
    key.hyperedges_key ^= in_field<kMaxEdges>(change, field - kMaxVertices);
  }
  return key;
}

// How many fields of either word of a key are not 0.
constexpr int nonzero_fields(std::uint64_t word) {
  constexpr std::uint64_t kOnes =
      make_hyperedges_key({'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A'});
  const std::uint64_t flags = (word | word >> 1 | word >> 2 | word >> 3 | word >> 4) & kOnes;
  return static_cast<int>(field_of<kMaxEdges>(flags * kOnes, 0));  // The highest field gets the sum of all.
}

constexpr int label_distance(const HypergraphletKey& a, const HypergraphletKey& b) {
  return nonzero_fields(a.nodes_key ^ b.nodes_key) + nonzero_fields(a.hyperedges_key ^ b.hyperedges_key);
}

// The labels of one word as text.
std::string get_nkey(std::uint64_t nodes_key);
std::string get_ekey(std::uint64_t hyperedges_key);
inline std::string print_nkey(std::uint64_t nodes_key) { return get_nkey(nodes_key); }
inline std::string print_ekey(std::uint64_t hyperedges_key) { return get_ekey(hyperedges_key); }

// As messages name a key: AB@@;X@@@@@@@@@@
std::string to_string(const HypergraphletKey& key);

// The ids under which attribute files list a key: each word with the type above its fields.
constexpr std::uint64_t get_feature_id_nodes(std::uint64_t nodes_key, TypeId type) {
  return nodes_key + (type << (kCodeBits * kMaxVertices));
}
constexpr std::uint64_t get_feature_id_hyperedges(std::uint64_t hyperedges_key, TypeId type) {
  return hyperedges_key + (type << (kCodeBits * kMaxEdges));
}
constexpr std::pair<std::uint64_t, std::uint64_t> get_feature_id(const HypergraphletKey& key, TypeId type) {
  return {get_feature_id_nodes(key.nodes_key, type), get_feature_id_hyperedges(key.hyperedges_key, type)};
}

}  // namespace quendle
