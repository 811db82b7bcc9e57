// The usage text. Scripts may rely on it, so its slips stay; docs/options.md has the true defaults.
#include <iostream>

#include "options.h"

namespace quendle {

// The option parser hands this function itself to fail, which is why it takes no arguments and
// returns nothing. The text is fixed and not derived from the parser or from Options, so a new
// option or a changed letter has to be entered here by hand. In the example for -K, the fraction
// is multiplied by the number of vertices and rounded down: 0.34 gives 1.02 for three vertices and
// 1.36 for four, so one mismatch each, while 0.26 gives 0.78 and 1.04, so none and one.
void print_help() {
  // A single raw string: blank lines, indentation and line breaks are printed as they stand, and a
  // comment put inside would be printed too. Parentheses and quotes need no escape, but a closing
  // parenthesis directly followed by a double quote would end the text early. Nothing is flushed
  // here, so a caller that leaves without the normal exit has to flush std::cout itself.
  std::cout
      << R"(Usage: quendle -p FILE -n FILE -g HG_FILE -l L_FILE -e E_FILE -t TYPE -z TASK -[k|s] OUTPUT [...]
Options:

  -h         Displays this message.

  -t TYPE    Kernel type (0-Cumulative Random Walk, 1-Standard Random Walk, 2-Standard Hypergraphlet, 3-Label Substitutions Hypergraphlet, 4-Edge Indels Hypergraphlet, 5-Edit Distance Hypergraphlet).
             Defaults to standard hypergraphlet.

  -z TASK    Task type (0-Vertex classification, 1-Edge classification)
             Defaults to vertex classification.

  -p FILE    List of positive (vertices) examples.
  -n FILE    List of negative (vertices) examples.
  -g HG_FILE Hypergraph file without file extension.
  -l L_FILE  Vertex labels file for input hypergraph without file extension.

  -e E_FILE  Edge labels file for input hypergraph without file extension.

  -N         Normalize the kernel matrix.
             Defaults to false.

  -k KERNEL  Output file for the kernel matrix in standard output.
   or
  -s SPARSE  Output file for the sparse attribute matrix (SVML).
             Defaults to KERNEL.

  -I STEPS   Number of steps. (Needed for Random Walk Ombrels)
             Defaults to 100,000 steps.

  -R RESTART Restart probability. (Needed for Random Walk Ombrels)

             Defaults to 0.3

  -S SIMVMAT Similarity matrix for weighting each possible vertex label substitution. (Needed for Label Substitutions and Edit Distance Ombrels)
             Defaults to uniform weights (i.e. all label mismatches are equally weighted to 1).

  -P SIMEMAT Similarity matrix for weighting each possible edge label substitution. (Needed for Label Substitutions, Edge Indels and Edit Distance Ombrels)
             Defaults to uniform weights (i.e. all label mismatches are equally weighted to 1).

  -K VLABMIS Fraction of nodes in the n-hypergraphlet allowed to have vertex label mismatches. (Needed for Label Substitutions and Edit Distance Ombrels)
             For example, K=0.34 allows 1-vertex label mismatch for 3- and 4-hypergraphlets, whereas K=0.26 allows 1-vertex label mismatch for 4-hypergraphlets only.
             Defaults to 0.0 (i.e. no vertex label mismatches allowed).

  -M ELABMIS Total number of edge label mismacthes allowed between graphlets. (Needed for Label Substitutions, Edge Indels and Edit Distance Ombrels)
             Defaults to 0.

  -m EDGMIS  Total number of edge insertions or deletions allowed between hypergraphlets. (Needed for Edge Indels and Edit Distance Ombrels)
             Defaults to 0.

  -V ALPHA   Vertex labels alphabet over problem statement is defined (i.e. all possible labels for a vertex). (Needed for Label Substitutions and Edit Distance Ombrels)

  -E ALPHA   Edge labels alphabet over problem statement is defined (i.e. all possible labels for an edge). (Needed for Label Substitutions, Edge Indels and Edit Distance Ombrels)

  -c LABELS  Output file for each example class label.

  -v         Verbose (prints progress messages).

)";
}

}  // namespace quendle
