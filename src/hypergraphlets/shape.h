// The geometry of a hypergraphlet, without labels: which subsets of its vertices carry a hyperedge.
//
// The vertices stand at positions 1 (the root) to 4. Comments and literals write a subset by its digits, as
// in 134; arrays count positions and slots from 0.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quendle {

inline constexpr std::size_t kMaxVertices = 4;
inline constexpr std::size_t kMaxEdges = 11;

// A set of positions, one bit for each; the root has the lowest.
using Subset = unsigned;

constexpr Subset subset(unsigned digits) {
  Subset positions = 0;
  for (; digits > 0; digits /= 10) positions |= 1u << (digits % 10 - 1);
  return positions;
}

// The subsets that can carry a hyperedge, in edge slot order: the order of their labels in a key.
inline constexpr std::array<Subset, kMaxEdges> kSubsets{subset(1234), subset(123), subset(124), subset(134),
                                                        subset(12),   subset(13),  subset(14),  subset(234),
                                                        subset(23),   subset(24),  subset(34)};

constexpr std::size_t subset_rank(Subset positions) {
  return static_cast<std::size_t>(std::find(kSubsets.begin(), kSubsets.end(), positions) - kSubsets.begin());
}

// A set of hyperedges: bit i stands for kSubsets[i].
using Shape = unsigned;

inline constexpr Shape kFullShape = (1u << kMaxEdges) - 1;

constexpr Shape shape_of(Subset hyperedge) { return 1u << subset_rank(hyperedge); }

// Calls visit(i) for each bit i that is set, the lowest first.
template <class Visit>
constexpr void for_each_bit(std::uint32_t bits, Visit visit) {
  for (; bits != 0; bits &= bits - 1) visit(static_cast<std::size_t>(std::countr_zero(bits)));
}

// Calls visit(subset) for each hyperedge, in edge slot order.
template <class Visit>
constexpr void for_each_hyperedge(Shape shape, Visit visit) {
  for_each_bit(shape, [&](std::size_t i) { visit(kSubsets[i]); });
}

// The present hyperedges fill the slots from the first on, without gaps.
constexpr std::size_t slot_of(Subset hyperedge, Shape shape) {
  return static_cast<std::size_t>(std::popcount(shape & (shape_of(hyperedge) - 1)));
}

// A permutation of the positions that keeps the root in place: position p goes to element p.
using Renumbering = std::array<std::uint8_t, kMaxVertices>;

// In the order in which symmetries are listed and classification tries them.
inline constexpr std::array<Renumbering, 6> kRenumberings{
    {{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}}};

constexpr Subset renumber_subset(Subset positions, const Renumbering& renumbering) {
  Subset image = 0;
  for (std::size_t p = 0; p < kMaxVertices; ++p) image |= (positions >> p & 1) << renumbering[p];
  return image;
}

constexpr Shape renumber_shape(Shape shape, const Renumbering& renumbering) {
  Shape image = 0;
  for_each_hyperedge(shape, [&](Subset edge) { image |= shape_of(renumber_subset(edge, renumbering)); });
  return image;
}

}  // namespace quendle
