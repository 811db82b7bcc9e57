/*
 * Answers which type a shape belongs to and how its labels map to the order of the type's
 * representative. All answers come from one table, built on first use: each representative is
 * renumbered in every permitted way, the images fill an index from shapes to types, and the
 * renumberings that change nothing become the type's symmetries. After that the table is constant,
 * so lookups are plain array reads. Counting code can classify a shape and then use the symmetries
 * of its type to find the canonical key.
 */
#include "hypergraphlets/catalogue.h"

#include <array>
#include <bit>
#include <optional>
#include <string_view>

#include "io/error.h"

namespace quendle {
namespace {

// The representatives by type id, one letter for each hyperedge:
//
//   a 1234   b 123   c 124   d 134   e 12   f 13   g 14   h 234   i 23   j 24   k 34
//
// Stored attribute files depend on the ids and on the choice of representative, which follows no rule.
// clang-format off
constexpr std::array<std::string_view, kTypeCount> kRepresentatives{
    /*   0 */ "", "e", "b", "ei", "ef", "be", "bi", "efi", "bei", "bef",
    /*  10 */ "befi", "a", "bg", "eh", "ae", "bk", "ak", "bc", "bh", "ab",
    /*  20 */ "ah", "efg", "efk", "beg", "efh", "aef", "eij", "eik", "bfk", "bgk",
    /*  30 */ "ehi", "aei", "bek", "bgi", "ehk", "aek", "bce", "bcf", "beh", "abe",
    /*  40 */ "bgh", "abg", "aeh", "bij", "bjk", "aij", "bci", "bhi", "abi", "bck",
    /*  50 */ "bhk", "abk", "ahi", "bcd", "bch", "abc", "abh", "efgi", "befg", "efgh",
    /*  60 */ "aefg", "efik", "begj", "efhi", "aefi", "efjk", "befk", "begi", "begk", "efhk",
    /*  70 */ "aefk", "bcef", "befh", "abef", "bcfg", "begh", "abeg", "aefh", "eijk", "beij",
    /*  80 */ "bgjk", "ehij", "aeij", "beik", "bejk", "bgij", "ehik", "aeik", "bcei", "bcfi",
    /*  90 */ "behi", "abei", "bcfk", "behj", "abej", "bghj", "abgj", "aehi", "bcek", "bcfj",
    /* 100 */ "behk", "abek", "bghi", "abgi", "aehk", "bcde", "bceh", "abce", "bcfh", "abcf",
    /* 110 */ "abeh", "abgh", "bijk", "aijk", "bcij", "bcik", "bhik", "abik", "bhjk", "abjk",
    /* 120 */ "ahij", "bcdi", "bchi", "abci", "abhi", "bchk", "abck", "abhj", "bcdh", "abcd",
    /* 130 */ "abch", "efgij", "befgi", "befgk", "efghi", "aefgi", "bcefg", "befgh", "abefg", "aefgh",
    /* 140 */ "efijk", "befik", "begij", "begjk", "efhik", "aefik", "bcefi", "befhi", "abefi", "bcfgk",
    /* 150 */ "beghj", "abegj", "aefhi", "befjk", "begik", "efhjk", "aefjk", "bcefj", "bcefk", "befhk",
    /* 160 */ "abefk", "bcfgi", "beghi", "abegi", "beghk", "abegk", "aefhk", "bcdef", "bcefh", "abcef",
    /* 170 */ "abefh", "bcfgh", "abcfg", "abegh", "beijk", "bgijk", "ehijk", "aeijk", "bceij", "bcfik",
    /* 180 */ "behij", "abeij", "bghjk", "abgjk", "aehij", "bceik", "bcfij", "behik", "abeik", "bcfjk",
    /* 190 */ "behjk", "abejk", "bghij", "abgij", "aehik", "bcdei", "bcehi", "abcei", "bcfhi", "abcfi",
    /* 200 */ "abehi", "bcfhk", "abcfk", "abehj", "abghj", "bcdek", "bcehk", "abcek", "bcfhj", "abcfj",
    /* 210 */ "abehk", "abghi", "bcdeh", "abcde", "abceh", "abcfh", "bcijk", "bhijk", "abijk", "ahijk",
    /* 220 */ "bcdij", "bchij", "abcij", "bchik", "abcik", "abhij", "abhjk", "bcdhi", "abcdi", "abchi",
    /* 230 */ "abchk", "abcdh", "efgijk", "befgik", "befgjk",
    /* 235 */ "efghij", "aefgij", "bcefgi", "befghi", "abefgi",
    /* 240 */ "bcefgk", "befghj", "abefgj", "aefghi", "bcdefg",
    /* 245 */ "bcefgh", "abcefg", "abefgh", "befijk", "begijk",
    /* 250 */ "efhijk", "aefijk", "bcefij", "bcefik", "befhik",
    /* 255 */ "abefik", "bcfgik", "beghij", "abegij", "beghjk",
    /* 260 */ "abegjk", "aefhik", "bcdefi", "bcefhi", "abcefi",
    /* 265 */ "abefhi", "bcfghk", "abcfgk", "abeghj", "bcefjk",
    /* 270 */ "befhjk", "abefjk", "bcfgij", "beghik", "abegik",
    /* 275 */ "aefhjk", "bcdefj", "bcefhj", "abcefj", "bcefhk",
    /* 280 */ "abcefk", "abefhk", "bcfghi", "abcfgi", "abeghi",
    /* 285 */ "abeghk", "bcdefh", "abcdef", "abcefh", "abcfgh",
    /* 290 */ "bceijk", "bcfijk", "behijk", "abeijk", "bghijk",
    /* 295 */ "abgijk", "aehijk", "bcdeij", "bcehij", "abceij",
    /* 300 */ "bcfhik", "abcfik", "abehij", "abghjk", "bcdeik",
    /* 305 */ "bcehik", "abceik", "bcfhij", "abcfij", "abehik",
    /* 310 */ "bcfhjk", "abcfjk", "abehjk", "abghij", "bcdehi",
    /* 315 */ "abcdei", "abcehi", "abcfhi", "abcfhk", "bcdehk",
    /* 320 */ "abcdek", "abcehk", "abcfhj", "abcdeh", "bcdijk",
    /* 325 */ "bchijk", "abcijk", "abhijk", "bcdhij", "abcdij",
    /* 330 */ "abchij", "abchik", "abcdhi", "befgijk", "efghijk",
    /* 335 */ "aefgijk", "bcefgij", "bcefgik", "befghij", "abefgij",
    /* 340 */ "befghjk", "abefgjk", "aefghij", "bcdefgi", "bcefghi",
    /* 345 */ "abcefgi", "abefghi", "bcefghk", "abcefgk", "abefghk",
    /* 350 */ "bcdefgh", "abcdefg", "abcefgh", "bcefijk", "befhijk",
    /* 355 */ "abefijk", "bcfgijk", "beghijk", "abegijk", "aefhijk",
    /* 360 */ "bcdefij", "bcefhij", "abcefij", "bcefhik", "abcefik",
    /* 365 */ "abefhik", "bcfghik", "abcfgik", "abeghij", "abeghjk",
    /* 370 */ "bcdefhi", "abcdefi", "abcefhi", "abcfghk", "bcdefjk",
    /* 375 */ "bcefhjk", "abcefjk", "abefhjk", "bcfghij", "abcfgij",
    /* 380 */ "abeghik", "bcdefhj", "abcdefj", "abcefhj", "abcefhk",
    /* 385 */ "abcfghi", "abcdefh", "bcdeijk", "bcehijk", "abceijk",
    /* 390 */ "bcfhijk", "abcfijk", "abehijk", "abghijk", "bcdehij",
    /* 395 */ "abcdeij", "abcehij", "abcfhik", "bcdehik", "abcdeik",
    /* 400 */ "abcehik", "abcfhij", "abcfhjk", "abcdehi", "abcdehk",
    /* 405 */ "bcdhijk", "abcdijk", "abchijk", "abcdhij", "bcefgijk",
    /* 410 */ "befghijk", "abefgijk", "aefghijk", "bcdefgij", "bcefghij",
    /* 415 */ "abcefgij", "bcefghik", "abcefgik", "abefghik", "abefghjk",
    /* 420 */ "bcdefghi", "abcdefgi", "abcefghi", "abcefghk", "abcdefgh",
    /* 425 */ "bcdefijk", "bcefhijk", "abcefijk", "abefhijk", "bcfghijk",
    /* 430 */ "abcfgijk", "abeghijk", "bcdefhij", "abcdefij", "abcefhij",
    /* 435 */ "abcefhik", "abcfghik", "abcdefhi", "bcdefhjk", "abcdefjk",
    /* 440 */ "abcefhjk", "abcfghij", "abcdefhj", "bcdehijk", "abcdeijk",
    /* 445 */ "abcehijk", "abcfhijk", "abcdehij", "abcdehik", "abcdhijk",
    /* 450 */ "bcdefgijk", "bcefghijk", "abcefgijk", "abefghijk", "bcdefghij",
    /* 455 */ "abcdefgij", "abcefghij", "abcefghik", "abcdefghi", "bcdefhijk",
    /* 460 */ "abcdefijk", "abcefhijk", "abcfghijk", "abcdefhij", "abcdefhjk",
    /* 465 */ "abcdehijk", "bcdefghijk", "abcdefgijk", "abcefghijk", "abcdefghij",
    /* 470 */ "abcdefhijk", "abcdefghijk",
};
// clang-format on

struct Catalogue {
  // Indexed by type id, in the order of kRepresentatives.
  std::array<HypergraphletType, kTypeCount> types;
  // Indexed by the bits of a shape, with one place for each value from 0 to kFullShape. A place
  // stays empty if no representative can be renumbered into that shape.
  std::array<std::optional<Classification>, kFullShape + 1> by_shape;
};

// Renumbering a representative in every way yields all shapes of its type, and the symmetries among them.
void add_type(Catalogue& catalogue, TypeId id) {
  // A shape has one bit for each hyperedge, with letter a as bit 0. Type 3, "ei", sets bits 4 and
  // 8 and so has the shape 16 + 256 = 272.
  Shape shape = 0;
  for (const char letter : kRepresentatives[id]) shape |= 1u << (letter - 'a');
  // Type 0 has no hyperedges that could contribute vertices, so the union starts from subset(1)
  // and not from nothing.
  Subset vertices = subset(1);
  for_each_hyperedge(shape, [&](Subset edge) { vertices |= edge; });

  HypergraphletType& type = catalogue.types[id];
  type.representative = shape;
  // For "ei" the hyperedges 12 and 23 unite to vertices 1, 2 and 3, which makes three. The test in
  // the loop below relies on representatives using the lowest vertex numbers without a gap.
  type.vertex_count = static_cast<std::size_t>(std::popcount(vertices));
  type.edge_count = kRepresentatives[id].size();

  // Vertex 1 has a role of its own in the types: "ei" and "ef" are both two pairs that share a
  // vertex, but vertex 1 is an end of the first and the middle of the second, and they have
  // separate ids.
  for (const Renumbering& renumbering : kRenumberings) {
    const auto unused = static_cast<std::ptrdiff_t>(type.vertex_count);
    // Lets a renumbering pass only if it treats the places beyond the type's own vertices as the
    // first renumbering does. Otherwise an exchange of vertices 3 and 4, which type 1 does not
    // use, would count as one of its symmetries, and shapes of three vertices could be entered
    // with a gap in their numbers.
    if (!std::equal(renumbering.begin() + unused, renumbering.end(), kRenumberings[0].begin() + unused)) {
      continue;
    }
    const Shape image = renumber_shape(shape, renumbering);
    // The renumbering that changes nothing always lands here, so every type has at least one
    // symmetry. canonical_key depends on that, since it reads symmetries[0] without a test.
    if (image == shape) {
      type.symmetries.push_back(Relabelling::between(shape, shape, type.vertex_count, renumbering));
    }
    // The first renumbering that reaches a shape is kept. Any other of the same type that reaches
    // it differs from the first by a symmetry, so both lead to the same canonical key.
    if (!catalogue.by_shape[image]) {
      catalogue.by_shape[image] = {id,
                                   Relabelling::between(kFullShape, shape, type.vertex_count, renumbering)};
    }
  }
}

// A local static is built once, on the first call, even if several threads arrive together. It is
// never changed afterwards and lives until the program ends, so references and pointers into it
// stay valid.
const Catalogue& catalogue() {
  static const Catalogue instance = [] {
    Catalogue result{};
    // Ascending order matters if two representatives ever share a shape: the lower id would keep
    // it.
    for (TypeId id = 0; id < kTypeCount; ++id) add_type(result, id);
    return result;
  }();
  return instance;
}

}  // namespace

const HypergraphletType& hypergraphlet_type(TypeId type) {
  // Ends the run on an unknown id, so callers that must survive one compare it with kTypeCount
  // first.
  if (type >= kTypeCount) fail(concat("Hypergraphlet type: ", type, " is unsupported."));
  return catalogue().types[type];
}

// The shape must not exceed kFullShape, because the array access is unchecked. The result points
// into the table and is not the caller's to delete.
const Classification* classify(Shape shape, std::size_t vertex_count) {
  const std::optional<Classification>& found = catalogue().by_shape[shape];
  // A shape alone does not show vertices that no hyperedge touches. If three vertices are given
  // but only 1 and 2 are joined, the shape is that of type 1, which has two vertices, and the
  // answer is nullptr.
  return found && found->to_representative.vertex_count == vertex_count ? &*found : nullptr;
}

// An unknown type ends the run here, while get_hyperedges_number answers 0 for it.
std::uint64_t get_hypergraphlet_length(TypeId type) { return hypergraphlet_type(type).vertex_count; }

std::uint64_t get_hyperedges_number(TypeId type) {
  return type < kTypeCount ? hypergraphlet_type(type).edge_count : 0;
}

// Turns a fraction of a type's vertices into a whole number of them. An unknown type is reported
// before a bad fraction, because the length is looked up first.
std::uint32_t set_k(TypeId type, float fraction) {
  const auto vertex_count = static_cast<float>(get_hypergraphlet_length(type));
  // Written as a negation so that NaN is rejected too: every comparison with NaN is false, and
  // converting it to an integer would be undefined.
  if (!(fraction >= 0 && fraction <= 1)) fail(concat("Scaling fraction: ", fraction, " is invalid."));
  // The conversion rounds down. A fraction of 0.34 gives 1 for three vertices (1.02) and also for
  // four (1.36), while 0.5 gives 1 for three and 2 for four.
  return static_cast<std::uint32_t>(vertex_count * fraction);
}

}  // namespace quendle
