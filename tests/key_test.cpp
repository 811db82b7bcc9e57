#include "hypergraphlets/key.h"

#include <map>

#include "hypergraphlets/canonical.h"
#include "hypergraphlets/key_order.h"
#include "hypergraphlets/label_expansion.h"
#include "hypergraphlets/label_list.h"
#include "support/expectations.h"
#include "support/inputs.h"

namespace quendle {
namespace {

using Keys = std::vector<HypergraphletKey>;

Keys keys(const PermutationList& list) { return {list.begin(), list.end()}; }

TEST(Key, Layout) {
  HypergraphletKey made{};
  make_key(made, 34916, 1125899906842624);
  EXPECT_EQ(key("ABCD", "A"), made);
  EXPECT_EQ(to_string(key("A_", "X")), "A_@@;X@@@@@@@@@@");
  EXPECT_EQ(get_feature_id_nodes(34916, 1), 1083492u);
  EXPECT_EQ(get_feature_id_hyperedges(1, 471), 16969563395932028929u);
}

TEST(Key, LabelsThatDoNotFitCarryAndBorrow) {
  EXPECT_EQ(key("@@@a"), key("@@AA"));
  EXPECT_EQ(key("0").nodes_key, ~std::uint64_t{0} << 19);
  EXPECT_EQ(get_nkey(key("0").nodes_key), "P@@@");
}

TEST(Labels, CompareAsSignedBytes) {
  std::string labels = "AB\x80";
  do {
    std::string sorted(3, ' ');
    compare_three(labels[0], labels[1], labels[2], sorted[0], sorted[1], sorted[2]);
    EXPECT_EQ(sorted, std::string("\x80") + "AB");
  } while (
      std::ranges::next_permutation(labels, {}, [](char c) { return static_cast<unsigned char>(c); }).found);
}

TEST(CanonicalKey, ComesFirstAmongTheDistinctImages) {
  struct Case {
    TypeId type;
    const char* vertices;
    const char* edges;
    Keys images;
  };
  const Case cases[] = {
      {0, "ABCD", "XY", {key("A")}},
      {2, "ABB", "X", {key("ABB", "X")}},
      {4, "ACB", "XY", {key("ABC", "YX"), key("ACB", "XY")}},
      {4, "a1z", "xy", {key("a1z", "xy"), key("az1", "yx")}},
      {21, "ABBB", "YYX", {key("ABBB", "XYY"), key("ABBB", "YYX"), key("ABBB", "YXY")}},
      {53,
       "ABDC",
       "PQR",
       {key("ABCD", "QPR"), key("ABDC", "PQR"), key("ADBC", "PRQ"), key("ADCB", "RPQ"), key("ACBD", "QRP"),
        key("ACDB", "RQP")}},
      {472, "ABCD", "X", {}},
  };
  PermutationList list;
  for (const auto& [type, vertices, edges, images] : cases) {
    const auto canonical =
        create_permutations_subset(list, padded<VertexLabels>(vertices), type, padded<EdgeLabels>(edges));
    EXPECT_EQ(keys(list), images) << type;
    EXPECT_EQ(canonical, images.empty() ? key("") : images[0]);
  }
}

TEST(CanonicalKey, MovingFieldsEqualsMovingLabels) {
  Random random(1);
  for (TypeId type = 0; type < kTypeCount; ++type) {
    const std::string vertices = random.labels("@AB_", kMaxVertices);
    const std::string edges = random.labels("@X_", kMaxEdges);
    PermutationList list;
    const auto canonical =
        create_permutations_subset(list, padded<VertexLabels>(vertices), type, padded<EdgeLabels>(edges));
    Keys images = keys(list);
    std::ranges::sort(images);
    ASSERT_EQ(canonical_key(hypergraphlet_type(type), key(vertices, edges)), canonical);
    ASSERT_EQ(keys(sorted_images(hypergraphlet_type(type), key(vertices, edges))), images);
  }
}

TEST(LabelExpansion, GivesOneKeyAndOneListForEachCombination) {
  const auto vertices = padded<VertexLabels>("ABB");
  PermutationLists lists;
  EXPECT_EQ(generate_labels(lists, vertices, 4, {"YX", "XY", "unused"}),
            (Keys{key("ABB", "XY"), key("ABB", "YY"), key("ABB", "XX"), key("ABB", "XY")}));
  EXPECT_EQ(generate_labels(lists, vertices, 0, {}), Keys{key("A")});
  EXPECT_EQ(generate_labels(lists, vertices, 4, {"XY", ""}), Keys{});
  EXPECT_EQ(generate_labels(lists, vertices, 472, {"X"}), Keys{});
  ASSERT_EQ(lists.size(), 5u);
  EXPECT_EQ(keys(lists[0]), (Keys{key("ABB", "XY"), key("ABB", "YX")}));
}

TEST(KeyOrder, EqualsSortingByComparison) {
  Random random(2);
  for (const std::size_t size : {0u, 5u, 30u, 3000u}) {
    for (const bool all_bits : {false, true}) {
      Keys unsorted(size);
      for (auto& item : unsorted) {
        item = all_bits ? HypergraphletKey{random.bits() << 60, random.bits()}
                        : random.canonical(140, "AB_", "XY");
      }
      Keys sorted;
      for (const std::uint32_t i : ascending_order(unsorted)) sorted.push_back(unsorted[i]);
      std::ranges::sort(unsorted);
      EXPECT_EQ(sorted, unsorted);
    }
  }
}

TEST(IndexedSet, NumbersItemsByArrivalThroughGrowthAndClearing) {
  Random random(3);
  IndexedSet<HypergraphletKey> set;
  for (const int insertions : {5000, 10, 20000}) {
    set.clear();
    std::map<HypergraphletKey, std::size_t> expected;
    for (int i = 0; i < insertions; ++i) {
      const HypergraphletKey item = random.canonical(27, "ABCD", "XYZ");
      const auto [entry, is_new] = expected.emplace(item, expected.size());
      ASSERT_EQ(set.contains(item), !is_new);
      const auto insertion = set.insert(item);
      ASSERT_EQ(insertion.is_new, is_new);
      ASSERT_EQ(insertion.number, entry->second);
    }
  }
}

}  // namespace
}  // namespace quendle
