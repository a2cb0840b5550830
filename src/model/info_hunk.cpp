/*
 * Converts the document's metadata between six editable fields and the prefixed key lines kept as
 * members. BuildKeyLines cuts the long fields into lines that repeat the same key, and
 * ParseKeyLines joins such lines again in member order. Neither side follows a change in the other
 * by itself, so the caller has to run the right direction.
 */
#include "model/info_hunk.h"

#include "model/text_ops.h"

namespace zov {
namespace {

constexpr std::string_view kAuthorKey = "author=";
constexpr std::string_view kPublisherKey = "publisher=";
constexpr std::string_view kCopyrightKey = "copyright=";
constexpr std::string_view kAuthorNoteKey = "author-note=";
constexpr std::string_view kGameNoteKey = "game-note=";
constexpr std::string_view kNoticeKey = ">";

void BreaksToBlanks(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR is dropped and the LF behind it makes the blank; LF CR, the other way round,
        // gives two blanks.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one break
        out.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
    }
    text = std::move(out);
}

} // namespace

// Only the fields get defaults; there are no key lines until BuildKeyLines runs, and parsing
// before that would empty the four long fields.
InfoHunk::InfoHunk()
    : Hunk(HunkKind::Info), author("Pellarin"), publisher("Generic Publisher"),
      copyright("This file is copyright 1994 by Pellarin."),
      notice("You need a ZOV reader for your system.")
{
    title.assign(1, '-');
}

void InfoHunk::BuildKeyLines()
{
    for (std::string* field : {&copyright, &notice, &gameNote, &authorNote})
        BreaksToBlanks(*field);
    std::vector<std::string> lines;
    lines.push_back(std::string(kAuthorKey) + author);
    lines.push_back(std::string(kPublisherKey) + publisher);
    // Key length and width add up to 78 in every row, as 12 + 66 for "author-note=".
    const struct
    {
        std::string_view key;
        const std::string& field;
        std::size_t width;
    } multiLine[] = {
        {kCopyrightKey, copyright, 68},
        {kAuthorNoteKey, authorNote, 66},
        {kGameNoteKey, gameNote, 68},
        {kNoticeKey, notice, 77},
    };
    for (const auto& entry : multiLine) {
        // An empty field writes no line at all. The loop relies on CutPiece shortening `rest` at
        // each call.
        std::string_view rest = entry.field;
        while (!rest.empty())
            lines.push_back(std::string(entry.key) + CutPiece(rest, entry.width));
    }
    ReplaceText(std::move(lines));
}

void InfoHunk::ParseKeyLines()
{
    std::string copyrightText, noticeText, gameNoteText, authorNoteText;
    const struct
    {
        std::string_view key;
        std::string* accumulator;
    } multiLine[] = {
        {kCopyrightKey, &copyrightText},
        {kAuthorNoteKey, &authorNoteText},
        {kGameNoteKey, &gameNoteText},
        {kNoticeKey, &noticeText},
    };
    for (const Member& member : members()) {
        if (member.IsHunk())
            continue;
        const std::string_view text = member.text();
        if (text.starts_with(kAuthorKey)) {
            author = text.substr(kAuthorKey.size());
            continue;
        }
        if (text.starts_with(kPublisherKey)) {
            publisher = text.substr(kPublisherKey.size());
            continue;
        }
        // No key is the beginning of another ("author=" and "author-note=" part at the seventh
        // character), so the order of the tests does not matter.
        for (const auto& entry : multiLine) {
            if (!text.starts_with(entry.key))
                continue;
            std::string_view rest = text.substr(entry.key.size());
            if (rest.ends_with('\\')) {
                entry.accumulator->append(rest.substr(0, rest.size() - 1));
                entry.accumulator->push_back(' ');
            } else {
                entry.accumulator->append(rest);
            }
            break;
        }
    }
    // Assigned even when no line was found, so a long field without lines ends up empty, while
    // author and publisher keep their old values.
    copyright = std::move(copyrightText);
    notice = std::move(noticeText);
    gameNote = std::move(gameNoteText);
    authorNote = std::move(authorNoteText);
}

} // namespace zov
