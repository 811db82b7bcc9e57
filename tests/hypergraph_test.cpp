/*
 * Checks the text helpers and the hypergraph class that reads, writes and queries the input files.
 * The fixture writes three small files into a workspace and reads them back as a hypergraph or as
 * its dual, in which vertices and hyperedges change places. Most expected lists are worked out by
 * hand, and they fix the order of members as well as what happens to repeats, blank lines and
 * vertices without a hyperedge.
 */
#include <climits>

#include "hypergraph/simhypergraph.h"
#include "hypergraph/string.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

using Fields = std::vector<std::string>;

TEST(Strings, FieldsAndWhiteSpace) {
  EXPECT_EQ(split("", '\t'), Fields{});
  // A separator at the end yields one more, empty field, and spaces inside a field are kept.
  EXPECT_EQ(split("a\t\tb \t", '\t'), (Fields{"a", "", "b ", ""}));
  EXPECT_EQ(strip(" \ta b\r\n"), "a b");
  EXPECT_EQ(strip(" \v\f"), "");
  EXPECT_EQ(capitalize("az_A1`{\xe4"), "AZ_A1`{\xe4");
}

TEST(Strings, Numbers) {
  // Reads the longest number at the start of the text and gives 0 if there is none. Values beyond
  // the range of int stop at its limits instead of wrapping.
  const std::pair<const char*, int> cases[] = {{"  -3", -3},
                                               {"+12abc", 12},
                                               {"abc", 0},
                                               {"", 0},
                                               {"- 1", 0},
                                               {"2147483648", INT_MAX},
                                               {"-99999999999999999999999", INT_MIN}};
  for (const auto& [text, number] : cases) EXPECT_EQ(to_i(text), number) << text;
  EXPECT_EQ(to_f("1e-2x"), 0.01);
  EXPECT_EQ(to_f("x"), 0.0);
}

Lists lists(const IndexLists& flat) {
  Lists result;
  for (const auto list : flat) result.emplace_back(list.begin(), list.end());
  return result;
}

class HypergraphFiles : public testing::Test {
 protected:
  void write(std::string_view vertex_labels, std::string_view edge_labels, std::string_view members) {
    files.write("g.nlabels", vertex_labels);
    files.write("g.elabels", edge_labels);
    files.write("g.hypergraph", members);
  }
  SimpleHypergraph read() {
    return SimpleHypergraph::read_hypergraph(files.path("g.nlabels"), files.path("g.elabels"),
                                             files.path("g.hypergraph"));
  }

  Workspace files;
};

TEST_F(HypergraphFiles, KeepOrderAndRepeatsAndSkipWhatNamesNoMember) {
  // Hyperedge 2 appears on two lines, so its members 3 and 1 are followed by 0. In the field " 1
  // 2" only the 1 counts, which lists vertex 1 twice in hyperedge 0. The 99 is out of range but
  // names no member, so it is ignored. The carriage return becomes a fifth vertex.
  write("ABCD\r\nignored", "XYZ", "2\t3\t1\t\n\n \t \n99\nnote\t\r\n0\t1\t\t 1 2\r\n2\t0x");
  const SimpleHypergraph graph = read();
  EXPECT_EQ(graph.vertex_labels, "ABCD\r");
  EXPECT_EQ(graph.edge_labels, "XYZ");
  EXPECT_EQ(lists(graph.hyperedges), (Lists{{1, 1}, {}, {3, 1, 0}}));
  EXPECT_EQ(lists(graph.incident_edges), (Lists{{2}, {2, 0, 0}, {}, {2}, {}}));
}

TEST_F(HypergraphFiles, MayNameNoMemberAtAll) {
  for (const char* members : {"", "0\n 10 \r\n1st\n", "# 2 by 3\n0 1\t\n"}) {
    write("ABC", "XY", members);
    EXPECT_EQ(lists(read().hyperedges), Lists(2)) << members;
  }
}

TEST_F(HypergraphFiles, DualCopiesTheOnlyHyperedgeOfAVertex) {
  // Vertex 0 is only in hyperedge 0, so a copy of P is added as dual vertex 3. Vertex 2 likewise
  // gets a copy of Q as number 4. Vertex 4 is listed twice in one hyperedge and needs no copy, and
  // vertex 3 is in none and stays empty. The input edge count, 3, tells the original vertices from
  // the copies.
  write("ABCDE", "PQR", "1\t2\t1\n0\t0\t1\t4\t4\n");
  std::size_t input_edge_count = 0;
  const auto dual = SimpleHypergraph::read_dual_hypergraph(files.path("g.nlabels"), files.path("g.elabels"),
                                                           files.path("g.hypergraph"), &input_edge_count);
  EXPECT_EQ(input_edge_count, 3u);
  EXPECT_EQ(dual.vertex_labels, "PQRPQ");
  EXPECT_EQ(dual.edge_labels, "ABCDE");
  EXPECT_EQ(lists(dual.hyperedges), (Lists{{0, 3}, {1, 0}, {1, 4}, {}, {0, 0}}));
  EXPECT_EQ(lists(dual.incident_edges), (Lists{{0, 1, 4, 4}, {1, 2}, {}, {0}, {2}}));
}

