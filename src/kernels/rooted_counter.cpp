// Counts the hypergraphlets rooted at one vertex r: the connected sets {r, x, y, z} of up to four vertices,
// with the hyperedges that lie wholly within them. Hyperedges of two, three and four members are pairs,
// triples and quads.
//
// Each set is reached through particular subsets, its discovery subsets, and is counted once for each choice
// of one hyperedge on every one of them. Those slots hold the chosen hyperedge's label; every other slot
// holds all distinct labels on its subset. So parallel hyperedges multiply a count on a discovery subset, but
// not elsewhere.
//
// A set is grown from its largest kind of hyperedge at the root: a quad, else a triple, else a pair. Each way
// of growing names the ties that make it pass a fourth vertex over, because another way counts that set.
#include <span>
#include <vector>

#include "kernels/findings.h"
#include "kernels/ombrels.h"
#include "kernels/picks.h"
#include "kernels/surroundings.h"
#include "kernels/ties.h"

namespace quendle {
namespace {

constexpr unsigned kLargeAtRoot = kRxz | kRyz | kRxyz;
constexpr unsigned kAtRoot = kLargeAtRoot | kRz;

template <class Ties>
class RootedCounter {
 public:
  explicit RootedCounter(const Surroundings& around) : around_(around) {}

  HypergraphletCounts count() {
    picks_.pick_root(around_);
    findings_.clear();
    count_base({.vertex_labels = {around_.label(kRoot)}});
    for (std::size_t i = 0; i < around_.pairs(kRoot).size(); ++i) grow_from_pair(i);
    index_root_triples();
    for (std::size_t i = 0; i < around_.triples(kRoot).size(); ++i) grow_from_triple(i);
    for (const Quad& quad : around_.quads(kRoot)) count_quad(quad);
    return findings_.to_counts(around_);
  }

 private:
  // Counts the base alone, and makes it that of the four-vertex sets that follow.
  void count_base(const Base& base) {
    findings_.set_base(base);
    findings_.add({});
  }

  // Counts the base with z, reached through a hyperedge with this label, unless z has an excluded tie.
  template <Tie kDiscovery, unsigned kExcluded>
  [[gnu::always_inline]] void extend(Vertex z, LabelSet label) {
    Ties ties = picks_[z];
    if (ties.any(kExcluded)) return;
    ties.clear(kDiscovery);
    ties.add(kDiscovery, label);
    findings_.add(ties);
  }

  template <Tie kDiscovery, unsigned kExcluded>
  void extend(std::span<const Pair> pairs) {
    for (const auto& [others, label] : pairs) extend<kDiscovery, kExcluded>(others[0], label);
  }

  // The same without a discovery subset: each vertex counts once, however it is tied.
  template <unsigned kExcluded>
  void extend_once(std::span<const Vertex> vertices) {
    for (const Vertex z : vertices) {
      if (!picks_[z].any(kExcluded)) findings_.add(picks_[z]);
    }
  }

  // Of several pairs at one vertex, each is chosen from before the previous one, so no choice comes twice.
  void grow_from_pair(std::size_t position) {
    const auto root_pairs = around_.pairs(kRoot);
    const auto [others, rx] = root_pairs[position];
    const Vertex x = others[0];
    picks_.pick_x(x);
    count_base({.rx = rx, .vertex_labels = {around_.label(kRoot), around_.label(x)}});
    for (std::size_t i = 0; i < position; ++i) grow_fork(rx, root_pairs[i], root_pairs.first(i));
    const auto x_pairs = around_.pairs(x);
    for (std::size_t i = 0; i < x_pairs.size(); ++i) grow_path(rx, x_pairs[i], x_pairs.first(i));
    for (const Triple& triple : around_.triples(x)) count_pair_and_triple(rx, triple);
  }

  // x - r - y
  void grow_fork(LabelSet rx, const Pair& ry, std::span<const Pair> earlier_root_pairs) {
    const Vertex y = ry.others[0];
    if (y == picks_.x() || picks_[y].any(kRxz)) return;
    picks_.pick_y(y);
    Base base = picks_.base();
    base.rx = rx;
    base.ry = ry.label;
    count_base(base);
    extend<kRz, kLargeAtRoot>(earlier_root_pairs);
    extend_once<kAtRoot>(picks_.tied_to_x());
    extend_once<kAtRoot | kXz>(picks_.tied_to_y());
  }

