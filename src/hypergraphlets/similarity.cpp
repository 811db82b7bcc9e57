/*
 * Stores each weight in a map under the pair as spelled, and the weights of two-label pairs that
 * fit a key also in an array indexed by label codes.
 */
#include "hypergraphlets/similarity.h"

#include "hypergraph/string.h"

namespace quendle {

void SimilarityMatrix::insert(const std::string& pair, float weight) {
  const bool is_new = weights_.emplace(pair, weight).second;
  // Only the first weight may enter the array, or the two stores would disagree.
  if (is_new && pair.size() == 2 && fits_key(pair[0]) && fits_key(pair[1])) {
    by_code_[code_of(pair[0])][code_of(pair[1])] = weight;
  }
}

std::optional<float> SimilarityMatrix::find(std::string_view pair) const {
  const auto entry = weights_.find(pair);
  return entry == weights_.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<float> SimilarityMatrix::find_capitalized(char from, char to) const {
  return find(capitalize(std::string{from, to}));
}

}  // namespace quendle
