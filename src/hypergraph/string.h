// Byte strings as the input files and the options spell them: fields, white space and numbers.
// Nothing here depends on a locale, apart from to_f's decimal point.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendle {

// The number at the start of the text, after any white space and a sign, clamped to the range of int.
// Whatever follows the digits is ignored.
std::optional<int> leading_integer(std::string_view text);

// As atoi and atof: text without a leading number reads as 0.
int to_i(std::string_view text);
double to_f(const std::string& text);

// Calls visit(field) for each field between delimiters, empty ones too. Empty text has no field.
template <class Visit>
void for_each_field(std::string_view text, char delimiter, Visit visit) {
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t end = 0; end <= text.size(); ++end) {
    if (end < text.size() && text[end] != delimiter) continue;
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string> split(std::string_view text, char delimiter);

bool is_blank(std::string_view text);
std::string strip(std::string_view text);

constexpr char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string capitalize(std::string_view text);

}  // namespace quendle
