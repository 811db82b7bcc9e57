#include "hypergraphlets/canonical.h"

namespace quendle {

HypergraphletKey create_permutations_subset(PermutationList& list, const VertexLabels& vertices, TypeId type,
                                            const EdgeLabels& edges) {
  list.clear();
  if (type >= kTypeCount) return {};
  const HypergraphletType& description = hypergraphlet_type(type);
  list.push_back(canonical_key(description, vertices, edges));
  for (const Relabelling& symmetry : description.symmetries) {
    insert_permutation(symmetry.apply(vertices, edges), list);
  }
  return list[0];
}

PermutationList sorted_images(const HypergraphletType& type, const HypergraphletKey& key) {
  PermutationList images;
  for (const Relabelling& symmetry : type.symmetries) {
    insert_permutation(symmetry.apply(key), images);
    for (auto* last = images.end() - 1; last != images.begin() && last[0] < last[-1]; --last)
      std::swap(last[0], last[-1]);
  }
  return images;
}

}  // namespace quendle
