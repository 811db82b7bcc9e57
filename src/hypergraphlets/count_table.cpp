/*
 * Keeps each table as one array sorted by key, with no key twice. Lookups and single insertions
 * find their place by binary search, and the readers turn an absent key into 0. Merging a whole
 * table walks both arrays side by side, which works only because both ascend.
 */
#include "hypergraphlets/count_table.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace quendle {
namespace {

float retrieve(const HypergraphletCountMap& table, const HypergraphletKey& key, EntryValue which) {
  const MismatchInfo* info = table.find(key);
  return info ? value_of(*info, which) : 0;
}

void warn_of_double_count(const HypergraphletKey& key) {
  std::cerr << "Warning: While merging found a double counted hypergraphlet " << to_string(key) << std::endl;
}

}  // namespace

// The lower bound may be a larger key, so equality still has to be checked. An insertion can
// invalidate the returned pointer.
const MismatchInfo* HypergraphletCountMap::find(const HypergraphletKey& key) const {
  const auto entry = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
  return entry != entries_.end() && entry->key == key ? &entry->info : nullptr;
}

MismatchInfo* HypergraphletCountMap::find(const HypergraphletKey& key) {
  return const_cast<MismatchInfo*>(std::as_const(*this).find(key));
}

MismatchInfo& HypergraphletCountMap::find_or_insert(const HypergraphletKey& key) {
  const auto entry = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
  if (entry != entries_.end() && entry->key == key) return entry->info;
  // Inserting at the lower bound keeps the order, but moves every later entry.
  return entries_.insert(entry, {key, {}})->info;
}

void increment_match_hash(HypergraphletCountMap& table, std::span<const HypergraphletKey> keys) {
  for (const HypergraphletKey& key : keys) increment_match_hash(table, key);
}

float retrieve_exact_matches_count(const HypergraphletCountMap& table, const HypergraphletKey& key) {
  return retrieve(table, key, EntryValue::exact);
}

// The value includes the exact count: an exact count of 2 and an edge credit of 0.5 give 2.5.
float retrieve_edge_mismatch_count(const HypergraphletCountMap& table, const HypergraphletKey& key) {
  return retrieve(table, key, EntryValue::with_indels);
}

float retrieve_label_mismatch_count(const HypergraphletCountMap& table, const HypergraphletKey& key) {
  return retrieve(table, key, EntryValue::total);
}

void insert_mismatch_counts(HypergraphletCountMap& destination, const HypergraphletCountMap& source,
                            const HypergraphletKey& key) {
  if (destination.find(key)) {
    warn_of_double_count(key);
  } else if (const MismatchInfo* info = source.find(key)) {
    destination[key] = *info;
  }
}

void insert_mismatch_counts(HypergraphletCountMap& destination, const HypergraphletCountMap& source) {
  if (source.empty()) return;
  std::vector<HypergraphletCountMap::Entry> merged;
  merged.reserve(destination.size() + source.size());
  auto held = destination.begin();
  for (const auto& entry : source) {
    while (held != destination.end() && held->key < entry.key) merged.push_back(*held++);
    // The held entry wins but is not copied yet. Source keys ascend, so a later turn or the final
    // insert copies it, once. Held keys 2 and 5 with source keys 3 and 5 give 2, 3, 5.
    if (held != destination.end() && held->key == entry.key) {
      warn_of_double_count(entry.key);
    } else {
      merged.push_back(entry);
    }
  }
  merged.insert(merged.end(), held, destination.end());
  destination.entries_ = std::move(merged);
}

}  // namespace quendle
