/*
 * Drives the outline tree with keys, mouse clicks and direct calls to its model, then judges the
 * result by the source text of the outline and by the undo stack. Each test begins with
 * LoadAndShowTree, which records that text in original_ and opens the dock; the accessors for the
 * dock, its model and its view may be used only after it. From there a test selects rows, gives a
 * command and compares, and Undo must lead back to original_. Answers to dialogs are queued in
 * platform_ before the command that asks. The last test checks the saved window layout instead of
 * edits.
 */
#include "ui/tools/model_checked_fixture.h"

#include "editing/clipboard.h"
#include "editing/layout_settings.h"
#include "ui/frame_layout.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/outline_dock.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QMimeData>
#include <QTreeView>

#include <functional>

namespace zov::ui {
namespace {

using zov::test::Typed;

// The tests address hunks by position in this text, so a reordering breaks them. House is {0},
// with Door {0, 0}, Cellar {0, 1} and Window {0, 2}; Garden is {1}, with Where {1, 0}; Castle is
// {2}, with Flag {2, 0}. The link at the end leads to the door, which is why deleting the door
// asks a question and deleting the cellar does not.
const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] House\n"
                             "    [COMM] Door\n"
                             "      `The door is locked.\n"
                             "    [SUBJ] Cellar\n"
                             "    [COMM] Window\n"
                             "      `Shut.\n"
                             "  [SUBJ] Garden\n"
                             "    [HINT] Where\n"
                             "      `>> Under the stairs.\n"
                             "      [COMM] Note\n"
                             "        `A note.\n"
                             "      `>> Behind the shed.\n"
                             "  [HYPE] Castle\n"
                             "    CASTLE.PNG\n"
                             "    [OVER] Flag\n"
                             "      1 2\n"
                             "      FLAG.PNG\n"
                             "  [LINK] To the door\n"
                             "    Quest\n"
                             "    0 House\n"
                             "    0 Door\n";

class OutlineEditing : public test::ModelCheckedFixture
{
protected:
    void LoadAndShowTree()
    {
        // The baseline is the loaded outline written out again, not kOutline itself, so later
        // comparisons see edits only and no difference of formatting.
        Load(kOutline);
        original_ = Source();
        Key(Qt::Key_F6);
        ASSERT_TRUE(frame().outlineDock());
        // The checker needs the dock's model, so it can start only once F6 has made the dock. A
        // later load in the same test replaces it with a checker on the new model.
        Check(Tree());
        // Rows in a folded branch have no rectangle on screen, and the mouse tests click at the
        // centre of visualRect.
        TreeView().expandAll();
    }
    OutlineDock& Dock() { return *frame().outlineDock(); }
    OutlineModel& Tree() { return *Dock().model(); }
    QTreeView& TreeView() { return *Dock().tree(); }
    QModelIndex Row(Hunk& hunk) { return Tree().IndexOf(hunk); }
    Hunk& AtPath(const std::vector<std::size_t>& path)
    {
        // An index counts members, and a member can be text instead of a hunk. The paths used here
        // therefore pass through containers whose members are hunks.
        Hunk* at = document().root.get();
        for (std::size_t index : path)
            at = at->members().at(index).hunk();
        return *at;
    }
    // The rows selected, as the user selects them, the first one current; the keyboard in the tree.
    void Select(std::initializer_list<Hunk*> hunks)
    {
        // Key sends to the focused widget; without this the keys that follow would reach the
        // container's list window.
        TreeView().setFocus();
        Dock().SelectHunks(std::vector<Hunk*>(hunks));
    }
    // What Save would write.
    std::string Source() { return HunkSourceText(*document().root, document().root.get()); }
    // Empty when there is nothing to undo, so comparing it with a command's name also proves that
    // a step was made.
    std::string UndoText()
    {
        const Step* last = frame().undoStack().ToUndo();
        return last ? std::string(last->Text()) : std::string();
    }
    void Undo()
    {
        // Takes back one step only, so the comparison holds just for a test that has made a single
        // step since loading.
        Trigger(kUndo);
        EXPECT_EQ(Source(), original_);
    }

