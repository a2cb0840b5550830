#pragma once

// Undo and redo. Every change to the outline is a step that can be taken back and made again.
// A step holds the very hunks it moved, never copies: while they are out of the outline the
// document keeps them, so links and windows that refer to them stay valid.

#include "model/document.h"
#include "model/hint_hunk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zov {

class InfoHunk;

class Step
{
public:
    virtual ~Step() = default;

    // Takes the change back; the outline is as the change left it.
    virtual void Undo(Document& document) = 0;
    // Makes the change again; the outline is as it was before the change.
    virtual void Redo(Document& document) = 0;
    // What the menu calls it: "Delete", "Move", "Typing".
    virtual std::string_view Text() const = 0;
    // The hunks whose open windows the next Undo or Redo loads again from the hunk, dropping
    // what was typed there: that must be stored first.
    virtual void Reloads(std::vector<Hunk*>& /*hunks*/) const {}
    // False for a change that does not make the document modified: lines stored again from a
    // text nobody touched take the form storing gives them, and that is all.
    virtual bool MarksModified() const { return true; }
};

// Where the editing operations hand the steps they make; the frame keeps them in its undo stack.
// The defaults keep nothing.
class StepSink
{
public:
    virtual ~StepSink() = default;

    // Takes the step of a change just made to the outline.
    virtual void Record(std::unique_ptr<Step> /*step*/) {}
    // The document was marked modified though nothing was changed that a step could take back
    // (Copy, Paste of an empty clipboard, ...): undoing every step leaves it modified.
    virtual void ModifiedWithoutStep() {}
    // The document was saved: what the steps so far changed is in the file.
    virtual void Saved() {}
};

// Sets modified for a change that is no step.
void MarkModifiedWithoutStep(Document& document, StepSink& steps);

// Before the step is undone or redone: the windows that it loads again and that were typed in
// store their text, as steps of their own where that changes their hunks.
void StoreEditsBefore(const Step& step);

// Loads the hunk's open window again from the hunk.
void ReloadWindow(Hunk& hunk);

// Puts a hint's recorded members and listing back (see HintHunk::Restore), with the hunks it
// names that the document keeps detached and `returning`. What it gives up the document keeps,
// except `keep`, which is handed back, also when it had left the hint before (held back in a
// listing that ended since, the document kept it). The hint's open window then shows the hint
// anew when `reload`, or when its listing is not the recorded one.
std::unique_ptr<Hunk> RestoreHint(HintHunk& hint, const HintHunk::State& state, Document& document,
                                  bool reload, std::unique_ptr<Hunk> returning = nullptr,
                                  const Hunk* keep = nullptr);

// Listed child `index` of the container taken out, when it is `expected`; null otherwise.
std::unique_ptr<Hunk> TakeListed(SubjectHunk& container, std::size_t index, const Hunk& expected);

// For Step::Reloads: a hint whose open window lists it otherwise than both recorded states
// (the window opened since) shows it anew when either is put back.
void ReloadsIfListedAnew(HintHunk* hint, const HintHunk::State& before,
                         const HintHunk::State& after, std::vector<Hunk*>& hunks);

// Whether two recorded states of a hint hold the same members and hold back the same hunks; with
// `hunksOnly`, text lines do not count.
bool SameHintContent(const HintHunk::State& a, const HintHunk::State& b, bool hunksOnly = false);

// A change of one hint's members or listing, put back whole. `rewritesText`: the change is
// one of the text its window edits (stored, or a reference line added), which the window then
// shows anew. `marksModified`: see Step.
std::unique_ptr<Step> MakeHintStep(std::string text, HintHunk& hint, HintHunk::State before,
                                   HintHunk::State after, bool rewritesText,
                                   bool marksModified = true);

// The info hunk's fields and key lines.
struct InfoState
{
    std::vector<std::string> fields;
    std::vector<std::string> lines;
    bool operator==(const InfoState&) const = default;
};
InfoState RecordInfo(const InfoHunk& info);
void RestoreInfo(InfoHunk& info, const InfoState& state);

// A step that sets one value of a hunk back and forth: `set(hunk, value)` puts the value in place
// (and, where the hunk's window shows it, the window loads the hunk again).
template <class T, class Set> class ValueStep : public Step
{
public:
    ValueStep(std::string text, Hunk& hunk, T before, T after, Set set)
        : text_(std::move(text)), hunk_(hunk), before_(std::move(before)), after_(std::move(after)),
          set_(std::move(set))
    {
    }
    void Undo(Document&) override { Put(before_); }
    void Redo(Document&) override { Put(after_); }
    std::string_view Text() const override { return text_; }
    void Reloads(std::vector<Hunk*>& hunks) const override { hunks.push_back(&hunk_); }

private:
    void Put(const T& value)
    {
        set_(hunk_, value);
        ReloadWindow(hunk_);
    }

    std::string text_;
    Hunk& hunk_;
    T before_;
    T after_;
    Set set_;
};

// Records the change of a value of the hunk from `before` to `after`, the change itself being
// made already: the document is modified either way, and when they are equal no step is made.
template <class T, class Set>
void RecordValueChange(Document& document, StepSink& steps, std::string text, Hunk& hunk, T before,
                       T after, Set set)
{
    document.modified = true;
    if (before == after) {
        steps.ModifiedWithoutStep();
        return;
    }
    steps.Record(std::make_unique<ValueStep<T, Set>>(std::move(text), hunk, std::move(before),
                                                     std::move(after), std::move(set)));
}

// The lines of a hunk whose members are text lines only, as they stand.
std::vector<std::string> StoredLinesOf(const Hunk& hunk);

// What a text window stores: the hunk's lines become `lines`, and a step ("Typing") is recorded
// when they differ from those the hunk holds; true when the user `edited` the text. Lines
// stored again from a text nobody touched only take the form storing gives them: their step
// does not mark the document modified.
bool StoreLines(Hunk& hunk, std::vector<std::string> lines, bool edited, StepSink& steps);

} // namespace zov
