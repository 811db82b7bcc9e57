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
  float distance = 0;
  for (product = 1; difference != 0; ++distance) {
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

struct Match {
  float distance;
  float similarity;
  std::size_t permutation;
};

Match closest_permutation(const PermutationList& permutations, const HypergraphletKey& key,
                          const Crediting& crediting) {
  Match best{std::numeric_limits<float>::infinity(), 0, 0};
  for (std::size_t i = 0; i < permutations.size(); ++i) {
    float vertex_product = 0;
    float edge_product = 0;
    float distance =
        compare_hypergraphlets_vertex_labels(permutations[i].nodes_key, key.nodes_key, crediting.type,
                                             crediting.vertex_similarity, vertex_product);
    distance += compare_hypergraphlets_edge_labels(permutations[i].hyperedges_key, key.hyperedges_key,
                                                   crediting.type, crediting.edge_similarity, edge_product);
    const float similarity = vertex_product * edge_product;
    if (distance < best.distance || (distance == best.distance && similarity > best.similarity)) {
      best = {distance, similarity, i};
    }
  }
  return best;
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

void credit(HypergraphletCountMap::Entry& entry, const Source& source, const Crediting& crediting) {
  if (entry.key == source.key) return;
  const Match match = closest_permutation(sorted_images(hypergraphlet_type(crediting.type), entry.key),
                                          source.key, crediting);
  if (passes(crediting.rule, static_cast<int>(match.distance))) {
    increment_mismatch_count(entry.info, match.permutation, match.similarity, source.weight);
  }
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
    for (const HypergraphletCountMap* others : {&table, &derived}) {
      for (const auto& [key, info] : *others) {
        if (key != source.key) closest_permutation(sorted_images(type, key), source.key, crediting);
      }
    }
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
  for (auto& entry : table) credit(entry, {key, weight}, crediting);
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
  std::vector<const Source*> last_source(table.size());
  for (const Source& source : sources) {
    for (const HypergraphletKey& image : sorted_images(type, source.key)) {
      trie.for_each_near(image, budget, [&](std::size_t position) {
        const bool met_before = std::exchange(last_source[position], &source) == &source;
        if (!met_before) credit(table.entries()[position], source, crediting);
      });
    }
  }
}

}  // namespace quendle