    std::string original_;
};

// Each command in the tree makes what its twin in the container's list makes: the same outline
// saved, the same step taken back.
TEST_F(OutlineEditing, EveryCommandInTheTreeDoesWhatItsListWindowTwinDoes)
{
    // One command done in two ways. The script runs before each of the two, because an answer
    // queued for the first run is used up by it.
    struct Twin
    {
        // More than a label: it must equal the text of the undo step the command leaves.
        const char* name;
        std::function<void()> script; // the answers the command is given
        std::function<void()> inList;
        std::function<void()> inTree;
    };
    const auto none = [] {};
    const std::vector<Twin> twins{
        {"Delete", none,
         [this] {
             Click(At({0}), 1);
             Key(Qt::Key_Delete);
         },
         [this] {
             Select({&At({0, 1})});
             Key(Qt::Key_Delete);
         }},
        // Links lead into the door: No keeps it, Yes lets it go.
        {"Delete", [this] { platform_.buttons.push_back(Button::Yes); },
         [this] {
             Click(At({0}), 0);
             Key(Qt::Key_Delete);
         },
         [this] {
             Select({&At({0, 0})});
             Key(Qt::Key_Delete);
         }},
        {"Cut", none,
         [this] {
             Click(At({0}), 2);
             Key(Qt::Key_X, Qt::ControlModifier);
         },
         [this] {
             Select({&At({0, 2})});
             Key(Qt::Key_X, Qt::ControlModifier);
         }},
        {"Paste",
         [this] {
             // Fills the hunk clipboard with Window directly, so that Paste is tested without
             // relying on Cut or Copy.
             std::string reason;
             ASSERT_TRUE(WriteHunkFile(At({0, 2}), document().root.get(), kHunkClipboard, reason));
         },
         [this] {
             Click(At({1}), 0);
             Key(Qt::Key_V, Qt::ControlModifier);
         },
         [this] {
             Select({&At({1, 0})});
             Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"Rename", [this] { platform_.inputs.push_back(Typed("Attic")); },
         [this] {
             Click(At({0}), 1);
             Trigger(kRenameHunk);
         },
         [this] {
             // F2 in place takes the typing instead of the dialog.
             platform_.inputs.clear();
             Select({&At({0, 1})});
             Key(Qt::Key_F2);
             auto* field = qobject_cast<QLineEdit*>(Focused());
             ASSERT_TRUE(field);
             // The typing has to replace the old title: without the selection, "Attic" could be
             // added to "Cellar".
             field->selectAll();
             Type(QStringLiteral("Attic"));
             Key(Qt::Key_Return);
             // The view hands the title on once the key's event is over.
             EXPECT_TRUE(QTest::qWaitFor([&] { return At({0, 1}).title == "Attic"; }));
         }},
    };
    for (const Twin& twin : twins) {
        SCOPED_TRACE(twin.name);
        Start();
        LoadAndShowTree();
        twin.script();
        twin.inList();
        const std::string byList = Source();
        // Guards the comparison below: if neither way did anything, both texts would equal the
        // original and the twins would seem to agree.
        ASSERT_NE(byList, original_);
        EXPECT_EQ(UndoText(), twin.name);
        Undo();

        // The second run gets an editor and undo stack of its own, so nothing the first left
        // behind can make the results agree.
        Start();
        LoadAndShowTree();
        twin.script();
        twin.inTree();
        EXPECT_EQ(Source(), byList);
        EXPECT_EQ(UndoText(), twin.name);
        Undo();
    }
}

TEST_F(OutlineEditing, SeveralSiblingsAreOneStepAndASelectionAcrossContainersIsNarrowed)
{
    LoadAndShowTree();
    Hunk& door = At({0, 0});
    Hunk& window = At({0, 2});
    // Ctrl+click on a row of another container leaves the siblings of that row alone.
    Select({&door});
    QTest::mouseClick(TreeView().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      TreeView().visualRect(Row(window)).center());
    EXPECT_EQ(Dock().SelectedHunks(), (std::vector<Hunk*>{&door, &window}));
    // Garden lies in Quest while the two selected rows lie in House, so the selection narrows to
    // Garden alone.
    QTest::mouseClick(TreeView().viewport(), Qt::LeftButton, Qt::ControlModifier,
                      TreeView().visualRect(Row(At({1}))).center());
    EXPECT_EQ(Dock().SelectedHunks(), (std::vector<Hunk*>{&At({1})}));

    // Delete on two rows: one question for the door, one step for both.
    Select({&door, &window});
    platform_.buttons.push_back(Button::Yes);
    Key(Qt::Key_Delete);
    // House had three children; with Door and Window gone, Cellar is left.
    EXPECT_EQ(At({0}).HunkCount(), 1u);
    EXPECT_EQ(frame().undoStack().index(), 1u);
    EXPECT_EQ(UndoText(), "Delete");
    Undo();
    // The hunk clipboard holds one hunk.
    Select({&door, &window});
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform_.Asked().back(),
              "box Copy: The hunk clipboard holds one hunk: select a single row. [info]");
}

TEST_F(OutlineEditing, TheAltKeysMoveTheRowsOneStepEach)
{
    LoadAndShowTree();
    // Held by reference because the door changes place: after the first press, {0, 0} names
    // Cellar.
    Hunk& door = At({0, 0});
    Hunk& house = At({0});
    struct Press
    {
        Qt::Key key;
        std::vector<std::string> houseAfter; // titles; the door's parent is last
        std::string doorParent;
    };
    // The presses build on each other, starting from Door, Cellar, Window. Right moves the door to
    // the end of the sibling just above it, so as the first child it has nowhere to go; after Left
    // has put it behind House in Quest, the same key brings it back into House.
    const std::vector<Press> presses{
        {Qt::Key_Down, {"Cellar", "Door", "Window"}, "House"},
        {Qt::Key_Up, {"Door", "Cellar", "Window"}, "House"},
        // Nothing above to go into, nothing above to go before.
        {Qt::Key_Right, {"Door", "Cellar", "Window"}, "House"},
        {Qt::Key_Up, {"Door", "Cellar", "Window"}, "House"},
        // Out of the house, just after it; then back at the end of the house.
        {Qt::Key_Left, {"Cellar", "Window"}, "Quest"},
        {Qt::Key_Right, {"Cellar", "Window", "Door"}, "House"},
    };
    std::size_t steps = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.key);
        Select({&door});
        const std::string before = Source();
        Key(press.key, Qt::AltModifier);
        std::vector<std::string> titles;
        for (const Hunk* child : hunk_cast<SubjectHunk>(&house)->ListedChildren())
            titles.push_back(child->title);
        EXPECT_EQ(titles, press.houseAfter);
        EXPECT_EQ(door.parent()->title, press.doorParent);
        // A press that changes nothing must leave no undo step. Down, Up, Left and the last Right
        // count, the two presses in the middle do not, so the stack ends at 4.
        if (Source() != before)
            ++steps;
        EXPECT_EQ(frame().undoStack().index(), steps);
        // The row stays selected where it went.
        EXPECT_EQ(Dock().SelectedHunks(), (std::vector<Hunk*>{&door}));
    }
    while (frame().undoStack().index() > 0)
        Trigger(kUndo);
    EXPECT_EQ(Source(), original_);
}

