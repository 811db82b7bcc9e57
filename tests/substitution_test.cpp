/*
 * Checks how hypergraphlet keys are compared, varied and credited when similarity matrices allow
 * one label to stand for another. Small cases are written out in full, and the trie test counts
 * differing fields by itself. The randomized crediting tests draw tables from a seed, let AllPairs
 * work out the expected counts pair by pair, and hold the real update against them. AllPairs works
 * on a copy and must run first, because the real update changes the tables it is given.
 */
#include <cmath>
#include <limits>
#include <set>

#include "hypergraphlets/key_trie.h"
#include "kernels/ombrels.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

using Keys = std::vector<HypergraphletKey>;

SimilarityMatrix uniform(std::string_view labels) {
  return make_similarity(labels, [] { return 1.0f; });
}

// The labels that a type uses, the vertices' first.
std::string labels_of(const HypergraphletKey& key, TypeId type) {
  // Cutting both parts to the type's own lengths puts the first edge label right at index
  // get_hypergraphlet_length(type), which AllPairs::compare relies on.
  return get_nkey(key.nodes_key).substr(0, get_hypergraphlet_length(type)) +
         get_ekey(key.hyperedges_key).substr(0, get_hyperedges_number(type));
}

TEST(SimilarityMatrix, IsReadAsSpelledAndLookedUpInUpperCase) {
  const Workspace files;
  // The second row A does not replace the first, so AB stays 0.5. The 9 has no column and is
  // dropped, and the empty cell in row B makes BA zero. Kept are AA, AB, Ab, BA, bA, bB and CCA,
  // hence 7.
  files.write("m", "ABb\nA\t1\t0.5\t3\t9\n\nB\t\nA\t7\t7\t7\nb\t4\t4\nCC\t5");
  Ombrels run;
  run.read_sim_elm_matrix(files.path("m"));
  const SimilarityMatrix& matrix = run.edge_similarity;
  EXPECT_EQ(matrix.size(), 7u);
  EXPECT_EQ(get_sim_score('A', 'B', matrix), 0.5);
  EXPECT_EQ(get_sim_score('a', 'b', matrix), 0.5);
  // The lookup asks for BB, which is absent, and yields 0 although bB itself holds 4.
  EXPECT_EQ(get_sim_score('b', 'B', matrix), 0);
  EXPECT_EQ(matrix.find("BA"), 0.0f);
  EXPECT_EQ(matrix.find("BB"), std::nullopt);
  EXPECT_EQ(matrix.find("CCA"), 5.0f);
  EXPECT_TRUE(run.vertex_similarity.empty());
}

TEST(SubstitutionNeighbors, ComeInOrderCanonicalAndOnce) {
  SimilarityMatrix matrix;
  // Neither 0.99 nor NAN is enough for a substitution, so no expected key below has the root C or
  // a label D.
  matrix.insert("AC", 0.99f);
  matrix.insert("BD", NAN);
  for (const char* pair : {"AA", "AB", "BB", "BC", "XX", "XY", "YX"}) matrix.insert(pair, 1);
  // C is listed twice, and changing either B of ABB leads to the same canonical key ABC, yet each
  // neighbor may appear just once.
  const VertexSubstitutions vertices{.root_alphabet = "CBA", .alphabet = "BCDC", .similarity = matrix};
  const EdgeSubstitutions edges{.alphabet = "XY", .similarity = matrix};
  const auto list = [](auto generate, const auto& allowed, TypeId type, const HypergraphletKey& from) {
    NeighborList neighbors;
    generate(neighbors, allowed, type, from);
    return Keys(neighbors.begin(), neighbors.end());
  };

  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_m1, vertices, 2, key("ABB", "X")),
            (Keys{key("BBB", "X"), key("ABC", "X")}));
  // Two positions are replaced at once, and a label may be replaced by itself if the matrix has
  // that pair: A by A and B by B gives ABB back. Keys with root B come first, as in the root
  // alphabet.
  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_m2, vertices, 2, key("ABB", "X")),
            (Keys{key("BBB", "X"), key("BBC", "X"), key("ABB", "X"), key("ABC", "X"), key("ACC", "X")}));
  // One vertex does not offer two positions, so the list is empty. The edge form differs: below, a
  // single edge still yields X and Y.
  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_m2, vertices, 0, key("A")), Keys{});

  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_for_edges_m1, edges, 3, key("AAA", "XY")),
            (Keys{key("AAA", "XX"), key("AAA", "YY")}));
  // The matrix has no YY, so the second edge must become X, which leaves XX and YX.
  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_for_edges_m2, edges, 3, key("AAA", "XY")),
            (Keys{key("AAA", "XX"), key("AAA", "YX")}));
  EXPECT_EQ(list(generate_hypergraphlet_mismatch_neighborhood_for_edges_m2, edges, 1, key("AA", "X")),
            (Keys{key("AA", "X"), key("AA", "Y")}));
}

