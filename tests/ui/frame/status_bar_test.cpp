// The frame's status bar: the document's path, "Modified" as typing and saving change it, the
// message of a save, and the findings while the Problems dock is hidden.

#include "ui/windows/editor_fixture.h"

#include "support/files.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/frame_status_bar.h"
#include "ui/problems_dock.h"

#include <QDockWidget>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QToolButton>

#include <filesystem>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;
using zov::test::Put;
using zov::test::Typed;

class StatusBar : public test::EditorFixture
{
protected:
    FrameStatusBar& Bar() { return *frame().status(); }
    QString Path() { return Bar().pathLabel()->text(); }
    QString State() { return Bar().modifiedLabel()->text(); }
};

TEST_F(StatusBar, ThePathModifiedAndTheSaveFollowTheDocumentAndTheTyping)
{
    const QString caption = QStringLiteral("ZOV Source Editor");
    EXPECT_EQ(Path(), QString());
    EXPECT_EQ(State(), QString());
    // The area takes what the bar leaves above it.
    EXPECT_LT(frame().mdiArea()->geometry().bottom(), Bar().geometry().top());
    EXPECT_TRUE(Bar().isVisible());

    platform_.inputs = {Typed("Fresh")};
    Trigger(kNew);
    EXPECT_EQ(Path(), QStringLiteral("Untitled"));
    EXPECT_EQ(State(), QString());

    Put("quest.95a", "[SUBJ] Quest\n  [COMM] Note\n    `n\n");
    platform_.fileNames = {"quest.95a"};
    Trigger(kOpen);
    EXPECT_EQ(Path(), QStringLiteral("quest.95a"));

    // Each keystroke is heard at once; the edit's own undo back to the text as loaded is too.
    TextEditWindow& note = TextWindow(At({0}));
    Type(QStringLiteral("x"));
    EXPECT_EQ(State(), QStringLiteral("Modified"));
    note.edit()->undo();
    EXPECT_EQ(State(), QString());
    Type(QStringLiteral("y"));
    EXPECT_EQ(State(), QStringLiteral("Modified"));

    Trigger(kSave);
    EXPECT_EQ(State(), QString());
    EXPECT_EQ(Bar().currentMessage(), QStringLiteral("Saved quest.95a"));
    // Typing again: unsaved, and the message goes.
    Type(QStringLiteral("z"));
    EXPECT_EQ(State(), QStringLiteral("Modified"));
    EXPECT_EQ(Bar().currentMessage(), QString());

    // A save that fails claims nothing.
    Trigger(kSave);
    ASSERT_EQ(Bar().currentMessage(), QStringLiteral("Saved quest.95a"));
    fs::permissions("quest.95a", fs::perms(0444)); // refused even for the superuser
    Type(QStringLiteral("!"));
    Trigger(kSave);
    EXPECT_EQ(Asked().back().rfind("box Save: cannot write", 0), 0u) << Asked().back();
    EXPECT_EQ(Bar().currentMessage(), QString());
    EXPECT_EQ(State(), QStringLiteral("Modified"));
    EXPECT_EQ(frame().windowTitle(), caption);
}

// While the dock is hidden the bar counts the findings, after every change; a click shows the
// dock, which says "No problems." when there are none.
TEST_F(StatusBar, TheFindingsAreCountedWhileTheProblemsDockIsHidden)
{
    Load("[SUBJ] Root\n  [SUBJ] Empty\n  [COMM] \n    `no title\n");
    QToolButton* count = Bar().problemsButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->isVisible(); }));
    EXPECT_EQ(count->text(), QStringLiteral("2 problems"));

    Click(*document().root, 0);
    Trigger(kDelete);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("1 problem"); }));

    QTest::mouseClick(count, Qt::LeftButton);
    ProblemsDock* dock = frame().problemsDock();
    ASSERT_TRUE(dock);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_FALSE(count->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dock->Entries().size() == 1; }));
    EXPECT_FALSE(dock->emptyNote()->isVisible());

    Click(*document().root, 0);
    platform_.inputs = {Typed("Named")};
    Trigger(kRenameHunk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dock->emptyNote()->isVisible(); }));
    EXPECT_TRUE(dock->Entries().isEmpty());
    EXPECT_EQ(dock->emptyNote()->text(), QStringLiteral("No problems."));

    dock->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->isVisible(); }));
    EXPECT_EQ(count->text(), QStringLiteral("No problems"));
}

} // namespace
} // namespace zov::ui
