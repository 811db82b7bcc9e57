/*
 * Sorts positions and leaves the keys where they are. Short lists are sorted by comparison, longer
 * ones by counting passes over one word and then the other. Each pass reads the order that the one
 * before it left.
 */
#include "hypergraphlets/key_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace quendle {
namespace {

constexpr std::size_t kFewKeys = 24;  // Up to here, comparing is cheaper than setting up the passes.
constexpr std::uint64_t kDigitMask = 0xff;

using Word = std::uint64_t HypergraphletKey::*;

// Stable. One pass for each run of eight bits in which the keys differ, the lowest first.
void sort_by_word(std::vector<std::uint32_t>& order, std::span<const HypergraphletKey> keys, Word word) {
  std::uint64_t varying = 0;
  for (const HypergraphletKey& key : keys) varying |= key.*word ^ keys.front().*word;

  std::vector<std::uint32_t> sorted(order.size());
  while (varying != 0) {
    const int shift = std::countr_zero(varying);
    // Bits in which no keys differ drop out: if varying is 100100 in binary, the shift is 2, the
    // mask 1001, and ten counters do.
    const std::uint64_t mask = varying >> shift & kDigitMask;
    varying ^= mask << shift;

    std::array<std::uint32_t, kDigitMask + 1> starts;
    const auto used_end = std::fill_n(starts.begin(), mask + 1, 0);
    for (const HypergraphletKey& key : keys) ++starts[key.*word >> shift & mask];
    std::exclusive_scan(starts.begin(), used_end, starts.begin(), std::uint32_t{0});
    // Taking positions in their present order keeps equal digits in the order of earlier passes.
    for (const std::uint32_t i : order) sorted[starts[keys[i].*word >> shift & mask]++] = i;
    order.swap(sorted);
  }
}

}  // namespace

std::vector<std::uint32_t> ascending_order(std::span<const HypergraphletKey> keys) {
  std::vector<std::uint32_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  if (keys.size() <= kFewKeys) {
    std::ranges::sort(order, {}, [&](std::uint32_t i) { return keys[i]; });
  } else {
    // The less significant word goes first, and the stable second sort keeps its order where
    // nodes_key is equal.
    sort_by_word(order, keys, &HypergraphletKey::hyperedges_key);
    sort_by_word(order, keys, &HypergraphletKey::nodes_key);
  }
  return order;
}

}  // namespace quendle
