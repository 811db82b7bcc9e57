/*
 * Checks how inserting or deleting one hyperedge leads from one hypergraphlet to another, and the
 * credits that counts earn from such edits. The transition table is tested by its totals, by rows
 * worked out by hand and by undoing edits. A plain breadth-first search then serves as the
 * reference for the three passes of Ombrels that add credits.
 */
#include <set>

#include "hypergraphlets/indel_credits.h"
#include "hypergraphlets/indel_neighbors.h"
#include "kernels/ombrels.h"
#include "support/expectations.h"
#include "support/inputs.h"

namespace quendle {
namespace {

using TypedKeys = std::vector<TypedKey>;

// Collects the keys at exactly the given number of edits, since the last list of the neighborhood
// holds the farthest ones. The alphabet supplies labels for inserted hyperedges, and deletions
// need none.
TypedKeys neighbors(const TypedKey& source, std::string_view alphabet, std::uint32_t edits = 1) {
  EdgeMismatchNeighborhood lists(edits);
  update_edge_mismatch_count(lists, source.key, source.type, edits, 0, alphabet);
  return {lists.back().begin(), lists.back().end()};
}

TEST(Transitions, Totals) {
  int counts[2][2] = {};  // By four vertices or fewer, then by insertion or deletion.
  // The loop includes kTypeCount itself, one past the last type, so transitions_of() has to accept
  // that value too.
  for (TypeId type = 0; type <= kTypeCount; ++type) {
    for (const Transition& transition : transitions_of(type)) {
      ++counts[type > 10][transition.kind == Transition::Kind::insertion];
    }
  }
  EXPECT_EQ(counts[0][0], 15);
  EXPECT_EQ(counts[0][1], 14);
  EXPECT_EQ(counts[1][0], 2507);
  EXPECT_EQ(counts[1][1], 2472);
}

TEST(Transitions, TellingRows) {
  // The alphabet names X twice, yet each neighbour appears once.
  EXPECT_EQ(neighbors({2, key("ABB", "P")}, "XX"), (TypedKeys{{5, key("ABB", "PX")}, {6, key("ABB", "PX")}}));
  // The Z labels fill positions that type 7 does not use, and none of them may reach a neighbour's
  // key.
  EXPECT_EQ(
      neighbors({7, key("ABCZ", "PQRZZZZZZZZ")}, "X"),
      (TypedKeys{
          {3, key("ACB", "QR")}, {3, key("ABC", "PR")}, {4, key("ABC", "PQ")}, {10, key("ABC", "XPQR")}}));
  EXPECT_EQ(neighbors({14, key("ABCD", "PQ")}, "X"), (TypedKeys{{11, key("ABCD", "P")},
                                                                {25, key("ABCD", "PQX")},
                                                                {25, key("ABDC", "PQX")},
                                                                {31, key("ABCD", "PQX")},
                                                                {31, key("ABDC", "PQX")},
                                                                {35, key("ABCD", "PQX")},
                                                                {39, key("ABCD", "PXQ")},
                                                                {39, key("ABDC", "PXQ")},
                                                                {41, key("ACDB", "PXQ")},
                                                                {42, key("ABCD", "PQX")}}));
  // The full type can take no further hyperedge, so its 11 neighbours are all deletions, one for
  // each hyperedge.
  const TypedKeys from_full = neighbors({471, key("ABCD", "ABCDEFGHIJK")}, "X");
  ASSERT_EQ(from_full.size(), 11u);
  EXPECT_EQ(from_full[1], (TypedKey{468, key("ADBC", "ACDGEFHJKI")}));
  EXPECT_EQ(from_full[4], (TypedKey{470, key("ACDB", "ADBCFGHKIJ")}));
}

TEST(Transitions, EveryEditCanBeUndone) {
  Random random(1);
  for (TypeId type = 0; type < kTypeCount; ++type) {
    // The source has to be canonical, because edits yield canonical keys and would not find any
    // other spelling. Its edge labels come from the alphabet "XY", so that a deleted hyperedge can
    // be inserted again.
    const TypedKey source{type, random.canonical(type, "ABC", "XY")};
    for (const TypedKey& neighbor : neighbors(source, "XY")) {
      ASSERT_EQ(std::ranges::count(neighbors(neighbor, "XY"), source), 1) << type << ' ' << neighbor.type;
    }
  }
}

// Breadth first from each entry, crediting one neighbour at a time.
HypergraphletCounts credit_plainly(HypergraphletCounts counts, EditRange edits, std::string_view alphabet) {
  // Kept apart until the loops are done, so that no entry gathered here acts as a source itself.
  HypergraphletCounts new_entries(kTypeCount);
  for (TypeId type = 0; type < kTypeCount; ++type) {
    for (const auto& [key, info] : counts[type]) {
      std::set<TypedKey> reached{{type, key}};
      for (std::uint32_t distance = 1; distance <= edits.most; ++distance) {
        // Iterates over a copy, because keys inserted in this round would otherwise be expanded in
        // the same round and be credited at too small a distance.
        for (const TypedKey& from : std::set(reached)) {
          for (const TypedKey& to : neighbors(from, alphabet)) {
            // The key is inserted before the distance is checked. One that is nearer than
            // edits.fewest is thus marked as reached and earns no credit in a later round.
            if (!reached.insert(to).second || distance < edits.fewest) continue;
            increment_edge_mismatch_hash(counts[to.type], new_entries[to.type], to.key, info.exact_count);
          }
        }
      }
    }
  }
  for (TypeId type = 0; type < kTypeCount; ++type) insert_mismatch_counts(counts[type], new_entries[type]);
  return counts;
}

TEST(IndelCredits, EqualThoseOfABreadthFirstSearch) {
  Random random(2);
  HypergraphletCounts counted(kTypeCount);
  for (TypeId type = 0; type < 22; ++type) counted[type] = random.table(type, 3, "AAB", "XXY");
  counted[470] = random.table(470, 2, "A", "XY");
  // The empty alphabet leaves only deletions, and "YXY" checks that a repeated letter gives no
  // extra credit.
  for (const char* alphabet : {"", "X", "YXY"}) {
    for (const std::uint32_t edits : {0u, 1u, 2u, 3u}) {
      Ombrels run;
      run.set_number_edges_mismatches(edits);
      run.set_edge_label_mismatches_alphabet(alphabet);
      const auto check = [&](void (Ombrels::*pass)(HypergraphletCounts&) const, EditRange range) {
        HypergraphletCounts counts = counted;
        (run.*pass)(counts);
        // With zero edits all three passes must leave the counts unchanged. Otherwise the passes
        // for one and for two edits credit just that distance, whatever number of edits is set.
        EXPECT_TRUE(same_counts(counts, edits == 0 ? counted : credit_plainly(counted, range, alphabet)))
            << alphabet << ' ' << range.fewest << ' ' << range.most;
      };
      check(&Ombrels::add_edge_mismatch_counts, {1, edits});
      check(&Ombrels::add_1_edge_mismatch_counts, {1, 1});
      check(&Ombrels::add_2_edge_mismatch_counts, {2, 2});
    }
  }
}

}  // namespace
}  // namespace quendle