TEST(DerivedTable, HoldsTheNeighboursThatEachExampleLacks) {
  Ombrels run;
  run.set_vertex_label_mismatches_alphabet("AB");
  run.set_edge_label_mismatches_alphabet("XY");
  run.vertex_similarity = uniform("ABC");
  run.edge_similarity = uniform("XY");
  const auto derive = [&](const Keys& counted, int vertex_bound, bool include_zero_counts, int edge_bound) {
    HypergraphletCountMap table;
    HypergraphletCountMap derived;
    increment_match_hash(table, counted);
    // CA enters without a counted match. It gets vertex neighbors only with include_zero_counts,
    // while its edge neighbor CA with Y is expected even without.
    insert_mismatches_hash(table, key("CA", "X"));
    run.add_vertex_label_mismatch_counts(table, derived, 1, vertex_bound, include_zero_counts);
    // This reads the table and not the keys just derived, so AB with Y is not expected from AB
    // with X.
    run.add_edge_label_mismatch_counts(table, derived, 1, edge_bound);
    Keys keys;
    for (const auto& [key, info] : derived) keys.push_back(key);
    return keys;
  };
  // The calls share the caches, as the examples of a run do.
  EXPECT_EQ(derive({key("AA", "X")}, 1, /*include_zero_counts=*/false, 1),
            (Keys{key("AA", "Y"), key("AB", "X"), key("CA", "Y")}));
  // AA and AB are neighbors of each other but already in the table, so only CB, made from CA, is
  // left.
  EXPECT_EQ(derive({key("AA", "X"), key("AB", "X")}, 1, /*include_zero_counts=*/true, 0),
            Keys{key("CB", "X")});
  // The cached neighborhoods were built for one change, while the next call asks for three, more
  // than the two vertices of this type can have.
  run.vertex_mismatch_neighborhoods.clear();
  EXPECT_EQ(derive({key("AA", "X")}, 3, /*include_zero_counts=*/true, 0), Keys{});
}

TEST(KeyTrie, FindsExactlyTheKeysWithinTheBudget) {
  Random random(1);
  for (const TypeId type : {0u, 3u, 57u, 471u}) {
    // Small types repeat keys: type 0 has one vertex, so 400 draws from four labels leave at most
    // four entries.
    const HypergraphletCountMap table = random.table(type, 400, "@AB_", "XXY");
    KeyTrie trie(table, hypergraphlet_type(type));
    for (const std::size_t budget : {0u, 1u, 2u, 4u, 99u}) {
      const HypergraphletKey query = random.canonical(type, "ABC", "XY");
      // A multiset, so that a position reported twice fails the test.
      std::multiset<std::size_t> found;
      trie.for_each_near(query, budget, [&](std::size_t position) { found.insert(position); });
      std::multiset<std::size_t> expected;
      for (auto entry = table.begin(); entry != table.end(); ++entry) {
        std::size_t distance = 0;
        for (std::size_t field = 0; field < kKeyFields; ++field) {
          distance += code_at(entry->key, field) != code_at(query, field);
        }
        if (distance <= budget) expected.insert(static_cast<std::size_t>(entry - table.begin()));
      }
      EXPECT_EQ(found, expected) << type << ' ' << budget;
    }
  }
}

TEST(LabelComparison, CountsTheTypesOwnFieldsAndWeighsAllButFillers) {
  const SimilarityMatrix matrix = make_similarity("ABXY", [] { return 2.0f; });
  const HypergraphletKey a = key("A@AA", "XXX");
  const HypergraphletKey b = key("BBBB", "XYY");
  float product = 0;
  // Type 3 has three vertices and two edges, so the last label of each key is ignored. All three
  // vertices differ, but the filler carries no weight: 2 * 2 = 4.
  EXPECT_EQ(compare_hypergraphlets_vertex_labels(a.nodes_key, b.nodes_key, 3, matrix, product), 3);
  EXPECT_EQ(product, 4);
  // X against X is not weighed, though the matrix has it. The product is 2 and not 8, so it starts
  // anew instead of building on the 4 above.
  EXPECT_EQ(compare_hypergraphlets_edge_labels(a.hyperedges_key, b.hyperedges_key, 3, matrix, product), 1);
  EXPECT_EQ(product, 2);
}

