#pragma once

// What a reader meets at one hunk of the outline: a subject's choices, a question with its
// hints to reveal one after the other, a text, a picture with its hot spots, a link to follow.
// The published page and the reader's preview both show hunks through this reading, so that
// both show the same thing; neither is part of it.

#include "model/hot_spot.h"
#include "model/hunk.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class OverlayHunk;

// How a text is laid out for the reader.
enum class TextLayout : std::uint8_t
{
    Wrapped,             // paragraphs wrapped at the reader's width (comments, credits, hints)
    Preformatted,        // monospaced, lines as typed, no wrapping
    PreformattedWrapped, // monospaced, lines as typed, wrapped where too long
    Unwrapped,           // proportional, lines as typed, no wrapping
};

// The layout that a text hunk's Monospaced and Word-wrapped flags ask for.
TextLayout TextHunkLayout(std::uint8_t monospaced, std::uint8_t wordWrapped);

// A text as the reader meets it: the stored lines, viewed in the outline. A line that ends in a
// backslash goes on in the next one with one blank in the backslash's place (the blank the
// piece was cut at), so the lines as typed come back whole.
struct ReaderText
{
    std::span<const std::string_view> stored; // in the view's lines
    TextLayout layout = TextLayout::Wrapped;

    bool empty() const { return stored.empty(); }
};

// Calls line(text) for each line as typed; `text` lasts until the next call.
template <class Line> void ForEachTypedLine(const ReaderText& text, Line line);

// True when a typed line shows nothing (empty or blanks only): it separates paragraphs.
bool IsBlankLine(std::string_view line);

// One thing in a container, in its order: a text, or a hunk (`hunk` not null) to be met in
// turn at its place.
struct ReaderPiece
{
    const Hunk* hunk = nullptr;
    ReaderText text;
};

// One hint of a question: what is revealed at once.
struct ReaderHint
{
    std::span<const ReaderPiece> pieces; // in the view's pieces
};

// A child's hot spot in its parent's picture, left <= right and top <= bottom.
struct HotSpotChoice
{
    const Hunk* child = nullptr;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// An overlay's picture, to be put with its top left corner at a point of the parent picture.
struct OverlayPlacement
{
    const OverlayHunk* overlay = nullptr;
    int x = 0;
    int y = 0;
};

enum class ReaderKind : std::uint8_t
{
    Subject,    // the title, and the children as choices (pieces)
    Question,   // a hint: the title as the question, then its hints one after the other
    Text,       // a comment, credit or text hunk: its text
    Picture,    // a GIFa picture (file)
    HotPicture, // a HyperPNG picture (file) with its children's hot spots and overlays, then
                // its members (pieces): the children as choices, text lines as text
    Overlay,    // an overlay's picture (file), placed at a point of its parent's picture
    Link,       // a choice that goes to its target (none when the link has none)
    Sound,      // a sound, by its title (file names it)
    Blank,      // a blank, by its title
};

// The texts and hints of a view refer to its own vectors: a view can be moved, not copied.
struct ReaderView
{
    ReaderView() = default;
    ReaderView(ReaderView&&) = default;
    ReaderView& operator=(ReaderView&&) = default;

    const Hunk* hunk = nullptr;
    ReaderKind kind = ReaderKind::Blank;
    std::string_view title;
    std::string_view file;                  // the picture or sound as stored; empty for the others
    ReaderText text;                        // Text
    std::vector<ReaderPiece> pieces;        // Subject, HotPicture; a Question's, of its hints
    std::vector<ReaderHint> hints;          // Question; hints that would show nothing are left out
    std::vector<HotSpotChoice> spots;       // HotPicture: the children with a hot spot, in order
    std::vector<OverlayPlacement> overlays; // HotPicture: the overlays among the children
    OverlayPlacement placement;             // Overlay: its own target point
    const Hunk* target = nullptr;           // Link
    std::vector<std::string_view> lines;    // the stored lines its texts show, in order
};

// Reads the hunk as the reader meets it into `view`, whose vectors keep their room, so that a
// walk over many hunks reuses them instead of asking for memory hunk by hunk.
void ReadHunk(const Hunk& hunk, ReaderView& view);

// ---

template <class Line> void ForEachTypedLine(const ReaderText& text, Line line)
{
    std::string joined;
    bool continuing = false;
    for (std::string_view piece : text.stored) {
        const bool continues = !piece.empty() && piece.back() == '\\';
        if (continues)
            piece.remove_suffix(1);
        if (!continuing && !continues) {
            line(piece); // the common case: a whole line in one piece
            continue;
        }
        if (!continuing)
            joined.clear();
        joined.append(piece);
        if (continues) {
            joined.push_back(' ');
            continuing = true;
        } else {
            line(std::string_view(joined));
            continuing = false;
        }
    }
    if (continuing) {
        joined.pop_back(); // the last piece went on into nothing
        line(std::string_view(joined));
    }
}

} // namespace zov
