#include "editor_fixture.h"

#include "support/files.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/hint_text_edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include <fstream>
#include <iterator>

namespace zov::ui {
namespace {

using zov::test::Slurp;

namespace fs = std::filesystem;
using zov::test::Typed;

std::vector<std::string> Lines(const Hunk& hunk)
{
    std::vector<std::string> lines;
    for (const Member& member : hunk.members())
        lines.emplace_back(member.text());
    return lines;
}

class Windows : public test::EditorFixture
{
protected:
    void Close(Hunk& hunk)
    {
        ASSERT_TRUE(hunk.window());
        dynamic_cast<HunkWindowBase&>(*hunk.window()).subWindow()->close();
    }
};

TEST_F(Windows, MovementKeysSelectWhatTheyReachAndADoubleClickClearsTheSelection)
{
    Load("[SUBJ] Root\n  [SUBJ] Only\n");
    ContainerWindow& root = ListWindow(*document().root);
    EXPECT_EQ(root.SelectedEntry(), -1);
    // The only child, by the keyboard alone.
    Key(Qt::Key_Down);
    EXPECT_EQ(root.SelectedEntry(), 0);
    Key(Qt::Key_Return);
    EXPECT_NE(At({0}).window(), nullptr);
    EXPECT_EQ(root.SelectedEntry(), 0);

    Load("[SUBJ] Root\n  [SUBJ] A\n  [SUBJ] B\n  [SUBJ] C\n  [SUBJ] D\n");
    ContainerWindow& four = ListWindow(*document().root);
    struct Step
    {
        Qt::Key key;
        long selected;
    };
    const Step steps[] = {{Qt::Key_Up, 0},  {Qt::Key_End, 3},    {Qt::Key_Down, 3},
                          {Qt::Key_Up, 2},  {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 3},
                          {Qt::Key_Home, 0}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(four.SelectedEntry(), step.selected) << step.key;
    }
    // Space opens like Enter; a double click opens and leaves nothing selected.
    Key(Qt::Key_Space);
    EXPECT_NE(At({0}).window(), nullptr);
    QListView* list = ListWindow(*document().root).list();
    // A double click begins with the press of a single click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryCentre(*list, 2));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, EntryCentre(*list, 2));
    EXPECT_NE(At({2}).window(), nullptr);
    EXPECT_EQ(four.SelectedEntry(), -1);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root", "A", "C"}));
}

// A list just opened shows its focus frame on the first entry and selects nothing; Enter and
// Space select that entry and open it. After a Delete they act on the entry the frame moved to.
TEST_F(Windows, EnterAndSpaceOnAFreshlyFocusedListOpenTheEntryThatShowsTheFocusFrame)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Start();
        Load("[SUBJ] Root\n  [SUBJ] A\n  [SUBJ] B\n  [SUBJ] C\n");
        ContainerWindow& root = ListWindow(*document().root);
        EXPECT_EQ(root.SelectedEntry(), -1);
        Key(key);
        EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root", "A"}));
        EXPECT_EQ(root.SelectedEntry(), 0);

        ListWindow(*document().root);
        Key(Qt::Key_Down);
        Key(Qt::Key_Delete);
        EXPECT_EQ(root.SelectedEntry(), -1);
        const int framed = root.list()->currentIndex().row();
        ASSERT_GE(framed, 0);
        Key(key);
        EXPECT_EQ(root.SelectedEntry(), framed);
        EXPECT_NE(At({static_cast<std::size_t>(framed)}).window(), nullptr);
    }
}

