#pragma once

// Which words of a line are prose, to be checked for spelling. The one place that says it: the
// spelling of files, the problems list and the text edits' underlining all split through here,
// one line at a time.
//
// A word is a run of letters and digits; an apostrophe or a hyphen between two of them belongs
// to it ("isn't", "well-known"), every other character ends it. Not prose, and never checked:
// - a word with a digit in it (numbers, "3rd", "x2");
// - a word without a small letter (game commands such as "LOOK" or "N", the reference lines);
// - every word of a run of characters between blanks that holds "/", "\", "@", "_" or "=", or a
//   "." between two letters or digits: file names, paths, addresses and keys ("MAP.GIF");
// - a word longer than kLongestWord characters;
// - whatever the line's form says is no text (below).

#include "proofing/latin1_letters.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zov {

enum class LineForm : std::uint8_t
{
    Text,     // a line as a window shows it: a title, a comment's, credit's or text's line
    HintText, // a line of a hint window's text: a reference line ("HUNK", ">> HUNK") is none
    Stored,   // a stored text line: a backslash at its end marks the line going on
    InfoKey,  // a stored key line of the info hunk: the key ("author=", ">") is none
};

inline constexpr std::size_t kLongestWord = 100;

struct WordSpan
{
    std::size_t offset;
    std::size_t length;
    bool operator==(const WordSpan&) const = default;
};

// The prose words of the line, in order; `words` is emptied first, so that a caller that splits
// many lines keeps one vector.
void FindProseWords(std::string_view line, LineForm form, std::vector<WordSpan>& words);
std::vector<WordSpan> ProseWords(std::string_view line, LineForm form);

inline bool IsWordCharacter(char c)
{
    return IsLatin1Letter(c) || IsDigit(c);
}

// The end of the word that begins at `at`, which holds a letter or digit.
std::size_t WordEnd(std::string_view text, std::size_t at);

// How many words the text holds, prose or not.
std::size_t CountWords(std::string_view text);

// Whether the whole text is one word.
bool IsOneWord(std::string_view text);

// Every word of the text, prose or not, in order: calls visit(word).
template <class Visit> void ForEachWord(std::string_view text, Visit visit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (!IsWordCharacter(text[at])) {
            ++at;
            continue;
        }
        const std::size_t end = WordEnd(text, at);
        visit(text.substr(at, end - at));
        at = end;
    }
}

} // namespace zov
