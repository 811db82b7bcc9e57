// Checks that run once before a kernel, on input that would otherwise give a quietly wrong result.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "io/error.h"
#include "kernels/ombrels.h"
#include "kernels/surroundings.h"

namespace quendle {
namespace {

struct LabelsInUse {
  std::string_view owner;  // As a message names them.
  LabelList labels;
};

// The labels that can enter a key. Others do no harm, such as the carriage return of a CRLF file.
std::array<LabelsInUse, 2> key_labels(const Ombrels& run, bool is_dual) {
  const SimpleHypergraph& graph = run.hypergraph;
  LabelList vertex_labels;
  LabelList edge_labels;
  for (const Index example : run.vertices_of_interest) {
    insert_hyperedge_label(graph.vertex_labels[example], vertex_labels);
  }
  for (Index edge = 0; edge < graph.hyperedges.size(); ++edge) {
    if (!lies_on_subset(graph.hyperedges[edge])) continue;
    insert_hyperedge_label(graph.edge_labels[edge], edge_labels);
    for (const Index member : graph.hyperedges[edge]) {
      insert_hyperedge_label(graph.vertex_labels[member], vertex_labels);
    }
  }
  // Messages speak of the user's files, not of the dual.
  if (is_dual) std::swap(vertex_labels, edge_labels);
  return {{{"the vertex labels", vertex_labels}, {"the hyperedge labels", edge_labels}}};
}

std::string quoted(char label) { return concat('\'', printable({&label, 1}), '\''); }

void require_fit(const LabelsInUse& used) {
  for (const char label : used.labels) {
    if (fits_key(label)) continue;
    fail(concat("Label ", quoted(label), " in ", used.owner, " is outside the range ", quoted(kFiller),
                " to ", quoted(kLastLabel), " that kernel types 3 to 5 need. Use upper-case letters."));
  }
}

}  // namespace

void Ombrels::check_examples() const {
  for (const Index example : vertices_of_interest) {
    if (input_edge_count_ && example >= *input_edge_count_) {
      fail(concat("Edge index ", example, " >= hypergraph edges size ", *input_edge_count_, "."));
    }
    hypergraph.check_vertex(example);
  }
}

void Ombrels::check_labels_do_not_collide() const {
  for (const auto& [owner, labels] : key_labels(*this, input_edge_count_.has_value())) {
    std::array<std::optional<char>, kCodeCount> by_code;
    for (const char label : labels) {
      if (const std::optional<char> other = std::exchange(by_code[code_of(label)], label)) {
        fail(concat(
            "Labels ", quoted(*other), " and ", quoted(label), " in ", owner,
            " cannot be told apart, because their codes differ by a multiple of 32. Rename one of them."));
      }
    }
  }
}

void Ombrels::check_labels_fit_keys() const {
  for (const LabelsInUse& used : key_labels(*this, input_edge_count_.has_value())) require_fit(used);
  require_fit({"the alphabets", root_label_alphabet + vertex_label_alphabet + edge_label_alphabet});
}

}  // namespace quendle
