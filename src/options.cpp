/*
 * Turns the argument list into an Options value. The loop in parse_options takes one option at a
 * time, and apply_option converts its value and stores it, asking for that value through a
 * callback that moves the loop's own position. Bad numbers for -t and -z fall back to a default,
 * while those for -K, -M and -m end the run. What depends on several options is settled at the
 * end, so their order on the command line is free there.
 */
#include "options.h"

#include "hypergraph/string.h"
#include "io/error.h"

namespace quendle {
namespace {

constexpr char kDefaultSimilarityPath[] = "user_defined.matrix";

// A number that names no kernel selects the standard one, without a message.
KernelType read_kernel_type(const std::string& value) {
  const int number = to_i(value);
  const bool is_known = number >= 0 && number <= static_cast<int>(KernelType::edit_distance);
  return is_known ? static_cast<KernelType>(number) : KernelType::standard;
}

TaskType read_task_type(const std::string& value) {
  return to_i(value) == 1 ? TaskType::edge_classification : TaskType::vertex_classification;
}

float read_fraction(const std::string& value) {
  // Narrowed before the check, so the range holds for the value that is stored. NaN fails both
  // comparisons and ends the run as well.
  const auto fraction = static_cast<float>(to_f(value));
  if (fraction >= 0 && fraction <= 1) return fraction;
  fail("Fraction of nodes allowed to have vertex label mismatches must be 0<=K<=1, but you entered " + value,
       print_help);
}

// 0 is accepted too, whatever the message says.
std::uint8_t read_total(const std::string& value, const std::string& of_what) {
  const int number = to_i(value);
  if (number >= 0 && number <= 2) return static_cast<std::uint8_t>(number);
  fail("Total number of " + of_what + " must be either 1 or 2, but you entered " + value, print_help);
}

// Only the letter after the dash counts. `value` takes the next argument, whatever that begins with.
void apply_option(Options& options, const std::string& argument, const auto& value) {
  // clang-format off
  switch (argument[1]) {
    case 't': options.kernel_type = read_kernel_type(value()); break;
    case 'z': options.task_type = read_task_type(value()); break;
    case 'p': options.positive_path = value(); break;
    case 'n': options.negative_path = value(); break;
    case 'g': options.hypergraph_base = value(); break;
    case 'l': options.vertex_label_base = value(); break;
    case 'e': options.edge_label_base = value(); break;
    // Path and kind are set together here and for -s, so the last of the two wins: "-k a -s b"
    // writes sparse attributes to b.
    case 'k': options.output_path = value(); options.output_kind = OutputKind::kernel_matrix; break;
    case 's': options.output_path = value(); options.output_kind = OutputKind::sparse_attributes; break;
    case 'c': options.class_label_path = value(); break;
    // This option and -v never call value(), so the next argument stays in place and is read as an
    // option.
    case 'N': options.normalize = true; break;
    case 'v': options.verbose = true; break;
    case 'I': options.walk_length = to_i(value()); break;
    case 'R': options.restart = to_f(value()); break;
    case 'K': options.vertex_label_mismatch_fraction = read_fraction(value()); break;
    case 'M': options.edge_label_mismatches = read_total(value(), "edge label mismatches"); break;
    case 'm': options.edge_mismatches = read_total(value(), "edge insertions and deletions"); break;
    case 'V': options.vertex_alphabet = value(); break;
    case 'E': options.edge_alphabet = value(); break;
    case 'S': options.vertex_similarity_path = value(); break;
    case 'P': options.edge_similarity_path = value(); break;
    // A lone dash ends here too: argument[1] is then the string's terminating null, which no case
    // names.
    default: fail("Unknown option " + argument, print_help);
  }
  // clang-format on
}

// Has to run after the last option, since the output may be named and the kernel type chosen
// anywhere in the list. Kernels that substitute no labels leave early and keep empty similarity
// paths.
void complete(Options& options) {
  if (options.output_path.empty()) fail("Output file name not specified.", print_help);
  if (!options.substitutes_labels()) return;
  if (options.vertex_similarity_path.empty()) options.vertex_similarity_path = kDefaultSimilarityPath;
  if (options.edge_similarity_path.empty()) options.edge_similarity_path = kDefaultSimilarityPath;
  // This looks at -V even in edge classification, where -E serves as the vertex alphabet.
  if (options.vertex_label_mismatch_fraction > 0 && options.vertex_alphabet.empty()) {
    fail("Alphabet for the vertex labels not specified. It is required for selected ombrel type.",
         print_help);
  }
}

}  // namespace

std::optional<Options> parse_options(std::span<const std::string> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end() && next->starts_with('-');) {
    const std::string& argument = *next++;
    // Matches any argument that begins with -h. The options before it have been applied by then,
    // so a mistake among them ends the run first, but a missing output file does not matter.
    if (argument.starts_with("-h")) return std::nullopt;
    // Captures next by reference: for "-I 500 -N" the loop takes -I, this call takes 500, and the
    // loop goes on at -N.
    apply_option(options, argument, [&]() -> const std::string& {
      if (next == arguments.end()) fail("Option " + argument + " needs a value.", print_help);
      return *next++;
    });
  }
  complete(options);
  return options;
}

}  // namespace quendle
