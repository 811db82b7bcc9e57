/*
 * Checks the catalogue of hypergraphlet types from several sides. The four-vertex ids are worked
 * out again from the numbering rule and compared with classify for all 2048 shapes, while a digest
 * pins the chosen representatives. Further tests look at how classification moves vertices and
 * hyperedges, at the symmetries of the types, and at sizes and mismatch bounds. Shapes are written
 * as digits throughout: 134 is the hyperedge on vertices 1, 3 and 4.
 */
#include "hypergraphlets/catalogue.h"

#include <cmath>
#include <map>

#include "support/expectations.h"

namespace quendle {
namespace {

Shape shape(const std::vector<unsigned>& hyperedges) {
  Shape result = 0;
  for (const unsigned digits : hyperedges) result |= shape_of(subset(digits));
  return result;
}

// Grows the set reached from vertex 1 by each hyperedge that touches it. Three rounds are enough,
// because a round that does not finish adds at least one of the three other vertices or can add
// none at all.
bool connects_four(Shape hyperedges) {
  Subset reached = subset(1);
  for (int round = 0; round < 3; ++round) {
    for_each_hyperedge(hyperedges, [&](Subset edge) { reached |= edge & reached ? edge : 0; });
  }
  return reached == subset(1234);
}

// Order all shapes by size and then by their lists of subsets; number each class where it first appears.
TEST(Catalogue, FourVertexIdsFollowTheNumberingRule) {
  const std::vector<unsigned> order{12, 13, 14, 23, 24, 34, 123, 124, 134, 234, 1234};
  // The key makes the map iterate by number of hyperedges first. Plain mask order would differ:
  // mask 3 holds 12 and 13, yet has to come after mask 4, which holds 14 alone.
  std::map<std::pair<std::size_t, std::vector<std::size_t>>, Shape> shapes;
  for (std::uint32_t mask = 0; mask < 2048; ++mask) {
    std::vector<std::size_t> list;
    Shape hyperedges = 0;
    for_each_bit(mask, [&](std::size_t i) {
      list.push_back(i);
      hyperedges |= shape({order[i]});
    });
    shapes[{list.size(), list}] = hyperedges;
  }

  std::map<Shape, TypeId> ids;
  // Ids 0 to 10 belong to the shapes with up to three vertices.
  TypeId next_id = 11;
  for (const auto& [place, hyperedges] : shapes) {
    if (connects_four(hyperedges) && !ids.contains(hyperedges)) {
      // Every renumbering of a new shape gets its id at once, so later members of the class are
      // found in ids and use up no number.
      for (const Renumbering& renumbering : kRenumberings) {
        ids[renumber_shape(hyperedges, renumbering)] = next_id;
      }
      ++next_id;
    }
    const Classification* found = classify(hyperedges, 4);
    // Shapes that are not connected never enter ids, so classify must return null for exactly
    // those.
    ASSERT_EQ(found != nullptr, ids.contains(hyperedges)) << hyperedges;
    if (found) {
      ASSERT_EQ(found->type, ids[hyperedges]);
    }
  }
  EXPECT_EQ(next_id, kTypeCount);
  EXPECT_EQ(ids.size(), 1990u);
}

// A record. An isomorphic shape would count as well, but would change the feature ids in stored files.
TEST(Catalogue, RepresentativesStayAsRecorded) {
  std::string shapes;
  for (TypeId type = 0; type < kTypeCount; ++type) {
    // The space keeps neighbouring numbers apart; without it 1 and 23 would read like 12 and 3.
    shapes += std::to_string(hypergraphlet_type(type).representative) + ' ';
  }
  EXPECT_EQ(digest(shapes), 4203893772u);
}

TEST(Catalogue, ClassificationPlacesVerticesAndSlots) {
  struct Case {
    TypeId type;
    std::string vertices;         // The positions, in the order in which they are handed on.
    std::vector<unsigned> slots;  // The same for the hyperedges.
  };
  const Case cases[] = {
      {0, "1", {}},
      {1, "12", {12}},
      {3, "132", {13, 23}},
      {8, "132", {123, 13, 23}},
      {10, "123", {123, 12, 13, 23}},
      {15, "1432", {134, 23}},
      {22, "1324", {13, 12, 24}},
      {26, "1423", {14, 24, 34}},
      {86, "1243", {12, 234, 24, 34}},
      {96, "1423", {1234, 124, 13, 34}},
      {233, "1324", {123, 13, 12, 14, 23, 24}},
      {468, "1324", {1234, 123, 134, 13, 12, 14, 234, 23, 34, 24}},
  };
  for (const auto& [type, vertices, slots] : cases) {
    // The slots serve twice, as the input shape and as the expected order. For type 3, order 132
    // puts vertex 3 in second place, so hyperedges 13 and 23 become 12 and 23.
    const Classification* found = classify(shape(slots), vertices.size());
    ASSERT_NE(found, nullptr) << type;
    EXPECT_EQ(found->type, type);
    const VertexLabels moved = found->to_representative.move_vertices({'1', '2', '3', '4'});
    EXPECT_EQ(std::string(moved.data(), vertices.size()), vertices) << type;
    const auto subsets = found->to_representative.move_slots(kSubsets, Subset{0});
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(subsets[i], subset(slots[i])) << type;
  }
  // Both are refused for three vertices: 12 leaves out vertex 3, and 23 leaves out the root.
  EXPECT_EQ(classify(shape({12}), 3), nullptr);
  EXPECT_EQ(classify(shape({23}), 3), nullptr);
}

TEST(Catalogue, Symmetries) {
  std::map<std::string, int> groups;  // By the vertex orders of the symmetries.
  for (TypeId type = 0; type < kTypeCount; ++type) {
    std::string group;
    for (const Relabelling& symmetry : hypergraphlet_type(type).symmetries) {
      for (std::size_t p = 1; p < kMaxVertices; ++p) {
        group += static_cast<char>('1' + symmetry.vertex_sources[p]);
      }
      group += ' ';
    }
    ++groups[group];
  }
  // The counts add up to 472, one group for each type. Every group starts with the unchanged
  // order, so symmetries[1] below is the first real swap.
  EXPECT_EQ(groups,
            (std::map<std::string, int>{
                {"234 ", 226}, {"234 243 ", 109}, {"234 324 ", 109}, {"234 243 324 342 423 432 ", 28}}));

  const auto slots_after_swap = [](TypeId type) {
    return get_ekey(hypergraphlet_type(type)
                        .symmetries[1]
                        .apply({}, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'})
                        .hyperedges_key);
  };
  // Slots one and two trade their letters, as do three and four.
  EXPECT_EQ(slots_after_swap(65), "BADC@@@@@@@");
  EXPECT_EQ(slots_after_swap(232), "ACBEDF@@@@@");
  EXPECT_EQ(slots_after_swap(454), "BACDFEGIH@@");
  EXPECT_EQ(slots_after_swap(470), "ABDCFEGHJI@");
}

TEST(Catalogue, SizesAndSubstitutionBounds) {
  const std::array<TypeId, 3> sizes[] = {{0, 1, 0},  {1, 2, 1},   {2, 3, 1},   {10, 3, 4},
                                         {11, 4, 1}, {130, 4, 4}, {131, 4, 5}, {471, 4, 11}};
  for (const auto& [type, vertices, edges] : sizes) {
    EXPECT_EQ(get_hypergraphlet_length(type), vertices);
    EXPECT_EQ(get_hyperedges_number(type), edges);
  }
  EXPECT_EQ(get_hyperedges_number(472), 0u);
  // Three vertices times 0.33 is 0.99, which rounds down to no mismatch.
  EXPECT_EQ(set_k(5, 0.33f), 0u);
  EXPECT_EQ(set_k(5, 1.0f / 3), 1u);  // Only in single precision is the product exactly 1.
  // Just under 4 after multiplying by four vertices, so the bound stays at 3.
  EXPECT_EQ(set_k(471, std::nextafter(1.0f, 0.0f)), 3u);
  EXPECT_ERROR(set_k(472, 2), "Hypergraphlet type: 472 is unsupported.");
  EXPECT_ERROR(set_k(5, -0.25f), "Scaling fraction: -0.25 is invalid.");
  EXPECT_ERROR(set_k(5, NAN), "Scaling fraction: nan is invalid.");
}

}  // namespace
}  // namespace quendle
