#pragma once

// The misspelt words of an outline: titles and text lines, split as prose.

#include "proofing/prose_words.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Hunk;
class InfoHunk;
class SpellChecker;

struct Misspelling
{
    static constexpr std::size_t kTitle = static_cast<std::size_t>(-1);
    Hunk* hunk;
    std::size_t member; // the text line, or kTitle
    std::size_t offset; // where the word begins in the title or line
    std::string word;
};

// The misspelt words of one line, as an edit underlines them; `words` is emptied first.
void FindMisspeltWords(std::string_view line, LineForm form, SpellChecker& checker,
                       std::vector<WordSpan>& words);

// Every misspelt word under `top` (itself included), hunk by hunk in document order: a hunk's
// title, then its text lines. Placeholder lines are no text of the hunk's.
std::vector<Misspelling> FindMisspellings(Hunk& top, SpellChecker& checker);

// The misspelt words of the info hunk's key lines; the keys are none.
std::vector<Misspelling> FindMisspellingsInInfo(InfoHunk& info, SpellChecker& checker);

// One finding per misspelt word and hunk, at the word's first place in the hunk: what the
// problems list shows.
std::vector<Misspelling> SpellingFindings(Hunk& top, SpellChecker& checker);
// The same for the hunk alone, its title and its own text lines, without the hunks inside it;
// added to `findings`.
void HunkSpellingFindings(Hunk& hunk, SpellChecker& checker, std::vector<Misspelling>& findings);

// "wrod" (word, ward): the word with its suggestions, without parentheses when there are none.
std::string MisspeltWordText(const std::string& word, const std::vector<std::string>& suggestions);

// SPELL "TITLE": "wrod" (word, ward)
std::string SpellingFindingText(const Misspelling& finding, SpellChecker& checker);

} // namespace zov
