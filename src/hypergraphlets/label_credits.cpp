#include "hypergraphlets/label_credits.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>
#include <vector>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/key_trie.h"
#include "io/error.h"

namespace quendle {
namespace {

// What stands before and after the pair in the error message.
struct MissingPairText {
  std::string_view before;
  std::string_view after;
};

constexpr MissingPairText kMissingVertexPair{"Substitution pair  ",
                                             " cannot be found in vertex labels similarity matrix."};
constexpr MissingPairText kMissingEdgePair{"Amino acid substiution pair  ",
                                           " cannot be found in edge labels similarity matrix."};

// Jumps from one differing field to the next, in their order: the product's rounding depends on it.
template <std::size_t Fields>
float compare_words(std::uint64_t credited, std::uint64_t crediting, std::size_t used_fields,
                    const SimilarityMatrix& similarity, const MissingPairText& text, float& product) {
  const auto fields_from = [](std::size_t field) {
    return (std::uint64_t{1} << kCodeBits * (Fields - field)) - 1;
  };
  std::uint64_t difference = (credited ^ crediting) & fields_from(0) & ~fields_from(used_fields);
  const auto distance = static_cast<float>(nonzero_fields(difference));
  product = 1;
  while (difference != 0) {
    const std::size_t field =
        Fields - 1 - static_cast<std::size_t>(std::bit_width(difference) - 1) / kCodeBits;
    difference &= fields_from(field + 1);
    const char from = label_of(field_of<Fields>(crediting, field));
    const char to = label_of(field_of<Fields>(credited, field));
    if (from == kFiller || to == kFiller) continue;
    const std::optional<float> weight = similarity.find(from, to);
    if (!weight) fail(concat(text.before, from, to, text.after));
    product *= *weight;
  }
  return distance;
}

float similarity_of(const HypergraphletKey& credited, const HypergraphletKey& key,
                    const Crediting& crediting) {
  float vertex_product = 0;
  float edge_product = 0;
  compare_hypergraphlets_vertex_labels(credited.nodes_key, key.nodes_key, crediting.type,
                                       crediting.vertex_similarity, vertex_product);
  compare_hypergraphlets_edge_labels(credited.hyperedges_key, key.hyperedges_key, crediting.type,
                                     crediting.edge_similarity, edge_product);
  return vertex_product * edge_product;
}

// Looks up every pair in which the key differs from a permutation key of another entry, and so ends the run
// at the first that is missing.
void require_pairs(const HypergraphletCountMap& table, const HypergraphletKey& key,
                   const Crediting& crediting) {
  for (const auto& entry : table) {
    if (entry.key == key) continue;
    for (const HypergraphletKey& image : sorted_images(hypergraphlet_type(crediting.type), entry.key)) {
      similarity_of(image, key, crediting);
    }
  }
}

int reach_of(const CreditRule& rule) {
  return std::max(rule.max_vertex_mismatches, rule.max_edge_label_mismatches);
}

bool passes(const CreditRule& rule, int distance) {
  if (!rule.exact_distance) return distance <= reach_of(rule);
  return distance == rule.max_vertex_mismatches || distance == rule.max_edge_label_mismatches;
}

// An entry that gives credit.
struct Source {
  HypergraphletKey key;
  float weight;
};

// An entry that receives credit, from the time that a source first comes near it.
struct Target {
  const Source* last_source = nullptr;
  PermutationList permutations;
};

void credit(MismatchInfo& info, const PermutationList& permutations, const Source& source,
            const Crediting& crediting) {
  int distance = std::numeric_limits<int>::max();
  unsigned closest = 0;  // One bit for each permutation key at that distance.
  for (std::size_t i = 0; i < permutations.size(); ++i) {
    const int next = label_distance(permutations[i], source.key);
    closest = (next < distance ? 0 : closest) | unsigned{next <= distance} << i;
    distance = std::min(distance, next);
  }
  if (distance == 0 || !passes(crediting.rule, distance)) return;  // At 0 it is the source's own entry.

  std::optional<std::size_t> best;
  float best_similarity = 0;
  for_each_bit(closest, [&](std::size_t i) {
    const float similarity = similarity_of(permutations[i], source.key, crediting);
    if (best && !(similarity > best_similarity)) return;
    best = i;
    best_similarity = similarity;
  });
  increment_mismatch_count(info, *best, best_similarity, source.weight);
}

std::vector<Source> sources_of(const HypergraphletCountMap& table, const CreditRule& rule) {
  std::vector<Source> sources;
  for (const auto& [key, info] : table) {
    const float weight = value_of(info, rule.use_indel_counts ? EntryValue::with_indels : EntryValue::exact);
    if (weight > 0) sources.push_back({key, weight});
  }
  return sources;
}

// The codes in each field, over all permutation keys of both tables.
CodesByField codes_of_images(const HypergraphletCountMap& table, const HypergraphletCountMap& derived,
                             const HypergraphletType& type) {
  const CodesByField in_table = codes_by_field(table, type);
  const CodesByField in_derived = codes_by_field(derived, type);
  CodesByField codes{};
  for (const Relabelling& symmetry : type.symmetries) {
    type.for_each_field([&](std::size_t field) {
      const std::size_t origin = symmetry.source_of(field);
      codes[field] |= in_table[origin] | in_derived[origin];
    });
  }
  return codes;
}

bool lacks_weight(const SimilarityMatrix& similarity, char from, CodeSet targets) {
  bool lacks = false;
  for_each_bit(targets, [&](std::size_t code) {
    const char to = label_of(code);
    lacks |= from != to && from != kFiller && to != kFiller && !similarity.find(from, to);
  });
  return lacks;
}

// A pair missing from a matrix ends the run even between entries too far apart to be credited. The codes
// present in each field clear almost every source at once. The others are compared with every entry, in the
// order that decides which pair is named; that ends the run unless only the source's own images hold the
// unmatched label.
void check_pairs(const std::vector<Source>& sources, const HypergraphletCountMap& table,
                 const HypergraphletCountMap& derived, const Crediting& crediting) {
  const HypergraphletType& type = hypergraphlet_type(crediting.type);
  const CodesByField present = codes_of_images(table, derived, type);
  for (const Source& source : sources) {
    bool suspect = false;
    type.for_each_field([&](std::size_t field) {
      const SimilarityMatrix& matrix =
          field < kMaxVertices ? crediting.vertex_similarity : crediting.edge_similarity;
      suspect |= lacks_weight(matrix, label_of(code_at(source.key, field)), present[field]);
    });
    if (!suspect) continue;
    require_pairs(table, source.key, crediting);
    require_pairs(derived, source.key, crediting);
  }
}

}  // namespace

float compare_hypergraphlets_vertex_labels(std::uint64_t credited, std::uint64_t crediting, TypeId type,
                                           const SimilarityMatrix& similarity, float& product) {
  return compare_words<kMaxVertices>(credited, crediting, get_hypergraphlet_length(type), similarity,
                                     kMissingVertexPair, product);
}

float compare_hypergraphlets_edge_labels(std::uint64_t credited, std::uint64_t crediting, TypeId type,
                                         const SimilarityMatrix& similarity, float& product) {
  return compare_words<kMaxEdges>(credited, crediting, get_hyperedges_number(type), similarity,
                                  kMissingEdgePair, product);
}

void update_mismatch_count(HypergraphletCountMap& table, const HypergraphletKey& key, float weight,
                           const Crediting& crediting) {
  if (!(weight > 0) || reach_of(crediting.rule) <= 0) return;
  require_pairs(table, key, crediting);
  for (auto& entry : table) {
    credit(entry.info, sorted_images(hypergraphlet_type(crediting.type), entry.key), {key, weight},
           crediting);
  }
}

void update_mismatch_count(HypergraphletCountMap& table, const HypergraphletCountMap& derived,
                           const Crediting& crediting) {
  const std::vector<Source> sources = sources_of(table, crediting.rule);
  const HypergraphletType& type = hypergraphlet_type(crediting.type);
  check_pairs(sources, table, derived, crediting);
  insert_mismatch_counts(table, derived);
  if (sources.empty()) return;

  // A key is as far from an entry's images as its own images are from the entry's key, so the trie need only
  // hold the table's keys. Sources go in ascending order: the float sums depend on it.
  KeyTrie trie(table, type);
  const auto budget = static_cast<std::size_t>(reach_of(crediting.rule));
  std::vector<Target> targets(table.size());
  for (const Source& source : sources) {
    for (const HypergraphletKey& image : sorted_images(type, source.key)) {
      trie.for_each_near(image, budget, [&](std::size_t position) {
        auto& [key, info] = table.entries()[position];
        Target& target = targets[position];
        if (!target.last_source) target.permutations = sorted_images(type, key);
        const bool met_before = std::exchange(target.last_source, &source) == &source;
        if (!met_before) credit(info, target.permutations, source, crediting);
      });
    }
  }
}

}  // namespace quendle
