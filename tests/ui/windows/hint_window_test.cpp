// The hint window: the hint's text with its reference lines above the list of embedded hunks,
// driven through menus and keys.

#include "editor_fixture.h"

#include "support/files.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include <fstream>
#include <iterator>

namespace zov::ui {
namespace {

using zov::test::Slurp;

using zov::test::Typed;

class HintWindows : public test::EditorFixture
{
protected:
    HintWindow& HintOf(Hunk& hint) { return dynamic_cast<HintWindow&>(Open(hint)); }
    static QString Text(HintWindow& window) { return window.text()->RawText(); }
    // Puts the caret at the end of line `line` of the text, as the arrow keys would.
    static void CaretToLine(HintWindow& window, int line)
    {
        QTextCursor caret(window.text()->document()->findBlockByNumber(line));
        caret.movePosition(QTextCursor::EndOfBlock);
        window.text()->setTextCursor(caret);
    }
    void Close(Hunk& hunk) { dynamic_cast<HunkWindowBase&>(*hunk.window()).subWindow()->close(); }
    static const std::string kMismatch;
};

const std::string HintWindows::kMismatch =
    "box Warning: Embedded hunk references do not match.  Do you want to proceed (and risk "
    "losing data)? (window) [stop]";

// What a hint shows, and what closing the window without typing stores.
TEST_F(HintWindows, TheTextShowsTheMembersAndClosingUntouchedStoresThemAgain)
{
    std::string pieces; // one line of the text form, far longer than a buffer of old
    std::string source = "[SUBJ] Root\n"
                         "  [HINT] Empty\n"
                         "  [HINT] Starts\n"
                         "    `>> a line\n"
                         "    >> [SUBJ] Embedded\n"
                         "  [NEST] Cut\n"
                         "    `>> cut before a hunk\\\n"
                         "    [COMM] C\n"
                         "      `c\n"
                         "  [HINT] Long\n";
    for (int i = 0; i < 400; ++i) {
        source += "    `" + std::string(50, 'a' + static_cast<char>(i % 26)) + "\\\n";
        pieces += std::string(50, 'a' + static_cast<char>(i % 26)) + " ";
    }
    source += "    `" + std::string(40, 'e') + "\n";
    pieces += std::string(40, 'e');
    Load(source);
    const std::string before = Outline();
    struct Case
    {
        std::size_t at;
        QString text;
        std::vector<QString> entries;
    };
    const Case cases[] = {
        {0, QStringLiteral(">> "), {}},
        {1, QStringLiteral(">> a line\n>> HUNK\n"), {QStringLiteral("SUBJ: Embedded")}},
        {2, QStringLiteral(">> cut before a hunk\nHUNK\n"), {QStringLiteral("COMM: C")}},
        {3, QString::fromLatin1(pieces.c_str()), {}},
    };
    for (const Case& c : cases) {
        Hunk& hint = At({c.at});
        SCOPED_TRACE(hint.title);
        HintWindow& window = HintOf(hint);
        EXPECT_EQ(Text(window), c.text);
        EXPECT_EQ(Focused(), window.text());
        EXPECT_EQ(window.text()->textCursor().position(), c.text.size());
        ASSERT_EQ(window.EntryCount(), static_cast<int>(c.entries.size()));
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            EXPECT_EQ(window.EntryText(static_cast<int>(i)), c.entries[i]);
        Close(hint);
        EXPECT_EQ(hint.window(), nullptr);
    }
    EXPECT_FALSE(document().modified);
    // The empty hint holds ">> " now, the piece before the hunk lost its backslash; the long line
    // is stored again piece by piece as it was.
    std::string after = before;
    after.replace(after.find("  HINT 'Empty'\n"), 15, "  HINT 'Empty'\n    |>> \n");
    after.replace(after.find("cut before a hunk\\"), 18, "cut before a hunk");
    EXPECT_EQ(Outline(), after);
}

// Adding from a hint's window: Child embeds the new hunk after the caret's line, Sibling hands
// it to the hint's parent and closes the window.
TEST_F(HintWindows, AddEmbedsAtTheCaretOrGoesBesideTheHint)
{
    Load("[SUBJ] Root\n"
         "  [HINT] Hint\n"
         "    `>> a\n"
         "    `>> b\n"
         "    `>> c\n");
    ContainerWindow& root = ListWindow(*document().root);
    Hunk& hint = At({0});
    HintWindow& window = HintOf(hint);
    CaretToLine(window, 1);
    window.text()->moveCursor(QTextCursor::StartOfBlock);
    platform_.inputs = {Typed("Note", kEndChild)};
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(platform_.inputRequests.size(), 1u);
    EXPECT_EQ(platform_.inputRequests.back().form, InputForm::Choice);
    EXPECT_FALSE(platform_.inputRequests.back().childPreselected);
    EXPECT_EQ(Text(window), QStringLiteral(">> a\n>> b\nHUNK\n>> c"));
    EXPECT_EQ(window.EntryText(0), QStringLiteral("COMM: Note"));
    EXPECT_EQ(hint.KindCode(), "NEST");
    EXPECT_EQ(root.EntryText(0), QStringLiteral("NEST: Hint"));
    EXPECT_EQ(Outline(), "SUBJ 'Root'\n"
                         "  NEST 'Hint'\n"
                         "    |>> a\n"
                         "    |>> b\n"
                         "    COMM 'Note'\n"
                         "    |>> c\n");
    EXPECT_NE(At({0, 2}).window(), nullptr); // the comment's own window opened

    // Add Link offers the choice with Child first; cancelled, nothing changes.
    HintOf(hint);
    platform_.hunks = {{kEndOk, 0}};
    platform_.inputs = {{kEndCancel, "", {}}};
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(platform_.inputRequests.back().form, InputForm::Choice);
    EXPECT_TRUE(platform_.inputRequests.back().childPreselected);

    // Add Blank asks nothing and always embeds; on an empty line "HUNK" takes the line itself.
    window.text()->moveCursor(QTextCursor::End);
    Key(Qt::Key_Return);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Text(window), QStringLiteral(">> a\n>> b\nHUNK\n>> c\nHUNK"));
    EXPECT_EQ(window.EntryText(1), QStringLiteral("BLAN: -"));
    EXPECT_EQ(hint.members().back().hunk()->title, "-");

