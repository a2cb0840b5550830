#pragma once

#include "model/subject_hunk.h"

#include <optional>

namespace zov {

// A series of hints revealed one after the other: text lines and embedded hunks interleaved in
// members. It is a nested hint ("NEST") while it embeds at least one hunk.
//
// While its window is open, the window lists the embedded hunks on its own (the listed
// children) and edits the text form; members change only when the window stores its text
// (RebuildFromText). The hint owns every hunk of that list, also those that no reference line
// has placed in members yet.
class HintHunk : public SubjectHunk
{
public:
    explicit HintHunk(Hunk* parentHunk) : SubjectHunk(HunkKind::Hint, parentHunk) {}
    static bool Covers(HunkKind kind) { return kind == HunkKind::Hint; }

    void OpenWindow(WindowHost& host) override;

    std::vector<Hunk*> ListedChildren() const override;
    void AppendListed(std::unique_ptr<Hunk> hunk) override;
    // Sibling: the hint's parent takes the hunk and the hint's window is asked to close.
    // Child: embedded at the caret of the open window; with the window closed, appended after
    // the last member without starting a hint, so that no new hunk is ever lost.
    void AddChild(std::unique_ptr<Hunk> hunk, Choice choice) override;

    // The window's side. BeginListing builds the text form, makes the embedded hunks the
    // window's own list and returns the text. EndListing gives the list back to members and
    // hands over the hunks that no reference line placed: they are no longer in the outline.
    bool IsListing() const { return listing_.has_value(); }
    std::string BeginListing();
    std::vector<std::unique_ptr<Hunk>> EndListing();
    // Takes ownership of a hunk that is (or is about to be) in the window's list.
    void Adopt(std::unique_ptr<Hunk> hunk);
    // Rebuilds members from the text form; the k-th reference line stands for the k-th hunk of
    // the window's list.
    void RebuildFromText(std::string_view text);

private:
    struct Listing
    {
        std::vector<Hunk*> listed;
        std::vector<std::unique_ptr<Hunk>> unplaced; // listed, but in no reference line yet
    };
    std::optional<Listing> listing_;
};

// The text form of a hint's members: a text line gives its text (a trailing backslash becomes a
// blank and the next item continues the line), an embedded hunk the line "HUNK" or ">> HUNK".
// Lines end with "\n". A hint without members gives ">> ".
struct HintText
{
    std::string text;
    std::vector<Hunk*> hunks; // the embedded hunks, in order
};
HintText BuildHintText(const Members& members);

// Whether a line of the text form is a reference line, and whether it starts a hint.
bool IsReferenceLine(std::string_view line, bool& startsHint);

} // namespace zov
