// Parallel hyperedges give a slot several labels. Such a hypergraphlet stands for one key for each way of
// choosing one label in every slot.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/key.h"

namespace quendle {

// The labels to choose from in each slot. Slots that the type does not use are not read.
using SlotLists = std::array<std::string_view, kMaxEdges>;

// The canonical key of each combination, the last slot changing fastest. Combinations that are images of each
// other give the same key more than once. An empty list, or a type that does not exist, gives no key.
// Appends the images of each key to `permutations`.
std::vector<HypergraphletKey> generate_labels(PermutationLists& permutations, const VertexLabels& vertices,
                                              TypeId type, const SlotLists& lists);

// The same keys without their images, each added to a tally `times` times.
void generate_labels(Tally<HypergraphletKey>& tally, const VertexLabels& vertices, TypeId type,
                     const SlotLists& lists, std::uint64_t times);

}  // namespace quendle