    // Sibling: the new subject goes after the hint and the window closes, the text stored.
    window.text()->moveCursor(QTextCursor::Start);
    Type(QStringLiteral("!"));
    platform_.inputs = {Typed("Beside", kEndSibling)};
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(hint.window(), nullptr);
    EXPECT_EQ(At({1}).title, "Beside");
    EXPECT_EQ(std::string(hint.members().front().text()), "!>> a");
    EXPECT_TRUE(document().modified);
}

// References that no longer match the listed hunks: the warning on closing, on saving and at
// exit, with what Yes and No do each time.
TEST_F(HintWindows, MismatchedReferencesAreAskedAboutBeforeClosingSavingAndExit)
{
    std::ofstream("quest.95a") << "[SUBJ] Root\n"
                                  "  [NEST] Hint\n"
                                  "    [COMM] A\n"
                                  "      `a\n"
                                  "    [COMM] B\n"
                                  "      `b\n";
    platform_.fileNames = {"quest.95a"};
    Trigger(kOpen);
    Hunk& hint = At({0});
    Hunk& a = At({0, 0});
    Hunk& b = At({0, 1});

    // Closing: A deleted from the list, the text untouched. No keeps the window; Yes closes it,
    // B takes the first reference line and the second is dropped.
    HintWindow& window = HintOf(hint);
    EXPECT_EQ(Text(window), QStringLiteral("HUNK\nHUNK\n"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    Key(Qt::Key_Delete);
    EXPECT_EQ(window.EntryCount(), 1);
    platform_.log.clear();
    platform_.buttons = {Button::No};
    Close(hint);
    EXPECT_EQ(Asked(), std::vector<std::string>{kMismatch});
    EXPECT_EQ(hint.window(), &window);
    platform_.buttons = {Button::Yes};
    Close(hint);
    EXPECT_EQ(hint.window(), nullptr);
    ASSERT_EQ(hint.members().size(), 1u);
    EXPECT_EQ(hint.members().front().hunk(), &b);
    EXPECT_FALSE(document().InOutline(a));

    // Saving with a reference line gone: No saves nothing and leaves the window as it was; Yes
    // saves without the unplaced hunk, which leaves the list too.
    const std::string saved = Slurp("quest.95a");
    Load(saved);
    document().fileName = "quest.95a";
    HintWindow& again = HintOf(At({0}));
    Hunk& second = At({0, 1});
    again.text()->moveCursor(QTextCursor::End);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(again), QStringLiteral("HUNK\n"));
    platform_.log.clear();
    platform_.buttons = {Button::No};
    Trigger(kSave);
    EXPECT_EQ(Asked(), std::vector<std::string>{kMismatch});
    EXPECT_EQ(Slurp("quest.95a"), saved);
    EXPECT_EQ(again.EntryCount(), 2);
    EXPECT_EQ(Text(again), QStringLiteral("HUNK\n"));
    platform_.buttons = {Button::Yes};
    Trigger(kSave);
    EXPECT_EQ(Slurp("quest.95a"),
              "[SUBJ] Root\r\n  [NEST] Hint\r\n    [COMM] A\r\n      `a\r\n[INFO] -\r\n");
    EXPECT_EQ(again.EntryCount(), 1);
    EXPECT_FALSE(document().InOutline(second));

    // Exit with a reference line too many: the warning comes first, and No keeps the editor.
    Type(QStringLiteral("HUNK"));
    platform_.log.clear();
    platform_.buttons = {Button::No};
    Trigger(kExit);
    EXPECT_EQ(Asked(), std::vector<std::string>{kMismatch});
    EXPECT_TRUE(frame().isVisible());
    platform_.buttons = {Button::Yes, Button::No};
    Trigger(kExit);
    EXPECT_EQ(Asked().back(),
              "box ZOV Source Editor: Do you want to save changes to this file? [stop]");
    EXPECT_FALSE(frame().isVisible());
}

// The commands that act on the text while it has the focus act on the list once Tab has moved
// the focus there.
TEST_F(HintWindows, TabMovesTheFocusAndTheEditCommandsFollowIt)
{
    Load("[SUBJ] Root\n  [NEST] Hint\n    `>> some words\n    [COMM] A\n      `a\n");
    Hunk& hint = At({0});
    HintWindow& window = HintOf(hint);
    window.text()->moveCursor(QTextCursor::Start);
    window.text()->moveCursor(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(">> some words"));
    EXPECT_EQ(Text(window), QStringLiteral("\nHUNK\n"));
    EXPECT_EQ(window.EntryCount(), 1);
    EXPECT_FALSE(std::filesystem::exists("~CLP.TMP"));

    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), window.list());
    Key(Qt::Key_Down);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Slurp("~CLP.TMP"), "; copied from 0 1\r\n[COMM] A\r\n  `a\r\n");
    EXPECT_EQ(window.EntryCount(), 0);
    EXPECT_EQ(Text(window), QStringLiteral("\nHUNK\n")); // the reference line stays
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), window.text());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(">> some words"));

    // Left with the focus in the list, the window gives it to the text when it is activated.
    Key(Qt::Key_Tab);
    ListWindow(*document().root);
    frame().mdiArea()->setActiveSubWindow(window.subWindow());
    EXPECT_EQ(Focused(), window.text());
}

