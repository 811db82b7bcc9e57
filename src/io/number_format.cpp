#include "io/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace quendle {
namespace {

// The product of a float with any of these is exact in a double: 24 bits times at most 28.
constexpr std::array kPowersOfTen{1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// To the nearest whole number, ties to even, as printf rounds: a double above 2^52 has no fraction bits.
double round_to_whole(double value) { return (value + 0x1p52) - 0x1p52; }

// Writes scaled / 10^decimals in fixed notation, without trailing zeros in the fraction.
char* format_fixed(char* out, std::uint64_t scaled, std::size_t digits, std::size_t decimals) {
  if (decimals >= digits) {
    std::copy_n("0.000", 5, out);
    out += 2 + decimals - digits;
    out = std::to_chars(out, out + digits, scaled).ptr;
  } else {
    char* const end = std::to_chars(out + 1, out + 1 + digits, scaled).ptr;
    *std::copy(out + 1, end - decimals, out) = '.';
    out = end;
  }
  while (out[-1] == '0') --out;
  return out[-1] == '.' ? out - 1 : out;
}

}  // namespace

char* format_general(char* out, float value, int digits) {
  const auto width = static_cast<std::size_t>(digits);
  const double exact = value;
  if (!std::signbit(exact) && exact < kPowersOfTen[width]) {
    if (round_to_whole(exact) == exact) {
      return std::to_chars(out, out + kNumberRoom, static_cast<std::uint64_t>(exact)).ptr;
    }
    // Shift the point until `width` digits stand before it. Below 0.0001, %g changes to exponent notation.
    const std::size_t most_decimals = std::min(width + 3, kPowersOfTen.size() - 1);
    std::size_t decimals = 0;
    for (const double power : kPowersOfTen) decimals += exact * power < kPowersOfTen[width - 1];
    decimals = std::min(decimals, most_decimals);
    const double shifted = exact * kPowersOfTen[decimals];
    const double rounded = round_to_whole(shifted);
    if (shifted >= kPowersOfTen[width - 1] && rounded < kPowersOfTen[width]) {
      return format_fixed(out, static_cast<std::uint64_t>(rounded), width, decimals);
    }
  }
  return std::to_chars(out, out + kNumberRoom, exact, std::chars_format::general, digits).ptr;
}

}  // namespace quendle
