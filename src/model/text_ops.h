#pragma once

// The small text operations that the reader, the writers, the windows and the error check share.

#include "model/hot_spot.h"

#include <optional>
#include <string>
#include <string_view>

namespace zov {

class Hunk;

// Cuts the next stored piece off the front of a non-empty text and returns it; `text` is left
// holding the remainder. Callers loop until the remainder is empty. A piece that is not the
// whole rest ends with a backslash in place of the blank it was cut at, and never exceeds 78
// characters (81 when the text begins with ">> "), so a stored piece comes back whole when it
// is wrapped again.
std::string WrapPiece(std::string_view& text);

// The next piece WrapPiece would cut, without building it: the first `keep` characters, then a
// backslash when `continued`; the first `skip` characters leave the text.
struct PieceCut
{
    std::size_t keep;
    bool continued;
    std::size_t skip;
};
PieceCut NextPiece(std::string_view text);

// Cuts a piece of at most `width` characters at the last blank, as WrapPiece does but with a
// fixed width: the pieces of the info hunk's key lines.
std::string CutPiece(std::string_view& text, std::size_t width);

// True when every character code lies between 32 and 127 inclusive.
bool IsPlainAscii(std::string_view text);

// The file-name part of a path: everything up to the last "\" or "/" goes, then everything up
// to and including the first ":" of what remains. Extension and letter case stay.
std::string BareFileName(std::string_view path);

// The integer at the start of the text after leading blanks, as far as it goes; 0 without one.
int ParseLeadingInt(std::string_view text);

// " [(X1, Y1), (X2, Y2)]"
std::string HotSpotSuffix(const HotSpot& spot);
// The same, appended to `out`.
void AppendHotSpotSuffix(std::string& out, const HotSpot& spot);

// Finds the hot-spot suffix that ends a title: " [(" X1 "," Y1 "), (" X2 "," Y2 ")]" at the
// very end, blanks around the numbers and punctuation optional, each number a decimal integer
// with an optional minus sign within the 16-bit range. Gives the hot spot and where the suffix
// starts, or nothing when the title does not end with one.
struct TitleSuffix
{
    HotSpot spot;
    std::size_t start;
};
std::optional<TitleSuffix> FindHotSpotSuffix(std::string_view title);

// KindCode, ": ", the title and the hot-spot suffix when there is a hot spot: the hunk's line in
// the list windows.
std::string DisplayLine(const Hunk& hunk);
// The same line, appended to `out`.
void AppendDisplayLine(std::string& out, const Hunk& hunk);
// The same line written at `at`, where DisplayLineRoom characters fit; returns where it ends.
std::size_t DisplayLineRoom(const Hunk& hunk);
char* WriteDisplayLine(char* at, const Hunk& hunk);

} // namespace zov
