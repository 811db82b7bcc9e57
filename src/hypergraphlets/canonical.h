// Canonical labelling. A type with symmetries can list the labels of one hypergraphlet in up to six orders,
// its images. The smallest image is the canonical key, under which the hypergraphlet is counted.
//
// All labels are in the order of the type's representative. The forms that take a packed key are faster, and
// need labels that fit a key.
#pragma once

#include <algorithm>
#include <vector>

#include "hypergraphlets/catalogue.h"
#include "hypergraphlets/inplace_vector.h"
#include "hypergraphlets/key.h"

namespace quendle {

// The distinct images of one hypergraphlet.
using PermutationList = InplaceVector<HypergraphletKey, kMaxSymmetries>;
using PermutationLists = std::vector<PermutationList>;

// Appends the key unless the list holds it.
inline void insert_permutation(const HypergraphletKey& key, PermutationList& list) {
  if (std::ranges::find(list, key) == list.end()) list.push_back(key);
}

// `labels` is a packed key, or vertex labels and hyperedge labels.
template <class... Labels>
HypergraphletKey canonical_key(const HypergraphletType& type, const Labels&... labels) {
  HypergraphletKey smallest = type.symmetries[0].apply(labels...);
  for (std::size_t i = 1; i < type.symmetries.size(); ++i) {
    smallest = std::min(smallest, type.symmetries[i].apply(labels...));
  }
  return smallest;
}

// Returns the canonical key, and replaces the list by it and the other images in the order of the symmetries.
// If there is no such type, the key is (0, 0) and the list empty.
HypergraphletKey create_permutations_subset(PermutationList& list, const VertexLabels& vertices, TypeId type,
                                            const EdgeLabels& edges);

// The same images in ascending order, the order of an entry's credits.
PermutationList sorted_images(const HypergraphletType& type, const HypergraphletKey& key);

}  // namespace quendle
