/*
 * Holds what steps have in common: running and recording a change, taking hunks out of a container
 * or out of the document's keeping, and putting recorded hint, info and text states back. Hunks
 * change owner between outline and document and are not copied, so the references in a step go on
 * naming the same objects. The two text steps at the end record a change that is already in the
 * hunk, so they write to it only when undone or redone, and then load its window again.
 */
#include "editing/undo.h"

#include "model/document.h"
#include "model/info_hunk.h"
#include "model/window_host.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

namespace zov {

void RunAndRecord(std::unique_ptr<Step> step, Document& document, StepSink& steps)
{
    // The change is made before the sink gets the step, because Record takes ownership and may
    // drop it.
    step->Make(document);
    steps.Record(std::move(step));
}

bool AsRecorded(bool holds, const char* condition, const char* file, int line)
{
#ifdef ZOV_CHECK_STEPS
    if (!holds) {
        std::fprintf(stderr, "%s:%d: the outline is not as the undo stack recorded it: %s\n", file,
                     line, condition);
        std::abort();
    }
#else
    static_cast<void>(condition);
    static_cast<void>(file);
    static_cast<void>(line);
#endif
    return holds;
}

void StoreEditsBefore(const Step& step)
{
    std::vector<Hunk*> reloaded;
    // The step is asked once, before the first commit: a commit may record a step of its own, and
    // recording drops the steps to redo, which can include this one.
    step.Reloads(reloaded);
    // A window nobody typed in since it loaded its hunk shows nothing that reloading loses.
    for (Hunk* hunk : reloaded)
        if (HunkWindow* open = hunk->window(); open && open->EditedSinceLoad())
            open->CommitEdits();
}

void ReloadWindow(Hunk& hunk)
{
    if (HunkWindow* open = hunk.window())
        open->Reload();
}

std::unique_ptr<Hunk> TakeListed(SubjectHunk& container, std::size_t index, const Hunk& expected)
{
    // The hunk is compared by identity before it is released, so an index that has drifted does
    // not take out a different child.
    if (!ZOV_AS_RECORDED(container.ListedAt(index) == &expected))
        return nullptr;
    return container.ReleaseListed(index);
}

std::unique_ptr<Hunk> TakeKept(Document& document, const Hunk& hunk)
{
    std::unique_ptr<Hunk> kept = document.TakeDetached(hunk);
    ZOV_AS_RECORDED(kept != nullptr);
    return kept;
}

void RestoreHint(HintHunk& hint, const HintHunk::State& state, Document& document, bool reload)
{
    // The hunks the state names that left the hint meanwhile are kept by the document.
    std::vector<std::unique_ptr<Hunk>> back;
    std::unordered_set<const Hunk*> asked;
    // Text entries name no hunk, and a hunk with a parent is still in place, so both are passed
    // over. A hunk that is both member and listed is asked for once, as the first request already
    // moved it out of the document.
    const auto fetch = [&](Hunk* hunk) {
        if (!hunk || hunk->parent() || !asked.insert(hunk).second)
            return;
        if (std::unique_ptr<Hunk> detached = document.TakeDetached(*hunk))
            back.push_back(std::move(detached));
    };
    for (const HintHunk::State::Entry& entry : state.members)
        fetch(entry.hunk);
    for (Hunk* hunk : state.listed)
        fetch(hunk);

    // Compared before Restore, which may change the hint's listing. A recorded 0 never counts as
    // the same, even when the hint is at 0 too.
    const bool sameListing = state.listing != 0 && state.listing == hint.ListingNumber();
    // What the restored state has no place for goes to the document and is not destroyed, since
    // other steps may refer to it.
    for (std::unique_ptr<Hunk>& givenUp : hint.Restore(state, std::move(back)))
        document.KeepDetached(std::move(givenUp));
    if (reload || (hint.IsListing() && !sameListing))
        ReloadWindow(hint);
}

void ReloadsIfListedAnew(HintHunk& hint, const HintHunk::State& before,
                         const HintHunk::State& after, std::vector<Hunk*>& hunks)
{
    // With both states at 3 and the hint at 5, putting back either one reloads the window, so the
    // hint is named; with the hint at 3 it is not.
    if (hint.IsListing() && hint.ListingNumber() != before.listing &&
        hint.ListingNumber() != after.listing)
        hunks.push_back(&hint);
}

void ReferredBy(const HintHunk::State& state, std::vector<const Hunk*>& hunks)
{
    // A hunk that is both member and listed is added twice, so users of the list must bear
    // duplicates.
    for (const HintHunk::State::Entry& entry : state.members)
        if (entry.hunk)
            hunks.push_back(entry.hunk);
    hunks.insert(hunks.end(), state.listed.begin(), state.listed.end());
}

namespace {

// The listed hunks that are no members: held back.
std::unordered_set<const Hunk*> HeldBack(const HintHunk::State& state)
{
    std::unordered_set<const Hunk*> held(state.listed.begin(), state.listed.end());
    // Listed A, B and C with members A and C leave B.
    for (const HintHunk::State::Entry& entry : state.members)
        held.erase(entry.hunk);
    return held;
}

} // namespace

bool SameHintContent(const HintHunk::State& a, const HintHunk::State& b, bool hunksOnly)
{
    // Held back hunks compare as sets, so their order in the listing does not matter; the order of
    // the members does.
    if (HeldBack(a) != HeldBack(b))
        return false;
    if (!hunksOnly)
        return a.members == b.members;
    // Text entries are left out, so x, A, B and A, y, B both come down to A, B and are equal.
    const auto hunks = [](const HintHunk::State& state) {
        std::vector<HintHunk::State::Entry> placed;
        for (const HintHunk::State::Entry& entry : state.members)
            if (entry.hunk)
                placed.push_back(entry);
        return placed;
    };
    return hunks(a) == hunks(b);
}

InfoState RecordInfo(const InfoHunk& info)
{
    InfoState state;
    // RestoreInfo reads the fields back by position, so this order and the one there must change
    // together.
    state.fields = {info.author, info.publisher, info.copyright,
                    info.notice, info.gameNote,  info.authorNote};
    state.lines = StoredLinesOf(info);
    return state;
}

void RestoreInfo(InfoHunk& info, const InfoState& state)
{
    // A state that was never filled has no fields; the info hunk then keeps its own and only the
    // lines are replaced.
    if (state.fields.size() == 6) {
        info.author = state.fields[0];
        info.publisher = state.fields[1];
        info.copyright = state.fields[2];
        info.notice = state.fields[3];
        info.gameNote = state.fields[4];
        info.authorNote = state.fields[5];
    }
    info.ReplaceText(state.lines);
}

std::vector<std::string> StoredLinesOf(const Hunk& hunk)
{
    std::vector<std::string> lines;
    lines.reserve(hunk.members().size());
    for (const Member& member : hunk.members())
        if (!member.IsHunk())
            lines.emplace_back(member.text());
    return lines;
}

namespace {

// A text window's stored edits.
class LinesStep : public Step
{
public:
    LinesStep(Hunk& hunk, std::vector<std::string> before, std::vector<std::string> after,
              bool marksModified)
        : hunk_(hunk), before_(std::move(before)), after_(std::move(after)),
          marksModified_(marksModified)
    {
    }
    void Undo(Document&) override { Put(before_); }
    void Redo(Document&) override { Put(after_); }
    std::string_view Text() const override { return "Typing"; }
    void Reloads(std::vector<Hunk*>& hunks) const override { hunks.push_back(&hunk_); }
    void Refers(std::vector<const Hunk*>& hunks) const override { hunks.push_back(&hunk_); }
    bool MarksModified() const override { return marksModified_; }

private:
    void Put(const std::vector<std::string>& lines)
    {
        // The hunk is changed first, as the window loads its text from it.
        hunk_.ReplaceText(lines);
        ReloadWindow(hunk_);
    }

