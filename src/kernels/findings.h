// What the rooted counter finds around a root r: sets {r, x, y, z} with the labels on each of their subsets.
//
// Around a hub, millions of vertex sets give the same few findings. So findings are tallied as they are, and
// each distinct one is classified, expanded and made canonical only once.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/indexed_set.h"
#include "hypergraphlets/pattern_tally.h"
#include "kernels/surroundings.h"
#include "kernels/ties.h"

namespace quendle {

// Up to three vertices of a finding: the hyperedge labels on their subsets, and their own labels.
struct Base {
  LabelSet rx = 0, ry = 0, xy = 0, rxy = 0;
  std::array<char, 3> vertex_labels{};

  bool operator==(const Base&) const = default;
};

inline std::uint64_t hash_of(const Base& base) {
  std::uint64_t hash = 0;
  for (const LabelSet labels : {base.rx, base.ry, base.xy, base.rxy}) hash = hash_step(hash, labels);
  for (const char label : base.vertex_labels) hash = hash_step(hash, static_cast<unsigned char>(label));
  return hash;
}

template <class Ties>
class Findings {
 public:
  void clear() {
    bases_.clear();
    findings_.clear();
    keys_.clear();
  }

  // The base of the findings that follow.
  void set_base(const Base& base) { base_ = bases_.insert(base).number; }

  // Without any tie, the finding is the base alone.
  [[gnu::always_inline]] void add(const Ties& ties) { findings_.add({ties, base_}); }

  HypergraphletCounts to_counts(const Surroundings& around) {
    for (std::size_t i = 0; i < findings_.items.size(); ++i) {
      describe(bases_[findings_.items[i].base], findings_.items[i].ties, around);
      keys_.add(pattern_, findings_.counts[i]);
    }
    return keys_.to_counts();
  }

 private:
  struct Finding {
    Ties ties;
    std::uint64_t base;

    bool operator==(const Finding&) const = default;
    friend std::uint64_t hash_of(const Finding& finding) {
      return finding.ties.hash(hash_step(0, finding.base));
    }
  };

  // Fills pattern_, with r, x, y and z at positions 1 to 4.
  void describe(const Base& base, const Ties& ties, const Surroundings& around) {
    const std::array<LabelSet, kMaxEdges> on_subsets{ties[kRxyz], base.rxy,  ties[kRxz], ties[kRyz],
                                                     base.rx,     base.ry,   ties[kRz],  ties[kXyz],
                                                     base.xy,     ties[kXz], ties[kYz]};
    Shape shape = 0;
    for (std::size_t i = 0; i < kMaxEdges; ++i) shape |= Shape{on_subsets[i] != 0} << i;
    Subset vertices = subset(1);
    for_each_bit(shape, [&](std::size_t i) {
      pattern_.edge_labels[i] = around.spell(on_subsets[i], spellings_[i]);
      vertices |= kSubsets[i];
    });
    const auto [r, x, y] = base.vertex_labels;
    pattern_.vertex_count = static_cast<std::size_t>(std::bit_width(vertices));
    pattern_.vertex_labels = {r, x, y, ties.z_label()};
    pattern_.shape = shape;
  }

  IndexedSet<Base> bases_;
  std::uint64_t base_ = 0;
  Tally<Finding> findings_;
  Pattern pattern_;
  std::array<LabelList, kMaxEdges> spellings_;
  PatternTally keys_;
};

}  // namespace quendle
