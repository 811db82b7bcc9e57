// Sorting keys. Every key of every table passes through here once, and comparisons of keys are branches that
// no processor predicts. A radix sort has none, and needs few passes, since few bits differ among the keys of
// a table.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hypergraphlets/key.h"

namespace quendle {

// The positions of the keys, from that of the smallest key to that of the largest.
std::vector<std::uint32_t> ascending_order(std::span<const HypergraphletKey> keys);

}  // namespace quendle
