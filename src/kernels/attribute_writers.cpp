// The hypergraphlet kernels as sparse attributes, a line for each example. Only one is held at a time.
#include "io/output_file.h"
#include "kernels/ombrels.h"
#include "kernels/pass_sequence.h"
#include "kernels/progress.h"

namespace quendle {
namespace {

// How features are spelled and which are left out. The two edit-distance writers below set only
// positive_only and so keep names_keys at its default, true.
struct AttributeFormat {
  bool names_keys = true;  // Otherwise a feature carries its type alone.
  bool positive_only = false;
};

// Each feature brings its own leading space, so it can follow the class label directly.
void write_features(OutputFile& file, const HypergraphletCountMap& table, TypeId type,
                    const AttributeFormat& format) {
  constexpr int kDigits = 6;
  for (const auto& [key, info] : table) {
    const float value = value_of(info, EntryValue::total);
    // The negated comparison leaves out a NaN along with zero and negative values.
    if (format.positive_only && !(value > 0)) continue;
    if (format.names_keys) {
      const auto [nodes_id, hyperedges_id] = get_feature_id(key, type);
      file << ' ' << nodes_id << ':' << hyperedges_id;
    } else {
      // Every entry of the table gets the same index here: two entries of type 3 with values 2 and
      // 1 give " 3:2 3:1".
      file << ' ' << type;
    }
    file << ':' << Rounded{value, kDigits};
  }
}

void write_attributes(Ombrels& run, HypergraphletKernel kernel, const std::string& path,
                      const AttributeFormat& format) {
  const PassSequence passes(run, kernel);
  const Progress progress(run.verbose);
  progress.say("Computing attributes for ", passes.title(), " ... ");
  OutputFile file(path);
  for (std::size_t position = 0; position < run.vertices_of_interest.size(); ++position) {
    progress.example(position);
    HypergraphletCounts counts = passes.count(run.vertices_of_interest[position]);
    passes.prepare({&counts, 1});
    // class_labels is indexed in step with vertices_of_interest, so it needs an entry for each
    // example.
    file << run.class_labels[position];
    for (TypeId type = 0; type < kTypeCount; ++type) {
      if (counts[type].empty()) continue;
      passes.finish(counts[type], type);
      passes.end_type();
      write_features(file, counts[type], type, format);
      // Emptied before the next type is finished, so that finished tables do not pile up.
      counts[type].clear();
    }
    // The number is the place in vertices_of_interest, counted from 0, not the vertex's index in
    // the hypergraph.
    file << " #" << position;
    file.end_line();
  }
  file.close();
  progress.end_line();
}

}  // namespace

void Ombrels::write_sparse_svml_lm(const std::string& path) {
  write_attributes(*this, HypergraphletKernel::label_mismatch, path, {.names_keys = false});
}

void Ombrels::write_sparse_svml_em(const std::string& path) {
  write_attributes(*this, HypergraphletKernel::edge_mismatch, path, {.names_keys = true});
}

void Ombrels::write_sparse_svml_ed(const std::string& path) {
  write_attributes(*this, HypergraphletKernel::edit_distance, path, {.positive_only = true});
}

void Ombrels::write_sparse_svml_ed2(const std::string& path) {
  write_attributes(*this, HypergraphletKernel::edit_distance2, path, {.positive_only = true});
}

}  // namespace quendle
