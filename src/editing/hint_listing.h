#pragma once

// A hint as its window edits it: one text in which every embedded hunk stands as a reference
// line, beside the list of the embedded hunks.

#include "model/hunk.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Document;
class HintHunk;

// The text form of a hint's members: a text line gives its text (a trailing backslash becomes a
// blank and the next item continues the line, unless that item is a hunk), an embedded hunk the
// line "HUNK" or ">> HUNK". Lines end with "\n". A hint without members gives ">> ".
struct HintText
{
    std::string text;
    std::vector<Hunk*> hunks; // the embedded hunks, in order
};
HintText BuildHintText(const Members& members);

// Whether a line of the text form is a reference line, and whether it starts a hint.
bool IsReferenceLine(std::string_view line, bool& startsHint);
// How many lines of the text are reference lines.
std::size_t CountReferenceLines(std::string_view text);

// The session of one hint window: while it lasts, the hint lists its embedded hunks on its own
// and its members change only when the text is stored.
class HintListing
{
public:
    HintListing(HintHunk& hint, Document& document);
    ~HintListing();
    HintListing(const HintListing&) = delete;
    HintListing& operator=(const HintListing&) = delete;

    // The text form the window starts with.
    const std::string& initialText() const { return initialText_; }

    // Rebuilds the members from the text: the k-th reference line stands for the k-th listed
    // hunk; lines without any character are dropped, every other line is stored through
    // WrapPiece.
    void Store(std::string_view text);

    // The listed hunks that no reference line placed when the text was last stored leave the
    // hint and its list at once; the document keeps them like deleted ones.
    void DropUnplaced();

    // Ends the session: the members are listed again, and listed hunks that no reference line
    // placed leave the hint; the document keeps them like deleted ones.
    void End();
    bool Ended() const { return hint_ == nullptr; }
    // The hint is being destroyed: the session ends without touching it.
    void Abandon() { hint_ = nullptr; }

private:
    HintHunk* hint_;
    Document& document_;
    std::string initialText_;
};

} // namespace zov
