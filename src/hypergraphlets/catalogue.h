// The 472 types of rooted hypergraphlet: the connected shapes on one to four vertices, up to renumbering the
// vertices other than the root. Each type has one representative shape, and keys list their labels in the
// order of its positions and slots. Everything here is derived from the representatives.
#pragma once

#include <cstdint>

#include "hypergraphlets/inplace_vector.h"
#include "hypergraphlets/key.h"
#include "hypergraphlets/relabelling.h"
#include "hypergraphlets/shape.h"

namespace quendle {

inline constexpr TypeId kTypeCount = 472;
inline constexpr std::size_t kMaxSymmetries = kRenumberings.size();

struct HypergraphletType {
  Shape representative;
  std::size_t vertex_count;
  std::size_t edge_count;
  InplaceVector<Relabelling, kMaxSymmetries> symmetries;  // One, two or six; the identity first.

  // Calls visit(field) for each field of a key that the type uses, in ascending order.
  template <class Visit>
  void for_each_field(Visit visit) const {
    for (std::size_t position = 0; position < vertex_count; ++position) visit(position);
    for (std::size_t slot = 0; slot < edge_count; ++slot) visit(kMaxVertices + slot);
  }
};

// Ends the run if there is no such type.
const HypergraphletType& hypergraphlet_type(TypeId type);

struct Classification {
  TypeId type;
  // From the shape's positions, and from slots that hold all of kSubsets, to those of the representative.
  Relabelling to_representative;
};

// The type of a shape on the first `vertex_count` positions, or null if it does not connect exactly those.
const Classification* classify(Shape shape, std::size_t vertex_count);

// The number of vertices; ends the run if there is no such type.
std::uint64_t get_hypergraphlet_length(TypeId type);

// The number of hyperedges; 0 if there is no such type.
std::uint64_t get_hyperedges_number(TypeId type);

// How many vertex labels of the type may be substituted: the fraction of its vertices, rounded down.
std::uint32_t set_k(TypeId type, float fraction);

}  // namespace quendle
