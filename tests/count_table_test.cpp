/*
 * Checks the tables that map a hypergraphlet key to its counts, and the arithmetic on them up to
 * the kernel matrix. An entry holds an exact count, an indel count and label credits, and the
 * functions differ in how many of these they add up. Small tables with hand-worked values cover
 * counting, merging, inner products and normalization. Random tables then compare BulkJoin with
 * the pairwise products. Results are floats, so the order of additions is part of what is checked.
 */
#include "hypergraphlets/count_table.h"

#include <bit>
#include <limits>

#include "kernels/bulk_join.h"
#include "kernels/ombrels.h"
#include "support/expectations.h"
#include "support/inputs.h"

namespace quendle {
namespace {

// Entries are assigned, not added, so a key given twice keeps its last value.
HypergraphletCountMap table_of(std::initializer_list<HypergraphletCountMap::Entry> entries) {
  HypergraphletCountMap table;
  for (const auto& entry : entries) table[entry.key] = entry.info;
  return table;
}

TEST(CountTable, CountsRetrievesAndResets) {
  // C starts with an exact count of 1 and gains another. The edge form then gives 2 + 0.5 = 2.5,
  // and the label form adds both credits for 3. A key without an entry gives 0. The reset at the
  // end keeps C in the table with all its counts at zero.
  HypergraphletCountMap table = table_of({{key("C"), {1, 0.5, {0.25, 0.25}}}});
  increment_match_hash(table, std::vector{key("B"), key("C"), key("B"), key("A")});
  EXPECT_EQ(retrieve_exact_matches_count(table, key("C")), 2);
  EXPECT_EQ(retrieve_edge_mismatch_count(table, key("C")), 2.5);
  EXPECT_EQ(retrieve_label_mismatch_count(table, key("C")), 3);
  EXPECT_EQ(retrieve_label_mismatch_count(table, key("D")), 0);
  insert_mismatches_hash(table, key("C"));
  EXPECT_EQ(table, table_of({{key("A"), {1}}, {key("B"), {2}}, {key("C"), {}}}));
}

// Summing the credits first, backwards, before the indel count or in double precision rounds otherwise.
TEST(CountTable, ATotalIsSummedFromLeftToRight) {
  EXPECT_EQ(value_of({1, 0.1f, {0.1f, 0.2f, 0.7f}}, EntryValue::total), 2.10000014f);
}

TEST(CountTable, MergingKeepsAnEntryAlreadyThereAndWarns) {
  const auto source = table_of({{key("A"), {1, 2, {3}}}, {key("B"), {9}}, {key("C"), {4}}});
  // B is in both tables: its 5 must stay, neither replaced by 9 nor raised to 14. The two forms of
  // the merge each warn once.
  HypergraphletCountMap at_once = table_of({{key("B"), {5}}, {key("D"), {6}}});
  HypergraphletCountMap one_by_one = at_once;
  testing::internal::CaptureStderr();
  insert_mismatch_counts(at_once, source);
  for (const auto& entry : source) insert_mismatch_counts(one_by_one, source, entry.key);
  const std::string warning =
      "Warning: While merging found a double counted hypergraphlet B@@@;@@@@@@@@@@@\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), warning + warning);
  EXPECT_EQ(at_once, table_of({{key("A"), {1, 2, {3}}}, {key("B"), {5}}, {key("C"), {4}}, {key("D"), {6}}}));
  EXPECT_EQ(one_by_one, at_once);
}

TEST(InnerProduct, EachFormMultipliesItsOwnValue) {
  HypergraphletCounts a(kTypeCount);
  HypergraphletCounts b(kTypeCount);
  a[3] = table_of({{key("A"), {7}}, {key("B"), {2, 0, {0.5}}}});
  b[3] = table_of({{key("B"), {1, 1}}, {key("C"), {7}}});
  // B is the only common key. The join of one type multiplies totals, 2.5 * 2 = 5, while the join
  // of all types leaves out the label credits, 2 * 2 = 4. After set_normalize() both use the exact
  // counts alone, 2 * 1 = 2.
  Ombrels run;
  EXPECT_EQ(run.distance_hash_join(a[3], b[3], 3), 5);
  EXPECT_EQ(run.distance_hash_join(a[3], b[3], 472), 0);
  EXPECT_EQ(run.distance_hash_join(a, b), 4);
  run.set_normalize();
  EXPECT_EQ(run.distance_hash_join(a[3], b[3], 3), 2);
  EXPECT_EQ(run.distance_hash_join(a, b), 2);
}

TEST(Normalization, DividesByTheNormUnlessItIsZero) {
  Ombrels run;
  run.set_normalize();
  // The norm comes from the exact counts, here 5 from 3 and 4. The value divided depends on the
  // form: over all types it is 4 + 1, giving 1, and for one type it is the total 10 over the norm
  // 4, giving 2.5. The result replaces the exact count, and the other fields stay.
  HypergraphletCounts counts(kTypeCount);
  counts[0] = table_of({{key("A"), {3}}});
  counts[9] = table_of({{key("A"), {4, 1, {5}}}});
  HypergraphletCountMap one_type = counts[9];
  run.normalize_spectral(counts);
  run.normalize_spectral(one_type, 9);
  EXPECT_EQ(counts[0], table_of({{key("A"), {0.6f}}}));
  EXPECT_EQ(counts[9], table_of({{key("A"), {1, 1, {5}}}}));
  EXPECT_EQ(one_type, table_of({{key("A"), {2.5, 1, {5}}}}));

  // Multiplying by the reciprocal rounds otherwise.
  HypergraphletCountMap norm_13 = table_of({{key("A"), {5}}, {key("B"), {12}}});
  run.normalize_spectral(norm_13, 0);
  EXPECT_EQ(norm_13, table_of({{key("A"), {5.0f / 13}}, {key("B"), {12.0f / 13}}}));

  // The norm is zero although the entry has an indel count, so the table must stay as it is.
  HypergraphletCountMap norm_zero = table_of({{key("A"), {0, 1}}});
  run.normalize_spectral(norm_zero, 0);
  EXPECT_EQ(norm_zero, table_of({{key("A"), {0, 1}}}));
}

// Type 1 has common keys, type 3 a mixture and type 27 rare ones. Type 4 has infinite values beside zeros.
TEST(BulkJoin, EqualsThePairwiseInnerProductsBitForBit) {
  Random random(1);
  std::vector<HypergraphletCounts> examples(150, HypergraphletCounts(kTypeCount));
  for (HypergraphletCounts& counts : examples) {
    counts[1] = random.table(1, random.below(20), "ABC", "XY");
    counts[3] = random.table(3, random.below(60), "AAAAABC", "XXXYZ");
    counts[4] = random.table(4, random.below(4), "AB", "X");
    counts[27] = random.table(27, random.below(5), "ABCD", "XY");
    for (auto& [key, info] : counts[4]) {
      if (random.below(20) == 0) info.edge_mismatch_count = std::numeric_limits<float>::infinity();
    }
  }

  KernelMatrix by_type(examples.size());
  KernelMatrix running = by_type;
  const TypeId types[] = {1, 3, 4, 27};
  for (const TypeId type : types) {
    BulkJoin totals;
    BulkJoin with_indels;
    for (std::size_t i = 0; i < examples.size(); ++i) {
      totals.add_table(i, examples[i][type], EntryValue::total);
      with_indels.add_table(i, examples[i][type], EntryValue::with_indels);
    }
    // A subtotal sums one type first and then adds it to the matrix, whereas a running sum adds
    // each product directly. Float addition depends on grouping, so each mode has to match its own
    // pairwise form.
    totals.add_to(by_type, BulkJoin::Summing::subtotal);
    with_indels.add_to(running, BulkJoin::Summing::running);
  }

  const Ombrels run;
  // Infinity times zero is NaN, which is unequal even to itself, so the values are compared as
  // bits.
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  for (std::size_t i = 0; i < examples.size(); ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      float sum = 0;
      for (const TypeId type : types) {
        sum += run.distance_hash_join(examples[i][type], examples[j][type], type);
      }
      ASSERT_EQ(bits(by_type[i][j]), bits(sum)) << i << ' ' << j;
      ASSERT_EQ(bits(running[i][j]), bits(run.distance_hash_join(examples[i], examples[j]))) << i << ' ' << j;
    }
  }
}

}  // namespace
}  // namespace quendle
