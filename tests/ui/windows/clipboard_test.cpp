/*
 * Checks that the hunk clipboard, a file in the current folder, and the system's text clipboard
 * stay apart. From a list window, Cut, Copy and Paste carry whole subtrees through the file; in a
 * comment's window the same keys and menu commands work on the text alone. Load() clears the
 * modified flag, so a flag found set later comes from the steps of the test.
 */
#include "editor_fixture.h"

#include "editing/clipboard.h"
#include "ui/dialogs/latin1_entry.h"

#include <QClipboard>
#include <QGuiApplication>

#include <fstream>
#include <iterator>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;

class HunkClipboard : public test::EditorFixture
{
};

// At({0}) is S, At({0, 1}) is B and At({1}) is T. T comes last and is empty, so whatever is pasted
// into it appears at the very end of the dump.
const char* const kOutline = "[SUBJ] Root\n"
                             "  [SUBJ] S\n"
                             "    [SUBJ] A\n"
                             "      [COMM] A1\n"
                             "        `deep\n"
                             "    [COMM] B\n"
                             "      `b\n"
                             "  [SUBJ] T\n";

TEST_F(HunkClipboard, CopyAndPasteASubtreeTwice)
{
    Load(kOutline);
    const std::string before = Outline();
    Click(*document().root, 0);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(fs::exists(kHunkClipboard));
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(Outline(), before); // the copied hunk stays where it was

    Hunk& t = At({1});
    Open(t);
    Key(Qt::Key_V, Qt::ControlModifier);
    Trigger(kPaste);
    // The expected text can simply be appended to the old dump because T is its last line. Both
    // pastes produce the same subtree, one by key and one by menu.
    EXPECT_EQ(Outline(), before + "    SUBJ 'S'\n"
                                  "      SUBJ 'A'\n"
                                  "        COMM 'A1'\n"
                                  "          |deep\n"
                                  "      COMM 'B'\n"
                                  "        |b\n"
                                  "    SUBJ 'S'\n"
                                  "      SUBJ 'A'\n"
                                  "        COMM 'A1'\n"
                                  "          |deep\n"
                                  "      COMM 'B'\n"
                                  "        |b\n");
    // Pasting twice must create two separate hunks, not list one hunk twice.
    EXPECT_NE(t.members()[0].hunk(), t.members()[1].hunk());
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root", "T"})); // no window for them
}

TEST_F(HunkClipboard, PasteWithNoClipboardSaysSo)
{
    Load(kOutline);
    const std::string before = Outline();
    // The test's folder is its own and nothing has been copied yet, so there is no clipboard file
    // to read.
    Trigger(kPaste);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"box Paste: The hunk clipboard is currently "
                                                 "empty. (window) [info]"}));
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(Outline(), before);
}

TEST_F(HunkClipboard, CutKeepsWhatIsTypedInAChildsWindow)
{
    Load(kOutline);
    TextWindow(At({0, 1}));
    // B's window is left open with this text, so the cut of its parent S has to pick up typing
    // that no closing window has stored.
    Type(QStringLiteral("typed "));
    Open(*document().root);
    Click(*document().root, 0);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(document().root->HunkCount(), 1u);
    Key(Qt::Key_V, Qt::ControlModifier);
    // Only T was left after the cut, at position 0, so the pasted S comes after it at position 1.
    const Hunk& pasted = At({1});
    EXPECT_EQ(pasted.title, "S");
    EXPECT_EQ(pasted.members()[1].hunk()->members().front().text(), "btyped ");
    // The window stays on the cut hunk, not on the pasted copy.
    EXPECT_EQ(pasted.members()[1].hunk()->window(), nullptr);
    // OpenWindows() passes over windows without a hunk, so the entry for B shows that its window
    // still has one after the cut.
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root", "B"}));
}

// In a comment's window Cut, Copy, Paste and Delete work on its text and never on the outline.
TEST_F(HunkClipboard, InACommentsWindowTheTextCommandsChangeTheTextOnly)
{
    Load(kOutline);
    const std::string before = Outline();
    TextEditWindow& window = TextWindow(At({0, 1}));
    Latin1TextEdit* edit = window.edit();
    edit->setPlainText(QStringLiteral("one two"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one two"));
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), QString());
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one twoone two"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    // Shift+Right selected the first "o", and Delete removed it.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("ne twoone two"));
    // The menu's commands reach the text the same way.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Trigger(kDelete);
    Trigger(kPaste);
    // The menu's Delete takes the selected "n", leaving "e twoone two", and Paste puts "one two"
    // in front of it.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("one twoe twoone two"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Trigger(kCut);
    EXPECT_EQ(edit->toPlainText(), QString());

    // The edits are still only in the open window, so the outline keeps B's line as loaded.
    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(fs::exists(kHunkClipboard));
    EXPECT_FALSE(document().modified);
}

} // namespace
} // namespace zov::ui
