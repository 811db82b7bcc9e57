// The command line's options, which are the whole configuration of a run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quendle {

// In the order of their numbers after -t.
enum class KernelType {
  cumulative_walk,
  standard_walk,
  standard,
  label_substitution,
  edge_indel,
  edit_distance
};
enum class TaskType { vertex_classification, edge_classification };
enum class OutputKind { kernel_matrix, sparse_attributes };

struct Options {
  KernelType kernel_type = KernelType::standard;         // -t
  TaskType task_type = TaskType::vertex_classification;  // -z
  std::string positive_path;                             // -p
  std::string negative_path;                             // -n
  std::string hypergraph_base;                           // -g
  std::string vertex_label_base;                         // -l
  std::string edge_label_base;                           // -e
  OutputKind output_kind = OutputKind::kernel_matrix;    // -k or -s
  std::string output_path;                               // -k or -s
  std::string class_label_path;                          // -c
  bool normalize = false;                                // -N
  bool verbose = false;                                  // -v
  int walk_length = 100000;                              // -I
  double restart = 0.3;                                  // -R
  float vertex_label_mismatch_fraction = 0;              // -K
  int edge_label_mismatches = 1;                         // -M
  std::uint32_t edge_mismatches = 1;                     // -m
  std::string vertex_alphabet;                           // -V
  std::string edge_alphabet;                             // -E
  std::string vertex_similarity_path;                    // -S
  std::string edge_similarity_path;                      // -P

  bool substitutes_labels() const {
    return kernel_type == KernelType::label_substitution || kernel_type == KernelType::edit_distance;
  }
};

// Takes the arguments after the program's name, up to the first that is no option. Returns nothing for -h.
// A mistake ends the run with its message and the usage text.
std::optional<Options> parse_options(std::span<const std::string> arguments);

// Writes the usage text to standard output.
void print_help();

}  // namespace quendle
