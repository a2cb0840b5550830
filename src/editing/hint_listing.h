#pragma once

// A hint as its window edits it: one text in which every embedded hunk stands as a reference
// line, beside the list of the embedded hunks.

#include "editing/undo.h"
#include "model/hunk.h"
#include "source/source_writer.h"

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
// Where character `offset` of text line `member` stands in BuildHintText of the members.
std::size_t HintTextPosition(const Members& members, std::size_t member, std::size_t offset);

// Whether a line of the text form is a reference line, and whether it starts a hint.
bool IsReferenceLine(std::string_view line, bool& startsHint);
// How many lines of the text are reference lines.
std::size_t CountReferenceLines(std::string_view text);

// The members that storing the text would give the hint, without storing it: as Store builds
// them, with the listed hunks that no reference line places left out (as Yes to the warning about
// references that do not match drops them).
std::vector<UnstoredMember> MembersOnStore(const HintHunk& hint, std::string_view text);

// The session of one hint window: while it lasts, the hint lists its embedded hunks on its own
// and its members change only when the text is stored. Every store that changes the members, or
// the hunks held back, is a step ("Typing").
class HintListing
{
public:
    HintListing(HintHunk& hint, Document& document, StepSink& steps);
    ~HintListing();
    HintListing(const HintListing&) = delete;
    HintListing& operator=(const HintListing&) = delete;

    // The text form the window starts with.
    const std::string& initialText() const { return initialText_; }

    // Rebuilds the members from the text: the k-th reference line stands for the k-th listed
    // hunk; lines without any character are dropped, every other line is stored through
    // WrapPiece. A change is a step; true when it marks the document modified, which a text
    // that the user has not `edited` since it was shown does only when the hunks' places
    // change (its lines only take the form storing gives them).
    bool Store(std::string_view text, bool edited = true);
    // The same without a step: the change that stores the text records its own (a new hunk
    // embedded at the caret).
    void StoreUnrecorded(std::string_view text);
    // Stores the text; then the listed hunks that no reference line placed leave the hint and
    // its list at once, and the document keeps them like deleted ones. One step for both.
    bool StoreAndDropUnplaced(std::string_view text, bool edited = true);
    // Stores the text and ends the session (see End); one step for both.
    bool StoreAndEnd(std::string_view text, bool edited = true);

    // Ends the session: the members are listed again, and listed hunks that no reference line
    // placed leave the hint; the document keeps them like deleted ones. No step: the hint is
    // leaving the outline, or the program its end.
    void End();
    bool Ended() const { return hint_ == nullptr; }
    // The hint is being destroyed: the session ends without touching it.
    void Abandon() { hint_ = nullptr; }

private:
    void Rebuild(std::string_view text);
    void DropUnplaced();
    // Records the step from `before` to the hint as it is now, when they differ.
    bool RecordSince(HintHunk& hint, HintHunk::State before, bool edited);

    HintHunk* hint_;
    Document& document_;
    StepSink& steps_;
    std::string initialText_;
};

} // namespace zov