// One drop and its outcome. Paths are read from the root; an empty onto means the invalid index,
// that is, a place beside the root. For a refused drop, rootAfter and changed are not read.
struct DropCase
{
    const char* name;
    std::vector<std::vector<std::size_t>> rows;
    std::vector<std::size_t> onto; // the parent row
    int row;                       // -1: onto the row itself
    Qt::DropAction action;
    bool allowed;
    // Joined by single spaces in list order: the door dropped at row 0 of Garden, which held
    // Where, gives "Door Where".
    std::string rootAfter; // titles of the changed container's listed children
    std::vector<std::size_t> changed;
};

TEST_F(OutlineEditing, DropsMoveOrCopyWhereTheKindsAllowAndAreOneStep)
{
    const std::vector<DropCase> drops{
        {"between subjects", {{0, 0}}, {1}, 0, Qt::MoveAction, true, "Door Where", {1}},
        {"onto a subject",
         {{0, 0}, {0, 1}},
         {1},
         -1,
         Qt::MoveAction,
         true,
         "Where Door Cellar",
         {1}},
        {"into a hint at a place",
         {{0, 2}},
         {1, 0},
         0,
         Qt::MoveAction,
         true,
         "Window Note",
         {1, 0}},
        {"within a subject", {{0, 2}}, {0}, 0, Qt::MoveAction, true, "Window Door Cellar", {0}},
        {"copied with Ctrl",
         {{0, 1}},
         {0},
         0,
         Qt::CopyAction,
         true,
         "Cellar Door Cellar Window",
         {0}},
        {"an overlay into a subject", {{2, 0}}, {0}, 0, Qt::MoveAction, false, "", {}},
        {"into its own subtree", {{0}}, {0, 1}, -1, Qt::MoveAction, false, "", {}},
        {"onto a leaf", {{0, 1}}, {0, 0}, -1, Qt::MoveAction, false, "", {}},
        {"above the root", {{0}}, {}, 0, Qt::MoveAction, false, "", {}},
    };
    for (const DropCase& drop : drops) {
        SCOPED_TRACE(drop.name);
        Start();
        LoadAndShowTree();
        QModelIndexList rows;
        for (const auto& path : drop.rows)
            rows.push_back(Row(AtPath(path)));
        const QModelIndex parent = drop.onto.empty() ? QModelIndex() : Row(AtPath(drop.onto));
        // The caller owns what mimeData returns.
        std::unique_ptr<QMimeData> data(Tree().mimeData(rows));
        // A view asks this while the drag hovers, but the drop itself is called directly here too,
        // so the model must refuse on its own as well.
        EXPECT_EQ(Tree().canDropMimeData(data.get(), drop.action, drop.row, 0, parent),
                  drop.allowed);
        EXPECT_EQ(Tree().dropMimeData(data.get(), drop.action, drop.row, 0, parent), drop.allowed);
        if (!drop.allowed) {
            EXPECT_EQ(Source(), original_);
            continue;
        }
        std::string titles;
        auto& changed = static_cast<SubjectHunk&>(AtPath(drop.changed));
        for (const Hunk* child : changed.ListedChildren())
            titles += (titles.empty() ? "" : " ") + child->title;
        EXPECT_EQ(titles, drop.rootAfter);
        ExpectListsMatch();
        EXPECT_EQ(UndoText(), drop.action == Qt::CopyAction ? "Copy" : "Move");
        EXPECT_EQ(frame().undoStack().index(), 1u);
        // Undo compares with the original; Redo must then give this text again, which shows the
        // step works in both directions.
        const std::string dropped = Source();
        Undo();
        Trigger(kRedo);
        EXPECT_EQ(Source(), dropped);
    }
}

