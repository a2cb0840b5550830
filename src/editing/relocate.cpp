#include "editing/relocate.h"

#include "editing/clipboard.h"
#include "editing/container_change.h"
#include "editing/insert.h"
#include "editing/kind_faces.h"
#include "editing/step_group.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/window_host.h"

#include <algorithm>
#include <unordered_set>

namespace zov {
namespace {

FileBytes BytesOf(const std::string& text)
{
    auto data = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), data.get());
    return FileBytes(std::move(data), text.size());
}

// The listed indices of the hunks in their container, in order; false when one is not listed
// there.
bool IndicesIn(const SubjectHunk& container, const std::vector<Hunk*>& hunks,
               std::vector<std::size_t>& indices)
{
    indices.clear();
    for (const Hunk* hunk : hunks) {
        std::size_t index = 0;
        if (!hunk || !container.ListedIndexOf(*hunk, index))
            return false;
        indices.push_back(index);
    }
    std::sort(indices.begin(), indices.end());
    return std::adjacent_find(indices.begin(), indices.end()) == indices.end();
}

// The checks a move and a copy share: the place, and what the container there takes.
RelocationCheck CheckPlace(const Relocation& relocation, const Document& document,
                           SubjectHunk*& from, std::vector<std::size_t>& indices)
{
    if (relocation.hunks.empty() || !relocation.hunks.front())
        return RelocationCheck::NothingToMove;
    from = hunk_cast<SubjectHunk>(relocation.hunks.front()->parent());
    if (!from)
        return RelocationCheck::NothingToMove;
    for (const Hunk* hunk : relocation.hunks)
        if (!hunk || hunk->parent() != from)
            return RelocationCheck::NotSiblings;
    if (!IndicesIn(*from, relocation.hunks, indices))
        return RelocationCheck::NothingToMove;
    SubjectHunk* to = relocation.to;
    if (!to || !document.InOutline(*from) || !document.InOutline(*to))
        return RelocationCheck::NotInOutline;
    if (relocation.index > to->ListedCount())
        return RelocationCheck::NothingToMove;
    for (const Hunk* hunk : relocation.hunks)
        if (!AddAllowsIn(to->kind(), hunk->kind()))
            return RelocationCheck::KindRefused;
    return RelocationCheck::Allowed;
}

// The hunks that leave `from` for the document, the last first, so that each index still holds
// when its turn comes; taken back, each comes back to its place.
class TakeOutAll : public ContainerChange
{
public:
    TakeOutAll(SubjectHunk& from, const std::vector<std::size_t>& indices)
    {
        for (std::size_t k = indices.size(); k-- > 0;)
            changes_.push_back(TakeOut(from, indices[k]));
    }
    void Redo(Document& document) override
    {
        for (const auto& change : changes_)
            change->Redo(document);
    }
    void Undo(Document& document) override
    {
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
            (*change)->Undo(document);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        for (const auto& change : changes_)
            change->Refers(hunks);
    }

private:
    std::vector<std::unique_ptr<ContainerChange>> changes_;
};

