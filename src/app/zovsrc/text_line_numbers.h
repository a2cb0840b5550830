#pragma once

// Where in its file each text line of an outline stood. The outline keeps only its hunks' header
// lines, and one line of a file may have been cut into several stored lines; this finds the rest
// by reading the file a second time in a form in which every text line holds its own number,
// so that the reader alone says which line went where.

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zov {
class Document;
class Hunk;
} // namespace zov

namespace zov::cli {

class TextLineNumbers
{
public:
    // `document` was read from `bytes`.
    TextLineNumbers(std::string_view bytes, Document& document);

    // The line that text line `member` of the hunk was read from; for a title, or when the
    // line is not known, the hunk's header line.
    std::uint32_t LineOf(const Hunk& hunk, std::size_t member) const;

private:
    void Match(const Hunk& read, const Hunk& numbered, const std::vector<std::uint32_t>& pieces);

    std::unordered_map<const Hunk*, std::vector<std::uint32_t>> lines_;
};

} // namespace zov::cli
