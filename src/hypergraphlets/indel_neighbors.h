// The hypergraphlets that arise from one by deleting or inserting hyperedges. A deletion must leave all
// vertices connected; an insertion puts a hyperedge on a subset that has none. Vertices and their labels
// never change. Keys and alphabets must hold labels that fit a key.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/key.h"
#include "hypergraphlets/relabelling.h"

namespace quendle {

struct Transition {
  enum class Kind { deletion, insertion };

  Kind kind;
  TypeId target;
  Relabelling placement;  // An inserted hyperedge takes its label from the spare slot.
};

// The deletions of a type in slot order, then its insertions from the smallest subset up.
// Types 0 and 1, and types that do not exist, have none.
std::span<const Transition> transitions_of(TypeId type);

struct TypedKey {
  TypeId type;
  HypergraphletKey key;

  auto operator<=>(const TypedKey&) const = default;
};

constexpr std::uint64_t hash_of(const TypedKey& typed) {
  const auto [nodes_id, hyperedges_id] = get_feature_id(typed.key, typed.type);
  return hash_of(HypergraphletKey{nodes_id, hyperedges_id});
}

// List d holds what d + 1 successive edits reach, each once, in order of arrival.
using EdgeMismatchNeighborhood = std::vector<IndexedSet<TypedKey>>;

inline void insert_edge_mismatch_hypergraphlet(IndexedSet<TypedKey>& list, const TypedKey& neighbor) {
  list.insert(neighbor);
}

// Adds the canonical keys one edit away from `key` to list `depth`, and goes on from each of them, depth
// first, until `remaining` edits are made or the lists run out. An inserted hyperedge takes each label of the
// alphabet.
void update_edge_mismatch_count(EdgeMismatchNeighborhood& neighbourhood, const HypergraphletKey& key,
                                TypeId type, std::uint32_t remaining, std::uint32_t depth,
                                std::string_view alphabet);

}  // namespace quendle
