/*
 * Gathers counts in one walk over a subtree, then derives the figures that need all questions at
 * once. For each question, one pass over its members gives both the number of hints and the start
 * of the last one, which bounds the text compared with the title for spoilers. The ladders,
 * gathered in document order, feed the least, median and most before they are sorted by length and
 * cut. The results point at hunks of the walked outline without owning them, so they must not
 * outlive it.
 */
#include "editing/statistics.h"

#include "model/hunk.h"
#include "model/outline_walk.h"
#include "proofing/prose_words.h"

#include <algorithm>
#include <set>

namespace zov {
namespace {

constexpr std::string_view kHintStart = ">> ";

bool HasText(std::string_view line)
{
    // Spaces and backslashes alone are no text, so a blank line ahead of the first ">> " adds no
    // hint.
    return line.find_first_not_of(" \\") != std::string_view::npos;
}

std::string Folded(std::string_view word)
{
    std::string folded(word);
    for (char& c : folded)
        c = ToLatin1Lower(c);
    return folded;
}

bool LongEnough(std::string_view word)
{
    // Letters are counted, not characters: "ab12" has only two and fails, while "isn't" has four
    // and passes.
    return std::count_if(word.begin(), word.end(), IsLatin1Letter) >= 4;
}

// Where the question's last hint begins among its members, and how many hints it has.
std::size_t LadderOf(const Hunk& question, std::size_t& lastStart)
{
    // Members "Intro", ">> A", ">> B" give two beginnings plus the text before them, so three
    // hints, with lastStart 2. Without any beginning lastStart stays 0, and the whole content is
    // the one hint.
    std::size_t starts = 0;
    bool before = false; // something stands before the first beginning
    bool lineStart = true;
    lastStart = 0;
    const Members& members = question.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        bool begins;
        if (const Hunk* hunk = member.hunk()) {
            begins = hunk->startsHint;
            if (!begins && starts == 0)
                before = true;
            lineStart = true;
        } else {
            const std::string_view text = member.text();
            begins = lineStart && text.starts_with(kHintStart);
            if (!begins && starts == 0 && HasText(text))
                before = true;
            // A text ending in a backslash runs on into the next member, so a ">> " there stands
            // in mid-line and begins no hint. An embedded hunk ends such a run.
            lineStart = !text.ends_with('\\');
        }
        if (begins) {
            ++starts;
            lastStart = i;
        }
    }
    return starts + (before ? 1 : 0);
}

// The title's words of four letters or more that the last hint's text holds too.
std::vector<std::string> SharedWords(const Hunk& question, std::size_t lastStart)
{
    std::set<std::string, std::less<>> hinted;
    const Members& members = question.members();
    for (std::size_t i = lastStart; i < members.size(); ++i)
        ForEachWord(members[i].text(), [&](std::string_view word) {
            if (LongEnough(word))
                hinted.insert(Folded(word));
        });
    std::vector<std::string> shared;
    std::set<std::string, std::less<>> named;
    ForEachWord(question.title, [&](std::string_view word) {
        const std::string folded = Folded(word);
        // The insert comes last, so that only words that qualify are remembered; its result drops
        // repeats, and "Door door" gives just "Door".
        if (LongEnough(word) && hinted.contains(folded) && named.insert(folded).second)
            shared.emplace_back(word);
    });
    return shared;
}

} // namespace

std::size_t CountHints(const Hunk& question)
{
    std::size_t lastStart;
    return LadderOf(question, lastStart);
}

HintStatistics CollectStatistics(Hunk& top)
{
    HintStatistics stats;
    std::vector<Ladder> ladders;
    ForEachHunk(top, [&](Hunk& hunk, std::size_t) {
        stats.words += CountWords(hunk.title);
        // A placeholder hunk still counts the words of its title, only its members are left out.
        if (!hunk.facts().placeholder)
            for (const Member& member : hunk.members())
                stats.words += CountWords(member.text());
        switch (hunk.kind()) {
        case HunkKind::Subject:
            ++stats.subjects;
            break;
        case HunkKind::Gifa:
        case HunkKind::HyperPng:
        case HunkKind::Overlay:
            ++stats.pictures;
            break;
        case HunkKind::Link:
            ++stats.links;
            break;
        case HunkKind::Sound:
            ++stats.sounds;
            break;
        case HunkKind::Hint: {
            std::size_t lastStart;
            const std::size_t hints = LadderOf(hunk, lastStart);
            ladders.push_back({&hunk, hints});
            if (hints == 1)
                stats.oneHint.push_back(&hunk);
            if (hints > 0)
                if (std::vector<std::string> words = SharedWords(hunk, lastStart); !words.empty())
                    stats.possibleSpoilers.push_back({&hunk, std::move(words)});
            break;
        }
        default:
            break;
        }
    });

    stats.questions = ladders.size();
    stats.oneHintQuestions = stats.oneHint.size();
    if (!ladders.empty()) {
        // The counts are sorted in a copy, because the ladders must stay in document order for the
        // stable sort below.
        std::vector<std::size_t> counts;
        counts.reserve(ladders.size());
        for (const Ladder& ladder : ladders)
            counts.push_back(ladder.hints);
        std::sort(counts.begin(), counts.end());
        const std::size_t n = counts.size();
        stats.leastHints = counts.front();
        stats.mostHints = counts.back();
        // Counts 1, 2, 3, 5 give 2 + 3 = 5, a median of 2.5; counts 1, 2, 4 give 2 * 2 = 4, a
        // median of 2.
        stats.medianHintsTimesTwo = n % 2 ? 2 * counts[n / 2] : counts[n / 2 - 1] + counts[n / 2];
    }
    // Ladders of equal length keep their document order, which also decides which of them survive
    // the cut. The cut must follow the figures above, which need every ladder.
    std::stable_sort(ladders.begin(), ladders.end(),
                     [](const Ladder& a, const Ladder& b) { return a.hints > b.hints; });
    if (ladders.size() > kLongestLadders)
        ladders.resize(kLongestLadders);
    stats.longestLadders = std::move(ladders);
    return stats;
}

std::vector<std::pair<std::string, std::string>> StatisticsFigures(const HintStatistics& stats)
{
    const std::size_t median = stats.medianHintsTimesTwo;
    // Halves the doubled median without floating point: 5 becomes "2.5" and 4 becomes "2".
    const std::string medianText = std::to_string(median / 2) + (median % 2 ? ".5" : "");
    return {
        {"subjects", std::to_string(stats.subjects)},
        {"questions", std::to_string(stats.questions)},
        {"hints-least", std::to_string(stats.leastHints)},
        {"hints-median", medianText},
        {"hints-most", std::to_string(stats.mostHints)},
        {"one-hint-questions", std::to_string(stats.oneHintQuestions)},
        {"words", std::to_string(stats.words)},
        {"pictures", std::to_string(stats.pictures)},
        {"links", std::to_string(stats.links)},
        {"sounds", std::to_string(stats.sounds)},
        {"possible-spoilers", std::to_string(stats.possibleSpoilers.size())},
    };
}

} // namespace zov
