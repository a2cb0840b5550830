// Reading any bytes and writing them back as Save does must never crash, leak or hang, and a
// second pass must give the first pass's bytes again. The one change a second pass may make is
// the rule for links saved without a target: they read back as links to the root, so behind such
// a link's header the second pass writes the root's path line.

#include "model/document.h"
#include "source/line_reader.h"
#include "source/source_reader.h"
#include "source/source_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Format(std::string_view input)
{
    zov::Document document;
    zov::LineReader lines(input);
    zov::ReadDocument(document, lines);
    std::ostringstream out;
    zov::WriteDocument(document, out);
    return out.str();
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

std::size_t Level(std::string_view line)
{
    std::size_t at = 0;
    while (at + 1 < line.size() && line[at] == ' ' && line[at + 1] == ' ')
        at += 2;
    return at / 2;
}

bool IsLinkHeader(std::string_view line)
{
    std::string_view content = line.substr(2 * Level(line));
    if (content.starts_with(">> "))
        content.remove_prefix(3);
    return content.starts_with("[LINK] ");
}

[[noreturn]] void Differ(const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "format is not idempotent\n--- first pass\n%s\n--- second pass\n%s\n",
                 first.c_str(), second.c_str());
    std::abort();
}

// Equal, but for root path lines that the second pass adds behind link headers.
void ExpectSameButRootLinks(const std::string& first, const std::string& second)
{
    const auto a = Lines(first);
    const auto b = Lines(second);
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        const bool addedRootLine = j > 0 && j < b.size() && IsLinkHeader(b[j - 1]) &&
                                   Level(b[j]) == Level(b[j - 1]) + 1 &&
                                   (i >= a.size() || Level(a[i]) <= Level(b[j - 1]));
        if (!addedRootLine)
            Differ(first, second);
        ++j;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string once = Format(input);
    const std::string twice = Format(once);
    if (twice != once) {
        ExpectSameButRootLinks(once, twice);
        if (Format(twice) != twice)
            Differ(twice, Format(twice));
    }
    return 0;
}
