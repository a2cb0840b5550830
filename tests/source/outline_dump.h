/*
 * Turns a document into plain text that a test can compare with one expected string, and lets
 * tests read from and write to strings. Read parses text into a new document, Dump walks its tree
 * from the root through the recursive DumpHunk and then adds the info hunk, and Write collects the
 * bytes of a save. No state is kept between calls.
 */
#pragma once

// A compact picture of a document for the tests: one line per hunk, two blanks per depth,
// "|" before each text line, kind-specific fields in braces, links with their target's titles.

#include "model/document.h"
#include "model/hunks.h"
#include "source/line_reader.h"
#include "source/source_reader.h"
#include "source/source_writer.h"

#include <sstream>
#include <string>

namespace zov::test {

inline void DumpHunk(const Hunk& hunk, std::size_t depth, std::string& out)
{
    const std::string indent(2 * depth, ' ');
    out += indent + (hunk.startsHint ? ">> " : "") + hunk.KindCode() + " '" + hunk.title + "'";
    // A zero hot spot prints nothing, so it looks the same as a title without one.
    if (!hunk.hotSpot.IsZero())
        out += " (" + std::to_string(hunk.hotSpot.x1) + "," + std::to_string(hunk.hotSpot.y1) +
               "," + std::to_string(hunk.hotSpot.x2) + "," + std::to_string(hunk.hotSpot.y2) + ")";
    if (auto* gifa = hunk_cast<GifaHunk>(&hunk))
        out += " {" + gifa->pictureFile + "}";
    if (auto* sound = hunk_cast<SoundHunk>(&hunk))
        out += " {" + sound->soundFile + "}";
    if (auto* picture = hunk_cast<HyperPngHunk>(&hunk))
        out += " {" + picture->pictureFile + "}";
    if (auto* overlay = hunk_cast<OverlayHunk>(&hunk))
        out += " {" + std::to_string(overlay->targetX) + " " + std::to_string(overlay->targetY) +
               " " + overlay->pictureFile + "}";
    if (auto* text = hunk_cast<TextHunk>(&hunk))
        out +=
            " {" + std::to_string(text->monospaced) + " " + std::to_string(text->wordWrapped) + "}";
    if (auto* link = hunk_cast<LinkHunk>(&hunk)) {
        out += " ->";
        if (!link->target)
            out += " none";
        for (const Hunk* step : TargetChain(*link))
            out += " '" + step->title + "'";
    }
    out += "\n";
    // Placeholder kinds have their text members left out, while child hunks are still printed.
    const bool placeholder = hunk.facts().placeholder;
    for (const Member& member : hunk.members()) {
        if (const Hunk* child = member.hunk())
            DumpHunk(*child, depth + 1, out);
        else if (!placeholder)
            out += indent + "  |" + std::string(member.text()) + "\n";
    }
}

inline std::string Dump(const Document& document)
{
    std::string out;
    // The root can be null, as after a file that fails while it is being read.
    if (document.root)
        DumpHunk(*document.root, 0, out);
    // The info hunk appears only once it holds lines, which spares other expectations a trailing
    // INFO line.
    if (!document.infoHunk->members().empty())
        DumpHunk(*document.infoHunk, 0, out);
    return out;
}

// Reads the text as Open does, into a fresh document.
inline std::unique_ptr<Document> Read(std::string_view text)
{
    auto document = std::make_unique<Document>();
    LineReader lines(text);
    ReadDocument(*document, lines);
    return document;
}

// Writes as Save does.
inline std::string Write(const Document& document)
{
    std::ostringstream out;
    WriteDocument(document, out);
    return out.str();
}

// "a\nb\n" with CR LF line ends.
inline std::string Crlf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Each LF gains a CR, even one that already follows a CR, so the argument must use bare LF
        // ends.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace zov::test
