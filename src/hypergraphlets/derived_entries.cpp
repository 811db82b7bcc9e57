/*
 * Finds the substitution neighbours that neither of an example's two tables holds and gives them
 * zero entries in the derived one. The cache numbers keys, generates the neighbour list of a key
 * on first request, and marks the keys already held with the number of the current call. Both
 * entry points differ only in the generator that they hand to the cache. The missing keys are
 * collected in full before the derived table changes.
 */
#include "hypergraphlets/derived_entries.h"

#include <utility>

#include "hypergraphlets/key_order.h"

namespace quendle {
namespace {

// The keys must be distinct and absent from `derived`, as missing_neighbors() returns them;
// otherwise the merge would warn. Adding them in ascending order makes each insertion an append.
void add_zero_entries(HypergraphletCountMap& derived, const std::vector<HypergraphletKey>& keys) {
  HypergraphletCountMap added;
  added.reserve(keys.size());
  for (const std::uint32_t i : ascending_order(keys)) insert_mismatches_hash(added, keys[i]);
  if (derived.empty()) {
    derived = std::move(added);
  } else {
    insert_mismatch_counts(derived, added);
  }
}

}  // namespace

std::vector<HypergraphletKey> NeighborhoodCache::missing_neighbors(std::span<const HypergraphletKey> keys,
                                                                   const HypergraphletCountMap& table,
                                                                   const HypergraphletCountMap& derived,
                                                                   const Generate& generate) {
  // A new call number makes all earlier marks stale at once, so nothing has to be reset between
  // examples. It is at least 1 here, so the initial mark of 0 never counts as held.
  ++call_;
  for (const HypergraphletCountMap* held : {&table, &derived}) {
    for (const auto& [key, info] : *held) held_in_[number_of(key)] = call_;
  }
  std::vector<HypergraphletKey> missing;
  for (const HypergraphletKey& key : keys) {
    const List list = list_of(key, generate);
    for (std::size_t i = list.begin; i < list.end; ++i) {
      const Number neighbor = neighbors_[i];
      // The exchange tests and marks in one step, so a neighbour shared by several keys is
      // reported only the first time.
      if (std::exchange(held_in_[neighbor], call_) != call_) missing.push_back(keys_[neighbor]);
    }
  }
  return missing;
}

// The call number keeps rising; new keys start again with mark 0, which stays below it.
void NeighborhoodCache::clear() {
  keys_.clear();
  lists_.clear();
  held_in_.clear();
  neighbors_.clear();
}

NeighborhoodCache::Number NeighborhoodCache::number_of(const HypergraphletKey& key) {
  const auto [number, is_new] = keys_.insert(key);
  if (is_new) {
    lists_.emplace_back();
    held_in_.push_back(0);
  }
  return number;
}

NeighborhoodCache::List NeighborhoodCache::list_of(const HypergraphletKey& key, const Generate& generate) {
  const Number number = number_of(key);
  // A key without neighbours gets an empty stretch whose begin is a real index, so it too is
  // generated only once.
  if (lists_[number].begin == List::kNotGenerated) {
    scratch_.clear();
    generate(scratch_, key);
    const std::size_t begin = neighbors_.size();
    // Numbering a neighbour can grow lists_, so the list is stored by index afterwards and no
    // reference is held across the loop.
    for (const HypergraphletKey& neighbor : scratch_) neighbors_.push_back(number_of(neighbor));
    lists_[number] = {begin, neighbors_.size()};
  }
  return lists_[number];
}

void generate_vertex_label_mismatch_hypergraphlets(NeighborhoodCache& cache,
                                                   const HypergraphletCountMap& table,
                                                   HypergraphletCountMap& derived,
                                                   std::span<const HypergraphletKey> keys, TypeId type,
                                                   const VertexSubstitutions& allowed,
                                                   int max_vertex_mismatches) {
  // Lists are cached by key alone, so one cache must not serve both vertex and hyperedge
  // substitutions, nor different `allowed` sets, without being cleared in between.
  const auto generate = [&](NeighborList& list, const HypergraphletKey& key) {
    if (max_vertex_mismatches == 1) generate_hypergraphlet_mismatch_neighborhood_m1(list, allowed, type, key);
    if (max_vertex_mismatches == 2) generate_hypergraphlet_mismatch_neighborhood_m2(list, allowed, type, key);
  };
  add_zero_entries(derived, cache.missing_neighbors(keys, table, derived, generate));
}

void generate_edge_label_mismatch_hypergraphlets(NeighborhoodCache& cache, const HypergraphletCountMap& table,
                                                 HypergraphletCountMap& derived,
                                                 std::span<const HypergraphletKey> keys, TypeId type,
                                                 const EdgeSubstitutions& allowed,
                                                 int max_edge_label_mismatches) {
  const auto generate = [&](NeighborList& list, const HypergraphletKey& key) {
    if (max_edge_label_mismatches == 1) {
      generate_hypergraphlet_mismatch_neighborhood_for_edges_m1(list, allowed, type, key);
    } else if (max_edge_label_mismatches == 2) {
      generate_hypergraphlet_mismatch_neighborhood_for_edges_m2(list, allowed, type, key);
    }
  };
  add_zero_entries(derived, cache.missing_neighbors(keys, table, derived, generate));
}

}  // namespace quendle