TEST_F(HypergraphFiles, ReadBackAsWritten) {
  const SimpleHypergraph graph = Random(1).graph(9, 30, {0, 1, 2, 3, 7}, "Ab1", "X y");
  files.write(graph);
  const SimpleHypergraph copy = read();
  EXPECT_EQ(copy.vertex_labels, graph.vertex_labels);
  EXPECT_EQ(copy.edge_labels, graph.edge_labels);
  EXPECT_EQ(lists(copy.hyperedges), lists(graph.hyperedges));
}

TEST_F(HypergraphFiles, WrittenFormsMatchAWorkedExample) {
  // Vertices 0 and 1 share two hyperedges labelled X, but "1,X" is written once. Vertex 2 is
  // listed twice in the Y hyperedge, so the clique form makes it its own neighbour. In the star
  // form, hyperedges are numbered on from the four vertices, as 4 to 7.
  const SimpleHypergraph graph = make_graph("ABCD", "XXYZ", {{0, 1, 2}, {1, 0}, {2, 2, 0}, {}});
  files.write(graph);
  EXPECT_EQ(files.read("g.hypergraph"), "0\t0\t1\t2\n1\t1\t0\n2\t2\t2\t0\n3\n");

  graph.transform_clique_expansion(files.path("labels"), files.path("adjacency"));
  EXPECT_EQ(files.read("labels"), "ABCD\n");
  EXPECT_EQ(files.read("adjacency"), "0\t1,X\t2,X\t2,Y\n1\t0,X\t2,X\n2\t0,X\t1,X\t2,Y\t0,Y\n3\n");

  graph.transform_star_expansion(files.path("labels"), files.path("adjacency"));
  EXPECT_EQ(files.read("labels"), "ABCDXXYZ\n");
  EXPECT_EQ(files.read("adjacency"),
            "0\t4,X\t5,X\t6,Y\n1\t4,X\t5,X\n2\t4,X\t6,Y\n3\n4\t0,X\t1,X\t2,X\n5\t1,X\t0,X\n6\t2,Y\t0,Y\n7\n");
}

TEST(HypergraphWriters, ReportAFileThatWasNotWritten) {
  const SimpleHypergraph graph = make_star(2);
  const std::string full = "Output file /dev/full could not be written.";
  EXPECT_ERROR(graph.print_hypergraph("/dev/null", "/dev/null", "/dev/full"), full);
  EXPECT_ERROR(graph.transform_clique_expansion("/dev/full", "/dev/null"), full);
  EXPECT_ERROR(graph.transform_star_expansion("/dev/null", "no/folder"),
               "Output file no/folder could not be written.");
}

TEST(HypergraphQueries, DistancesNeighboursAndIncidence) {
  const auto graph =
      make_graph("AAAAAAAAA", "XXXXXX", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5, 6, 7, 5}, {8}});
  constexpr Index kFar = SimpleHypergraph::kUnreached;
  // The search stops at distance 3, so vertex 4, four steps away, is marked like vertex 8, which
  // has no path at all.
  EXPECT_EQ(graph.breadth_first_sort(0), (std::vector<Index>{0, 1, 2, 3, kFar, 1, 1, 1, kFar}));

  const auto neighbors = graph.get_neighbors();
  EXPECT_EQ(neighbors[0], (std::set<Index>{1, 5, 6, 7}));
  // Vertex 5 is its own neighbour because hyperedge 4 lists it twice. The member function below
  // therefore returns two incident edges, while the free function returns that hyperedge once.
  EXPECT_EQ(neighbors[5], (std::set<Index>{0, 5, 6, 7}));
  EXPECT_TRUE(neighbors[8].empty());

  EXPECT_EQ(graph.get_incident_edges(5).size(), 2u);
  EXPECT_EQ(get_incident_edges(graph.hyperedges, 5), std::vector<Index>{4});
  EXPECT_ERROR(graph.get_incident_edges(9), "Vertex index 9 >= hypergraph nodes size 9.");
  EXPECT_ERROR(graph.breadth_first_sort(10), "Vertex index 10 >= hypergraph nodes size 9.");
}

}  // namespace
}  // namespace quendle
