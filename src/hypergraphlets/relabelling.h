// Where each label of a hypergraphlet comes from when its vertices are renumbered. The one type serves three
// ends: the symmetries of a type, putting a found pattern into its type's order, and editing a hyperedge.
#pragma once

#include <array>
#include <cstdint>

#include "hypergraphlets/key.h"
#include "hypergraphlets/shape.h"

namespace quendle {

struct Relabelling {
  // Holds the label of a hyperedge that the source lacks. Such a source has no other use for it.
  static constexpr std::size_t kSpareSlot = kMaxEdges - 1;

  std::uint8_t vertex_count = 0;
  std::uint8_t edge_count = 0;
  Renumbering vertex_sources{};
  std::array<std::uint8_t, kMaxEdges> slot_sources{};

  // Target position p takes source position renumbering[p], and each hyperedge follows its vertices.
  static constexpr Relabelling between(Shape source, Shape target, std::size_t vertex_count,
                                       const Renumbering& renumbering) {
    Relabelling result{.vertex_count = static_cast<std::uint8_t>(vertex_count),
                       .vertex_sources = renumbering};
    for_each_hyperedge(target, [&](Subset edge) {
      const Subset origin = renumber_subset(edge, renumbering);
      const std::size_t slot = source & shape_of(origin) ? slot_of(origin, source) : kSpareSlot;
      result.slot_sources[result.edge_count++] = static_cast<std::uint8_t>(slot);
    });
    return result;
  }

  // The field of the source key that a used field of the target key takes.
  constexpr std::size_t source_of(std::size_t field) const {
    return field < kMaxVertices ? vertex_sources[field] : kMaxVertices + slot_sources[field - kMaxVertices];
  }

  // Positions and slots that the target does not use come out as the filler.
  constexpr VertexLabels move_vertices(const VertexLabels& labels) const {
    VertexLabels moved{};
    for (std::size_t p = 0; p < kMaxVertices; ++p) {
      moved[p] = p < vertex_count ? labels[vertex_sources[p]] : kFiller;
    }
    return moved;
  }

  template <class T>
  constexpr std::array<T, kMaxEdges> move_slots(const std::array<T, kMaxEdges>& slots, T filler) const {
    std::array<T, kMaxEdges> moved;
    moved.fill(filler);
    for (std::size_t slot = 0; slot < edge_count; ++slot) moved[slot] = slots[slot_sources[slot]];
    return moved;
  }

  // Moves the labels and then packs them, which is right for any label.
  constexpr HypergraphletKey apply(const VertexLabels& vertices, const EdgeLabels& edges) const {
    return {make_nodes_key(move_vertices(vertices)), make_hyperedges_key(move_slots(edges, kFiller))};
  }

  // Moves the packed fields, which is right only for labels that fit a key.
  constexpr HypergraphletKey apply(const HypergraphletKey& key) const {
    return {move_fields(key.nodes_key, vertex_sources, vertex_count),
            move_fields(key.hyperedges_key, slot_sources, edge_count)};
  }

 private:
  template <std::size_t Fields>
  static constexpr std::uint64_t move_fields(std::uint64_t word,
                                             const std::array<std::uint8_t, Fields>& sources,
                                             std::size_t count) {
    std::uint64_t moved = 0;
    for (std::size_t i = 0; i < count; ++i) moved |= in_field<Fields>(field_of<Fields>(word, sources[i]), i);
    return moved;
  }
};

}  // namespace quendle
