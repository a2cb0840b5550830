/*
 * Drives the Move, Rename, Promote, Delete and Cut commands through menus and keys, and checks the
 * order of the hunks, the list selection, the modified flag and the windows left open. Answers to
 * dialogs are queued in platform_ before the command that asks for them is triggered, and the
 * requests recorded there are read afterwards. Some references taken with At are used after their
 * hunk was promoted or deleted, so these tests also depend on the hunk object outliving its place
 * in the tree.
 */
#include "editor_fixture.h"

#include "ui/dialogs/latin1_entry.h"
#include "ui/text_window.h"

#include <fstream>
#include <iterator>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;
using zov::test::Typed;

class Rearrange : public test::EditorFixture
{
protected:
    // Joins the titles in member order, with "|" for a member that is not a hunk, so that one
    // string compare checks the whole order: A, a text line and B give "A|B".
    std::string Titles(const Hunk& container)
    {
        std::string titles;
        for (const Member& member : container.members())
            titles += member.hunk() ? member.hunk()->title : "|";
        return titles;
    }
    // The index is zero-based among the list's entries, and -1 means that nothing is selected.
    long Selected(Hunk& container) { return ListWindow(container).SelectedEntry(); }
};

// One-letter titles keep the joined order readable and let a row's index pick its title out of
// "ABCDE".
const char* const kFive =
    "[SUBJ] Root\n  [SUBJ] A\n  [SUBJ] B\n  [SUBJ] C\n  [SUBJ] D\n  [SUBJ] E\n";

// The chosen entry is counted in the list as it was before the move, with the moved hunk still in
// it.
TEST_F(Rearrange, MovePlacesTheHunkAfterTheChosenEntry)
{
    struct Row
    {
        const char* name;
        // Counts from A as 0, while the dialog's list has "<top of list>" at 0, so the same hunk
        // is one higher there.
        int selected;
        HunkAnswer chosen; // in the list "<top of list>", A, B, C, D, E
        const char* order;
        // The selection follows the moved hunk to its new place.
        long selectedAfter;
        bool modified;
    };
    // In the second row B is selected (1) and entry 4 is D: B taken out leaves ACDE, and put back
    // after D gives ACDBE, with B now at 3. Choosing the hunk itself changes nothing, but choosing
    // the one above it counts as a modification even though the order comes out the same.
    const Row rows[] = {
        {"the third to the top", 2, {kEndOk, 0}, "CABDE", 0, true},
        {"the second after the fourth", 1, {kEndOk, 4}, "ACDBE", 3, true},
        {"after itself", 2, {kEndOk, 3}, "ABCDE", 2, false},
        {"after the one above it", 2, {kEndOk, 2}, "ABCDE", 2, true},
        {"the last after the first", 4, {kEndOk, 1}, "AEBCD", 1, true},
        {"cancelled", 2, {kEndCancel, 1}, "ABCDE", 2, false},
        {"OK without a choice", 2, {kEndOk, -1}, "ABCDE", 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh document for each row, so that neither the order nor the modified flag of the
        // row before carries over.
        Load(kFive);
        platform_.hunkRequests.clear();
        Click(*document().root, row.selected);
        platform_.hunks = {row.chosen};
        Trigger(kMove);
        // Stops the test here if nothing was asked, because back() on an empty vector is
        // undefined.
        ASSERT_EQ(platform_.hunkRequests.size(), 1u);
        const HunkRequest& asked = platform_.hunkRequests.back();
        EXPECT_EQ(asked.caption, "Move Hunk");
        const std::string title(1, "ABCDE"[row.selected]);
        EXPECT_EQ(asked.prompt, "Select the new location for the hunk \"" + title +
                                    "\".  It will be placed after the selected item.");
        EXPECT_EQ(asked.entries,
                  (std::vector<std::string>{"<top of list>", "A", "B", "C", "D", "E"}));
        // The dialog opens with nothing chosen, which is how OK can come back with -1.
        EXPECT_EQ(asked.initialSelection, -1);
        EXPECT_EQ(platform_.owners.back().window, document().root->window());
        EXPECT_EQ(Titles(*document().root), row.order);
        EXPECT_EQ(Selected(*document().root), row.selectedAfter);
        EXPECT_EQ(document().modified, row.modified);
    }
    // Without a selection nothing is asked but the reason.
    Load(kFive);
    platform_.log.clear();
    Trigger(kMove);
    EXPECT_EQ(Asked(), (std::vector<std::string>{
                           "box Error: No item is currently selected. (window) [stop]"}));
}

TEST_F(Rearrange, RenameRedrawsTheLineAndTheCaptionAndKeepsTheSelection)
{
    Load("[SUBJ] Root\n  [SUBJ] A\n  [COMM] Note\n    `n\n  [TEXT] Plain\n    0 1\n    `p\n");
    HunkWindowBase& a = Open(At({0}));
    // Brings the command back to the root's list, where it renames the selected entry; A's window
    // was opened only to watch its caption change.
    Click(*document().root, 0);
    platform_.inputs = {Typed("Renamed A")};
    Trigger(kRenameHunk);
    const InputRequest& asked = platform_.inputRequests.back();
    EXPECT_EQ(asked.caption, "Rename Hunk");
    EXPECT_EQ(asked.prompt, "Enter the new name for this hunk.");
    EXPECT_EQ(asked.text, "A");
    EXPECT_EQ(asked.capacity, 79u);
    EXPECT_EQ(a.subWindow()->windowTitle(), QStringLiteral("Renamed A"));
    EXPECT_EQ(Selected(*document().root), 0);
    EXPECT_TRUE(document().modified);

    // In a comment's window: its own caption and its line in the parent's window.
    document().modified = false;
    HunkWindowBase& note = Open(At({1}));
    // Two answers for two triggers: the first rename is cancelled and must leave the document
    // unmodified, the second goes through.
    platform_.inputs = {{kEndCancel, "", {}}, Typed("Renamed note")};
    Trigger(kRenameHunk);
    EXPECT_FALSE(document().modified);
    Trigger(kRenameHunk);
    EXPECT_EQ(note.subWindow()->windowTitle(), QStringLiteral("Renamed note"));
    EXPECT_EQ(ListWindow(*document().root).EntryText(1), QStringLiteral("COMM: Renamed note"));
    EXPECT_EQ(TextWindow(At({1})).edit()->accessibleName(), QStringLiteral("Renamed note"));
    EXPECT_TRUE(document().modified);

    // A text hunk's window names both its edits, the hidden one too.
    auto& plain = dynamic_cast<ui::TextWindow&>(Open(At({2})));
    platform_.inputs = {Typed("Renamed text")};
    Trigger(kRenameHunk);
    EXPECT_EQ(plain.wrappedEdit()->accessibleName(), QStringLiteral("Renamed text"));
    EXPECT_EQ(plain.unwrappedEdit()->accessibleName(), QStringLiteral("Renamed text"));
}

// The promoted child goes to the end of its grandparent's members, after T and not directly after
// its old parent S, and its window stays open.
TEST_F(Rearrange, PromoteMovesTheChildIntoTheOpenParentWindow)
{
    Load("[SUBJ] Root\n  [SUBJ] S\n    [COMM] Note\n      `n\n    [SUBJ] Kept\n  [SUBJ] T\n");
    Hunk& note = At({0, 0});
    Open(note);
    Click(At({0}), 0);
    Trigger(kPromote);
    EXPECT_EQ(Titles(At({0})), "Kept");
    EXPECT_EQ(Titles(*document().root), "STNote");
    EXPECT_EQ(Selected(At({0})), -1);
    EXPECT_TRUE(document().modified);
    EXPECT_NE(note.window(), nullptr);

    // The note's own window now adds beside it, in the root.
    Open(note);
    platform_.inputs = {Typed("Next")};
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Titles(*document().root), "STNoteNext");

    // In the root's window there is nowhere to promote to.
    document().modified = false;
    Click(*document().root, 0);
    Trigger(kPromote);
    EXPECT_EQ(Titles(*document().root), "STNoteNext");
    EXPECT_FALSE(document().modified);
}

