#include "text_line_numbers.h"

#include "model/document.h"
#include "model/outline_walk.h"
#include "model/text_ops.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <charconv>

namespace zov::cli {
namespace {

enum class LineRole
{
    Text,   // a text line wherever it stands
    Header, // a hunk's header, or a text line in a comment's, credit's, text's or the info's text
    Other,  // a blank line or a comment, never text
};

// What a line is to the reader, with where its content begins (after the indentation and the
// escape). Which of these a line is, and for a header its beginning, is all that the reader's
// decisions turn on; what a text line says, or what a header's title is, never changes them.
LineRole RoleOf(std::string_view raw, std::size_t& start)
{
    std::size_t at = 0;
    while (at + 1 < raw.size() && raw[at] == ' ' && raw[at + 1] == ' ')
        at += 2;
    if (at < raw.size() && raw[at] == '`') {
        start = at + 1;
        return LineRole::Text;
    }
    const std::string_view content = raw.substr(at);
    start = at;
    if (content.empty() || content.front() == ';')
        return LineRole::Other;
    if (content.front() == '[' || content.starts_with(">> ["))
        return LineRole::Header;
    return LineRole::Text;
}

// How many stored lines the reader makes of a text line.
std::uint32_t PieceCount(std::string_view text)
{
    if (text.empty())
        return 1;
    std::uint32_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(NextPiece(text).skip);
        ++count;
    }
    return count;
}

// "#" and the number: a whole text line, or the end of a header's.
bool LineNumberOf(std::string_view numbered, std::uint32_t& number)
{
    if (!numbered.starts_with('#'))
        return false;
    const char* last = numbered.data() + numbered.size();
    auto [end, error] = std::from_chars(numbered.data() + 1, last, number);
    return error == std::errc() && end == last;
}

bool EndsWithLineNumber(std::string_view numbered, std::uint32_t& number)
{
    const std::size_t blank = numbered.rfind(' ');
    return LineNumberOf(blank == std::string_view::npos ? numbered : numbered.substr(blank + 1),
                        number);
}

std::vector<const Hunk*> InOrder(Hunk& top)
{
    std::vector<const Hunk*> hunks;
    ForEachHunk(top, [&](const Hunk& hunk, std::size_t) { hunks.push_back(&hunk); });
    return hunks;
}

} // namespace

TextLineNumbers::TextLineNumbers(std::string_view bytes, Document& document)
{
    // The file again, every text line replaced by "#" and its number, kept at its indentation
    // and escape, and every header followed by " #" and its number, so that the reader places
    // each line exactly where it placed it before. A header the reader takes as text gives the
    // stored lines of the header with the number at the end of the last.
    std::string numbered;
    std::vector<std::uint32_t> pieces(1, 0); // by line number
    LineReader lines(bytes);
    std::string_view raw;
    while (lines.Next(raw)) {
        if (lines.lineNumber() == 1 && raw.starts_with("\xEF\xBB\xBF"))
            raw.remove_prefix(3);
        std::size_t start = 0;
        const LineRole role = RoleOf(raw, start);
        const std::string number = '#' + std::to_string(lines.lineNumber());
        pieces.push_back(role == LineRole::Other ? 0 : PieceCount(raw.substr(start)));
        if (role == LineRole::Text) {
            numbered.append(raw.substr(0, start));
            numbered += number;
        } else if (role == LineRole::Header) {
            numbered.append(raw);
            numbered += ' ' + number;
        } else {
            numbered.append(raw);
        }
        numbered += '\n';
    }
    Document numberedDocument;
    LineReader numberedLines(numbered);
    ReadDocument(numberedDocument, numberedLines);

    const std::vector<const Hunk*> read = InOrder(*document.root);
    const std::vector<const Hunk*> found = InOrder(*numberedDocument.root);
    if (read.size() == found.size())
        for (std::size_t i = 0; i < read.size(); ++i)
            Match(*read[i], *found[i], pieces);
    Match(*document.infoHunk, *numberedDocument.infoHunk, pieces);
}

void TextLineNumbers::Match(const Hunk& read, const Hunk& numbered,
                            const std::vector<std::uint32_t>& pieces)
{
    if (read.kind() != numbered.kind() || read.facts().placeholder)
        return;
    const Members& readMembers = read.members();
    std::vector<std::uint32_t> lines(readMembers.size(), 0);
    std::size_t at = 0;
    const Members& numberedMembers = numbered.members();
    for (std::size_t i = 0; i < numberedMembers.size(); ++i) {
        if (numberedMembers[i].IsHunk()) {
            if (at >= readMembers.size() || !readMembers[at].IsHunk())
                return;
            ++at;
            continue;
        }
        std::uint32_t number = 0;
        if (!LineNumberOf(numberedMembers[i].text(), number)) {
            // A header taken as text: every stored line but its last ends with a backslash.
            while (i < numberedMembers.size() && !numberedMembers[i].IsHunk() &&
                   numberedMembers[i].text().ends_with('\\'))
                ++i;
            if (i >= numberedMembers.size() || numberedMembers[i].IsHunk() ||
                !EndsWithLineNumber(numberedMembers[i].text(), number))
                return;
        }
        if (number >= pieces.size())
            return;
        for (std::uint32_t piece = 0; piece < pieces[number]; ++piece, ++at) {
            if (at >= readMembers.size() || readMembers[at].IsHunk())
                return;
            lines[at] = number;
        }
    }
    if (at == readMembers.size() && !lines.empty())
        lines_.emplace(&read, std::move(lines));
}

std::uint32_t TextLineNumbers::LineOf(const Hunk& hunk, std::size_t member) const
{
    if (auto found = lines_.find(&hunk);
        found != lines_.end() && member < found->second.size() && found->second[member] != 0)
        return found->second[member];
    return hunk.sourceLine;
}

} // namespace zov::cli
