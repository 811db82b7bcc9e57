// How tests print the project's types, and how they expect a long text or an error.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "hypergraphlets/count_table.h"
#include "kernels/kernel_matrix.h"

namespace quendle {

inline void PrintTo(const HypergraphletKey& key, std::ostream* out) { *out << to_string(key); }

inline void PrintTo(const HypergraphletCountMap& table, std::ostream* out) {
  for (const auto& [key, info] : table) {
    *out << "\n  " << to_string(key) << ' ' << info.exact_count << ' ' << info.edge_mismatch_count << ' '
         << testing::PrintToString(info.permutation_mismatch_counts);
  }
}

inline void PrintTo(const KernelMatrix& matrix, std::ostream* out) {
  for (std::size_t row = 0; row < matrix.size(); ++row) {
    *out << '\n';
    for (const float value : matrix[row]) *out << ' ' << value;
  }
}

// Names the first type that differs, instead of printing all tables.
inline testing::AssertionResult same_counts(const HypergraphletCounts& actual,
                                            const HypergraphletCounts& expected) {
  for (TypeId type = 0; type < kTypeCount; ++type) {
    if (actual.at(type) == expected.at(type)) continue;
    return testing::AssertionFailure() << "type " << type << " has" << testing::PrintToString(actual[type])
                                       << "\ninstead of" << testing::PrintToString(expected[type]);
  }
  return testing::AssertionSuccess();
}

// Stands for a text too long to spell out. This is FNV-1a, which unlike std::hash is the same everywhere.
inline std::uint32_t digest(std::string_view text) {
  std::uint32_t hash = 2166136261;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
  return hash;
}

}  // namespace quendle

// The statement ends the process with status 1 and exactly this message.
#define EXPECT_ERROR(statement, message) \
  EXPECT_EXIT(statement, testing::ExitedWithCode(1), testing::Eq(std::string("ERROR: ") + (message) + "\n"))
