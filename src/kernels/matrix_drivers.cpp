// The hypergraphlet kernels as matrices.
//
// A table is handed to the join of its type, and released, as soon as it is final. Without substitutions that
// is right after counting. Substitution neighbours make a table many times larger, so they are added type by
// type, and only one table is inflated at a time.
#include <utility>
#include <vector>

#include "kernels/bulk_join.h"
#include "kernels/ombrels.h"
#include "kernels/pass_sequence.h"
#include "kernels/progress.h"
#include "kernels/result_files.h"

namespace quendle {
namespace {

class MatrixDriver {
 public:
  MatrixDriver(Ombrels& run, HypergraphletKernel kernel)
      : run_(run), passes_(run, kernel), progress_(run.verbose), joins_(kTypeCount) {}

  // Each value is the sum of one subtotal for each type.
  void sum_type_by_type(Checkpoint checkpoint) {
    count_examples(/*marks=*/Progress::silent());
    for (TypeId type = 0; type < kTypeCount; ++type) {
      finish_tables(type);
      const BulkJoin join = std::exchange(joins_[type], {});
      join.add_to(run_.kernel_matrix, BulkJoin::Summing::subtotal);
      if (run_.verbose) checkpoint.save(run_.kernel_matrix, type, /*changed=*/!join.empty());
    }
    progress_.end_line();
  }

  // Each value is one running sum over all types.
  void sum_all_types() {
    count_examples(/*marks=*/progress_);
    for (BulkJoin& join : joins_) {
      std::exchange(join, {}).add_to(run_.kernel_matrix, BulkJoin::Summing::running);
    }
    progress_.end_line();
  }

 private:
  void count_examples(Progress marks) {
    progress_.say("Computing ", passes_.title(), " ... ");
    const std::vector<Index>& examples = run_.vertices_of_interest;
    run_.kernel_matrix = KernelMatrix(examples.size());
    run_.hypergraphlet_counts.clear();
    for (std::size_t position = 0; position < examples.size(); ++position) {
      marks.example(position);
      HypergraphletCounts counts = passes_.count(examples[position]);
      if (passes_.substitutes()) {
        run_.hypergraphlet_counts.push_back(std::move(counts));
      } else {
        for (TypeId type = 0; type < kTypeCount; ++type) hand_over(counts[type], position, type);
      }
    }
    passes_.prepare(run_.hypergraphlet_counts);
  }

  void finish_tables(TypeId type) {
    for (std::size_t position = 0; position < run_.vertices_of_interest.size(); ++position) {
      progress_.example(position);
      if (run_.hypergraphlet_counts.empty()) continue;  // Handed over when they were counted.
      HypergraphletCountMap& table = run_.hypergraphlet_counts[position][type];
      passes_.finish(table, type);
      hand_over(table, position, type);
    }
    passes_.end_type();
  }

  // The edge-indel kernel has no label credits, so its totals are the values that it multiplies.
  void hand_over(HypergraphletCountMap& table, std::size_t position, TypeId type) {
    if (table.empty()) return;
    joins_[type].add_table(position, table, run_.joined_value(EntryValue::total));
    table.clear();
  }

  Ombrels& run_;
  PassSequence passes_;
  Progress progress_;
  std::vector<BulkJoin> joins_;
};

}  // namespace

void Ombrels::compute_label_mismatch_matrix() {
  MatrixDriver(*this, HypergraphletKernel::label_mismatch).sum_type_by_type(Checkpoint("LM.dat"));
}

void Ombrels::compute_edge_mismatch_matrix() {
  MatrixDriver(*this, HypergraphletKernel::edge_mismatch).sum_all_types();
}

void Ombrels::compute_edit_distance_matrix() {
  MatrixDriver(*this, HypergraphletKernel::edit_distance).sum_type_by_type(Checkpoint("ED1.dat"));
}

void Ombrels::compute_edit_distance2_matrix() {
  MatrixDriver(*this, HypergraphletKernel::edit_distance2).sum_type_by_type(Checkpoint("ED2.dat"));
}

}  // namespace quendle
