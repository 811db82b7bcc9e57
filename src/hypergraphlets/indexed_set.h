// A flat hash set that numbers its items 0, 1, 2, ... in order of arrival. The items lie in one
// array, and whoever needs values keeps them in another under the same numbers. No result depends on the hash
// function, since iteration follows arrival.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "io/error.h"

namespace quendle {

// Folds a word into a hash whose high bits depend on all of the input.
constexpr std::uint64_t hash_step(std::uint64_t hash, std::uint64_t word) {
  return (std::rotl(hash, 29) ^ word) * 0x9e3779b97f4a7c15;
}

// Items need == and a function hash_of(item) with well-mixed high bits.
template <class Item>
class IndexedSet {
 public:
  using Number = std::uint32_t;

  struct Insertion {
    Number number;
    bool is_new;
  };

  IndexedSet() { reset_buckets(0); }

  // Always inlined: an item just assembled in registers would stall if it had to be read back from memory.
  [[gnu::always_inline]] Insertion insert(const Item& item) {
    Number& bucket = buckets_[bucket_of(item)];
    if (bucket != kEmpty) return {bucket, false};
    const auto number = static_cast<Number>(items_.size());
    items_.push_back(item);
    bucket = number;
    if (number >= buckets_.size() / kBucketsPerItem) grow();
    return {number, true};
  }

  bool contains(const Item& item) const { return buckets_[bucket_of(item)] != kEmpty; }

  // Costs in proportion to the present size, not the largest ever, and leaves room for as many again.
  void clear() {
    if (empty()) return;
    reset_buckets(size());
    items_.clear();
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const Item& operator[](std::size_t number) const { return items_[number]; }
  std::span<const Item> items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static constexpr Number kEmpty = std::numeric_limits<Number>::max();
  // Buckets are small, and a collision costs a mispredicted branch, so most of them stay empty.
  static constexpr std::size_t kBucketsPerItem = 4;

  // The bucket that holds the item, or else the one that would take it.
  std::size_t bucket_of(const Item& item) const {
    std::size_t bucket = hash_of(item) >> shift_;
    while (buckets_[bucket] != kEmpty && !(items_[buckets_[bucket]] == item)) {
      bucket = (bucket + 1) & (buckets_.size() - 1);
    }
    return bucket;
  }

  void reset_buckets(std::size_t item_count) {
    if (item_count > kEmpty / 2) fail_out_of_memory();
    buckets_.assign(std::bit_ceil(std::max<std::size_t>(item_count * kBucketsPerItem, 64)), kEmpty);
    shift_ = 64 - std::countr_zero(buckets_.size());
  }

  [[gnu::noinline]] void grow() {
    reset_buckets(size());
    for (Number number = 0; number < size(); ++number) buckets_[bucket_of(items_[number])] = number;
  }

  std::vector<Item> items_;
  std::vector<Number> buckets_;  // Open addressing with linear probing; a power of two long.
  int shift_ = 0;
};

// A sum for each distinct item. Occurrences take integers: a float would stop growing at 16777216.
template <class Item, class Count = std::uint64_t>
struct Tally {
  IndexedSet<Item> items;
  std::vector<Count> counts;

  [[gnu::always_inline]] void add(const Item& item, Count amount = 1) {
    const auto [number, is_new] = items.insert(item);
    if (is_new) {
      counts.push_back(amount);
    } else {
      counts[number] += amount;
    }
  }
  void clear() {
    items.clear();
    counts.clear();
  }
};

}  // namespace quendle
