// The real program: its messages, its exit status and the files it leaves.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "io/error.h"
#include "support/expectations.h"
#include "support/inputs.h"
#include "support/workspace.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The kernel matrix for Program's unchanged inputs: one row per example, positives first, with a
// tab after each value, even the last. Vertex 0 is the positive example and vertex 1 the negative
// one, so 3 and 4 are their products with themselves and 2 is the product of the two.
const std::string kMatrix = "3\t2\t\n2\t4\t\n";
// Ends without a newline, so an expected text has to add one before whatever follows.
const std::string kLoading =
    "Reading input vertex- and edge-labeled hypergraph ... \nReading vertices of interest ... ";

std::string usage() {
  std::ifstream file(QUENDLE_TEST_DATA "/usage.txt");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string repeat(const std::string& text, int times) {
  std::string result;
  for (; times > 0; --times) result += text;
  return result;
}

// Returns a hook to pass as prepare. It copies both arguments, because it is called after limit()
// has returned. The decltype takes the type of the platform's own constant, which may be an
// enumeration that no int converts to.
auto limit(decltype(RLIMIT_AS) resource, rlim_t bytes) {
  return [=] {
    const rlimit value{bytes, bytes};
    setrlimit(resource, &value);
  };
}

// A path of three vertices, with a folder beside it.
class Program : public Workspace {
 public:
  // The changes are written last, so an entry named like a standard input replaces it, and any
  // other name adds a file. By default vertex 0 is the positive example and vertex 1 the negative
  // one, both labelled A.
  explicit Program(const Files& changes = {}) {
    write(make_graph("AAB", "XX", {{0, 1}, {1, 2}}));
    write("g.pos", "0\n");
    write("g.neg", "1\n");
    write("v.matrix", uniform_matrix_text("ABXY"));
    write("e.matrix", uniform_matrix_text("ABXY"));
    fs::create_directory(path("folder"));
    for (const auto& [name, text] : changes) write(name, text);
  }

  // The options are appended as plain text with nothing in between, so kInputOptions has to end in
  // a space.
  RunResult operator()(const std::string& options, const std::function<void()>& prepare = {}) const {
    return run(kInputOptions + options, prepare);
  }
};

// Compares the whole of both streams, so a stray warning or progress message fails the check as
// well. That is why callers leave out -v.
void expect_error(const RunResult& result, const std::string& message, const std::string& out = "") {
  EXPECT_EQ(result.status, 1) << message;
  EXPECT_EQ(result.err, "ERROR: " + message + "\n");
  EXPECT_EQ(result.out, out) << message;
}

// No output file is named, which the next test shows to be a mistake in itself. Status 0 therefore
// means that -help takes effect before that check.
TEST(CommandLine, HelpEndsTheRunAtOnce) {
  const RunResult result = Workspace().run("-N -help -x");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, usage());
  EXPECT_EQ(result.err, "");
}

TEST(CommandLine, MistakesAreFollowedByTheUsageText) {
  const std::string fraction =
      "Fraction of nodes allowed to have vertex label mismatches must be 0<=K<=1, but you entered ";
  const std::string no_alphabet =
      "Alphabet for the vertex labels not specified. It is required for selected ombrel type.";
  // The error goes to standard error and the usage text to standard output. In "stop -k out" the
  // -k has no effect, because it follows a word that is no option. NaN needs care: comparisons
  // with it are false, so a test for K < 0 or K > 1 would let it through. The last message brings
  // its own newline, so that error ends in two.
  const std::pair<std::string, std::string> cases[] = {
      {"-N", "Output file name not specified."},
      {"-k ", "Output file name not specified."},
      {"stop -k out", "Output file name not specified."},
      {"-Type -h", "Unknown option -Type"},
      {"-", "Unknown option -"},
      {"-k out -c", "Option -c needs a value."},
      {"-K 1.5", fraction + "1.5"},
      {"-K -0.1", fraction + "-0.1"},
      {"-K nan", fraction + "nan"},
      {"-M 3x", "Total number of edge label mismatches must be either 1 or 2, but you entered 3x"},
      {"-m -1", "Total number of edge insertions and deletions must be either 1 or 2, but you entered -1"},
      {"-t 3 -K 0.1 -k out", no_alphabet},
      {"-t 5 -K 0.1 -z 1 -E X -k out", no_alphabet},
      {"-n /dev/null -k out", "Too few vertices of interest.\n"},
  };
  // One workspace serves all rows, because none of them may create a file. The check after the
  // loop covers them together.
  const Program program;
  for (const auto& [options, message] : cases) expect_error(program(options), message, usage());
  EXPECT_FALSE(program.has("out"));
}

