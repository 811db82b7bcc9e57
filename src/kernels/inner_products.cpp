// The inner product of two examples' count tables, and normalisation by it. These define the kernel values;
// the drivers get the same bits for all pairs at once from a BulkJoin.
#include <cmath>

#include "kernels/ombrels.h"

namespace quendle {
namespace {

// By ascending key, each product rounded before it is added: the result depends on both.
float add_products(float sum, const HypergraphletCountMap& a, const HypergraphletCountMap& b,
                   EntryValue which) {
  auto other = b.begin();
  for (const auto& [key, info] : a) {
    while (other != b.end() && other->key < key) ++other;
    if (other != b.end() && other->key == key) sum += value_of(info, which) * value_of(other->info, which);
  }
  return sum;
}

void divide(HypergraphletCountMap& table, EntryValue which, float norm) {
  if (norm == 0) return;
  for (auto& [key, info] : table) info.exact_count = value_of(info, which) / norm;
}

}  // namespace

float Ombrels::distance_hash_join(const HypergraphletCountMap& a, const HypergraphletCountMap& b,
                                  TypeId type) const {
  return type < kTypeCount ? add_products(0, a, b, joined_value(EntryValue::total)) : 0;
}

float Ombrels::distance_hash_join(const HypergraphletCounts& a, const HypergraphletCounts& b) const {
  float sum = 0;
  for (TypeId type = 0; type < kTypeCount; ++type) {
    sum = add_products(sum, a[type], b[type], joined_value(EntryValue::with_indels));
  }
  return sum;
}

void Ombrels::normalize_spectral(HypergraphletCountMap& table, TypeId type) const {
  divide(table, EntryValue::total, std::sqrt(distance_hash_join(table, table, type)));
}

void Ombrels::normalize_spectral(HypergraphletCounts& counts) const {
  const float norm = std::sqrt(distance_hash_join(counts, counts));
  for (HypergraphletCountMap& table : counts) divide(table, EntryValue::with_indels, norm);
}

}  // namespace quendle
