/*
 * Turns raw bytes into text that can be put straight into an HTML page. AppendHtml sorts each byte
 * by a table built at compile time: plain bytes are copied in runs, and the others become a
 * character reference or go through AppendUtf8. AppendBase64 is independent of that path and packs
 * arbitrary bytes into ASCII digits. Both append to the caller's string and leave what it already
 * holds.
 */
#include "publish/html_text.h"

#include <array>
#include <cstdint>

namespace zov {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The code points of bytes 128 to 159 in Windows-1252; 0 where it assigns none.
constexpr std::array<char16_t, 32> kWindows{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Covers only codes from 0x80 to 0xFFFF, in two or three bytes; an ASCII code would come out in an
// invalid two-byte form, so callers pass 0xA0 and up. 0xE9 gives C3 A9, 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// True for the bytes that go into the page as they are.
constexpr std::array<bool, 256> MakePlain()
{
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] = true;
    // Must follow the loop above, which marks these five as plain along with the rest of printable
    // ASCII.
    for (char c : std::string_view("&<>\"'"))
        plain[static_cast<unsigned char>(c)] = false;
    for (char c : std::string_view("\t\n\f\r"))
        plain[static_cast<unsigned char>(c)] = true;
    return plain;
}
constexpr std::array<bool, 256> kPlain = MakePlain();

} // namespace

void AppendHtml(std::string& out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (kPlain[byte])
            continue;
        // Flushes the plain run before this byte, so that the replacement lands in order: for
        // "a<b" the "a" goes out here, then "&lt;", and the "b" after the loop.
        out.append(text, start, i - start);
        start = i + 1;
        switch (byte) {
        case '&':
            out += "&amp;";
            continue;
        case '<':
            out += "&lt;";
            continue;
        case '>':
            out += "&gt;";
            continue;
        case '"':
            out += "&quot;";
            continue;
        case '\'':
            out += "&#39;";
            continue;
        default:
            break;
        }
        if (byte >= 0xA0)
            AppendUtf8(out, byte);
        else if (byte >= 0x80 && kWindows[byte - 0x80] != 0)
            AppendUtf8(out, kWindows[byte - 0x80]);
        else
            out += kReplacement;
    }
    out.append(text, start, text.size() - start);
}

void AppendBase64(std::string& out, std::string_view bytes)
{
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto at = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t word = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out.push_back(kDigits[word >> 18]);
        out.push_back(kDigits[(word >> 12) & 63]);
        out.push_back(kDigits[(word >> 6) & 63]);
        out.push_back(kDigits[word & 63]);
    }
    const std::size_t left = bytes.size() - i;
    if (left == 0)
        return;
    // Missing bytes count as zero bits: the single byte "M" (0x4D) gives the digits 19 and 16, so
    // "TQ==".
    const std::uint32_t word = (at(i) << 16) | (left == 2 ? at(i + 1) << 8 : 0);
    out.push_back(kDigits[word >> 18]);
    out.push_back(kDigits[(word >> 12) & 63]);
    out.push_back(left == 2 ? kDigits[(word >> 6) & 63] : '=');
    out.push_back('=');
}

} // namespace zov