// A hint whose window is open stores what was typed there first, then shows the hunk's
// reference line where the drop put it.
TEST_F(OutlineEditing, ADropIntoAHintBeingEditedKeepsItsTypingAndShowsTheHunk)
{
    LoadAndShowTree();
    Hunk& where = At({1, 0});
    auto& window = dynamic_cast<HintWindow&>(Open(where));
    window.text()->moveCursor(QTextCursor::End);
    Key(Qt::Key_Return);
    Type(QStringLiteral("Look up."));
    Hunk& shut = At({0, 2});
    std::unique_ptr<QMimeData> data(Tree().mimeData({Row(shut)}));
    // Row 0 counts listed children, not lines of text: the hunk lands just before Note, below the
    // first hint. That is why two HUNK lines, Window's and then Note's, are expected after "Under
    // the stairs."
    ASSERT_TRUE(Tree().dropMimeData(data.get(), Qt::MoveAction, 0, 0, Row(where)));
    EXPECT_EQ(shut.parent(), &where);
    const QString text = window.text()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral(">> Under the stairs.\nHUNK\nHUNK\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Look up."))) << text.toStdString();
    ExpectListsMatch();
    // Undone: the hunk goes back, the typing stays (stored as a step of its own).
    Trigger(kUndo);
    EXPECT_EQ(shut.parent(), &At({0}));
    EXPECT_TRUE(window.text()->toPlainText().contains(QStringLiteral("Look up.")));
}