// Deleting a hunk closes that hunk's own window only. Windows on hunks further down stay usable
// until New or Open replaces the document.
TEST_F(Rearrange, DeleteLeavesTheWindowsInsideOpenUntilANewOutline)
{
    Load("[SUBJ] Root\n"
         "  [SUBJ] S\n"
         "    [SUBJ] Sub\n"
         "      [COMM] Deep\n"
         "        `d\n"
         "  [COMM] Note\n"
         "    `stored\n"
         "  [SUBJ] T\n");
    Hunk& deep = At({0, 0, 0});
    Hunk& note = At({1});
    Open(At({0}));
    Open(At({0, 0}));
    TextWindow(deep);
    Type(QStringLiteral("typed "));
    TextWindow(note);
    Type(QStringLiteral("lost "));

    // Del in the list: the subject's own window closes, those inside it stay.
    Click(*document().root, 0);
    Key(Qt::Key_Delete);
    // Qt destroys objects released with deleteLater only when their DeferredDelete events are
    // handled, so these are delivered now, before the open windows are listed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root", "Sub", "Deep", "Note"}));
    EXPECT_EQ(Titles(*document().root), "NoteT");
    EXPECT_EQ(Selected(*document().root), -1);
    EXPECT_TRUE(document().modified);

    // A deleted comment's window stores what was typed in it, then closes.
    Click(*document().root, 0);
    Trigger(kDelete);
    // The typed "lost " went in after the first letter of "stored", giving "s" + "lost " +
    // "tored". The deleted hunk is still readable through the reference taken earlier.
    EXPECT_EQ(note.members().front().text(), "slost tored");
    EXPECT_EQ(note.window(), nullptr);

    // Del with nothing selected only sets modified.
    document().modified = false;
    Open(*document().root);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(Titles(*document().root), "T");

    // The window on the deleted comment still works on it; New then closes it with the rest.
    TextWindow(deep);
    Type(QStringLiteral("more "));
    // The document is modified, so New first asks about saving; then it takes the new root's title
    // from the queued input.
    platform_.buttons = {Button::No}; // not saved
    platform_.inputs = {Typed("Fresh")};
    Trigger(kNew);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Fresh"}));

    // The same for Open.
    std::ofstream("other.95a") << "[SUBJ] Other\n  [COMM] C\n    `c\n";
    Load("[SUBJ] Root\n  [SUBJ] S\n    [COMM] Deep\n      `d\n");
    TextWindow(At({0, 0}));
    Click(*document().root, 0);
    // Cut takes S out of the tree while the window on Deep inside it is open, so Open has a window
    // to close that no longer belongs to the document's tree.
    Trigger(kCut);
    platform_.buttons = {Button::No};
    platform_.fileNames = {"other.95a"};
    Trigger(kOpen);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Other"}));
}

} // namespace
} // namespace zov::ui
