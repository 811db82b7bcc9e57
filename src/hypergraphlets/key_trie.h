// Finds the keys of a table that differ from a given key in at most a few labels.
//
// The trie has a level for each field that the type uses. A search descends all live paths together, level by
// level, and drops a path when it has spent its budget of mismatches. Its cost is the number of prefixes
// within the budget. That follows the number of near keys, unless both budget and alphabet are large: a
// budget of 4 prunes nothing among the vertex labels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hypergraphlets/count_table.h"
#include "hypergraphlets/inplace_vector.h"

namespace quendle {

// A set of label codes, one bit for each.
using CodeSet = std::uint32_t;

// The codes that occur in each field of a table's keys.
using CodesByField = std::array<CodeSet, kKeyFields>;
CodesByField codes_by_field(const HypergraphletCountMap& table, const HypergraphletType& type);

class KeyTrie {
 public:
  KeyTrie(const HypergraphletCountMap& table, const HypergraphletType& type);

  // Calls visit(position in the table) for each key that differs from `key` in at most `budget` labels.
  template <class Visit>
  void for_each_near(const HypergraphletKey& key, std::size_t budget, Visit visit) {
    for (const Paths& paths : search(key, budget)) {
      for (std::size_t i = 0; i < paths.count; ++i) visit(std::size_t{paths.nodes[i]} - 1);
    }
  }

 private:
  // Where a node's branches start in branches_; below the last level, a position in the table plus one.
  using Node = std::uint32_t;
  static constexpr Node kNone = 0;

  // A node has one branch for each code that occurs in its field, after branch 0, which leads nowhere and
  // takes all other codes.
  struct Level {
    std::size_t field;
    std::uint8_t width;
    std::array<std::uint8_t, kCodeCount> branch_of_code;
  };

  struct Paths {
    std::vector<Node> nodes;
    std::size_t count = 0;
  };

  Node add_node(const Level& level);
  void follow(std::span<const Node> nodes, std::size_t branch, Paths& children) const;
  std::span<const Paths> search(const HypergraphletKey& key, std::size_t budget);

  InplaceVector<Level, kKeyFields> levels_;
  std::vector<Node> branches_;
  Node root_;
  std::size_t key_count_;
  std::array<Paths, kKeyFields + 1> paths_;  // By the number of mismatches spent.
};

}  // namespace quendle
