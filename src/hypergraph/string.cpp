/*
 * Parses and trims byte strings by fixed ASCII rules. The number and blank tests share one helper
 * that drops leading white space, and split collects the fields that for_each_field visits.
 */
#include "hypergraph/string.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace quendle {
namespace {

// The range from '\t' to '\r' covers tab, newline, vertical tab, form feed and carriage return,
// which are adjacent in ASCII.
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view without_leading_space(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int> leading_integer(std::string_view text) {
  text = without_leading_space(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The digits must follow the sign directly, so "- 5" and "+-5" are not numbers.
  if (text.empty() || !is_digit(text.front())) return std::nullopt;

  // The magnitude of INT_MIN is one more than INT_MAX and does not fit an int, hence the 64 bits.
  const std::int64_t limit = negative ? -std::int64_t{INT_MIN} : INT_MAX;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (!is_digit(c)) break;
    // Clamping after every digit keeps the product small, so no number of digits can overflow.
    magnitude = std::min(magnitude * 10 + (c - '0'), limit);
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int to_i(std::string_view text) { return leading_integer(text).value_or(0); }

double to_f(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::vector<std::string> split(std::string_view text, char delimiter) {
  std::vector<std::string> fields;
  for_each_field(text, delimiter, [&](std::string_view field) { fields.emplace_back(field); });
  return fields;
}

bool is_blank(std::string_view text) { return without_leading_space(text).empty(); }

std::string strip(std::string_view text) {
  text = without_leading_space(text);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string capitalize(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), to_upper);
  return upper;
}

}  // namespace quendle