// The hunks, which the document keeps, become listed children `index` on of `to`, in order, and
// the last one's entry is selected; taken back, they leave it for the document again. A hint
// being listed by its window takes them into its members at once, where its listing has them,
// and its window shows the hint anew: its text was stored first.
class InsertAll : public ContainerChange
{
public:
    InsertAll(SubjectHunk& to, std::size_t index, std::vector<Hunk*> hunks, bool keepStarts)
        : to_(to), index_(index), hunks_(std::move(hunks)), keepStarts_(keepStarts)
    {
    }
    void Redo(Document& document) override
    {
        auto* hint = hunk_cast<HintHunk>(&to_);
        if (!ZOV_AS_RECORDED(index_ <= to_.ListedCount()))
            return;
        std::vector<std::unique_ptr<Hunk>> coming;
        for (Hunk* hunk : hunks_)
            if (std::unique_ptr<Hunk> kept = TakeKept(document, *hunk)) {
                if (hint && !keepStarts_)
                    kept->startsHint = false;
                coming.push_back(std::move(kept));
            }
        if (hint && hint->IsListing())
            IntoListing(*hint, std::move(coming), document);
        else
            for (std::size_t k = 0; k < coming.size(); ++k)
                to_.InsertListed(index_ + k, std::move(coming[k]));
        if (HunkWindow* open = to_.window())
            open->SelectEntry(static_cast<long>(index_ + hunks_.size()) - 1);
    }
    void Undo(Document& document) override
    {
        for (std::size_t k = hunks_.size(); k-- > 0;)
            document.KeepDetached(TakeListed(to_, index_ + k, *hunks_[k]));
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.push_back(&to_);
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
    }

private:
    void IntoListing(HintHunk& hint, std::vector<std::unique_ptr<Hunk>> coming, Document& document)
    {
        HintHunk::State state = hint.Record();
        // Before the member of the listed child that the place names, when it has one.
        std::size_t position = state.members.size();
        if (Hunk* next = hint.ListedAt(index_))
            for (std::size_t m = 0; m < state.members.size(); ++m)
                if (state.members[m].hunk == next) {
                    position = m;
                    break;
                }
        std::vector<HintHunk::State::Entry> entries;
        std::vector<bool> starts;
        for (const std::unique_ptr<Hunk>& hunk : coming) {
            entries.push_back({{}, hunk.get(), hunk->startsHint});
            starts.push_back(hunk->startsHint);
        }
        state.members.insert(state.members.begin() + static_cast<std::ptrdiff_t>(position),
                             entries.begin(), entries.end());
        const auto at = static_cast<std::ptrdiff_t>(std::min(index_, state.listed.size()));
        for (std::size_t k = 0; k < coming.size(); ++k) {
            state.listed.insert(state.listed.begin() + at + static_cast<std::ptrdiff_t>(k),
                                coming[k].get());
            state.listedStartsHint.insert(
                state.listedStartsHint.begin() + at + static_cast<std::ptrdiff_t>(k), starts[k]);
        }
        for (std::unique_ptr<Hunk>& left : hint.Restore(state, std::move(coming)))
            document.KeepDetached(std::move(left));
        ReloadWindow(hint);
    }

    SubjectHunk& to_;
    std::size_t index_;
    std::vector<Hunk*> hunks_;
    bool keepStarts_;
};

// Both parts in one container: out, then in.
class Both : public ContainerChange
{
public:
    Both(std::unique_ptr<ContainerChange> out, std::unique_ptr<ContainerChange> in)
        : out_(std::move(out)), in_(std::move(in))
    {
    }
    void Redo(Document& document) override
    {
        out_->Redo(document);
        in_->Redo(document);
    }
    void Undo(Document& document) override
    {
        in_->Undo(document);
        out_->Undo(document);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        out_->Refers(hunks);
        in_->Refers(hunks);
    }

private:
    std::unique_ptr<ContainerChange> out_;
    std::unique_ptr<ContainerChange> in_;
};

// A hint whose window is open shows itself anew after every part of the move, its text having
// been stored before.
bool ShowsText(const SubjectHunk& container)
{
    const auto* hint = hunk_cast<HintHunk>(&container);
    return hint && hint->window();
}

class RelocateStep : public Step
{
public:
    RelocateStep(const Relocation& relocation, SubjectHunk& from,
                 const std::vector<std::size_t>& indices)
        : hunks_(relocation.hunks), from_(from), to_(*relocation.to)
    {
        // The place among the listed children once the hunks have left.
        std::size_t index = relocation.index;
        for (const std::size_t leaving : indices)
            if (&from == &to_ && leaving < relocation.index)
                --index;
        std::unique_ptr<ContainerChange> out = std::make_unique<TakeOutAll>(from, indices);
        std::unique_ptr<ContainerChange> in =
            std::make_unique<InsertAll>(to_, index, hunks_, &from == &to_);
        if (&from == &to_) {
            out_ = InContainer(from, std::make_unique<Both>(std::move(out), std::move(in)),
                               ShowsText(from));
        } else {
            out_ = InContainer(from, std::move(out), ShowsText(from));
            in_ = InContainer(to_, std::move(in), ShowsText(to_));
        }
    }
    void Undo(Document& document) override
    {
        if (in_)
            in_->Undo(document);
        out_->Undo(document);
        ReloadHints();
    }
    void Redo(Document& document) override
    {
        out_->Redo(document);
        if (in_)
            in_->Redo(document);
        // However the container they left was put back, none of its entries stays selected.
        if (&from_ != &to_)
            if (HunkWindow* open = from_.window())
                open->SelectEntry(-1);
        ReloadHints();
    }
    std::string_view Text() const override { return "Move"; }
    void Reloads(std::vector<Hunk*>& hunks) const override
    {
        out_->Reloads(hunks);
        if (in_)
            in_->Reloads(hunks);
    }
    void Refers(std::vector<const Hunk*>& hunks) const override
    {
        hunks.insert(hunks.end(), hunks_.begin(), hunks_.end());
        out_->Refers(hunks);
        if (in_)
            in_->Refers(hunks);
    }

private:
    // The hint windows' texts follow the members; the lists follow by themselves.
    void ReloadHints()
    {
        for (SubjectHunk* container : {&from_, &to_})
            if (ShowsText(*container))
                ReloadWindow(*container);
    }