TEST(CommandLine, LenientInputGivesTheSameMatrix) {
  // The value 1.00000001 is accepted only if it is rounded to float, which gives exactly 1. A
  // carriage return at the end of the labels counts as one more label, but its vertex is in no
  // hyperedge. The labels 00z can stand for AAB because the same vertices still share a label.
  const std::pair<std::string, Files> cases[] = {
      {"-t 9 -z 2 -K 1.00000001 -k out", {}},
      {"-t 0 -type -1 -s other -kernel out ignored -x", {}},
      {"-k out",
       {{"g.pos", "\n \t\r\n 0 th\tcomment"}, {"g.hypergraph", "0\t0\t1\t\r\n\n1\t \t1\t2\t\nx\t\n"}}},
      {"-k out", {{"g.hypergraph", "2 3\n0\t0\t1\n1\t1\t2\n1,0\n"}}},
      {"-k out", {{"g.nlabels", "00z"}, {"g.elabels", "\xff\xff"}}},
      {"-t 4 -m 0 -V a -k out", {{"g.nlabels", "AAB\r\n"}, {"g.elabels", "XX\r\n"}}},
      {"-t 4 -m 0 -k out",  // Labels that can enter no key.
       {{"g.nlabels", "AABa"},
        {"g.elabels", "XXxxx"},
        {"g.hypergraph", "0\t0\t1\n1\t1\t2\n2\t0\t3\t3\n3\t3\n"}}},
  };
  for (const auto& [options, changes] : cases) {
    const Program program(changes);
    const RunResult result = program(options);
    EXPECT_EQ(result.status, 0) << options;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(program.read("out"), kMatrix) << options;
  }
}

