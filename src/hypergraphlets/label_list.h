// Short lists of distinct labels, and the ordering of labels.
#pragma once

#include <string>

namespace quendle {

// The distinct labels of the hyperedges on one vertex subset, in order of arrival.
using LabelList = std::string;

inline bool search_hyperedge_label(char label, const LabelList& list) {
  return list.find(label) != LabelList::npos;
}

inline void insert_hyperedge_label(char label, LabelList& list) {
  if (!search_hyperedge_label(label, list)) list += label;
}

// Labels compare as signed bytes on every platform, as they are packed.
constexpr void compare_two(char a, char b, char& low, char& high) {
  const bool ascending = static_cast<signed char>(a) < static_cast<signed char>(b);
  low = ascending ? a : b;
  high = ascending ? b : a;
}

constexpr void compare_three(char a, char b, char c, char& low, char& middle, char& high) {
  compare_two(a, b, a, b);
  compare_two(b, c, b, high);
  compare_two(a, b, low, middle);
}

}  // namespace quendle
