/*
 * Runs the editing operations of the list windows on rows of the outline tree. Each row is turned
 * into its container and its index in that container's list, and a TreeEntry poses as the
 * container's window with that index selected. Steps go straight to the frame, except in Delete,
 * where a GroupingFrame gathers them in a StepGroup that is recorded once. Moves take another
 * path: Shifted only works out a Relocation, CheckDrop asks about one, and Relocate makes it and
 * records the step.
 */
#include "ui/outline_edits.h"

#include "editing/clipboard.h"
#include "editing/delete.h"
#include "editing/kind_faces.h"
#include "editing/rename.h"
#include "editing/step_group.h"
#include "model/document.h"
#include "model/subject_hunk.h"
#include "ui/hunk_window.h"
#include "ui/main_window.h"

namespace zov::ui {
namespace {

// A container's list as the tree sees it: the row's entry selected, nothing shown. Whatever the
// operation asks of the list it asks of this; the container's own window, when open, hears of
// every change from the container itself.
class TreeEntry : public HunkWindow
{
public:
    // A `selected` of -1 means that no entry is selected, as Paste and RenameAsked pass for the
    // root.
    TreeEntry(const SubjectHunk& container, long selected)
        : container_(container), selected_(selected)
    {
    }
    void ShowNormalAndFocus() override {}
    void HunkDestroyed() override {}
    // There are no input fields here that could hold unfinished edits, so the operation may go
    // ahead at once.
    bool CommitEdits() override { return true; }
    bool RequestClose() override { return true; }
    void SetCaption(std::string_view) override {}
    TitleDialogForm NewHunkForm(bool forLink) const override
    {
        // The one answer that comes from the container's real window, when it is open; without one
        // the form is a default one.
        const HunkWindow* open = container_.window();
        return open ? open->NewHunkForm(forLink) : TitleDialogForm{};
    }
    long SelectedEntry() const override { return selected_; }
    // Changes only this object's index, which SelectedEntry then returns; the tree's own selection
    // is not touched.
    void SelectEntry(long index) override { selected_ = index; }

private:
    const SubjectHunk& container_;
    long selected_;
};

// The frame, its steps going to a group.
class GroupingFrame : public Frame
{
public:
    GroupingFrame(MainWindow& frame, StepGroup& group) : frame_(frame), group_(group) {}
    HunkWindow* CreateHunkWindow(Hunk& hunk) override { return frame_.CreateHunkWindow(hunk); }
    bool AutoCascade() const override { return frame_.AutoCascade(); }
    void CascadeHunkWindows() override { frame_.CascadeHunkWindows(); }
    void ShowOops() override { frame_.ShowOops(); }
    std::vector<HunkWindow*> HunkWindows() override { return frame_.HunkWindows(); }
    // This and ModifiedWithoutStep go to the group; all other calls are passed on to the real
    // frame.
    void Record(std::unique_ptr<Step> step) override { group_.Record(std::move(step)); }
    void ModifiedWithoutStep() override { group_.ModifiedWithoutStep(); }
    void Saved() override { frame_.Saved(); }

private:
    MainWindow& frame_;
    StepGroup& group_;
};

// Finds the container that lists the row and sets `index` to the row's place there. On null,
// `index` must not be used.
SubjectHunk* ContainerOf(const Hunk& row, std::size_t& index)
{
    auto* container = hunk_cast<SubjectHunk>(row.parent());
    if (!container || !container->ListedIndexOf(row, index))
        return nullptr;
    return container;
}

// Runs the list's command on the row as its container's selected entry.
template <class Command> void AsEntry(MainWindow& frame, Frame& steps, Hunk& row, Command command)
{
    std::size_t index = 0;
    SubjectHunk* container = ContainerOf(row, index);
    // A row that no container lists is passed over without a message.
    if (!container)
        return;
    // The entry lives only until the command returns, so a command must not keep the context's
    // window.
    TreeEntry entry(*container, static_cast<long>(index));
    command(EditContext{frame.document(), frame.platform(), steps, entry, *container});
}

// True for exactly one row, which lets the callers use rows.front(). No rows at all give false
// without a message.
bool OneRow(MainWindow& frame, const std::vector<Hunk*>& rows, const char* caption)
{
    if (rows.size() == 1)
        return true;
    if (rows.size() > 1)
        frame.platform().MessageBox(Owner::Frame(),
                                    "The hunk clipboard holds one hunk: select a single row.",
                                    caption, Buttons::Ok, Icon::Information);
    return false;
}

} // namespace

void OutlineEdits::Delete(const std::vector<Hunk*>& rows)
{
    StepGroup group;
    GroupingFrame steps(frame_, group);
    // Going backwards leaves the indexes of the remaining rows alone: with rows at 2 and 4, the
    // one at 4 goes first and the other is still at 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        AsEntry(frame_, steps, **row, [](const EditContext& context) { zov::Delete(context); });
    group.RecordInto(frame_, "Delete");
}

void OutlineEdits::Cut(const std::vector<Hunk*>& rows)
{
    if (OneRow(frame_, rows, "Cut"))
        AsEntry(frame_, frame_, *rows.front(),
                [](const EditContext& context) { zov::Cut(context); });
}

void OutlineEdits::Copy(const std::vector<Hunk*>& rows)
{
    if (OneRow(frame_, rows, "Copy"))
        AsEntry(frame_, frame_, *rows.front(),
                [](const EditContext& context) { zov::Copy(context); });
}

void OutlineEdits::Paste(Hunk& row)
{
    if (!row.parent()) {
        // The root's own list.
        if (auto* root = hunk_cast<SubjectHunk>(&row)) {
            // The root has no container to be an entry of, so it serves as the container itself,
            // with nothing selected.
            TreeEntry entry(*root, -1);
            zov::Paste({frame_.document(), frame_.platform(), frame_, entry, *root});
        }
        return;
    }
    AsEntry(frame_, frame_, row, [](const EditContext& context) { zov::Paste(context); });
}

void OutlineEdits::RenameAsked(Hunk& row)
{
    if (!row.parent()) {
        TreeEntry entry(static_cast<const SubjectHunk&>(row), -1);
        // The root is handed over as the context's own hunk; any other row is renamed as the
        // selected entry of its container.
        zov::RenameShown({frame_.document(), frame_.platform(), frame_, entry, row});
        return;
    }
    AsEntry(frame_, frame_, row, [](const EditContext& context) { RenameSelected(context); });
}

void OutlineEdits::Rename(Hunk& row, const std::string& title)
{
    // A longer title is cut: of 80 chars the last two are dropped. Hunks without a title are left
    // alone.
    if (Titled(row))
        ApplyAndRecord(Renaming{&row, title.substr(0, 78)}, frame_.document(), frame_);
}

bool OutlineEdits::Titled(const Hunk& hunk)
{
    return !FaceOf(hunk.kind()).caption.empty();
}

void OutlineEdits::Add(Hunk& row, int command)
{
    // The window must be opened first, since row.window() is read next. If that is not a
    // HunkWindowBase, the command is dropped.
    row.OpenWindow(frame_);
    if (auto* window = dynamic_cast<HunkWindowBase*>(row.window()))
        window->HandleCommand(command);
}

// The index returned counts places in the target list as it stands before the rows are taken out.
// The rows must be siblings in list order, because only the first and the last are looked up.
Relocation OutlineEdits::Shifted(const std::vector<Hunk*>& rows, Shift shift)
{
    Relocation none;
    if (rows.empty())
        return none;
    std::size_t first = 0;
    std::size_t last = 0;
    SubjectHunk* container = ContainerOf(*rows.front(), first);
    if (!container || !ContainerOf(*rows.back(), last))
        return none;
    Relocation moved{rows, container, 0};
    switch (shift) {
    case Shift::Up:
        if (first == 0)
            return none;
        moved.index = first - 1;
        return moved;
    case Shift::Down:
        if (last + 1 >= container->ListedCount())
            return none;
        // One past the next sibling, counted with the rows still in place: rows at 1 and 2 have
        // their next sibling at 3, so the index is 4.
        moved.index = last + 2;
        return moved;
    case Shift::Out: {
        std::size_t at = 0;
        SubjectHunk* grand = ContainerOf(*container, at);
        // Rows directly under the root stop here, since the root is in no list.
        if (!grand)
            return none;
        moved.to = grand;
        moved.index = at + 1;
        return moved;
    }
    case Shift::In: {
        // The test for 0 comes first because first - 1 would wrap around in an unsigned type. The
        // sibling above must itself be able to hold children.
        auto* above = first == 0 ? nullptr : hunk_cast<SubjectHunk>(container->ListedAt(first - 1));
        if (!above)
            return none;
        moved.to = above;
        moved.index = above->ListedCount();
        return moved;
    }
    }
    return none;
}

RelocationCheck OutlineEdits::CheckDrop(const Relocation& relocation, bool copy) const
{
    return copy ? CheckCopy(relocation, frame_.document()) : Check(relocation, frame_.document());
}

bool OutlineEdits::Relocate(const Relocation& relocation, bool copy)
{
    return copy ? CopyAndRecord(relocation, frame_.document(), frame_)
                : ApplyAndRecord(relocation, frame_.document(), frame_);
}

} // namespace zov::ui