TEST(CommandLine, BadInputIsOneLineAndNoOutput) {
  struct Case {
    std::string options;
    Files changes;
    std::string message;
  };
  const std::string in_file = " in target hypergraph file g.hypergraph.";
  const auto no_tab_on_line = [](int line) {
    return concat("No hyperedge was read from file g.hypergraph: line ", line,
                  " has several numbers but no tab. Only tabs separate the fields.");
  };
  // For example 'A' is 65 and 'a' is 97, which differ by 32, while 'M' is 77 and the carriage
  // return is 13, which differ by 64.
  const std::string collide =
      " cannot be told apart, because their codes differ by a multiple of 32. Rename one of them.";
  // The range '@' to '_' is 64 to 95, just 32 codes, so no two labels inside it can collide. The
  // backquote, 96, is the first code past its end.
  const std::string outside =
      " is outside the range '@' to '_' that kernel types 3 to 5 need. Use upper-case letters.";
  // Indices are parsed as int, so -1 becomes 4294967295 when unsigned and 99999999999 stops at
  // 2147483647. In "7\t-1" both indices are out of range and the node is named. In "2\t0\t9" node
  // 0 is valid, so the edge is named before node 9 is looked at. /proc/self/mem can be opened, but
  // reading from its start fails, which tells the two kinds of message apart.
  const Case cases[] = {
      {"-l no -g no", {}, "Hypergraph vertex labels  file no.nlabels could not be opened."},
      {"-e no -z 1", {}, "Hypergraph edge labels  file no.elabels could not be opened."},
      {"-g no", {}, "Hypergraph file no.hypergraph could not be opened."},
      {"-g d", {}, "Hypergraph file d.hypergraph could not be opened."},
      {"-t 3 -S ", {}, "Vertex labels similarity matrix file user_defined.matrix cannot be opened."},
      {"-t 5 -P ", {}, "Edge labels similarity matrix file user_defined.matrix cannot be opened."},
      {"-t 5 -P folder", {}, "Edge labels similarity matrix file folder cannot be opened."},
      {"-p /proc/self/mem", {}, "Input file /proc/self/mem could not be read."},
      {"-t 3 -P /proc/self/mem", {}, "Input file /proc/self/mem could not be read."},

      {"-t 2", {{"g.hypergraph", "7\t-1"}}, "Node index 4294967295 >= hypergraph nodes size 3" + in_file},
      {"-t 2", {{"g.hypergraph", "0\t2\t3"}}, "Node index 3 >= hypergraph nodes size 3" + in_file},
      {"-z 1", {{"g.hypergraph", "2\t0\t9"}}, "Edge index 2 >= hypergraph edges size 2" + in_file},
      {"-t 2",
       {{"g.hypergraph", "\n0\t1\tv2\r\n"}},
       "Expected an index on line 2 of file g.hypergraph, but found \"v2\"."},
      {"-t 2",
       {{"g.hypergraph", "\t1\t2"}},
       "Expected an index on line 1 of file g.hypergraph, but found \"\"."},
      {"-t 2",
       {{"g.neg",
         "1\n\n\xef\xbb\xbf"
         "7\t2"}},
       "Expected an index on line 3 of file g.neg, but found \"\\xef\\xbb\\xbf7\"."},

      {"-t 2", {{"g.hypergraph", "0 0 1\n1 1 2\n"}}, no_tab_on_line(1)},
      {"-z 1", {{"g.hypergraph", "# 2 by 3\n\n10\r\n0\t\n 0,1\r\n1,2"}}, no_tab_on_line(5)},

      {"-t 1", {{"g.neg", "3"}}, "Vertex index 3 >= hypergraph nodes size 3."},
      {"-t 4", {{"g.neg", "99999999999"}}, "Vertex index 2147483647 >= hypergraph nodes size 3."},
      {"-z 1", {{"g.neg", "2"}}, "Edge index 2 >= hypergraph edges size 2."},

      {"-t 2", {{"g.nlabels", "AAa"}}, "Labels 'A' and 'a' in the vertex labels" + collide},
      {"-z 1", {{"g.elabels", "M\r"}}, "Labels 'M' and '\\x0d' in the hyperedge labels" + collide},
      {"-t 3", {{"g.nlabels", "AAB1"}, {"g.neg", "3"}}, "Label '1' in the vertex labels" + outside},
      {"-t 4", {{"g.elabels", "X`"}}, "Label '`' in the hyperedge labels" + outside},
      {"-t 4 -z 1 -V A,B", {}, "Label ',' in the alphabets" + outside},
      {"-t 5 -V a", {}, "Label 'a' in the alphabets" + outside},
  };
  for (const auto& [options, changes, message] : cases) {
    const Program program(changes);
    // For the row with "-g d". On Linux a directory can be opened for reading and only the read
    // fails, yet the message has to say that it could not be opened.
    fs::create_directory(program.path("d.hypergraph"));
    expect_error(program("-s out " + options), message);
    EXPECT_FALSE(program.has("out")) << message;
  }
}

TEST(CommandLine, AnExampleFileThatDoesNotOpenIsOnlyAWarning) {
  // This file lists two examples, so one readable list is enough for a run when the other does not
  // open.
  const Program program(Files{{"both", "0\n1\n"}});
  RunResult result = program("-p folder -n both -k out -c classes");
  EXPECT_EQ(result.err, "WARNING: Positive file folder cannot be opened.\n");
  EXPECT_EQ(program.read("classes"), "-1\n-1");
  result = program("-p both -n none -k out -c classes");
  EXPECT_EQ(result.err, "WARNING: Negative file none cannot be opened.\n");
  EXPECT_EQ(program.read("classes"), "1\n1");
}

