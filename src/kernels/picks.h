// The ties of every vertex to the root r and to two picked vertices x and y.
//
// Picking a vertex walks its hyperedges once and notes their labels at each vertex z that they reach. Every
// test of a fourth vertex is then one read. The picked vertices themselves are marked as if a quad lay on the
// set: whoever looks for a fourth vertex passes over those anyway.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "kernels/findings.h"
#include "kernels/surroundings.h"
#include "kernels/ties.h"

namespace quendle {

template <class Ties>
class Picks {
 public:
  void pick_root(const Surroundings& around) {
    around_ = &around;
    ties_.resize(around.size());
    for (Vertex z = 0; z < around.size(); ++z) ties_[z] = Ties(around.label(z));
    for (const auto& [others, label] : around.pairs(kRoot)) ties_[others[0]].add(kRz, label);
    // With a tie at each level the root is never listed as newly tied, and so never cleared.
    for (const Tie tie : {kRz, kRxz, kRxyz}) ties_[kRoot].add(tie, kAnyLabel);
    for (Reached* reached : {&from_x_, &from_y_}) {
      reached->vertices.resize(around.size());
      reached->count = 0;
    }
  }

  // The ties to y mean nothing until it is picked again.
  void pick_x(Vertex x) {
    x_ = x;
    const auto tie = restart<kXz | kRxz>(from_x_);
    for (const auto& [others, label] : around_->pairs(x)) tie(others[0], kXz, label);
    for (const Triple& triple : around_->triples(x)) tie(beside(triple, kRoot), kRxz, triple.label);
  }

  void pick_y(Vertex y) {
    y_ = y;
    const auto tie = restart<kYz | kRyz | kXyz | kRxyz>(from_y_);
    for (const Vertex picked : {x_, y}) tie(picked, kRxyz, kAnyLabel);
    for (const auto& [others, label] : around_->pairs(y)) tie(others[0], kYz, label);
    for (const Triple& triple : around_->triples(y)) {
      tie(beside(triple, kRoot), kRyz, triple.label);
      tie(beside(triple, x_), kXyz, triple.label);
    }
    for (const auto& [others, label] : around_->quads(y)) {
      if (std::ranges::count(others, kRoot) == 0 || std::ranges::count(others, x_) == 0) continue;
      for (const Vertex z : others) tie(z, kRxyz, label);
    }
  }

  const Ties& operator[](Vertex z) const { return ties_[z]; }
  Vertex x() const { return x_; }
  Vertex y() const { return y_; }

  // Each vertex once.
  std::span<const Vertex> tied_to_x() const { return from_x_.list(); }
  std::span<const Vertex> tied_to_y() const { return from_y_.list(); }

  // With all the labels on every subset.
  Base base() const {
    return {.rx = ties_[x_][kRz],
            .ry = ties_[y_][kRz],
            .xy = ties_[y_][kXz],
            .rxy = ties_[y_][kRxz],
            .vertex_labels = {around_->label(kRoot), around_->label(x_), around_->label(y_)}};
  }

 private:
  static constexpr LabelSet kAnyLabel = 1;

  struct Reached {
    std::vector<Vertex> vertices;
    std::size_t count = 0;

    std::span<const Vertex> list() const { return {vertices.data(), count}; }
  };

  // Clears the ties of one pick, and returns the function that notes those of the next.
  template <unsigned kLevel>
  auto restart(Reached& reached) {
    for (const Vertex z : reached.list()) ties_[z].clear(kLevel);
    reached.count = 0;
    return [this, &reached](Vertex z, Tie tie, LabelSet label) {
      if (!ties_[z].any(kLevel)) reached.vertices[reached.count++] = z;
      ties_[z].add(tie, label);
    };
  }

  const Surroundings* around_ = nullptr;
  std::vector<Ties> ties_;
  Reached from_x_;
  Reached from_y_;
  Vertex x_ = kRoot;
  Vertex y_ = kRoot;
};

}  // namespace quendle
