/*
 * Splits a line in two stages: into runs between blanks first, so that one telling character can
 * rule out a whole run, then into the words of each run that is left. FindProseWords drives it:
 * TextOf narrows the line by its form, IsNameRun judges a run, WordEnd bounds a word and IsProse
 * judges it. Offsets stay relative to the line as passed in, whatever was cut. CountWords and
 * IsOneWord share WordEnd but not the judging.
 */
#include "proofing/prose_words.h"

namespace zov {
namespace {

// The no-break space counts as a blank: it separates words like any other.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

// A run of characters between blanks that names a file, a path, an address or a key.
bool IsNameRun(std::string_view run)
{
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char c = run[i];
        if (c == '/' || c == '\\' || c == '@' || c == '_' || c == '=')
            return true;
        // The dot needs a neighbour on both sides, so the full stop of "door." or the dots of
        // "wait..." do not make a name, while "MAP.GIF" does.
        if (c == '.' && i > 0 && i + 1 < run.size() && IsWordCharacter(run[i - 1]) &&
            IsWordCharacter(run[i + 1]))
            return true;
    }
    return false;
}

bool IsProse(std::string_view word)
{
    if (word.size() > kLongestWord)
        return false;
    bool small = false;
    for (const char c : word) {
        if (IsDigit(c))
            return false;
        small = small || IsLatin1Lower(c);
    }
    return small;
}

bool IsKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || c == '-';
}

// Where the text of the line begins and ends, as its form says.
std::string_view TextOf(std::string_view line, LineForm form, std::size_t& start)
{
    // Only the end is ever cut from the view; what is skipped at the front goes into `start`,
    // which keeps the spans' offsets those of the whole line.
    start = 0;
    switch (form) {
    case LineForm::Text:
        return line;
    case LineForm::HintText:
        // An embedded hunk stands in the window's text as this line, and only as this line.
        if (line == "HUNK" || line == ">> HUNK")
            return {};
        return line;
    case LineForm::Stored:
        // Left in place, the backslash would stick to the last word, and IsNameRun would drop that
        // word as part of a path.
        if (line.ends_with('\\'))
            line.remove_suffix(1);
        return line;
    case LineForm::InfoKey:
        if (line.ends_with('\\'))
            line.remove_suffix(1);
        if (line.starts_with('>')) {
            start = 1;
        } else if (const std::size_t equals = line.find('=');
                   equals != std::string_view::npos && equals > 0) {
            bool key = true;
            // Only small letters and hyphens make a key: "notice=Free copy" has its "=" at 6, so
            // the text starts at 7. With any other character before the "=", start stays 0 and the
            // run holding the "=" is dropped as a name.
            for (std::size_t i = 0; i < equals; ++i)
                key = key && IsKeyCharacter(line[i]);
            if (key)
                start = equals + 1;
        }
        return line;
    }
    return line;
}

} // namespace

// Looks one character ahead at an apostrophe or hyphen: "isn't" is taken whole, "dogs'" ends at 4
// and "a--b" at 1. Callers test text[at] first; for a blank there the result would be `at` itself,
// and their loops would not advance.
std::size_t WordEnd(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size()) {
        const char c = text[end];
        if (IsWordCharacter(c) ||
            ((c == '\'' || c == '-') && end + 1 < text.size() && IsWordCharacter(text[end + 1])))
            ++end;
        else
            break;
    }
    return end;
}

void FindProseWords(std::string_view line, LineForm form, std::vector<WordSpan>& words)
{
    words.clear();
    std::size_t at = 0;
    const std::string_view text = TextOf(line, form, at);
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        std::size_t runEnd = at;
        while (runEnd < text.size() && !IsBlank(text[runEnd]))
            ++runEnd;
        const std::string_view run = text.substr(at, runEnd - at);
        if (!IsNameRun(run)) {
            std::size_t i = 0;
            while (i < run.size()) {
                if (!IsWordCharacter(run[i])) {
                    ++i;
                    continue;
                }
                const std::size_t end = WordEnd(run, i);
                // Both offsets are added up: in "go (door)" the run starts at 3 and the word at 1
                // within it, which gives the span {4, 4}.
                if (IsProse(run.substr(i, end - i)))
                    words.push_back({at + i, end - i});
                i = end;
            }
        }
        at = runEnd;
    }
}

std::vector<WordSpan> ProseWords(std::string_view line, LineForm form)
{
    std::vector<WordSpan> words;
    FindProseWords(line, form, words);
    return words;
}

std::size_t CountWords(std::string_view text)
{
    // Name runs are not set aside here, so "MAP.GIF" counts as two words.
    std::size_t count = 0;
    ForEachWord(text, [&](std::string_view) { ++count; });
    return count;
}

bool IsOneWord(std::string_view text)
{
    // The first character is tested before WordEnd, which would accept a leading apostrophe before
    // a letter; "'tis" is therefore not one word, and neither is the empty text.
    return !text.empty() && IsWordCharacter(text.front()) && WordEnd(text, 0) == text.size();
}

} // namespace zov
