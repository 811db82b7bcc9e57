#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

#include "io/input_file.h"
#include "io/number_format.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

TEST(NumberFormat, EqualsPrintf) {
  std::vector<float> values{
      0, -0.0f, -2.5f, 999999.5f, 99999.95f, 16777216, std::numeric_limits<float>::infinity()};
  for (int exponent = -14; exponent <= 12; ++exponent) {
    const auto power = static_cast<float>(std::pow(10.0, exponent));
    for (int ulps = -9; ulps <= 9; ++ulps) {
      values.push_back(std::bit_cast<float>(std::bit_cast<int>(power) + ulps));
    }
  }
  Random random(1);
  for (int i = 0; i < 50000; ++i) {
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random.bits())));
    // Short binary fractions often lie exactly between two roundings.
    const auto mantissa = static_cast<float>(random.below(std::size_t{2} << random.below(24)));
    values.push_back(std::ldexp(mantissa, -static_cast<int>(random.below(30))));
  }
  for (const float value : values) {
    for (const int digits : {6, 10}) {
      char expected[kNumberRoom];
      char actual[kNumberRoom];
      std::snprintf(expected, sizeof expected, "%.*g", digits, value);
      ASSERT_EQ(std::string(actual, format_general(actual, value, digits)), expected);
    }
  }
}

TEST(InputFile, ReadsLinesOfAnyLengthWithOrWithoutALastNewline) {
  const std::vector<std::string> lines{"", std::string(65534, 'a'), "b\r", std::string(200000, 'c'), "", "d"};
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  const Workspace workspace;
  for (const std::size_t cut : {0u, 1u}) {
    workspace.write("file", text.substr(0, text.size() - cut));
    InputFile file(workspace.path("file"));
    std::vector<std::string> read;
    while (const auto line = file.next_line()) read.emplace_back(*line);
    EXPECT_TRUE(read == lines);
    EXPECT_EQ(file.line_number(), lines.size());
  }
}

}  // namespace
}  // namespace quendle