TEST(CommandLine, WalksTakeAnyLabelAndAlwaysWriteAMatrix) {
  // 'A' and 'a' would collide in a hypergraphlet kernel. The type "x" reads as 0, which selects a
  // walk, and -s then writes the same kind of matrix as -k instead of attribute lines.
  const Program program(Files{{"g.nlabels", "Aa1"}});
  EXPECT_EQ(program("-t x -I 1 -s /dev/stdout").out, "1\t0\t\n0\t1\t\n");
}

// The draws are whole hundredths, so 0.3 restarts exactly when 0.295 does. As a float it would exceed 0.30.
TEST(CommandLine, WalkDefaultsEqualTheValuesSpelledOut) {
  const Program program;
  for (const std::string walk : {"-t 0 -k /dev/stdout", "-t 1 -k /dev/stdout"}) {
    // Comparing separate runs works only because the random draws are the same in each run.
    const std::string by_default = program(walk).out;
    EXPECT_EQ(program(walk + " -I 100000 -R 0.3").out, by_default) << walk;
    EXPECT_EQ(program(walk + " -R 0.295").out, by_default) << walk;
    // Draws from 0.00 to 0.29 restart under all three values. A draw of 0.30 restarts under 0.305
    // but not under 0.3, so the comparison has to be strict. This line also proves that -R has an
    // effect.
    EXPECT_NE(program(walk + " -R 0.305").out, by_default) << walk;
  }
}

TEST(Output, GoesToPipesAndDevices) {
  const Program program;
  // Both outputs may share a pipe or a device, unlike a regular file. The matrix comes first, and
  // the class labels end without a newline.
  EXPECT_EQ(program("-k /dev/stdout -c /dev/stdout").out, kMatrix + "1\n-1");
  EXPECT_EQ(program("-s /dev/null -c /dev/null").status, 0);
}

TEST(Output, StandardStreamsAreTakenAsTheyAre) {
  const Program program(Files{{"log", "kept\n"}});
  // O_APPEND keeps the old content of the file, and without O_CREAT the file must exist already.
  // On Linux, opening /dev/stdout opens the redirected file anew, so a program that truncated it
  // would lose "kept".
  const auto stdout_to = [](const char* path) {
    return [=] { dup2(open(path, O_WRONLY | O_APPEND), STDOUT_FILENO); };
  };
  EXPECT_EQ(program("-k /dev/stdout", stdout_to("log")).status, 0);
  EXPECT_EQ(program.read("log"), "kept\n" + kMatrix);
  expect_error(program("-h", stdout_to("/dev/full")), "The usage text could not be written.");

  // With descriptor 2 closed, the next file opened could receive that number, and the -v messages
  // would land in the output. Comparing with a run that has no -v shows whether any did.
  EXPECT_EQ(program("-v -t 4 -s out", [] { close(STDERR_FILENO); }).status, 0);
  EXPECT_EQ(program.read("out"), program("-t 4 -s /dev/stdout").out);
}

TEST(Output, ABadPathIsReportedBeforeComputingAndTouchesNothing) {
  const Program program(Files{{"old", "kept"}, {"locked", "kept"}});
  // The link itself exists, but the folder it leads to does not. In "old/out" a regular file
  // stands where a folder is needed.
  fs::create_symlink("none/out", program.path("dangling"));
  std::vector<std::string> paths{"folder", "none/out", "old/out", "new/", "dangling"};
  fs::permissions(program.path("locked"), fs::perms::owner_read);
  // Root may write to a file in spite of its permissions, so this path is no error for that user.
  if (geteuid() != 0) paths.push_back("locked");
  for (const std::string& path : paths) {
    // The bad path is tried as the kernel output and as the class labels file beside a good
    // output. Both paths must be checked before either file is truncated or created, or "old"
    // would lose its content and "new" would appear.
    for (const std::string& options : {"-k " + path, "-s old -c " + path, "-k new -c " + path}) {
      const RunResult result = program("-v " + options);
      EXPECT_EQ(result.status, 1);
      // With -v, the missing "Computing" message shows that the run stopped before the kernel
      // started.
      EXPECT_EQ(result.err, kLoading + "\nERROR: Output file " + path + " could not be written.\n");
    }
  }
  EXPECT_EQ(program.read("old"), "kept");
  EXPECT_FALSE(program.has("new"));
}

