#include "model/text_ops.h"

#include "model/copy_text.h"
#include "model/hunk.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

namespace zov {
namespace {

// Where a text that holds at least `limit` characters is cut: at its last blank among the first
// `limit` characters, which is dropped; without such a blank, after `limit` - 1 characters. The
// piece gets a backslash in place of the blank, so it holds at most `limit` characters.
PieceCut CutAt(std::string_view text, std::size_t limit)
{
    const std::size_t blank = text.substr(0, limit).rfind(' ');
    if (blank == std::string_view::npos)
        return {limit - 1, true, limit - 1};
    return {blank, true, blank + 1};
}

std::string Take(std::string_view& text, PieceCut cut)
{
    std::string piece;
    piece.reserve(cut.keep + (cut.continued ? 1 : 0));
    piece.append(text.substr(0, cut.keep));
    if (cut.continued)
        piece.push_back('\\');
    text.remove_prefix(cut.skip);
    return piece;
}

struct Cursor
{
    std::string_view text;
    std::size_t at = 0;

    void SkipBlanks()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }
    bool Expect(char c)
    {
        SkipBlanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // A decimal integer with an optional minus sign, within the 16-bit range.
    bool Number(std::int16_t& value)
    {
        SkipBlanks();
        const bool negative = at < text.size() && text[at] == '-';
        if (negative)
            ++at;
        const std::size_t digits = at;
        long magnitude = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            if (magnitude <= 32768) // past it the number is out of range whatever follows
                magnitude = magnitude * 10 + (text[at] - '0');
        if (at == digits)
            return false;
        const long parsed = negative ? -magnitude : magnitude;
        if (parsed < INT16_MIN || parsed > INT16_MAX)
            return false;
        value = static_cast<std::int16_t>(parsed);
        return true;
    }
};

void AppendNumber(std::string& out, int value)
{
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;
    out.append(digits, end);
}

} // namespace

PieceCut NextPiece(std::string_view text)
{
    const std::size_t base = text.starts_with(">> ") ? 81 : 78;
    // A stored piece already ends with its backslash: one more character still fits.
    const std::size_t width = base + (text.ends_with('\\') ? 1 : 0);
    if (text.size() < width)
        return {text.size(), false, text.size()};
    // Cutting within `base` keeps every piece short enough to come back whole.
    return CutAt(text, base);
}

std::string WrapPiece(std::string_view& text)
{
    return Take(text, NextPiece(text));
}

std::string CutPiece(std::string_view& text, std::size_t width)
{
    if (text.size() < width)
        return Take(text, {text.size(), false, text.size()});
    return Take(text, CutAt(text, width));
}

bool IsPlainAscii(std::string_view text)
{
    // Eight characters at a time, without a branch. A byte is plain when its top bit is clear
    // and its low seven bits plus 96 reach 128, that is when it lies between 32 and 127; no sum
    // carries into the next byte. A byte that is not gets its top bit set in `bad`.
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Fu;
    const auto bad = [](std::uint64_t word) {
        return word | ~((word & kLow) + 0x6060606060606060u);
    };
    const char* at = text.data();
    const std::size_t size = text.size();
    std::uint64_t word = 0x2020202020202020u; // blanks, which are plain, fill a short text up
    if (size < 8) {
        if (size > 0)
            std::memcpy(&word, at, size);
        return (bad(word) & kHigh) == 0;
    }
    std::uint64_t found = 0;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::memcpy(&word, at + i, 8);
        found |= bad(word);
    }
    // The last eight characters cover whatever the words left over.
    std::memcpy(&word, at + size - 8, 8);
    found |= bad(word);
    return (found & kHigh) == 0;
}

std::string BareFileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    const std::size_t colon = path.find(':');
    if (colon != std::string_view::npos)
        path.remove_prefix(colon + 1);
    return std::string(path);
}

