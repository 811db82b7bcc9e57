// Fuzzes whole runs with libFuzzer (`make fuzz`). An input is the options and the seven input files,
// separated by tildes. A run must end in fail() or leave complete output; anything else is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "hypergraph/string.h"
#include "io/error.h"
#include "options.h"
#include "support/workspace.h"

namespace quendle {
namespace {

struct RunEnded {};

constexpr const char* kFiles[] = {"g.nlabels", "g.elabels", "g.hypergraph", "g.pos",
                                  "g.neg",     "v.matrix",  "e.matrix"};

// Walks and neighbourhoods are as long and as large as the user asks. That is no fault, only slow.
bool is_affordable(const Options& options, const std::vector<std::string>& sections) {
  const bool two_edits = options.kernel_type >= KernelType::edge_indel && options.edge_mismatches == 2;
  const std::size_t longest_alphabet = std::max(options.vertex_alphabet.size(), options.edge_alphabet.size());
  return options.walk_length <= 200 && longest_alphabet <= (two_edits ? 2 : 4) &&
         sections[3].size() <= (two_edits ? 30 : 150) && sections[4].size() + sections[5].size() <= 20;
}

bool is_complete(const std::string& output, const std::string& class_labels) {
  const std::vector<std::string> lines = split(output, '\n');
  const std::size_t examples = split(class_labels, '\n').size();
  if (examples < 2 || lines.size() != examples + 1 || !lines.back().empty()) return false;
  for (std::size_t i = 0; i < examples; ++i) {
    if (split(lines[i], '\t').size() != examples + 1 && !lines[i].ends_with(concat(" #", i))) return false;
  }
  return true;
}

void fuzz(std::string_view input) {
  std::vector<std::string> sections = split(input, '~');
  sections.resize(1 + std::size(kFiles));
  // Paths stay inside the workspace, and a real argument holds no NUL.
  std::erase_if(sections[0], [](char c) { return c == '/' || c == '\0'; });
  const auto arguments = split(kInputOptions + "-I 50 -k out -c classes " + sections[0], ' ');
  const std::optional<Options> options = parse_options(arguments);
  if (!options || !is_affordable(*options, sections)) return;

  const Workspace files;
  for (std::size_t i = 0; i < std::size(kFiles); ++i) files.write(kFiles[i], sections[i + 1]);
  std::filesystem::current_path(files.path(""));
  run_command_line(arguments);
  if (options->class_label_path.empty()) return;
  if (!is_complete(files.read(options->output_path), files.read(options->class_label_path))) std::abort();
}

}  // namespace

// Takes the place of the library's, which would end the fuzzer too.
void fail(std::string_view, void (*)()) { throw RunEnded(); }

}  // namespace quendle

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path start = std::filesystem::current_path();
  try {
    quendle::fuzz({reinterpret_cast<const char*>(data), size});
  } catch (const quendle::RunEnded&) {
  }
  std::filesystem::current_path(start);
  return 0;
}
