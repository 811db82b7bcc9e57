/*
 * Lists the distinct images of one hypergraphlet by applying each symmetry of its type and
 * dropping repeats. One form puts the canonical key first, the other sorts.
 */
#include "hypergraphlets/canonical.h"

namespace quendle {

HypergraphletKey create_permutations_subset(PermutationList& list, const VertexLabels& vertices, TypeId type,
                                            const EdgeLabels& edges) {
  list.clear();
  // Tested before the lookup, which would end the run on an unknown type.
  if (type >= kTypeCount) return {};
  const HypergraphletType& description = hypergraphlet_type(type);
  list.push_back(canonical_key(description, vertices, edges));
  // One symmetry yields the canonical key again, and insert_permutation drops it.
  for (const Relabelling& symmetry : description.symmetries) {
    insert_permutation(symmetry.apply(vertices, edges), list);
  }
  return list[0];
}

PermutationList sorted_images(const HypergraphletType& type, const HypergraphletKey& key) {
  PermutationList images;
  for (const Relabelling& symmetry : type.symmetries) {
    // If the image is a repeat, nothing is appended, and the loop below stops at once because the
    // last image is already in place.
    insert_permutation(symmetry.apply(key), images);
    // Insertion sort: the newest image sinks to its place.
    for (auto* image = images.end() - 1; image != images.begin() && image[0] < image[-1]; --image) {
      std::swap(image[0], image[-1]);
    }
  }
  return images;
}

}  // namespace quendle