// Closing a window makes the one it was opened from current again, while that one is open.
TEST_F(Windows, ClosingAWindowGoesBackToTheWindowItWasOpenedFrom)
{
    Load("[SUBJ] Root\n  [SUBJ] S\n    [COMM] C\n      `c\n  [COMM] D\n    `d\n");
    Open(At({0}));
    Open(At({0, 0})); // from S
    Close(At({0, 0}));
    EXPECT_EQ(frame().mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("S"));
    EXPECT_TRUE(dynamic_cast<HunkWindowBase&>(*At({0}).window()).isAncestorOf(Focused()));

    // Opened from S, closed after S: the area chooses among those left.
    Open(At({0, 0}));
    Close(At({0}));
    Close(At({0, 0}));
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Root"}));
    EXPECT_EQ(frame().mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Root"));
}

TEST_F(Windows, ACommentShowsItsLinesAsOneTextAndStoresTheHardLines)
{
    Load("[SUBJ] Root\n"
         "  [COMM] Joined\n"
         "    `first piece\\\n"
         "    `and the rest\n"
         "  [COMM] Three\n"
         "    `a\n"
         "    ` \n"
         "    `b\n"
         "  [COMM] Bytes\n"
         "    `\xa0no-break \xe9t\xe9\n");
    // Shown as one line, the caret after its first character; stored back whole.
    Latin1TextEdit* joined = TextWindow(At({0})).edit();
    EXPECT_EQ(joined->toPlainText(), QStringLiteral("first piece and the rest"));
    EXPECT_EQ(joined->textCursor().position(), 1);
    Close(At({0}));
    EXPECT_EQ(Lines(At({0})), (std::vector<std::string>{"first piece and the rest"}));
    EXPECT_FALSE(document().modified); // closed without typing

    // Typed: an empty line between two is stored as a blank, a break at the end adds nothing,
    // and a line wider than the window is one hard line, cut only by WrapPiece.
    Latin1TextEdit* three = TextWindow(At({1})).edit();
    EXPECT_EQ(three->toPlainText(), QStringLiteral("a\n \nb"));
    three->moveCursor(QTextCursor::End);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    const QString wide = QStringLiteral("word ").repeated(30).trimmed();
    Type(wide);
    Key(Qt::Key_Return);
    EXPECT_GT(three->document()->lastBlock().previous().layout()->lineCount(), 1);
    Close(At({1}));
    EXPECT_EQ(Lines(At({1})),
              (std::vector<std::string>{"a", " ", "b", " ", wide.left(74).toStdString() + "\\",
                                        wide.mid(75).toStdString()}));
    EXPECT_TRUE(document().modified);

    // Every byte comes back as it was, the no-break space included.
    TextWindow(At({2}));
    Close(At({2}));
    EXPECT_EQ(Lines(At({2})), (std::vector<std::string>{"\xa0no-break \xe9t\xe9"}));
}

// What a save wrote counts as unedited: closing the window then changes nothing, and only
// typing again makes closing mark the document.
TEST_F(Windows, ACommentEditedAndSavedIsUneditedUntilTypedInAgain)
{
    std::ofstream("quest.95a") << "[SUBJ] Root\n  [COMM] Note\n    `n\n  [COMM] Other\n    `o\n";
    platform_.fileNames = {"quest.95a"};
    Trigger(kOpen);
    TextWindow(At({0}));
    Type(QStringLiteral("x"));
    TextWindow(At({1}));
    Type(QStringLiteral("y"));
    Trigger(kSave);
    EXPECT_FALSE(document().modified);
    EXPECT_NE(Slurp("quest.95a").find("`nx"), std::string::npos);
    Close(At({0}));
    EXPECT_FALSE(document().modified);

    TextWindow(At({1}));
    Type(QStringLiteral("z"));
    Close(At({1}));
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(At({1}).members().front().text(), "oyz");
}

TEST_F(Windows, ExitWithTypedTextAsksAndYesSavesIt)
{
    std::ofstream("quest.95a") << "[SUBJ] Root\n  [COMM] Note\n    `n\n";
    platform_.fileNames = {"quest.95a"};
    Trigger(kOpen);
    TextWindow(At({0}));
    Type(QStringLiteral("typed "));
    platform_.buttons = {Button::Yes};
    Trigger(kExit);
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{
                  "open file",
                  "box ZOV Source Editor: Do you want to save changes to this file? [stop]"}));
    EXPECT_NE(Slurp("quest.95a").find("`ntyped "), std::string::npos);
    EXPECT_FALSE(frame().isVisible());
}