TEST(Output, AFailedWriteIsAnError) {
  const Program program(Files{{"many", repeat("0\n", 100)}});
  // The rows fail in the matrix, the attributes and the class labels in turn.
  for (const char* options : {"-k /dev/full", "-t 5 -s /dev/full", "-t 0 -I 9 -k out -c /dev/full"}) {
    expect_error(program(options), "Output file /dev/full could not be written.");
  }
  // Both ends of the pipe close on exec, but the copy made by dup2 stays open, so the program
  // writes to a pipe without a reader. By default SIGPIPE would kill it before it could report
  // anything.
  const auto close_reader = [] {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) dup2(ends[1], STDOUT_FILENO);
  };
  expect_error(program("-k /dev/stdout", close_reader), "Output file /dev/stdout could not be written.");
  // The matrix of 101 examples has 10201 values of at least two characters each, far over 1000
  // bytes. Passing the limit raises SIGXFSZ, which by default ends the process without a message.
  expect_error(program("-p many -k out", limit(RLIMIT_FSIZE, 1000)), "Output file out could not be written.");
}

TEST(Output, ClassLabelsMayNotOverwriteTheKernel) {
  const Program program(Files{{"old", "kept"}});
  fs::create_hard_link(program.path("old"), program.path("hard"));
  // A link's target is relative to the link's own folder, so this one leads to "new" in the
  // workspace, which does not exist yet. Resolving paths is enough to match these names, but the
  // hard link above can only be recognised by file identity.
  fs::create_symlink("../new", program.path("folder/soft"));
  const std::pair<std::string, std::string> cases[] = {
      {"new", "new"}, {"new", program.path("folder/../new")}, {"folder/soft", "./new"}, {"old", "hard"}};
  for (const auto& [output, classes] : cases) {
    expect_error(program("-k " + output + " -c " + classes),
                 concat("The class labels file ", classes, " would overwrite the output file ", output,
                        ". Give -c another file."));
  }
  EXPECT_EQ(program.read("old"), "kept");
  EXPECT_FALSE(program.has("new"));
  // The same file name in another folder is a different file and has to be accepted.
  EXPECT_EQ(program("-k new -c folder/new").status, 0);
}

TEST(Output, AnErrorLeavesWholeAttributeLines) {
  // The empty matrix opens without error, so the failure comes only when example 1 needs the pair
  // AB. By then the line of example 0 is written, and no part of a second line may follow it.
  const Program program(Files{{"v.matrix", ""}});
  expect_error(program("-t 3 -s out"),
               "Substitution pair  AB cannot be found in vertex labels similarity matrix.");
  EXPECT_EQ(program.read("out"), "1 0:1 1:1 3:1 #0\n");
}

TEST(Memory, RunningOutIsAnError) {
  if (QUENDLE_SANITIZE) GTEST_SKIP() << "AddressSanitizer cannot run in a limited address space";
  const Program program(Files{{"many", repeat("0\n", 50000)}});
  // Even half of a matrix for 50001 examples has about 1.25 billion entries, against a limit of
  // 100 MiB.
  expect_error(program("-p many -k out", limit(RLIMIT_AS, 100 << 20)), "Out of memory.");
}

// Builds the messages for types 0 to 471. Each starts with a newline and none ends with one, so
// the caller adds the last. The progress text comes before each message.
std::string notices(const std::string& file, const std::string& progress = "") {
  std::string text;
  for (int type = 0; type < 472; ++type) {
    text += concat(progress, "\n\t Saving current KM up to ", type, " in file '", file, "'.");
  }
  return text;
}