    Hunk& hunk_;
    std::vector<std::string> before_;
    std::vector<std::string> after_;
    bool marksModified_;
};

// A hint's stored text: its members and listing put back whole, and its window shows the text
// anew.
class TypingStep : public Step
{
public:
    TypingStep(HintHunk& hint, HintHunk::State before, HintHunk::State after, bool marksModified)
        : hint_(hint), before_(std::move(before)), after_(std::move(after)),
          marksModified_(marksModified)
    {
    }
    bool MarksModified() const override { return marksModified_; }
    // The reload is forced because the text can differ while the listing number is the same, and
    // RestoreHint would then leave the old text in the window.
    void Undo(Document& document) override { RestoreHint(hint_, before_, document, true); }
    void Redo(Document& document) override { RestoreHint(hint_, after_, document, true); }
    std::string_view Text() const override { return "Typing"; }
    void Reloads(std::vector<Hunk*>& hunks) const override { hunks.push_back(&hint_); }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&hint_);
        // Both states count: a hunk named by only one of them may be out of the outline while the
        // other is in place, and must outlive the step.
        ReferredBy(before_, hunks);
        ReferredBy(after_, hunks);
    }

private:
    HintHunk& hint_;
    HintHunk::State before_;
    HintHunk::State after_;
    bool marksModified_;
};

} // namespace

std::unique_ptr<Step> MakeTypingStep(HintHunk& hint, HintHunk::State before, HintHunk::State after,
                                     bool marksModified)
{
    return std::make_unique<TypingStep>(hint, std::move(before), std::move(after), marksModified);
}

bool StoreLines(Hunk& hunk, std::vector<std::string> lines, bool edited, StepSink& steps)
{
    std::vector<std::string> before = StoredLinesOf(hunk);
    // Equal lines give false even when `edited` is true, and no step is made.
    if (before == lines)
        return false;
    hunk.ReplaceText(lines);
    // Recorded directly, as RunAndRecord would run Redo and load the window again. `lines` is
    // moved only now, after the hunk was given its text.
    steps.Record(std::make_unique<LinesStep>(hunk, std::move(before), std::move(lines), edited));
    return edited;
}

} // namespace zov
