#pragma once

// Undo and redo. Every change to the outline is a step that can be taken back and made again.
// A step holds the very hunks it moved, never copies: while they are out of the outline the
// document keeps them, so links and windows that refer to them stay valid.
//
// A command builds its step first and makes the change by running it (RunAndRecord): the first
// doing and every redo are the same code.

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
    // Makes the change the first time: Redo, unless the change comes from the hunk's own window,
    // which shows it already (loading the window again would drop what was typed there).
    virtual void Make(Document& document) { Redo(document); }
    // What the menu calls it: "Delete", "Move", "Typing".
    virtual std::string_view Text() const = 0;
    // The hunks whose open windows the next Undo or Redo loads again from the hunk, dropping
    // what was typed there: that must be stored first.
    virtual void Reloads(std::vector<Hunk*>& /*hunks*/) const {}
    // Every hunk the step refers to, the containers it changes included: none of them is
    // destroyed while the step may still be taken back or made again.
    virtual void Refers(std::vector<const Hunk*>& hunks) const = 0;
    // False for a change that does not make the document modified: lines stored again from a
    // text nobody touched take the form storing gives them, and that is all.
    virtual bool MarksModified() const { return true; }
};

// Where the editing operations hand the steps they make; the frame keeps them in its undo stack
// (UndoStack), which `modified` follows.
class StepSink
{
public:
    virtual ~StepSink() = default;

    // Takes the step of a change just made to the outline.
    virtual void Record(std::unique_ptr<Step> step) = 0;
    // The document is modified though nothing was changed that a step could take back (Copy,
    // Paste of an empty clipboard, ...): undoing every step leaves it modified.
    virtual void ModifiedWithoutStep() = 0;
    // The document was saved: what the steps so far changed is in the file.
    virtual void Saved() = 0;
};

// Makes the change by running the step (Step::Make), then records it.
void RunAndRecord(std::unique_ptr<Step> step, Document& document, StepSink& steps);

// What the undo stack guarantees a step: taken back, it finds the outline as it left it; made
// again, as it found it. Anything else is a fault of the program, never of a file. Builds with
// step checks (ZOV_CHECK_STEPS: Debug, the sanitizer build) stop at the first such drift and say
// where; the others go on, and the caller leaves that part of the step undone. Gives `condition`.
#define ZOV_AS_RECORDED(condition)                                                                 \
    ::zov::AsRecorded(static_cast<bool>(condition), #condition, __FILE__, __LINE__)
bool AsRecorded(bool holds, const char* condition, const char* file, int line);

// Before the step is undone or redone: the windows that it loads again and that were typed in
// store their text, as steps of their own where that changes their hunks.
void StoreEditsBefore(const Step& step);

// Loads the hunk's open window again from the hunk.
void ReloadWindow(Hunk& hunk);

// Listed child `index` of the container taken out, when it is `expected` (ZOV_AS_RECORDED); null
// otherwise.
std::unique_ptr<Hunk> TakeListed(SubjectHunk& container, std::size_t index, const Hunk& expected);

// The hunk, kept by the document while it is out of the outline, taken back (ZOV_AS_RECORDED); null
// when the document does not keep it.
std::unique_ptr<Hunk> TakeKept(Document& document, const Hunk& hunk);

// Puts a hint's recorded members and listing back (see HintHunk::Restore), with the hunks it
// names that the document keeps detached; what it gives up the document keeps. The hint's open
// window then shows the hint anew when `reload`, or when its listing is not the recorded one.
void RestoreHint(HintHunk& hint, const HintHunk::State& state, Document& document, bool reload);

// For Step::Reloads: a hint whose open window lists it otherwise than both recorded states
// (the window opened since) shows it anew when either is put back.
void ReloadsIfListedAnew(HintHunk& hint, const HintHunk::State& before,
                         const HintHunk::State& after, std::vector<Hunk*>& hunks);

// The hunks a recorded state of a hint names, for Step::Refers.
void ReferredBy(const HintHunk::State& state, std::vector<const Hunk*>& hunks);
// A hunk a recorded value leads to (a link's target; none for null), for Step::Refers.
inline void ReferredBy(const Hunk* hunk, std::vector<const Hunk*>& hunks)
{
    if (hunk)
        hunks.push_back(hunk);
}

// Whether two recorded states of a hint hold the same members and hold back the same hunks; with
// `hunksOnly`, text lines do not count.
bool SameHintContent(const HintHunk::State& a, const HintHunk::State& b, bool hunksOnly = false);

// A change of one hint's members or listing that the hint's window made by storing its text,
// put back whole. `marksModified`: see Step.
std::unique_ptr<Step> MakeTypingStep(HintHunk& hint, HintHunk::State before, HintHunk::State after,
                                     bool marksModified);

// The info hunk's fields and key lines.
struct InfoState
{
    std::vector<std::string> fields;
    std::vector<std::string> lines;
    bool operator==(const InfoState&) const = default;
};
InfoState RecordInfo(const InfoHunk& info);
void RestoreInfo(InfoHunk& info, const InfoState& state);

// A step that sets one value of a hunk back and forth: `set(hunk, value)` puts the value in place.
// The change comes from the hunk's window (a check box, Browse, Change Target, Edit Link), which
// shows it already when it is first made; Undo and Redo load the window again.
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
    void Make(Document&) override { set_(hunk_, after_); }
    std::string_view Text() const override { return text_; }
    void Reloads(std::vector<Hunk*>& hunks) const override { hunks.push_back(&hunk_); }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&hunk_);
        // A link's target, put back with the link, or whatever hunks a value of its own type
        // names (an overload of ReferredBy beside that type).
        if constexpr (requires { ReferredBy(before_, hunks); }) {
            ReferredBy(before_, hunks);
            ReferredBy(after_, hunks);
        }
    }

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

// Changes a value of the hunk from `before` to `after` through `set` and records the step; when
// they are equal nothing changes and no step is made, but the document is modified all the same.
template <class T, class Set>
void ChangeValue(StepSink& steps, Document& document, std::string text, Hunk& hunk, T before,
                 T after, Set set)
{
    if (before == after) {
        steps.ModifiedWithoutStep();
        return;
    }
    RunAndRecord(std::make_unique<ValueStep<T, Set>>(std::move(text), hunk, std::move(before),
                                                     std::move(after), std::move(set)),
                 document, steps);
}

// The lines of a hunk whose members are text lines only, as they stand.
std::vector<std::string> StoredLinesOf(const Hunk& hunk);

// What a text window stores: the hunk's lines become `lines`, and a step ("Typing") is recorded
// when they differ from those the hunk holds; true when the user `edited` the text. Lines
// stored again from a text nobody touched only take the form storing gives them: their step
// does not mark the document modified. As for a hint's text (MakeTypingStep), the window's store
// is the change, and the step records it.
bool StoreLines(Hunk& hunk, std::vector<std::string> lines, bool edited, StepSink& steps);

} // namespace zov