TEST(Verbose, NamesEachStageAndLeavesACheckpoint) {
  struct Case {
    std::string options;
    std::string title;
    std::string checkpoint;
  };
  // An empty checkpoint means that the kernel saves none. With -K 0.25 one vertex in four may
  // mismatch, while 0.2 does not allow even that, so type 3 falls back to the standard kernel and
  // its title.
  const Case cases[] = {
      {"-t 2 -K 1", "Standard Hypergraphlet Kernel", "LM.dat"},
      {"-t 3 -K 0.2", "Standard Hypergraphlet Kernel", "LM.dat"},
      {"-t 3 -K 0.25", "Label Substitutions Hypergraphlet Kernel", "LM.dat"},
      {"-t 4", "Edge Indels Hypergraphlet Kernel", ""},
      {"-t 5", "Edit Distance Hypergraphlet Kernel (d=1)", "ED1.dat"},
      {"-t 5 -m 2", "Edit Distance Hypergraphlet Kernel (d=2)", "ED2.dat"},
  };
  for (const auto& [options, title, checkpoint] : cases) {
    const Program program;
    std::string start = kLoading + "\n";
    // Every row starts with "-t " and one digit, so this character is the kernel type. Types 3 and
    // 5 are the ones that read the similarity matrices.
    if (options[3] == '3' || options[3] == '5') {
      start += "Reading probability similarity matrix file for vertex labels ... v.matrix\n";
      start += "Reading probability similarity matrix file for edge labels ... e.matrix\n";
    }
    EXPECT_EQ(
        program("-v -V AB -E XY -s out -c classes " + options).err,
        start + "Computing attributes for " + title + " ... \nPositive examples: 1\nNegative examples: 1\n");
    EXPECT_EQ(program("-V AB -E XY -k out " + options).err, "");
    // This check has to come before the verbose -k run below, which creates the checkpoint. It
    // covers both runs above: attributes with -v, and a matrix without it.
    EXPECT_FALSE(program.has("LM.dat") || program.has("ED1.dat") || program.has("ED2.dat"));

    const std::string saves = checkpoint.empty() ? "" : notices(checkpoint);
    EXPECT_EQ(program("-v -V AB -E XY -k out " + options).err,
              start + "Computing " + title + " ... " + saves + "\n");
    if (!checkpoint.empty()) {
      // The last save includes every type, so it equals the finished matrix.
      EXPECT_EQ(program.read(checkpoint), program.read("out"));
    }
  }
}

TEST(Verbose, MarksEveryThousandthExample) {
  // The 999 positives and the one negative of g.neg make exactly 1000 examples, so the mark is due
  // once per pass. A -k run of type 2 passes over the examples once for each type, hence the mark
  // before every notice.
  const Program program(Files{{"g.pos", repeat("0\n", 999)}});
  const std::string start =
      "Creating dual vertex- and edge-labeled hypergraph from input hypergraph ... \n"
      "Reading vertices of interest ...  1000\nComputing ";
  const std::pair<std::string, std::string> cases[] = {
      {"-t 0 -I 1 -k", "Cumulative Random Walk Hypergraph Kernel for #steps = 1 restart prob = 0.3...  1000"},
      {"-t 1 -I 2 -R 0.123456789 -k",
       "Random Walk Hypergraph Kernel for #steps = 2 restart prob = 0.123457...  1000"},
      {"-t 2 -k", "Standard Hypergraphlet Kernel ... " + notices("LM.dat", " 1000")},
      {"-t 2 -s", "attributes for Standard Hypergraphlet Kernel ...  1000"},
      {"-t 4 -k", "Edge Indels Hypergraphlet Kernel ...  1000"},
  };
  for (const auto& [options, rest] : cases) {
    EXPECT_EQ(program("-v -z 1 " + options + " out").err, start + rest + "\n");
  }
}

TEST(Verbose, ACheckpointThatCannotBeWrittenIsOneWarning) {
  const Program program;
  // A directory of that name makes each save fail. The warning comes once, before the first
  // notice, and the run still ends with status 0 and a full matrix.
  fs::create_directory(program.path("LM.dat"));
  const RunResult result = program("-v -k out");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, kLoading + "\nComputing Standard Hypergraphlet Kernel ... \n" +
                            "WARNING: Checkpoint file LM.dat could not be written." + notices("LM.dat") +
                            "\n");
  EXPECT_EQ(program.read("out"), kMatrix);
}

}  // namespace
}  // namespace quendle
