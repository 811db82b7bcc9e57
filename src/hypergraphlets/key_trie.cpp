/*
 * Builds a trie over a table's keys and walks it with one list of live nodes for each number of
 * mismatches spent. A node is an offset into branches_, and a branch number added to it gives the
 * slot of the child. The codes of each field are collected first, since they fix the width of a
 * level. A search returns a view of paths_, which the next search overwrites.
 */
#include "hypergraphlets/key_trie.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "io/error.h"

namespace quendle {

CodesByField codes_by_field(const HypergraphletCountMap& table, const HypergraphletType& type) {
  CodesByField codes{};
  type.for_each_field([&](std::size_t field) {
    CodeSet seen = 0;
    for (const auto& [key, info] : table) seen |= CodeSet{1} << code_at(key, field);
    codes[field] = seen;
  });
  return codes;
}

KeyTrie::KeyTrie(const HypergraphletCountMap& table, const HypergraphletType& type)
    : branches_{kNone}, key_count_(table.size()) {
  const CodesByField codes = codes_by_field(table, type);
  type.for_each_field([&](std::size_t field) {
    Level level{.field = field, .width = 1, .branch_of_code = {}};
    // Two codes in a field get branches 1 and 2 and leave the width at 3.
    for_each_bit(codes[field], [&](std::size_t code) { level.branch_of_code[code] = level.width++; });
    levels_.push_back(level);
  });

  root_ = add_node(levels_[0]);
  Node leaf = kNone;
  for (const auto& [key, info] : table) {
    ++leaf;
    Node node = root_;
    for (std::size_t depth = 0; depth < levels_.size(); ++depth) {
      const std::size_t branch = node + levels_[depth].branch_of_code[code_at(key, levels_[depth].field)];
      if (branches_[branch] == kNone) {
        // add_node may move branches_, so the slot is reached by index and not through a reference
        // kept across the call.
        const Node child = depth + 1 < levels_.size() ? add_node(levels_[depth + 1]) : leaf;
        branches_[branch] = child;
      }
      node = branches_[branch];
    }
  }
}

KeyTrie::Node KeyTrie::add_node(const Level& level) {
  const std::size_t node = branches_.size();
  if (node + level.width > std::numeric_limits<Node>::max()) fail_out_of_memory();
  branches_.resize(node + level.width, kNone);
  return static_cast<Node>(node);
}

// Works in place. Whether a child exists is unpredictable, so only the count depends on it.
inline void KeyTrie::follow(std::span<const Node> nodes, std::size_t branch, Paths& children) const {
  std::size_t count = children.count;
  for (const Node node : nodes) {
    children.nodes[count] = branches_[node + branch];
    count += children.nodes[count] != kNone;
  }
  children.count = count;
}

std::span<const KeyTrie::Paths> KeyTrie::search(const HypergraphletKey& key, std::size_t budget) {
  const std::span<Paths> by_spent = std::span(paths_).first(std::min(budget, levels_.size()) + 1);
  for (Paths& paths : by_spent) {
    // The live nodes of a level are distinct prefixes, at most one per key. The extra slot is for
    // follow, which writes a child before it knows whether to count it.
    paths.nodes.resize(key_count_ + 1);
    paths.count = 0;
  }
  by_spent[0].nodes[by_spent[0].count++] = root_;

  for (const Level& level : levels_) {
    const std::size_t own = level.branch_of_code[code_at(key, level.field)];
    // The dearest paths move first, so that those which join them are not moved twice.
    for (std::size_t spent = by_spent.size(); spent-- > 0;) {
      Paths& paths = by_spent[spent];
      const std::span<const Node> nodes(paths.nodes.data(), std::exchange(paths.count, 0));
      for (std::size_t branch = 1; branch < level.width && spent + 1 < by_spent.size(); ++branch) {
        if (branch != own) follow(nodes, branch, by_spent[spent + 1]);
      }
      // This comes last because it overwrites the nodes that the mismatching branches read. If the
      // key's code is absent from the field, own is 0 and these paths end.
      follow(nodes, own, paths);
    }
  }
  return by_spent;
}

}  // namespace quendle