int ParseLeadingInt(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

std::string HotSpotSuffix(const HotSpot& spot)
{
    std::string out;
    AppendHotSpotSuffix(out, spot);
    return out;
}

void AppendHotSpotSuffix(std::string& out, const HotSpot& spot)
{
    out += " [(";
    AppendNumber(out, spot.x1);
    out += ", ";
    AppendNumber(out, spot.y1);
    out += "), (";
    AppendNumber(out, spot.x2);
    out += ", ";
    AppendNumber(out, spot.y2);
    out += ")]";
}

namespace {

// The suffix as the writer makes it, read without the general rules: " [(" has been read, then
// "X1, Y1), (X2, Y2)]" must follow exactly, each number at most six characters. Whatever this
// reads, the general rules read alike; what it does not, they read on their own.
bool ReadWrittenSuffix(std::string_view rest, HotSpot& spot)
{
    const char* at = rest.data();
    const char* const end = at + rest.size();
    const auto number = [&](std::int16_t& value) {
        const bool negative = at != end && *at == '-';
        if (negative)
            ++at;
        const char* digits = at;
        long magnitude = 0;
        while (at != end && *at >= '0' && *at <= '9' && at - digits < 6)
            magnitude = magnitude * 10 + (*at++ - '0');
        const long parsed = negative ? -magnitude : magnitude;
        if (at == digits || parsed < INT16_MIN || parsed > INT16_MAX)
            return false;
        value = static_cast<std::int16_t>(parsed);
        return true;
    };
    const auto literal = [&](std::string_view expected) {
        if (static_cast<std::size_t>(end - at) < expected.size() ||
            std::memcmp(at, expected.data(), expected.size()) != 0)
            return false;
        at += expected.size();
        return true;
    };
    return number(spot.x1) && literal(", ") && number(spot.y1) && literal("), (") &&
           number(spot.x2) && literal(", ") && number(spot.y2) && literal(")]") && at == end;
}

} // namespace

std::optional<TitleSuffix> FindHotSpotSuffix(std::string_view title)
{
    // Most titles have none: they do not end as one must.
    if (!title.ends_with(']'))
        return std::nullopt;
    // The last " [(", looked for from the end one character at a time.
    std::size_t start = title.size();
    while (start >= 3 &&
           !(title[start - 1] == '(' && title[start - 2] == '[' && title[start - 3] == ' '))
        --start;
    if (start < 3)
        return std::nullopt;
    start -= 3;
    HotSpot spot;
    if (ReadWrittenSuffix(title.substr(start + 3), spot))
        return TitleSuffix{spot, start};
    Cursor cursor{title, start + 3};
    const bool shaped = cursor.Number(spot.x1) && cursor.Expect(',') && cursor.Number(spot.y1) &&
                        cursor.Expect(')') && cursor.Expect(',') && cursor.Expect('(') &&
                        cursor.Number(spot.x2) && cursor.Expect(',') && cursor.Number(spot.y2) &&
                        cursor.Expect(')') && cursor.Expect(']');
    if (!shaped || cursor.at != title.size())
        return std::nullopt;
    return TitleSuffix{spot, start};
}

std::size_t DisplayLineRoom(const Hunk& hunk)
{
    // The code, ": ", the title and the widest suffix: " [(" "-32768" ", " ... ")]".
    return 4 + 2 + hunk.title.size() + 3 + 4 * 6 + 2 + 4 + 2 + 2;
}

char* WriteDisplayLine(char* at, const Hunk& hunk)
{
    // KindCode, without a string of its own: many lines are made at once (the outline printed).
    for (char c : hunk.KindName().substr(0, 4))
        *at++ = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    *at++ = ':';
    *at++ = ' ';
    at = CopyText(at, hunk.title);
    if (hunk.hotSpot.IsZero())
        return at;
    const auto put = [&at](std::string_view text) {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    const auto number = [&at](int value) { at = std::to_chars(at, at + 6, value).ptr; };
    put(" [(");
    number(hunk.hotSpot.x1);
    put(", ");
    number(hunk.hotSpot.y1);
    put("), (");
    number(hunk.hotSpot.x2);
    put(", ");
    number(hunk.hotSpot.y2);
    put(")]");
    return at;
}

void AppendDisplayLine(std::string& out, const Hunk& hunk)
{
    const std::size_t start = out.size();
    out.resize(start + DisplayLineRoom(hunk));
    out.resize(static_cast<std::size_t>(WriteDisplayLine(out.data() + start, hunk) - out.data()));
}

std::string DisplayLine(const Hunk& hunk)
{
    std::string line;
    AppendDisplayLine(line, hunk);
    return line;
}

} // namespace zov