TEST_F(OutlineEditing, TheLockStopsDragsAndADoubleClickNeverFolds)
{
    LoadAndShowTree();
    const QModelIndex house = Row(At({0}));
    EXPECT_TRUE(Tree().flags(house) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(Tree().flags(Row(*document().root)) & Qt::ItemIsDragEnabled);
    // The action toggles: this trigger locks, the next one unlocks. Both the model's flags and the
    // view's own setting must follow.
    Dock().lockAction()->trigger();
    EXPECT_FALSE(Tree().flags(house) & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(TreeView().dragEnabled());
    Dock().lockAction()->trigger();
    EXPECT_TRUE(TreeView().dragEnabled());

    // Without this, a row that was folded from the start would make the later check say nothing
    // about the double click.
    ASSERT_TRUE(TreeView().isExpanded(house));
    const QPoint centre = TreeView().visualRect(house).center();
    // The second press of a double click comes as the double click itself.
    QTest::mouseClick(TreeView().viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(TreeView().viewport(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(TreeView().isExpanded(house));
    EXPECT_NE(At({0}).window(), nullptr);
}

TEST_F(OutlineEditing, TheTreeFollowsTheEntrySelectedInTheActiveList)
{
    LoadAndShowTree();
    Click(At({0}), 2);
    EXPECT_EQ(Dock().SelectedHunks(), (std::vector<Hunk*>{&At({0, 2})}));
    // A second click shows that the tree follows a change of entry, not just the first selection.
    Click(At({0}), 1);
    EXPECT_EQ(Dock().SelectedHunks(), (std::vector<Hunk*>{&At({0, 1})}));
}

TEST_F(OutlineEditing, TheDocksAndTheFramesSizeAreRestoredAndADamagedValueIgnored)
{
    LoadAndShowTree();
    frame().resize(820, 600);
    Dock().resize(260, Dock().height());
    // Closing the frame is what writes the layout into settings_, which outlives the frame and
    // feeds the next one.
    ASSERT_TRUE(frame().close());
    const FrameLayout kept = ReadLayout(settings_);
    EXPECT_EQ(kept.width, 820);
    EXPECT_EQ(kept.shownDocks, std::vector<std::string>{"outlineDock"});
    EXPECT_FALSE(kept.state.empty());

    Start();
    RestoreFrameLayout(frame(), settings_);
    ASSERT_TRUE(frame().outlineDock());
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_EQ(frame().size(), QSize(820, 600));

    // Another section's lines stay; a damaged value is as none.
    settings_.sections["Keys"] = {{"Standard", "On"}};
    // The bad width voids the size as a whole: the good height of 600 is not used and the frame
    // stays at 900 by 650. In the list of docks, the empty and the unknown name are passed over
    // and outlineDock is still shown.
    settings_.sections["Layout"] = {{"Width", "12x"},
                                    {"Height", "600"},
                                    {"Docks", "outlineDock,,x y"},
                                    {"State", "!!not base64"}};
    Start();
    RestoreFrameLayout(frame(), settings_);
    EXPECT_EQ(frame().size(), QSize(900, 650));
    EXPECT_TRUE(frame().outlineDock() && Dock().isVisible());
    // Writes the layout again, and must leave the Keys section as it was.
    ASSERT_TRUE(frame().close());
    EXPECT_EQ(settings_.sections["Keys"], (std::vector<SettingsEntry>{{"Standard", "On"}}));
    // Well-formed base64 this time, but not a window state. With no Docks entry, no outline dock
    // is made.
    settings_.sections["Layout"] = {{"State", "AAAA"}};
    Start();
    RestoreFrameLayout(frame(), settings_);
    EXPECT_EQ(frame().outlineDock(), nullptr);
}

} // namespace
} // namespace zov::ui
