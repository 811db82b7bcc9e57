// How a vertex z is tied to three picked vertices r, x and y: the hyperedge labels on each of the seven
// subsets that hold z, and z's own label. The rooted counter tests, hashes and compares one of these for
// every vertex set, so it is packed: with up to eight hyperedge labels it is a single word.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "hypergraphlets/indexed_set.h"
#include "kernels/surroundings.h"

namespace quendle {

// Combine with | for a set of subsets.
enum Tie : unsigned { kRz = 1, kXz = 2, kRxz = 4, kYz = 8, kRyz = 16, kXyz = 32, kRxyz = 64 };

// Eight fields of LabelCount bits each.
template <std::size_t LabelCount>
class Ties {
 public:
  static constexpr std::size_t kLabelCount = LabelCount;

  Ties() = default;
  explicit Ties(char z_label) { add_to_field(kLabelField, static_cast<unsigned char>(z_label)); }

  char z_label() const { return static_cast<char>(field(kLabelField)); }
  LabelSet operator[](Tie tie) const { return field(field_of(tie)); }
  void add(Tie tie, LabelSet labels) { add_to_field(field_of(tie), labels); }

  bool any(unsigned ties) const {
    std::uint64_t bits = 0;
    for (std::size_t word = 0; word < kWords; ++word) bits |= words_[word] & mask(ties, word);
    return bits != 0;
  }

  void clear(unsigned ties) {
    for (std::size_t word = 0; word < kWords; ++word) words_[word] &= ~mask(ties, word);
  }

  friend bool operator==(const Ties& a, const Ties& b) {
    std::uint64_t difference = 0;
    for (std::size_t word = 0; word < kWords; ++word) difference |= a.words_[word] ^ b.words_[word];
    return difference == 0;
  }

  std::uint64_t hash(std::uint64_t seed) const {
    for (const std::uint64_t word : words_) seed = hash_step(seed, word);
    return seed;
  }

 private:
  static constexpr std::size_t kLabelField = 7;
  static constexpr std::size_t kFieldsPerWord = 64 / LabelCount;
  static constexpr std::size_t kWords = (kLabelField + 1) / kFieldsPerWord;
  static constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << LabelCount) - 1;

  static constexpr std::size_t field_of(Tie tie) {
    return static_cast<std::size_t>(std::countr_zero(unsigned{tie}));
  }
  static constexpr std::size_t shift_of(std::size_t i) { return i % kFieldsPerWord * LabelCount; }

  // Callers pass constants, so this folds away.
  static constexpr std::uint64_t mask(unsigned ties, std::size_t word) {
    std::uint64_t bits = 0;
    for (std::size_t i = word * kFieldsPerWord; i < (word + 1) * kFieldsPerWord; ++i) {
      bits |= (ties >> i & 1) * kFieldMask << shift_of(i);
    }
    return bits;
  }

  LabelSet field(std::size_t i) const {
    return static_cast<LabelSet>(words_[i / kFieldsPerWord] >> shift_of(i) & kFieldMask);
  }
  void add_to_field(std::size_t i, std::uint64_t bits) { words_[i / kFieldsPerWord] |= bits << shift_of(i); }

  std::array<std::uint64_t, kWords> words_{};
};

using NarrowTies = Ties<8>;
using WideTies = Ties<32>;

}  // namespace quendle
