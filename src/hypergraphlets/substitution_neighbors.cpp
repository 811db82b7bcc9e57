/*
 * Lists the keys reachable from one key by replacing one or two labels. Each public function
 * builds a Generator for the key, selects runs of fields with root, other_vertices or edges, and
 * hands them to substitute_one or substitute_two. These filter the replacements with allows and
 * pass the rest to add, which reduces them to canonical keys before they enter the list.
 */
#include "hypergraphlets/substitution_neighbors.h"

#include <algorithm>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/catalogue.h"

namespace quendle {
namespace {

// A run of key fields, and the labels that they may take.
struct Fields {
  // Fields are numbered across both words of a key: vertices from 0, hyperedges from kMaxVertices
  // on. The run is half-open.
  std::size_t begin;
  std::size_t end;
  std::string_view alphabet;
};

enum class OwnLabel { excluded, allowed };

class Generator {
 public:
  Generator(NeighborList& list, const SimilarityMatrix& similarity, TypeId type, const HypergraphletKey& key)
      : list_(list), similarity_(similarity), type_(hypergraphlet_type(type)), key_(key) {}

  Fields root(std::string_view alphabet) const { return {0, 1, alphabet}; }
  Fields other_vertices(std::string_view alphabet) const { return {1, type_.vertex_count, alphabet}; }
  Fields edges(std::string_view alphabet) const {
    // Hyperedge fields start at 4 even for a type with fewer vertices; two hyperedges take fields
    // 4 and 5.
    return {kMaxVertices, kMaxVertices + type_.edge_count, alphabet};
  }

  void substitute_one(const Fields& fields, OwnLabel own_label) {
    for (const char label : fields.alphabet) {
      for (std::size_t field = fields.begin; field < fields.end; ++field) {
        if (own_label == OwnLabel::excluded && label == label_at(field)) continue;
        if (allows(field, label)) add(with_code(key_, field, code_of(label)));
      }
    }
  }

  // One field of `first` together with a later field of `second`.
  void substitute_two(const Fields& first, const Fields& second) {
    for (const char first_label : first.alphabet) {
      for (const char second_label : second.alphabet) {
        for (std::size_t b = second.begin; b < second.end; ++b) {
          if (!allows(b, second_label)) continue;
          const HypergraphletKey half_done = with_code(key_, b, code_of(second_label));
          // Keeping a below b takes each pair of fields once and never replaces the same field
          // twice. For four vertices, the run of other vertices paired with itself gives fields 1
          // and 2, 1 and 3, and 2 and 3.
          for (std::size_t a = first.begin; a < std::min(first.end, b); ++a) {
            if (allows(a, first_label)) add(with_code(half_done, a, code_of(first_label)));
          }
        }
      }
    }
  }

 private:
  char label_at(std::size_t field) const { return label_of(code_at(key_, field)); }

  bool allows(std::size_t field, char label) const {
    // The key's own label is the row and the replacement the column, so an asymmetric matrix may
    // allow a change in one direction only. A pair absent from the matrix scores 0 and is refused.
    return get_sim_score(label_at(field), label, similarity_) >= kSubstitutionThreshold;
  }

  void add(const HypergraphletKey& neighbor) {
    insert_hypergraphlet_mismatch_neighborhood(list_, canonical_key(type_, neighbor));
  }

  NeighborList& list_;
  const SimilarityMatrix& similarity_;
  const HypergraphletType& type_;
  // A copy that stays unchanged: each substitution starts from it, and label_at reads the original
  // labels.
  HypergraphletKey key_;
};

}  // namespace

void generate_hypergraphlet_mismatch_neighborhood_m1(NeighborList& list, const VertexSubstitutions& allowed,
                                                     TypeId type, const HypergraphletKey& key) {
  Generator generator(list, allowed.similarity, type, key);
  generator.substitute_one(generator.root(allowed.root_alphabet), OwnLabel::excluded);
  generator.substitute_one(generator.other_vertices(allowed.alphabet), OwnLabel::excluded);
}

void generate_hypergraphlet_mismatch_neighborhood_m2(NeighborList& list, const VertexSubstitutions& allowed,
                                                     TypeId type, const HypergraphletKey& key) {
  Generator generator(list, allowed.similarity, type, key);
  const Fields others = generator.other_vertices(allowed.alphabet);
  generator.substitute_two(generator.root(allowed.root_alphabet), others);
  generator.substitute_two(others, others);
}

void generate_hypergraphlet_mismatch_neighborhood_for_edges_m1(NeighborList& list,
                                                               const EdgeSubstitutions& allowed, TypeId type,
                                                               const HypergraphletKey& key) {
  Generator generator(list, allowed.similarity, type, key);
  generator.substitute_one(generator.edges(allowed.alphabet), OwnLabel::excluded);
}

void generate_hypergraphlet_mismatch_neighborhood_for_edges_m2(NeighborList& list,
                                                               const EdgeSubstitutions& allowed, TypeId type,
                                                               const HypergraphletKey& key) {
  Generator generator(list, allowed.similarity, type, key);
  const Fields edges = generator.edges(allowed.alphabet);
  // substitute_two needs two distinct fields and would list nothing here. Allowing the own label
  // matches what it does with more hyperedges, where a label may also replace itself.
  if (get_hyperedges_number(type) == 1) generator.substitute_one(edges, OwnLabel::allowed);
  generator.substitute_two(edges, edges);
}

}  // namespace quendle
