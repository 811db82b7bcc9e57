// The hypergraphlet kernels from end to end, through the real program.
#include <map>

#include "hypergraph/string.h"
#include "io/error.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

class Kernels : public testing::Test {
 protected:
  Kernels() {
    files.write(Random(5).graph(7, 11, {2, 2, 3, 3, 4}, "AAB", "XY"));
    files.write("g.pos", "0\n3\n");
    files.write("g.neg", "5\n1\n");
    files.write("v.matrix", "ABXY\nA\t1\t1.3\t1\t1\nB\t0.9\t1\t1\t1\nX\t1\t1\t1\t1.7\nY\t1\t1\t1\t1\n");
    files.write("e.matrix", "ABXY\nA\t1\t2\t1\t1\nB\t1\t1\t1\t1\nX\t1\t1\t1\t2.7\nY\t1\t1\t1.1\t1\n");
  }

  std::string output(const std::string& options, const std::string& kind = "-k") {
    const RunResult result = files.run(kInputOptions + "-V AB -E XY " + options + " " + kind + " out");
    EXPECT_EQ(result.status, 0) << options << ": " << result.err;
    return files.read("out");
  }

  Workspace files;
};

// Worked by hand: the path A -X- A -X- B, seen from its first and its second vertex.
TEST_F(Kernels, MatchAWorkedExample) {
  files.write(make_graph("AAB", "XX", {{0, 1}, {1, 2}}));
  files.write("g.pos", "0\n");
  files.write("g.neg", "1\n");
  EXPECT_EQ(output("-t 2"), "3\t2\t\n2\t4\t\n");
  EXPECT_EQ(output("-t 2 -N"), "0.9999999404\t0.5773502588\t\n0.5773502588\t1\t\n");
  EXPECT_EQ(output("-t 2", "-s"), "1 0:1 1:1 3:1 #0\n-1 0:1 1:1 1:1 4:1 #1\n");
  // Hyperedge X becomes Y at weight 2.7. For the second example, AA;X and AB;X are also one label apart.
  EXPECT_EQ(output("-t 3 -M 1", "-s"),
            "1 0:1 1:1 1:2.7 3:1 3:2.7 3:2.7 #0\n-1 0:1 1:1 1:2.7 1:2.3 1:2.7 4:1 4:2.7 4:2.7 #1\n");
  // Vertex labels too: A becomes B at weight 1.3, but 0.9 is too little for the way back.
  EXPECT_EQ(output("-t 3 -K 0.5 -M 0"), "9.759999275\t6.679999352\t\n6.679999352\t15.04999924\t\n");
  EXPECT_EQ(output("-t 5 -K 0.5 -M 0 -m 1"), "13.75999928\t7.679999352\t\n7.679999352\t19.04999924\t\n");
  EXPECT_EQ(output("-t 5 -K 1 -M 2 -m 2"), "289.8457947\t118.8322906\t\n118.8322906\t345.5026855\t\n");

  const auto feature = [](TypeId type, const HypergraphletKey& labels, const char* value) {
    const auto [nodes_id, hyperedges_id] = get_feature_id(labels, type);
    return concat(' ', nodes_id, ':', hyperedges_id, ':', value);
  };
  const auto first_line = [&](const std::string& options) {
    return split(output(options, "-s"), '\n').at(0);
  };
  const std::string small = "1 32768:0:1" + feature(1, key("AA", "X"), "1");
  const std::string path = feature(3, key("AAB", "XX"), "1");
  const std::string one_edit = feature(7, key("AAB", "XXX"), "1") + feature(8, key("AAB", "XXX"), "1");
  EXPECT_EQ(first_line("-t 4 -m 1 -E X"), small + path + one_edit + " #0");
  EXPECT_EQ(first_line("-t 5 -m 0 -M 1"), small + feature(1, key("AA", "Y"), "2.7") + path +
                                              feature(3, key("AAB", "XY"), "2.7") +
                                              feature(3, key("AAB", "YX"), "2.7") + " #0");

  // At distance two: one substitution after one insertion, and two substitutions, but not three edits.
  const std::string two_edits = first_line("-t 5 -m 2 -M 2");
  EXPECT_NE(two_edits.find(feature(8, key("AAB", "XXY"), "2.7")), std::string::npos);
  EXPECT_NE(two_edits.find(feature(3, key("AAB", "YY"), "7.29")), std::string::npos);
  EXPECT_NE(two_edits.find(feature(10, key("AAB", "YXYX"), "1")), std::string::npos);
  EXPECT_EQ(two_edits.find(feature(8, key("AAB", "XYY"), "")), std::string::npos);
}