    std::vector<Hunk*> hunks_;
    SubjectHunk& from_;
    SubjectHunk& to_;
    std::unique_ptr<ContainerChange> out_;
    std::unique_ptr<ContainerChange> in_; // none when both parts are one container's
};

// Whether the hunks, at `indices` of `from`, would stand just where they stand now.
bool SamePlace(const SubjectHunk& from, const SubjectHunk& to, std::size_t index,
               const std::vector<std::size_t>& indices)
{
    if (&from != &to)
        return false;
    // In one run, and the place at its start or just after its end.
    for (std::size_t k = 1; k < indices.size(); ++k)
        if (indices[k] != indices[k - 1] + 1)
            return false;
    return index >= indices.front() && index <= indices.back() + 1;
}

// A hint that takes part stores what its window holds first.
void StoreHintText(SubjectHunk& container)
{
    if (ShowsText(container))
        container.window()->CommitEdits();
}

} // namespace

RelocationCheck Check(const Relocation& relocation, const Document& document)
{
    SubjectHunk* from = nullptr;
    std::vector<std::size_t> indices;
    if (const RelocationCheck check = CheckPlace(relocation, document, from, indices);
        check != RelocationCheck::Allowed)
        return check;
    const std::unordered_set<const Hunk*> moving(relocation.hunks.begin(), relocation.hunks.end());
    for (const Hunk* at = relocation.to; at; at = at->parent())
        if (moving.contains(at))
            return RelocationCheck::IntoItself;
    if (SamePlace(*from, *relocation.to, relocation.index, indices))
        return RelocationCheck::SamePlace;
    return RelocationCheck::Allowed;
}

bool ApplyAndRecord(const Relocation& relocation, Document& document, StepSink& steps)
{
    if (Check(relocation, document) != RelocationCheck::Allowed)
        return false;
    SubjectHunk& from = *hunk_cast<SubjectHunk>(relocation.hunks.front()->parent());
    StoreHintText(from);
    if (relocation.to != &from)
        StoreHintText(*relocation.to);
    // Storing a hint's text may have changed what it lists: the move is checked again.
    if (Check(relocation, document) != RelocationCheck::Allowed)
        return false;
    std::vector<std::size_t> indices;
    IndicesIn(from, relocation.hunks, indices);
    RunAndRecord(std::make_unique<RelocateStep>(relocation, from, indices), document, steps);
    return true;
}

RelocationCheck CheckCopy(const Relocation& relocation, const Document& document)
{
    SubjectHunk* from = nullptr;
    std::vector<std::size_t> indices;
    return CheckPlace(relocation, document, from, indices);
}

bool CopyAndRecord(const Relocation& relocation, Document& document, StepSink& steps)
{
    if (CheckCopy(relocation, document) != RelocationCheck::Allowed)
        return false;
    SubjectHunk& to = *relocation.to;
    StoreHintText(to);
    // The texts first, from the hunks as they stand, so that a copy into one of them copies
    // what it held before.
    std::vector<std::string> texts;
    for (const Hunk* hunk : relocation.hunks)
        texts.push_back(HunkSourceText(*hunk, document.root.get()));
    StepGroup group;
    const std::size_t before = to.ListedCount();
    for (std::string& text : texts) {
        SourceInsertion insertion{&to, BytesOf(text), std::nullopt};
        insertion.ownTop = CopiedFrom(insertion.source.view());
        ApplyAndRecord(insertion, document, group, "Copy");
    }
    // The copies came at the end; then to the place, unless that is the end.
    const std::size_t after = to.ListedCount();
    if (relocation.index < before && after > before) {
        Relocation place{{}, &to, relocation.index};
        for (std::size_t i = before; i < after; ++i)
            place.hunks.push_back(to.ListedAt(i));
        ApplyAndRecord(place, document, group);
    }
    group.RecordInto(steps, "Copy");
    return true;
}

} // namespace zov
