#pragma once

// The figures a hint author looks at before a release: how the outline is made up, and how the
// hint ladders of its questions (hint hunks) run.
//
// - A question's hints: a hint begins at every line of its text form that begins with ">> " and
//   at every embedded hunk that starts a hint; what comes before the first such beginning is a
//   hint of its own. A question without members has none.
// - Least, median and most are taken over the questions; the median of an even number of
//   questions is the mean of the middle two. Without questions all three are 0.
// - Words: the words of every title and every text line of the subtree, as the spelling splits
//   them (a run of letters and digits, with apostrophes and hyphens between them), prose or
//   not; placeholder lines count none.
// - Pictures: GIFa, HyperPNG and overlay hunks.
// - A possible spoiler: a question whose title shares a word of four or more letters with the
//   text of its last hint, letter case aside.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zov {

class Hunk;

struct Ladder
{
    Hunk* question;
    std::size_t hints;
};

struct Spoiler
{
    Hunk* question;
    std::vector<std::string> words; // as the title has them, each once, in the title's order
};

struct HintStatistics
{
    std::size_t subjects = 0; // the top among them when it is a subject
    std::size_t questions = 0;
    std::size_t leastHints = 0;
    std::size_t medianHintsTimesTwo = 0; // so that a median of 2.5 stays exact
    std::size_t mostHints = 0;
    std::size_t oneHintQuestions = 0;
    std::size_t words = 0;
    std::size_t pictures = 0;
    std::size_t links = 0;
    std::size_t sounds = 0;

    std::vector<Ladder> longestLadders; // the kLongestLadders longest, longest first
    std::vector<Hunk*> oneHint;         // in document order
    std::vector<Spoiler> possibleSpoilers;
};

inline constexpr std::size_t kLongestLadders = 10;

// The figures of the subtree under `top`, itself included.
HintStatistics CollectStatistics(Hunk& top);

// How many hints the question's ladder has.
std::size_t CountHints(const Hunk& question);

// The figures by their stable names, in order ("subjects", "questions", "hints-least",
// "hints-median", "hints-most", "one-hint-questions", "words", "pictures", "links", "sounds",
// "possible-spoilers"), each with its value as text.
std::vector<std::pair<std::string, std::string>> StatisticsFigures(const HintStatistics& stats);

} // namespace zov