// Crediting in its plainest form: every pair of entries, label by label. Returns the first missing pair.
class AllPairs {
 public:
  explicit AllPairs(const Crediting& crediting) : crediting_(crediting), rule_(crediting.rule) {}

  // Entries of both tables receive credit, but only those of `table` give it. `derived` is a copy,
  // so the caller's stays as it was.
  std::string credit(HypergraphletCountMap& table, HypergraphletCountMap derived) {
    for (const auto& [source, counts] : table) {
      // credit() changes nothing but permutation_mismatch_counts, so credits received earlier do
      // not alter this weight.
      const float weight = counts.exact_count + (rule_.use_indel_counts ? counts.edge_mismatch_count : 0);
      for (HypergraphletCountMap* credited : {&table, &derived}) {
        for (auto& entry : *credited) {
          if (weight > 0 && entry.key != source) credit(entry, source, weight);
        }
      }
    }
    // Merging waits until the loops are done, or derived entries would join the table under
    // iteration and become sources too.
    for (const auto& [key, info] : derived) table[key] = info;
    return missing_;
  }

 private:
  // Compares the source with every image of the entry and credits the slot of the closest one.
  // Fewer differences win, then the higher similarity, then the earlier image: with (2, 1.3), (1,
  // 0.9), (1, 1.1), `best` moves from 0 to 1 to 2.
  void credit(HypergraphletCountMap::Entry& entry, const HypergraphletKey& source, float weight) {
    const PermutationList images = sorted_images(hypergraphlet_type(crediting_.type), entry.key);
    std::vector<std::pair<int, float>> matches;
    std::size_t best = 0;
    for (const HypergraphletKey& image : images) {
      const auto [d, s] = matches.emplace_back(
          compare(labels_of(source, crediting_.type), labels_of(image, crediting_.type)));
      if (d < matches[best].first || (d == matches[best].first && s > matches[best].second)) {
        best = matches.size() - 1;
      }
    }
    const auto [distance, similarity] = matches[best];
    const auto within = [&, d = distance](int bound) {
      return rule_.exact_distance ? d == bound : d <= bound;
    };
    // The distance covers vertices and edges together, and meeting either bound is enough. With
    // bounds 3 and 1, distance 2 passes unless exact_distance is set. NAN fails the similarity
    // test, so it never enters a count.
    if ((within(rule_.max_vertex_mismatches) || within(rule_.max_edge_label_mismatches)) && similarity >= 1) {
      entry.info.permutation_mismatch_counts[best] += weight * similarity;
    }
  }

  std::pair<int, float> compare(const std::string& from, const std::string& to) {
    int distance = 0;
    float products[2] = {1, 1};
    for (std::size_t i = 0; i < from.size(); ++i) {
      // Counted before the fillers are skipped: from A@B to BAB the distance is 2, but only the
      // pair AB is weighed.
      distance += from[i] != to[i];
      if (from[i] == to[i] || from[i] == '@' || to[i] == '@') continue;
      const bool is_edge = i >= get_hypergraphlet_length(crediting_.type);
      const std::string pair{from[i], to[i]};
      const auto weight = (is_edge ? crediting_.edge_similarity : crediting_.vertex_similarity).find(pair);
      // Recorded whatever the distance turns out to be, since bounds are checked only after all
      // images are compared.
      if (!weight && missing_.empty()) missing_ = pair;
      products[is_edge] *= weight.value_or(0);
    }
    // Vertex and edge weights are multiplied apart and joined last, because float rounding depends
    // on the grouping and the tests compare with ==.
    return {distance, products[0] * products[1]};
  }

  const Crediting& crediting_;
  const CreditRule& rule_;
  std::string missing_;
};

struct CreditingCase {
  CreditingCase(std::uint64_t seed, std::size_t size) : random(seed) {
    type = random.pick(std::vector<TypeId>{0, 1, 2, 3, 4, 10, 11, 21, 27, 53, 65, 232});
    // The flags follow the seed, so six consecutive seeds cover all four combinations.
    rule = {static_cast<int>(random.below(5)), 1 + static_cast<int>(random.below(2)), seed % 2 == 0,
            seed % 3 == 0};
    table = random.table(type, size, "AAB@C", "XXYZ");
    for (const auto& [key, info] : random.table(type, size, "ABC", "XYZ")) {
      // Keeps the two tables disjoint, so merging them overwrites no entry.
      if (!table.find(key)) insert_mismatches_hash(derived, key);
    }
  }

