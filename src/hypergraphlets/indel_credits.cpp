#include "hypergraphlets/indel_credits.h"

#include <algorithm>
#include <span>
#include <vector>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/indel_neighbors.h"
#include "hypergraphlets/key_order.h"
#include "io/error.h"

namespace quendle {
namespace {

// The edge-mismatch counts of one table while they grow: its own entries first, then the new ones.
using OpenCredits = Tally<HypergraphletKey, float>;

void open_credits(OpenCredits& credits, const HypergraphletCountMap& table) {
  credits.clear();
  for (const auto& [key, info] : table) credits.add(key, info.edge_mismatch_count);
}

// Guards the agreement of the transitions with the symmetries.
void check_canonical(const HypergraphletKey& key, TypeId type) {
  const HypergraphletKey canonical = canonical_key(hypergraphlet_type(type), key);
  if (canonical != key) {
    fail(concat("Hypergraphlets keys do not match ", to_string(canonical), " vs ", to_string(key)));
  }
}

void store_credits(const OpenCredits& credits, HypergraphletCountMap& table, TypeId type) {
  const std::size_t held = table.size();
  for (std::size_t i = 0; i < held; ++i) table.entries()[i].info.edge_mismatch_count = credits.counts[i];
  const auto new_keys = credits.items.items().subspan(held);
  HypergraphletCountMap new_entries;
  new_entries.reserve(new_keys.size());
  for (const std::uint32_t i : ascending_order(new_keys)) {
    check_canonical(new_keys[i], type);
    new_entries[new_keys[i]].edge_mismatch_count = credits.counts[held + i];
  }
  insert_mismatch_counts(table, new_entries);
}

// Whether fewer edits than those of list `depth` reach the neighbour too. Each edit changes the number of
// hyperedges by one, so only every second list can hold it.
bool is_nearer(const TypedKey& neighbor, std::size_t depth, const TypedKey& source,
               const EdgeMismatchNeighborhood& neighbourhood) {
  for (; depth >= 2; depth -= 2) {
    if (neighbourhood[depth - 2].contains(neighbor)) return true;
  }
  return neighbor == source;
}

}  // namespace

void increment_edge_mismatch_hash(HypergraphletCountMap& table, HypergraphletCountMap& new_entries,
                                  const HypergraphletKey& key, float weight) {
  MismatchInfo* const held = table.find(key);
  (held ? *held : new_entries[key]).edge_mismatch_count += weight;
}

void increment_edge_mismatch_hash(HypergraphletCounts& counts, EditRange edits, std::string_view alphabet) {
  thread_local std::vector<OpenCredits> scratch(kTypeCount);  // Kept for its memory only.
  const std::span credits(scratch);
  for (TypeId type = 0; type < kTypeCount; ++type) open_credits(credits[type], counts[type]);

  // Entries give credit by ascending type and key: the float sums depend on it.
  EdgeMismatchNeighborhood neighbourhood(edits.most);
  for (TypeId type = 0; type < kTypeCount; ++type) {
    for (const auto& [key, info] : counts[type]) {
      for (auto& list : neighbourhood) list.clear();
      update_edge_mismatch_count(neighbourhood, key, type, edits.most, 0, alphabet);
      for (std::size_t depth = edits.fewest - 1; depth < edits.most; ++depth) {
        for (const TypedKey& neighbor : neighbourhood[depth]) {
          if (is_nearer(neighbor, depth, {type, key}, neighbourhood)) continue;
          credits[neighbor.type].add(neighbor.key, info.exact_count);
        }
      }
    }
  }

  for (TypeId type = 0; type < kTypeCount; ++type) store_credits(credits[type], counts[type], type);
}

}  // namespace quendle
