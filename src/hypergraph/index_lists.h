// A fixed list of lists of indices in two flat arrays. A million short vectors would cost a million
// allocations and four times the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>
#include <vector>

namespace quendle {

// A vertex or a hyperedge: the position of its label in its label file.
using Index = std::uint32_t;

class IndexLists {
 public:
  class Iterator;

  IndexLists() = default;

  // Makes `count` lists and puts value_of(item) into list list_of(item), keeping the order of the items.
  template <class Items, class ListOf, class ValueOf>
  IndexLists(std::size_t count, const Items& items, ListOf list_of, ValueOf value_of)
      : starts_(count + 1), values_(items.size()) {
    for (const auto& item : items) ++starts_[std::invoke(list_of, item)];
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    // Each list fills from its end, which leaves starts_ at its start.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      values_[--starts_[std::invoke(list_of, *item)]] = std::invoke(value_of, *item);
    }
  }

  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  bool empty() const { return size() == 0; }
  std::span<const Index> operator[](std::size_t list) const {
    return {values_.data() + starts_[list], starts_[list + 1] - starts_[list]};
  }
  Iterator begin() const;
  Iterator end() const;

  bool operator==(const IndexLists&) const = default;

 private:
  std::vector<std::size_t> starts_{0};
  std::vector<Index> values_;
};

// Enough for a range-based for loop.
class IndexLists::Iterator {
 public:
  Iterator(const IndexLists& lists, std::size_t list) : lists_(&lists), list_(list) {}
  std::span<const Index> operator*() const { return (*lists_)[list_]; }
  void operator++() { ++list_; }
  bool operator==(const Iterator&) const = default;

 private:
  const IndexLists* lists_;
  std::size_t list_;
};

inline IndexLists::Iterator IndexLists::begin() const { return {*this, 0}; }
inline IndexLists::Iterator IndexLists::end() const { return {*this, size()}; }

}  // namespace quendle