  // r - x - y, where x is the root's only neighbour in the set.
  void grow_path(LabelSet rx, const Pair& xy, std::span<const Pair> earlier_x_pairs) {
    const Vertex y = xy.others[0];
    if (picks_[y].any(kRz | kRxz)) return;
    picks_.pick_y(y);
    count_base({.rx = rx, .xy = xy.label, .vertex_labels = picks_.base().vertex_labels});
    extend<kXz, kAtRoot>(earlier_x_pairs);
    extend<kYz, kAtRoot | kXz | kXyz>(around_.pairs(y));
  }

  // r - x and a triple {x, y, z}, unless pairs join x to both y and z: then the set is a grown path.
  void count_pair_and_triple(LabelSet rx, const Triple& xyz) {
    const auto [y, z] = around_.busiest_last(xyz.others);
    if (picks_[y].any(kRz | kRxz) || picks_[z].any(kRz | kRxz)) return;
    if (picks_[y].any(kXz) && picks_[z].any(kXz)) return;
    picks_.pick_y(y);
    Base base = picks_.base();
    base.rx = rx;
    findings_.set_base(base);
    extend<kXyz, kAtRoot>(z, xyz.label);
  }

  // The member listed first is y. The fourth vertex comes through the first of the subsets ryz, xyz, rxz, rz,
  // xz and yz that has a hyperedge. With parallel hyperedges the counts depend on both of these orders.
  void grow_from_triple(std::size_t position) {
    const auto [others, rxy] = around_.triples(kRoot)[position];
    const auto [y, x] = others;
    picks_.pick_x(x);
    picks_.pick_y(y);
    Base base = picks_.base();
    base.rxy = rxy;
    count_base(base);
    extend_through_triples(position);
    extend<kRz, kLargeAtRoot | kXyz>(around_.pairs(kRoot));
    extend<kXz, kAtRoot | kXyz>(around_.pairs(x));
    extend<kYz, kAtRoot | kXyz | kXz>(around_.pairs(y));
  }

  // A set with several triples at the root is left to the last of them in the root's incidence list.
  void extend_through_triples(std::size_t position) {
    const Vertex x = picks_.x();
    const Vertex y = picks_.y();
    const auto root_triples = around_.triples(kRoot);
    for (const Index i : root_triples_of_[x]) {
      const Vertex z = beside(root_triples[i], x);
      last_rxz_[z] = i;
      if (i < position) extend<kRxz, kRxyz | kRyz | kXyz>(z, root_triples[i].label);
    }
    const auto has_later_rxz = [&](Vertex z) { return picks_[z].any(kRxz) && last_rxz_[z] > position; };
    for (const Index i : root_triples_of_[y]) {
      const Vertex z = beside(root_triples[i], y);
      if (i < position && !has_later_rxz(z)) extend<kRyz, kRxyz>(z, root_triples[i].label);
    }
    for (const Triple& triple : around_.triples(y)) {
      const Vertex z = beside(triple, x);
      if (!has_later_rxz(z)) extend<kXyz, kRxyz | kRyz>(z, triple.label);
    }
  }

  void index_root_triples() {
    std::vector<Membership> members;
    Index position = 0;
    for (const Triple& triple : around_.triples(kRoot)) {
      for (const Vertex member : triple.others) members.push_back({.edge = position, .vertex = member});
      ++position;
    }
    root_triples_of_ = IndexLists(around_.size(), members, &Membership::vertex, &Membership::edge);
    last_rxz_.resize(around_.size());
  }

  void count_quad(const Quad& quad) {
    const auto [x, y, z] = around_.busiest_last(quad.others);
    picks_.pick_x(x);
    picks_.pick_y(y);
    findings_.set_base(picks_.base());
    extend<kRxyz, 0>(z, quad.label);
  }

  const Surroundings& around_;
  Picks<Ties> picks_;
  Findings<Ties> findings_;
  IndexLists root_triples_of_;   // For each vertex, the positions of the root's triples that hold it.
  std::vector<Index> last_rxz_;  // For each z with a triple on {r, x, z}, the position of the last one.
};

struct Scratch {
  Surroundings around;
  RootedCounter<NarrowTies> narrow{around};
  RootedCounter<WideTies> wide{around};
};

}  // namespace

HypergraphletCounts Ombrels::get_hypergraphlets_counts(const SimpleHypergraph& graph, Index root) const {
  thread_local Scratch scratch;  // Kept for its memory only: no result depends on an earlier call.
  scratch.around.gather(graph, root);
  const bool few_labels = scratch.around.edge_label_count() <= NarrowTies::kLabelCount;
  HypergraphletCounts counts = few_labels ? scratch.narrow.count() : scratch.wide.count();
  if (normalize) normalize_spectral(counts);
  return counts;
}

}  // namespace quendle
