// Any bytes read as a source file: every text line that zovsrc spell reports must be given the
// line of the file it was read from, which holds its text, and splitting any stored line into
// prose words must stay inside the line and give whole words.

#include "app/zovsrc/text_line_numbers.h"
#include "model/document.h"
#include "model/outline_walk.h"
#include "proofing/prose_words.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, std::uint32_t line)
{
    std::fprintf(stderr, "%s: '%.*s' at line %u\n", what, static_cast<int>(text.size()),
                 text.data(), line);
    std::abort();
}

// Splits the line under four forms, whatever kind of line it really is, since the words must stay
// inside it for each of them.
void CheckWords(std::string_view line)
{
    std::vector<zov::WordSpan> spans;
    for (const auto form : {zov::LineForm::Text, zov::LineForm::HintText, zov::LineForm::Stored,
                            zov::LineForm::InfoKey}) {
        zov::FindProseWords(line, form, spans);
        for (const zov::WordSpan& span : spans)
            if (span.offset + span.length > line.size() ||
                !zov::IsOneWord(line.substr(span.offset, span.length)))
                Fail("not a word inside the line", line, 0);
    }
}

void CheckLines(const zov::Hunk& hunk, const zov::cli::TextLineNumbers& numbers,
                const std::vector<std::string_view>& raw)
{
    if (hunk.facts().placeholder)
        return;
    const zov::Members& members = hunk.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Hunks among the members are skipped but still counted by i, because LineOf is asked with
        // the position among all members.
        if (members[i].IsHunk())
            continue;
        std::string_view text = members[i].text();
        CheckWords(text);
        // One trailing backslash is dropped before the search, so the text is also found where the
        // file's line does not have it.
        if (text.ends_with('\\'))
            text.remove_suffix(1);
        const std::uint32_t line = numbers.LineOf(hunk, i);
        if (line == 0 || line > raw.size() || raw[line - 1].find(text) == std::string_view::npos)
            Fail("a text line placed where it does not stand", text, line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    zov::Document document;
    zov::LineReader lines(input);
    zov::ReadDocument(document, lines);
    const zov::cli::TextLineNumbers numbers(input, document);

    std::vector<std::string_view> raw;
    // The first reader was used up by ReadDocument. A second one of the same kind splits the input
    // by the same rules, so its lines can be compared with the reported numbers.
    zov::LineReader again(input);
    for (std::string_view line; again.Next(line);)
        raw.push_back(line);
    zov::ForEachHunk(*document.root,
                     [&](zov::Hunk& hunk, std::size_t) { CheckLines(hunk, numbers, raw); });
    // The walk starts at the root, while the document holds this hunk in a member of its own, so
    // it gets its own call.
    CheckLines(*document.infoHunk, numbers, raw);
    return 0;
}
