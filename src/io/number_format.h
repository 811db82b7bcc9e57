// Floats as text, byte for byte as printf's %g writes them. A large kernel matrix spends more time here than
// in its inner products, so the common magnitudes take a short path.
#pragma once

#include <cstddef>

namespace quendle {

inline constexpr std::size_t kNumberRoom = 32;

// Writes `value` with at most `digits` significant digits (1 to 10) and returns the end of the text.
// May use all of the kNumberRoom characters at `out`.
char* format_general(char* out, float value, int digits);

}  // namespace quendle
