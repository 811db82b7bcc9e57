// The input files: labels and member lists, read as a hypergraph or as its dual, and example lists.
#include "hypergraph/readers.h"

#include "hypergraph/simhypergraph.h"
#include "hypergraph/string.h"
#include "io/error.h"

namespace quendle {
namespace {

// A negative number wraps around, to be reported by the range check that follows.
Index read_index(std::string_view field, const InputFile& file) {
  // Text after the digits is ignored, so "7x" reads as 7. A field that does not begin with a
  // number ends the run.
  const std::optional<int> number = leading_integer(field);
  if (!number) {
    fail(concat("Expected an index on line ", file.line_number(), " of file ", file.path(), ", but found \"",
                printable(strip(field)), "\"."));
  }
  // As an example, -1 becomes 4294967295. Positive numbers arrive clamped to 2147483647, so they
  // cannot wrap around to a small index.
  return static_cast<Index>(*number);
}

void require_open(const InputFile& file, std::string_view description) {
  if (!file.is_open()) fail(concat(description, " file ", file.path(), " could not be opened."));
}

// As in "0 1 2" or "0,1,2", whatever stands between the numbers.
bool begins_with_two_numbers(std::string_view line) {
  constexpr std::string_view kDigits = "0123456789";
  // In "10 20" the first number ends at position 2 and the search for another digit finds position
  // 3. In "10" this is npos, from which the second search finds nothing.
  const std::size_t end_of_first = line.find_first_not_of(kDigits, line.find_first_of(kDigits));
  return leading_integer(line) && line.find_first_of(kDigits, end_of_first) != std::string_view::npos;
}

// Numbers without tabs are skipped, since they may be a header of counts. In a file that yields nothing else
// they must have been meant as the hyperedges.
std::vector<Membership> read_memberships(InputFile& file, std::size_t vertex_count, std::size_t edge_count) {
  const auto fail_out_of_range = [&](const char* what, Index index, const char* plural, std::size_t count) {
    fail(concat(what, " index ", index, " >= hypergraph ", plural, " size ", count,
                " in target hypergraph file ", file.path(), "."));
  };
  std::vector<Membership> memberships;
  // Remembers the first such line for the message at the end, which is needed only if no
  // membership is found.
  std::optional<std::size_t> first_line_lacking_tabs;
  while (const auto line = file.next_line()) {
    const std::size_t tab = line->find('\t');
    if (tab == std::string_view::npos && !first_line_lacking_tabs && begins_with_two_numbers(*line)) {
      first_line_lacking_tabs = file.line_number();
    }
    // A hyperedge number with nothing after it is no error. The line is skipped before its number
    // is read or compared with the count.
    if (tab == std::string_view::npos || is_blank(line->substr(tab))) continue;
    const Index edge = read_index(line->substr(0, tab), file);
    for_each_field(line->substr(tab + 1), '\t', [&](std::string_view field) {
      // Doubled tabs and a tab at the end of a line are allowed. At least one field is not blank
      // here, so the edge number is checked for every line that gets this far.
      if (is_blank(field)) return;
      const Index vertex = read_index(field, file);
      if (vertex >= vertex_count) fail_out_of_range("Node", vertex, "nodes", vertex_count);
      if (edge >= edge_count) fail_out_of_range("Edge", edge, "edges", edge_count);
      // Lines with the same hyperedge number add to one hyperedge, in the order of the file.
      memberships.push_back({edge, vertex});
    });
  }
  if (memberships.empty() && first_line_lacking_tabs) {
    fail(concat("No hyperedge was read from file ", file.path(), ": line ", *first_line_lacking_tabs,
                " has several numbers but no tab. Only tabs separate the fields."));
  }
  return memberships;
}

}  // namespace

SimpleHypergraph SimpleHypergraph::read_hypergraph(const std::string& vertex_label_path,
                                                   const std::string& edge_label_path,
                                                   const std::string& hypergraph_path) {
  InputFile vertex_label_file(vertex_label_path);
  InputFile edge_label_file(edge_label_path);
  InputFile hypergraph_file(hypergraph_path);
  // All three files must be open before the first is read, so a wrong path is reported ahead of
  // any fault in the contents.
  require_open(vertex_label_file, "Hypergraph vertex labels ");
  require_open(edge_label_file, "Hypergraph edge labels ");
  require_open(hypergraph_file, "Hypergraph");

  // Only the first line counts, and its length in bytes is the number of vertices. An empty file
  // means no vertices, after which any member is out of range.
  std::string vertex_labels(vertex_label_file.next_line().value_or(""));
  std::string edge_labels(edge_label_file.next_line().value_or(""));
  // The sizes are taken here because the next statement moves the label strings away.
  const auto memberships = read_memberships(hypergraph_file, vertex_labels.size(), edge_labels.size());
  return from_memberships(std::move(vertex_labels), std::move(edge_labels), memberships);
}

SimpleHypergraph SimpleHypergraph::read_dual_hypergraph(const std::string& vertex_label_path,
                                                        const std::string& edge_label_path,
                                                        const std::string& hypergraph_path,
                                                        std::size_t* input_edge_count) {
  const SimpleHypergraph input = read_hypergraph(vertex_label_path, edge_label_path, hypergraph_path);
  if (input_edge_count) *input_edge_count = input.edge_labels.size();

  // The input hyperedges keep their numbers as dual vertices, since copies are appended behind
  // them.
  std::string dual_vertex_labels = input.edge_labels;
  std::vector<Membership> memberships;
  for (Index vertex = 0; vertex < input.vertex_labels.size(); ++vertex) {
    const auto edges = input.incident_edges[vertex];
    for (const Index edge : edges) memberships.push_back({.edge = vertex, .vertex = edge});
    // With three input hyperedges, a vertex 5 that lies only in hyperedge 2 gets copy 3, and dual
    // hyperedge 5 is {2, 3}. A vertex listed twice in one hyperedge has two incidences and gets no
    // copy.
    if (edges.size() == 1) {
      // The length before the append is the number of the copy, so this line must come first.
      const auto copy = static_cast<Index>(dual_vertex_labels.size());
      dual_vertex_labels += input.edge_labels[edges.front()];
      memberships.push_back({.edge = vertex, .vertex = copy});
    }
  }
  return from_memberships(std::move(dual_vertex_labels), input.vertex_labels, memberships);
}

std::vector<Index> read_examples(InputFile& file) {
  std::vector<Index> examples;
  while (const auto line = file.next_line()) {
    // Further fields are ignored. A line that starts with a tab and holds text after it has an
    // empty first field, which ends the run.
    if (!is_blank(*line)) examples.push_back(read_index(split(*line, '\t').front(), file));
  }
  return examples;
}

}  // namespace quendle