// A record of what the program wrote, not a derivation: the same input must keep giving the same bytes.
// Uneven weights bring rounding into play. The walks are left out, since rand differs between platforms.
TEST_F(Kernels, WriteTheRecordedBytes) {
  files.write(Random(5).graph(10, 17, {2, 2, 2, 3, 3, 4}, "AABC", "XXY"));
  files.write("g.neg", "5\n1\n2\n4\n6\n7\n8\n9\n");
  Random random(1);
  for (const char* name : {"v.matrix", "e.matrix"}) {
    files.write(name, matrix_text("ABCXY", [&] { return (80 + random.below(90)) / 100.0; }));
  }
  struct Case {
    std::string options;
    std::uint32_t matrix;
    std::uint32_t attributes;
  };
  const Case cases[] = {
      {"-t 2", 2012925542, 3270133627},
      {"-t 2 -N", 1134895664, 175635487},
      {"-t 2 -z 1", 465411859, 2811887612},

      {"-t 3", 3495195704, 1946243436},
      {"-t 3 -K 0.25 -M 0", 430014227, 966449373},
      {"-t 3 -K 0.34 -M 2", 3977876790, 3830333011},
      {"-t 3 -K 0.5 -M 0", 16402302, 2499487054},
      {"-t 3 -K 0.75", 2595164124, 3181628021},
      {"-t 3 -K 1 -M 2", 980884564, 2369445682},
      {"-t 3 -K 0.5 -N", 1134895664, 3568774332},
      {"-t 3 -K 0.5 -z 1", 951468806, 4237552541},

      {"-t 4", 1396162500, 3577161895},
      {"-t 4 -m 0", 2012925542, 1460993151},
      {"-t 4 -m 2", 4262325388, 1147116052},
      {"-t 4 -m 2 -N", 268997733, 2202138791},
      {"-t 4 -z 1", 3653493936, 1873181897},

      {"-t 5", 2360480515, 3527750801},
      {"-t 5 -m 0 -K 0.25", 3025830702, 3211992256},
      {"-t 5 -m 1 -K 0.34 -M 0", 3165802859, 3228017295},
      {"-t 5 -m 1 -K 1 -M 2", 1713980775, 3103038503},
      {"-t 5 -m 1 -K 0.5 -N", 1134895664, 2178161782},
      {"-t 5 -m 1 -K 0.5 -z 1", 3328687822, 728746602},
      {"-t 5 -m 2 -K 0 -M 0", 1497077084, 2141677123},
      {"-t 5 -m 2 -K 0.34 -M 1", 4158794153, 3066790181},
      {"-t 5 -m 2 -K 0.5 -M 2", 1593276914, 3011366034},
      {"-t 5 -m 2 -K 1 -M 0 -N", 1134895664, 531539518},
      {"-t 5 -m 2 -K 0.5 -M 2 -z 1", 2381796796, 3714771616},
  };
  for (const auto& [options, matrix, attributes] : cases) {
    EXPECT_EQ(digest(output("-V ABC " + options, "-k")), matrix) << options << " -k";
    EXPECT_EQ(digest(output("-V ABC " + options, "-s")), attributes) << options << " -s";
  }
}

TEST_F(Kernels, MatrixHoldsTheInnerProductsOfTheAttributes) {
  const std::pair<const char*, const char*> cases[] = {
      {"-t 2", "-t 4 -m 0"},  // The standard kernel's own attributes do not name their keys.
      {"-t 4 -m 1", nullptr},         {"-t 4 -m 2 -z 1", nullptr},        {"-t 5 -m 0 -K 0 -M 0", nullptr},
      {"-t 5 -m 1 -K 0.34", nullptr}, {"-t 5 -m 2 -K 0.5 -M 2", nullptr},
  };
  for (const auto& [options, attribute_options] : cases) {
    std::vector<std::map<std::string, double>> vectors;
    for (const std::string& line :
         split(strip(output(attribute_options ? attribute_options : options, "-s")), '\n')) {
      auto& vector = vectors.emplace_back();
      for (const std::string& word : split(line, ' ')) {
        const std::size_t colon = word.rfind(':');
        if (colon != std::string::npos) vector[word.substr(0, colon)] = to_f(word.substr(colon + 1));
      }
    }
    ASSERT_EQ(vectors.size(), 4u);
    const auto rows = split(output(options), '\n');
    for (std::size_t i = 0; i < vectors.size(); ++i) {
      for (std::size_t j = 0; j < vectors.size(); ++j) {
        double product = 0;
        for (const auto& [id, value] : vectors[i]) {
          product += vectors[j].contains(id) ? value * vectors[j][id] : 0;
        }
        EXPECT_NEAR(to_f(split(rows.at(i), '\t').at(j)), product, product * 1e-4) << options;
      }
    }
  }
}

TEST_F(Kernels, CreditsReachTheMatrixOnlyWithoutNormalization) {
  EXPECT_EQ(output("-t 3 -K 0 -M 0"), output("-t 2 -K 1 -M 2"));
  for (const std::string options : {"-t 3 -K 0.5", "-t 5 -m 0 -K 0 -M 0", "-t 5 -m 2"}) {
    EXPECT_NE(output(options), output("-t 2")) << options;
    EXPECT_EQ(output(options + " -N"), output("-t 2 -N")) << options;
  }
}

TEST_F(Kernels, EdgeClassificationIsVertexClassificationOnTheDualWithTheAlphabetsExchanged) {
  const std::string expected = output("-t 5 -K 0.34 -z 1");
  files.write(SimpleHypergraph::read_dual_hypergraph(files.path("g.nlabels"), files.path("g.elabels"),
                                                     files.path("g.hypergraph")));
  EXPECT_EQ(output("-t 5 -K 0.34 -V XY -E AB"), expected);
}

// More examples than the writer gathers at once.
TEST_F(Kernels, MatrixFileIsSymmetricAndInExampleOrder) {
  const auto small = split(output("-t 2"), '\n');
  std::string examples;
  for (int i = 0; i < 9; ++i) examples += "0\n3\n5\n1\n";
  files.write("g.pos", examples);
  files.write("g.neg", "");
  std::string expected;
  for (std::size_t row = 0; row < 36; ++row) {
    for (int i = 0; i < 9; ++i) expected += small[row % 4];
    expected += '\n';
  }
  EXPECT_EQ(output("-t 2"), expected);
}

}  // namespace
}  // namespace quendle