// A hint deleted, or its outline replaced, while its window is open and holds a pasted hunk
// without a reference line: the window closes at once and nothing is left dangling.
TEST_F(HintWindows, AHintWhoseWindowIsOpenMayBeDeletedOrReplaced)
{
    const char* const source =
        "[SUBJ] Root\n  [NEST] Hint\n    `>> h\n    [COMM] A\n      `a\n  [SUBJ] Other\n";
    Load(source);
    auto& hint = static_cast<HintHunk&>(At({0}));
    HintWindow& window = HintOf(hint);
    Type(QStringLiteral(" typed"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Down);
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window.EntryCount(), 2);

    Click(*document().root, 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(hint.window(), nullptr);
    EXPECT_FALSE(hint.IsListing());
    EXPECT_EQ(hint.ListedCount(), 1u); // its members again, without the pasted copy
    EXPECT_EQ(std::string(hint.members().front().text()), ">> h"); // the typing is lost
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"Root"});

    // The detached hint open again, and a hint of a new outline holding a pasted hunk: replacing
    // that outline closes both.
    HintOf(hint);
    Load(source);
    HintOf(At({0}));
    Key(Qt::Key_Tab);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(static_cast<HintHunk&>(At({0})).ListedCount(), 2u);
    Load("[SUBJ] New\n");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"New"});
}

} // namespace
} // namespace zov::ui