TEST_F(Windows, TheTextTakesLatin1UpToItsLimitAndLoadedTextIsNeverCut)
{
    // 300 lines of 60 characters: more than the limit, all shown.
    std::string source = "[SUBJ] Root\n  [COMM] Long\n";
    for (int i = 0; i < 300; ++i)
        source += "    `" + std::string(59, 'a' + static_cast<char>(i % 26)) + "\n";
    Load(source);
    Latin1TextEdit* edit = TextWindow(At({0})).edit();
    EXPECT_EQ(edit->Length(), 300 * 60 - 1);
    edit->moveCursor(QTextCursor::End);
    Type(QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(edit->Length(), 300 * 60 - 1);

    // Below the limit, typing goes on to it and a paste is cut there.
    edit->setPlainText(QString(TextEditWindow::kTextLimit - 4, u'b'));
    edit->moveCursor(QTextCursor::End);
    Type(QStringLiteral("c"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Length(), TextEditWindow::kTextLimit);
    EXPECT_TRUE(edit->toPlainText().endsWith(QStringLiteral("bcpas")));

    // What Latin-1 cannot hold is refused, typed or pasted; Shift+Enter breaks the line.
    edit->clear();
    Type(QStringLiteral("a\u20acb"));
    QGuiApplication::clipboard()->setText(QStringLiteral("c\u2028d\u20ac\xe9"));
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    Type(QStringLiteral("e"));
    EXPECT_EQ(edit->document()->toRawText(), QStringLiteral("abcd\xe9\u2029e"));
}

TEST(HintTextEdit, EnterStartsTheNewLineWithTheHintMark)
{
    HintTextEdit edit;
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral(">> first"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral(">> first\n>> "));
    EXPECT_EQ(edit.textCursor().position(), edit.Length());
    // Enter in the middle splits the line, and the second part starts a hint.
    edit.moveCursor(QTextCursor::Start);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral(">> \n>> first\n>> "));
    // A line break the program inserts gets no mark.
    edit.InsertTyped(QStringLiteral("\n"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral(">> \n>> \nfirst\n>> "));
}

// "Show it to me now!" and a double click open something for every kind with a window, and the
// base commands work in the windows of the leaves.
TEST_F(Windows, EveryKindOpensAWindowWithTheBaseCommands)
{
    Load("[SUBJ] Root\n"
         "  [HINT] Hint\n    `>> h\n"
         "  [HYPE] Picture\n    C:\\P.PNG\n"
         "  [COMM] Comment\n    `c\n"
         "  [CRED] Credit\n    `c\n"
         "  [GIFA] Gifa\n\n" // no picture to look for
         "  [LINK] Link\n    Root\n"
         "  [OVER] Overlay\n    1 2\n    C:\\O.PNG\n"
         "  [SOUN] Sound\n    C:\\S.WAV\n"
         "  [TEXT] Text\n    0 1\n    `t\n"
         "  [BLAN] -\n");
    for (std::size_t i = 0; i < 9; ++i) {
        Hunk& hunk = At({i});
        SCOPED_TRACE(hunk.title);
        HunkWindowBase& window = Open(hunk);
        EXPECT_EQ(window.subWindow()->windowTitle().toStdString(), hunk.title);
        EXPECT_EQ(dynamic_cast<ContainerWindow*>(&window) != nullptr, hunk.IsContainer());
        EXPECT_EQ(dynamic_cast<TextEditWindow*>(&window) != nullptr,
                  hunk.facts().window == WindowKind::TextEdit ||
                      hunk.facts().window == WindowKind::Text);
    }
    At({9}).OpenWindow(frame());
    EXPECT_EQ(Asked(), (std::vector<std::string>{"box Oops: Oops"}));

    // Rename in a GIFa's window, then Add from it: the new hunk goes beside it, its window
    // closes.
    Open(At({4}));
    platform_.inputs = {Typed("Map"), Typed("After the map")};
    Trigger(kRenameHunk);
    EXPECT_EQ(ListWindow(*document().root).EntryText(4), QStringLiteral("GIFA: Map"));
    Open(At({4}));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(At({10}).title, "After the map");
    EXPECT_EQ(At({4}).window(), nullptr);
}

TEST_F(Windows, AutoCascadeArrangesOnOpeningAndClosing)
{
    Load("[SUBJ] Root\n  [SUBJ] A\n  [SUBJ] B\n");
    ASSERT_TRUE(frame().AutoCascade());
    Open(At({0}));
    const QList<QMdiSubWindow*> windows = frame().mdiArea()->subWindowList();
    const QPoint second = windows[1]->pos();
    EXPECT_GT(second.x(), windows[0]->pos().x());
    windows[1]->move(second + QPoint(200, 100));
    Open(At({1}));
    EXPECT_EQ(windows[1]->pos(), second);
    windows[1]->move(second + QPoint(200, 100));
    Close(At({1}));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows[1]->pos(), second);
    // Bringing an open window forward arranges nothing.
    windows[1]->move(second + QPoint(200, 100));
    Open(At({0}));
    EXPECT_EQ(windows[1]->pos(), second + QPoint(200, 100));
}

} // namespace
} // namespace zov::ui
