// What is known about one example: for each type, a table from canonical keys to counts and credits.
//
// A table is one sorted array. Adding keys in ascending order, or merging a whole table, takes constant time
// for each key, while a single key in the middle moves the rest. Busy code therefore collects keys in an
// IndexedSet and sorts them once.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hypergraphlets/catalogue.h"
#include "hypergraphlets/key.h"

namespace quendle {

struct MismatchInfo {
  float exact_count = 0;          // Occurrences, perhaps normalised.
  float edge_mismatch_count = 0;  // Credit for hypergraphlets a few hyperedge insertions or deletions away.
  // Credit for hypergraphlets a few label substitutions away. Element i belongs to permutation key i of
  // sorted_images(). Those keys follow from the entry's own, and storing them would triple its size.
  std::array<float, kMaxSymmetries> permutation_mismatch_counts{};

  bool operator==(const MismatchInfo&) const = default;
};

// How much of an entry a kernel takes as its value.
enum class EntryValue { exact, with_indels, total };

// The order of the additions is part of the result.
inline float value_of(const MismatchInfo& info, EntryValue which) {
  if (which == EntryValue::exact) return info.exact_count;
  float value = info.exact_count + info.edge_mismatch_count;
  if (which == EntryValue::total) {
    for (const float credit : info.permutation_mismatch_counts) value += credit;
  }
  return value;
}

class HypergraphletCountMap {
 public:
  struct Entry {
    HypergraphletKey key;  // Not to be changed through an iterator.
    MismatchInfo info;

    bool operator==(const Entry&) const = default;
  };
  using value_type = Entry;

  // Null if the key is absent.
  const MismatchInfo* find(const HypergraphletKey& key) const;
  MismatchInfo* find(const HypergraphletKey& key);

  // Creates a zero entry if the key is absent.
  MismatchInfo& operator[](const HypergraphletKey& key) {
    if (!empty() && key <= entries_.back().key) return find_or_insert(key);
    return entries_.emplace_back(Entry{key, {}}).info;
  }

  void reserve(std::size_t count) { entries_.reserve(count); }
  // Also releases the memory.
  void clear() { entries_ = std::vector<Entry>(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::span<Entry> entries() { return entries_; }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const HypergraphletCountMap&) const = default;

 private:
  friend void insert_mismatch_counts(HypergraphletCountMap&, const HypergraphletCountMap&);

  MismatchInfo& find_or_insert(const HypergraphletKey& key);

  std::vector<Entry> entries_;
};

// The kTypeCount tables of one example, by type.
using HypergraphletCounts = std::vector<HypergraphletCountMap>;

// Adds `times` to the exact count of the key, or 1 for each element of `keys`.
inline void increment_match_hash(HypergraphletCountMap& table, const HypergraphletKey& key,
                                 std::uint64_t times = 1) {
  table[key].exact_count += static_cast<float>(times);
}
void increment_match_hash(HypergraphletCountMap& table, std::span<const HypergraphletKey> keys);

// The three values of an entry; 0 if the key is absent.
float retrieve_exact_matches_count(const HypergraphletCountMap& table, const HypergraphletKey& key);
float retrieve_edge_mismatch_count(const HypergraphletCountMap& table, const HypergraphletKey& key);
float retrieve_label_mismatch_count(const HypergraphletCountMap& table, const HypergraphletKey& key);

// Gives the key an entry with all counts and credits 0.
inline void insert_mismatches_hash(HypergraphletCountMap& table, const HypergraphletKey& key) {
  table[key] = {};
}

// Copies the entry of one key, or every entry, from the source. A key that the destination already holds
// draws a warning and stays as it is.
void insert_mismatch_counts(HypergraphletCountMap& destination, const HypergraphletCountMap& source,
                            const HypergraphletKey& key);
void insert_mismatch_counts(HypergraphletCountMap& destination, const HypergraphletCountMap& source);

}  // namespace quendle
