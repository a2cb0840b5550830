#include "text_line_numbers.h"

#include "model/document.h"
#include "model/outline_walk.h"
#include "model/text_ops.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <charconv>

namespace zov::cli {
namespace {

// The characters a text line holds, when the reader takes the line as one: its content after
// the indentation and the escape, unless it is blank, a comment or a header. The reader's
// decisions turn only on which of these a line is, and never on what a text line says.
bool TextContent(std::string_view raw, std::size_t& start)
{
    std::size_t at = 0;
    while (at + 1 < raw.size() && raw[at] == ' ' && raw[at + 1] == ' ')
        at += 2;
    if (at < raw.size() && raw[at] == '`') {
        start = at + 1;
        return true;
    }
    const std::string_view content = raw.substr(at);
    start = at;
    return !content.empty() && content.front() != ';' && content.front() != '[' &&
           !content.starts_with(">> [");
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

bool LineNumberOf(std::string_view numbered, std::uint32_t& number)
{
    if (!numbered.starts_with('#'))
        return false;
    const char* last = numbered.data() + numbered.size();
    auto [end, error] = std::from_chars(numbered.data() + 1, last, number);
    return error == std::errc() && end == last;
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
    // and escape so that the reader places it exactly where it placed the line.
    std::string numbered;
    std::vector<std::uint32_t> pieces(1, 0); // by line number
    LineReader lines(bytes);
    std::string_view raw;
    while (lines.Next(raw)) {
        if (lines.lineNumber() == 1 && raw.starts_with("\xEF\xBB\xBF"))
            raw.remove_prefix(3);
        std::size_t start = 0;
        if (TextContent(raw, start)) {
            pieces.push_back(PieceCount(raw.substr(start)));
            numbered.append(raw.substr(0, start));
            numbered += '#' + std::to_string(lines.lineNumber());
        } else {
            pieces.push_back(0);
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
    for (const Member& member : numbered.members()) {
        if (member.IsHunk()) {
            if (at >= readMembers.size() || !readMembers[at].IsHunk())
                return;
            ++at;
            continue;
        }
        std::uint32_t number = 0;
        if (!LineNumberOf(member.text(), number) || number >= pieces.size())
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
