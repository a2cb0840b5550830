// The proofing core as the editor's underlining uses it: a hint of 20,000 lines of English prose
// with a misspelt word of its own in every fiftieth line, split and checked with Debian's en_US
// dictionary. A keystroke asks for one line again, so the cost of one line with every answer kept
// is what typing feels; the first pass over the whole text, which asks the dictionary about each
// word once, is what opening the window costs. The splitter alone is measured beside both.

#include "proofing/hunspell_dictionary.h"
#include "proofing/prose_words.h"
#include "proofing/spell_checker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> HintLines(std::size_t count)
{
    static const char* const kWords[] = {
        "the",    "lamp",   "is",      "under",   "stairs", "you",   "should", "look",
        "behind", "barrel", "before",  "opening", "door",   "with",  "brass",  "key",
        "isn't",  "cellar", "north",   "then",    "east",   "LOOK",  "N",      "MAP.GIF",
        "room",   "12",     "careful", "troll",   "bridge", "water", "candle", "matches"};
    constexpr std::size_t kCount = sizeof kWords / sizeof kWords[0];
    std::vector<std::string> lines;
    std::uint32_t seed = 20;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = i % 7 == 0 ? ">> " : "";
        const std::size_t words = 6 + next() % 8;
        for (std::size_t w = 0; w < words; ++w) {
            line += kWords[(next() >> 8) % kCount];
            line += w + 1 == words ? "." : " ";
        }
        if (i % 50 == 0) { // a word of its own each time, so that the dictionary is asked
            std::string typo = " trol";
            for (std::size_t n = i / 50 + 1; n > 0; n /= 26)
                typo.push_back(static_cast<char>('a' + n % 26));
            line += typo;
        }
        lines.push_back(line);
    }
    return lines;
}

template <class Work> double Microseconds(int rounds, Work work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    std::string error;
    auto dictionary = zov::OpenDictionary("en_US", zov::DictionaryFolders(), error);
    if (!dictionary) {
        std::fprintf(stderr, "proofing_bench: %s\n", error.c_str());
        return 2;
    }
    zov::SpellChecker checker(std::move(dictionary), zov::WordList());
    const std::vector<std::string> lines = HintLines(20000);
    std::vector<zov::WordSpan> spans;
    std::size_t misspelt = 0;

    auto checkAll = [&] {
        misspelt = 0;
        for (const std::string& line : lines) {
            zov::FindProseWords(line, zov::LineForm::HintText, spans);
            for (const zov::WordSpan& span : spans)
                misspelt +=
                    checker.IsMisspelt(std::string_view(line).substr(span.offset, span.length));
        }
    };
    const double first = Microseconds(1, checkAll);
    const double again = Microseconds(5, checkAll);
    const double split = Microseconds(5, [&] {
        for (const std::string& line : lines)
            zov::FindProseWords(line, zov::LineForm::HintText, spans);
    });
    std::printf("20,000 hint lines, %zu misspelt words\n", misspelt);
    std::printf("  first pass, every word asked once  %10.0f us\n", first);
    std::printf("  again, every answer kept           %10.0f us\n", again);
    std::printf("  splitting alone                    %10.0f us\n", split);
    std::printf("  one line again (a keystroke)       %10.3f us\n", again / 20000.0);
    const double suggest = Microseconds(5, [&] {
        zov::SpellChecker fresh(zov::OpenDictionary("en_US", zov::DictionaryFolders(), error),
                                zov::WordList());
        fresh.Suggestions("trolll");
    });
    std::printf("  opening the dictionary and six suggestions %8.0f us\n", suggest);
    return 0;
}
