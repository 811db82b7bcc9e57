// The user's weights for substituting one label by another.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "hypergraphlets/key.h"

namespace quendle {

// A lower weight generates no neighbour, and a lower product of weights earns no credit.
inline constexpr float kSubstitutionThreshold = 1.0f;

class SimilarityMatrix {
 public:
  // The pair is the row label followed by the column label, as spelled. The first weight for a pair stays.
  void insert(const std::string& pair, float weight);

  std::optional<float> find(std::string_view pair) const;

  // Takes both labels in upper case. For labels that fit a key this is one array read.
  std::optional<float> find(char from, char to) const {
    return fits_key(from) && fits_key(to) ? by_code_[code_of(from)][code_of(to)] : find_capitalized(from, to);
  }

  std::size_t size() const { return weights_.size(); }
  bool empty() const { return weights_.empty(); }

 private:
  std::optional<float> find_capitalized(char from, char to) const;

  std::map<std::string, float, std::less<>> weights_;
  std::array<std::array<std::optional<float>, kCodeCount>, kCodeCount> by_code_;
};

// The weight of replacing `current` by `candidate`; 0 if the matrix lacks the pair.
inline float get_sim_score(char current, char candidate, const SimilarityMatrix& similarity) {
  return similarity.find(current, candidate).value_or(0.0f);
}

}  // namespace quendle