  Crediting crediting() const { return {type, run.vertex_similarity, run.edge_similarity, rule}; }

  Random random;
  Ombrels run;
  TypeId type;
  CreditRule rule;
  HypergraphletCountMap table;
  HypergraphletCountMap derived;
};

TEST(LabelCredits, EqualThoseOfAllPairsWithUnevenWeights) {
  const std::vector<float> weights{
      1, 1, 1.1f, 1.3f, 0.9f, 2.7f, 0.5f, 0, -1.5f, NAN, std::numeric_limits<float>::infinity()};
  for (std::uint64_t seed = 0; seed < 150; ++seed) {
    CreditingCase c(seed, 40);
    // Every fifth seed draws from all eleven weights, including zero, a negative one, NAN and
    // infinity. The others use the first six.
    const auto weight = [&] { return weights[c.random.below(seed % 5 == 0 ? weights.size() : 6)]; };
    c.run.vertex_similarity = make_similarity("ABC", weight);
    c.run.edge_similarity = make_similarity("XYZ", weight);
    HypergraphletCountMap expected = c.table;
    ASSERT_EQ(AllPairs(c.crediting()).credit(expected, c.derived), "");

    HypergraphletCountMap key_by_key = c.table;
    insert_mismatch_counts(key_by_key, c.derived);
    // Walks the untouched c.table, so derived keys give no credit and the map being updated is not
    // the one iterated.
    for (const auto& [key, info] : c.table) {
      const EntryValue which = c.rule.use_indel_counts ? EntryValue::with_indels : EntryValue::exact;
      update_mismatch_count(key_by_key, key, value_of(info, which), c.crediting());
    }
    ASSERT_EQ(key_by_key, expected) << seed;

    // Comes last, as it changes c.table and empties c.derived, which the steps above still read.
    c.run.update_label_mismatch_counts(c.table, c.derived, c.type, c.rule);
    ASSERT_EQ(c.table, expected) << seed;
    ASSERT_TRUE(c.derived.empty());
  }
}

TEST(LabelCredits, NameTheFirstMissingPairHoweverFarApartTheEntries) {
  int failures = 0;
  for (std::uint64_t seed = 0; seed < 80; ++seed) {
    CreditingCase c(seed, 1 + seed % 3);
    for (const char* pair : {"AB", "AC", "BA", "BC", "CA", "CB", "XY", "XZ", "YX", "YZ", "ZX", "ZY"}) {
      // Each pair is present with a chance of three in four, so both complete and incomplete
      // matrices turn up.
      if (c.random.below(4) > 0) {
        (*pair < 'X' ? c.run.vertex_similarity : c.run.edge_similarity).insert(pair, 1);
      }
    }
    HypergraphletCountMap expected = c.table;
    const std::string pair = AllPairs(c.crediting()).credit(expected, c.derived);
    const auto update = [&] { c.run.update_label_mismatch_counts(c.table, c.derived, c.type, c.rule); };
    failures += !pair.empty();
    if (pair.empty()) {
      update();
      EXPECT_EQ(c.table, expected);
    } else if (pair[0] < 'X') {
      // The statement runs in a child process, so the exit does not end the test run.
      EXPECT_ERROR(update(),
                   "Substitution pair  " + pair + " cannot be found in vertex labels similarity matrix.");
    } else {
      EXPECT_ERROR(update(), "Amino acid substiution pair  " + pair +
                                 " cannot be found in edge labels similarity matrix.");
    }
  }
  // Guards the draw itself: of 80 seeds, at least 21 must lack a pair and at least 11 must not.
  EXPECT_GT(failures, 20);
  EXPECT_LT(failures, 70);
}

TEST(LabelCredits, NeedNoWeightBetweenTheImagesOfOneEntry) {
  HypergraphletCountMap table;
  HypergraphletCountMap derived;
  increment_match_hash(table, key("ABC", "XY"));
  // Both matrices are empty, so asking for any pair, such as B against C between two images of
  // ABC, would end in an error.
  Ombrels().update_label_mismatch_counts(table, derived, 4, {.max_vertex_mismatches = 4});
  EXPECT_EQ(retrieve_label_mismatch_count(table, key("ABC", "XY")), 1);
}

}  // namespace
}  // namespace quendle
