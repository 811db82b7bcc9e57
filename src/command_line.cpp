/*
 * Turns parsed options into one kernel computation and its output files. The example lists are
 * read first, because the hypergraph readers take their indices; labels, parameters and matrices
 * then gather in a single Ombrels object that is passed from step to step. All checks run between
 * the last parameter and the first computation, so that a bad setting or path ends the run early.
 * The class labels are written last, after the kernel.
 */
#include "command_line.h"

#include <iostream>
#include <vector>

#include "hypergraph/readers.h"
#include "io/error.h"
#include "io/input_file.h"
#include "io/output_file.h"
#include "kernels/ombrels.h"
#include "options.h"

namespace quendle {
namespace {

using enum KernelType;

// Parallel arrays: class_labels[i] belongs to indices[i], and both have the same length after each
// add_examples.
struct Examples {
  std::vector<Index> indices;
  std::vector<int> class_labels;
};

// A file that cannot be opened gives a warning and adds nothing, so a run can go on with one of
// its two lists. Whether enough examples remain is decided by the caller.
void add_examples(Examples& examples, const std::string& path, std::string_view kind, int class_label) {
  InputFile file(path);
  if (!file.is_open()) {
    std::cerr << "WARNING: " << kind << " file " << path << " cannot be opened." << std::endl;
    return;
  }
  for (const Index index : read_examples(file)) examples.indices.push_back(index);
  // Growing the array fills only the new places. With three positive and then two negative
  // examples the labels become 1, 1, 1, -1, -1.
  examples.class_labels.resize(examples.indices.size(), class_label);
}

void load_examples_and_hypergraph(Ombrels& run, const Options& options) {
  Examples examples;
  add_examples(examples, options.positive_path, "Positive", 1);
  add_examples(examples, options.negative_path, "Negative", -1);
  // Counts both lists together, repeats included: two positive examples without any negative ones
  // are enough.
  if (examples.indices.size() < 2) fail("Too few vertices of interest.\n", print_help);

  // A pointer to the member function lets one call with the same arguments serve both tasks.
  const auto read = options.task_type == TaskType::edge_classification ? &Ombrels::read_dual_hypergraph
                                                                       : &Ombrels::read_hypergraph;
  (run.*read)(options.vertex_label_base, options.edge_label_base, options.hypergraph_base, examples.indices);
  run.set_labels(examples.class_labels);
}

// Each kernel gets only the parameters that it uses; the standard kernel is label substitution with none.
void store_parameters(Ombrels& run, const Options& options) {
  // In the dual the alphabets change places. The similarity matrices do not.
  const bool is_dual = options.task_type == TaskType::edge_classification;
  const std::string& vertex_alphabet = is_dual ? options.edge_alphabet : options.vertex_alphabet;
  const std::string& edge_alphabet = is_dual ? options.vertex_alphabet : options.edge_alphabet;
  if (options.substitutes_labels()) {
    run.set_number_vertex_label_mismatches(options.vertex_label_mismatch_fraction);
    run.set_number_edge_label_mismatches(options.edge_label_mismatches);
    run.set_vertex_label_mismatches_alphabet(vertex_alphabet);
    run.set_vertex_label_mismatches_root_alphabet(vertex_alphabet);
    run.set_edge_label_mismatches_alphabet(edge_alphabet);
    run.read_sim_vlm_matrix(options.vertex_similarity_path);
    run.read_sim_elm_matrix(options.edge_similarity_path);
  }
  // Tested apart from the block above. Where both apply, the edge alphabet is set twice to the
  // same value.
  if (options.kernel_type == edge_indel || options.kernel_type == edit_distance) {
    run.set_number_edges_mismatches(options.edge_mismatches);
    run.set_edge_label_mismatches_alphabet(edge_alphabet);
  }
}

// Everything that can be known to go wrong is reported before the long part begins.
void check_before_computing(const Ombrels& run, const Options& options) {
  run.check_examples();
  if (options.kernel_type == standard) run.check_labels_do_not_collide();
  // Compares positions in the declaration of KernelType, so moving or adding an enumerator there
  // changes which kernels get this check.
  if (options.kernel_type > standard) run.check_labels_fit_keys();

  check_writable(options.output_path);
  if (options.class_label_path.empty()) return;
  check_writable(options.class_label_path);
  // The class labels are written after the kernel, so with one shared path they would replace the
  // finished result.
  if (same_regular_file(options.output_path, options.class_label_path)) {
    fail(concat("The class labels file ", options.class_label_path, " would overwrite the output file ",
                options.output_path, ". Give -c another file."));
  }
}

// The attribute writers return straight from the function. Only the kernels that have filled a
// matrix leave the switch by break and reach write_matrix.
void write_kernel(Ombrels& run, const Options& options) {
  const std::string& path = options.output_path;
  const bool attributes = options.output_kind == OutputKind::sparse_attributes;
  switch (options.kernel_type) {
    case cumulative_walk:  // The walks have no attributes, and write their matrix under -s too.
      run.compute_random_walk_cumulative_matrix(options.walk_length, options.restart);
      break;
    case standard_walk:
      run.compute_random_walk_matrix(options.walk_length, options.restart);
      break;
    case standard:
    case label_substitution:
      if (attributes) return run.write_sparse_svml_lm(path);
      run.compute_label_mismatch_matrix();
      break;
    case edge_indel:
      if (attributes) return run.write_sparse_svml_em(path);
      run.compute_edge_mismatch_matrix();
      break;
    case edit_distance:
      // Exactly 2 selects the two-edit form, and any other value the one-edit form. A case label
      // added below this declaration would jump past its initialization, which C++ rejects unless
      // this case gets braces.
      const bool two_edits = options.edge_mismatches == 2;
      if (attributes) return two_edits ? run.write_sparse_svml_ed2(path) : run.write_sparse_svml_ed(path);
      two_edits ? run.compute_edit_distance2_matrix() : run.compute_edit_distance_matrix();
      break;
  }
  run.write_matrix(path);
}

}  // namespace

void run_command_line(std::span<const std::string> arguments) {
  const std::optional<Options> options = parse_options(arguments);
  if (!options) {
    print_help();
    // Standard output is buffered, so a failed write, as on a full disk, may show only when it is
    // flushed.
    if (!std::cout.flush()) fail("The usage text could not be written.");
    return;
  }

  Ombrels run;
  if (options->normalize) run.set_normalize();
  if (options->verbose) run.set_verbose();
  load_examples_and_hypergraph(run, *options);
  store_parameters(run, *options);
  check_before_computing(run, *options);
  write_kernel(run, *options);
  if (!options->class_label_path.empty()) run.write_labels(options->class_label_path);
}

}  // namespace quendle
