/*
 * Exercises the editor's main window as a user would, through its menus, shortcut keys, mouse-free
 * navigation and hunk windows, against a scripted platform and settings kept in memory. Most tests
 * queue the answers a command will ask for, trigger the command by its number, then read the
 * outcome from the platform's log, the recorded settings writes or the list of open MDI windows.
 * Documents come either from the New command or from source text parsed straight into the editor's
 * document. Two groups, on file dialogs and on the display font, need no editor and call the
 * helper functions directly.
 */
#include "app/zovedit/editor.h"
#include "fakes/scripted_platform.h"
#include "model/hunks.h"
#include "source/source_reader.h"
#include "ui/container_window.h"
#include "ui/display_font.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace zov::ui {
namespace {

using test::ScriptedPlatform;
using test::Typed;

// Gives each test an editor of its own. The declaration order matters: the platform and the
// settings are built before the editor that is constructed from them, and would outlive it even
// without TearDown.
class Frame : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The editor goes here rather than with the fixture's members, so that the next check can
        // see what it leaves behind: a top-level window or dialog that nobody owns fails the test
        // that leaked it.
        editor_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    MainWindow& frame() { return editor_->frame(); }
    Document& document() { return editor_->document(); }
    // Finds the action by its object name, "action" followed by the command number, and fires it
    // as a click in the menu would. The handler runs before this returns. A failed ASSERT leaves
    // only this helper, and the test itself goes on.
    void Trigger(int command)
    {
        QAction* found = frame().findChild<QAction*>(QStringLiteral("action%1").arg(command));
        ASSERT_TRUE(found) << command;
        found->trigger();
    }
    // A new document titled `title`, its window open.
    void NewDocument(const std::string& title)
    {
        // The answer is queued first because the command asks for the title while it is being
        // triggered; there is no later moment to supply it.
        platform_.inputs.push_back(Typed(title));
        Trigger(kNew);
    }
    // Qt lists subwindows in the order of their creation unless told otherwise, so the tests can
    // take index 0 for the first window opened and back() for the latest.
    QList<QMdiSubWindow*> Windows() { return frame().mdiArea()->subWindowList(); }

    ScriptedPlatform platform_;
    test::MemorySettings settings_;
    std::unique_ptr<app::Editor> editor_ =
        std::make_unique<app::Editor>(platform_, settings_, "/nonexistent/BACKUP.95a");
};

TEST_F(Frame, CaptionMenusAndAccelerators)
{
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("ZOV Source Editor"));
    QStringList titles;
    for (QAction* popup : frame().menuBar()->actions())
        titles << popup->text();
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Add"),
                           QStringLiteral("&Window"), QStringLiteral("&Compile"),
                           QStringLiteral("&Tools"), QStringLiteral("&Help")}));
    EXPECT_EQ(frame().menuBar()->cornerWidget(Qt::TopRightCorner), nullptr);

    // Every popup in order, separators included: Undo and Redo at the end of Edit, the Add
    // commands as their kinds' table lists them, the tools between Compile and Help.
    const char* const popups[] = {
        "&New|&Open...|&Save|Save &as...|&Rename|-|&Insert...|-|&Error Check|I&nfo Hunk...|-|"
        "E&xit",
        "Cu&t\tCtrl+X|&Copy\tCtrl+C|&Paste\tCtrl+V|&Delete\tDel|-|&Rename...|&Move...|"
        "Prom&ote|-|&Undo\tCtrl+Z|&Redo\tCtrl+Shift+Z",
        "&Subject...\tCtrl+S|C&omment...\tCtrl+O|C&redit...\tCtrl+R|Hi&nt...\tCtrl+N|"
        "&GIFa...\tCtrl+G|-|&Blank...\tCtrl+B|H&yperPNG...\tCtrl+Y|&Link...\tCtrl+L|"
        "Ov&erlay...\tCtrl+E|Soun&d...\tCtrl+D|&Text...\tCtrl+T",
        "&Cascade|&Tile|Arrange &Icons|Close &All|-|Show &Root|-|A&uto Cascade|Set &Font...",
        "&Compile\tF9|-|&Output Name...|88a &Header...",
        "What &Links Here|&Outline\tF6|&Problems\tF8|&Find...\tCtrl+F|-|&Read as Reader\tF5|"
        "&Publish as Web Page...|-|&Statistics|Sp&elling|-|Standard &Keys",
        "&Author's Guide\tF1|&Version...",
    };
    // An ASSERT, since the loop below uses one index for both the expected strings and the actions
    // of the bar.
    ASSERT_EQ(frame().menuBar()->actions().size(), std::size(popups));
    for (std::size_t i = 0; i < std::size(popups); ++i) {
        QAction* popup = frame().menuBar()->actions()[static_cast<qsizetype>(i)];
        SCOPED_TRACE(popup->text().toStdString());
        QStringList items;
        for (QAction* item : popup->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        EXPECT_EQ(items.join(QLatin1Char('|')).toStdString(), popups[i]);
    }

    struct Key
    {
        int command;
        const char* key;
    };
    // An empty key stands for a command with no shortcut, as an empty string makes an empty
    // QKeySequence. Save is one of these: Ctrl+S belongs to Add Subject by default.
    const Key keys[] = {{kAddSubject, "Ctrl+S"},
                        {kAddComment, "Ctrl+O"},
                        {kAddCredit, "Ctrl+R"},
                        {kAddHint, "Ctrl+N"},
                        {kAddGifa, "Ctrl+G"},
                        {kAddBlank, "Ctrl+B"},
                        {kAddHyperPng, "Ctrl+Y"},
                        {kAddLink, "Ctrl+L"},
                        {kAddOverlay, "Ctrl+E"},
                        {kAddText, "Ctrl+T"},
                        {kAddSound, "Ctrl+D"},
                        {kCut, "Ctrl+X"},
                        {kCopy, "Ctrl+C"},
                        {kPaste, "Ctrl+V"},
                        {kCompile, "F9"},
                        {kOutline, "F6"},
                        {kProblems, "F8"},
                        {kFind, "Ctrl+F"},
                        {kReadAsReader, "F5"},
                        {kPublish, ""},
                        {kUndo, "Ctrl+Z"},
                        {kRedo, "Ctrl+Shift+Z"},
                        {kAuthorsGuide, "F1"},
                        {kWhatLinksHere, ""},
                        {kNew, ""},
                        {kOpen, ""},
                        {kSave, ""},
                        {kStandardKeys, ""},
                        {kDelete, ""}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.command);
        ASSERT_TRUE(frame().action(key.command));
        EXPECT_EQ(frame().action(key.command)->shortcut(),
                  QKeySequence(QString::fromLatin1(key.key)));
    }
    // No two commands share a number or a key.
    QStringList names;
    QList<QKeySequence> shortcuts;
    // The search goes down through all descendants of the frame, so it also meets separators and
    // other actions that are in no table above.
    for (QAction* item : frame().findChildren<QAction*>()) {
        // Only Undo and Redo are greyed, while there is nothing to take back or make again.
        EXPECT_EQ(item->isEnabled(), item != frame().action(kUndo) && item != frame().action(kRedo))
            << item->objectName().toStdString();
        // Actions without a name, and further down those without a key, are left out of the lists,
        // or the second such action would count as a duplicate of the first.
        if (item->objectName().isEmpty())
            continue;
        EXPECT_FALSE(names.contains(item->objectName())) << item->objectName().toStdString();
        names << item->objectName();
        if (item->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(shortcuts.contains(item->shortcut())) << item->text().toStdString();
        shortcuts << item->shortcut();
    }
}

TEST_F(Frame, HelpIsTheLastPopupAndTheKeyboardReachesIt)
{
    frame().show();
    QApplication::setActiveWindow(&frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const QList<QAction*> popups = frame().menuBar()->actions();
    ASSERT_EQ(popups.size(), 7);
    QMenu* file = popups[0]->menu();
    QMenu* tools = popups[5]->menu();
    QMenu* help = popups[6]->menu();
    // Polls with a time limit until the given menu is the active popup, so that each key is sent
    // only to a menu that is already open.
    const auto opened = [](QMenu* menu) {
        return QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; });
    };
    QTest::keyClick(&frame(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(opened(help));
    QTest::keyClick(help, Qt::Key_Left);
    ASSERT_TRUE(opened(tools));
    QTest::keyClick(tools, Qt::Key_Right);
    ASSERT_TRUE(opened(help));
    // Right from the last popup wraps round to File, and Left from File wraps back to Help, which
    // shows that Help is the true end of the bar.
    QTest::keyClick(help, Qt::Key_Right);
    ASSERT_TRUE(opened(file));
    QTest::keyClick(file, Qt::Key_Left);
    ASSERT_TRUE(opened(help));
    // V is the mnemonic of Version, whose command leaves "about 23" in the log; the popup must
    // also close itself.
    QTest::keyClick(help, Qt::Key_V);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(platform_.log, (std::vector<std::string>{"about 23"}));

    // A screen reader finds every popup in the one bar.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(frame().menuBar());
    ASSERT_EQ(bar->childCount(), 7);
    EXPECT_EQ(bar->child(6)->text(QAccessible::Name), QStringLiteral("Help"));
    // No display name: the window system shows every caption as given, nothing appended.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
}

TEST_F(Frame, NewOpensTheRootsWindowAndRenameChangesItsCaption)
{
    NewDocument("Quest");
    ASSERT_EQ(Windows().size(), 1);
    QMdiSubWindow* window = Windows().front();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quest"));
    EXPECT_EQ(window->objectName(), QStringLiteral("SUBJ_ICON"));
    EXPECT_FALSE(window->windowIcon().isNull());
    platform_.inputs.push_back(Typed("Renamed"));
    Trigger(kRenameFile);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Renamed"));
    EXPECT_EQ(frame().windowTitle(), QStringLiteral("ZOV Source Editor"));
    // Show Root brings the one window forward; no second window.
    Trigger(kShowRoot);
    EXPECT_EQ(Windows().size(), 1);
}

TEST_F(Frame, TheListShowsTheChildrenAndOpensThem)
{
    LineReader lines("[SUBJ] R\n  [SUBJ] A [(1, 2), (3, 4)]\n  [BLAN] -\n");
    ReadDocument(document(), lines);
    document().root->OpenWindow(frame());
    auto* window = qobject_cast<ContainerWindow*>(Windows().front()->widget());
    ASSERT_TRUE(window);
    QListView* list = window->list();
    ASSERT_EQ(window->EntryCount(), 2);
    EXPECT_EQ(window->EntryText(0), QStringLiteral("SUBJ: A [(1, 2), (3, 4)]"));
    // -1 means that no entry is selected, which is how a newly opened window starts.
    EXPECT_EQ(window->SelectedEntry(), -1);
    // Enter opens the selected child and keeps the selection; the blank answers "Oops".
    window->SelectEntry(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(platform_.log.front(), "box Oops: Oops");
    EXPECT_EQ(window->SelectedEntry(), 1);
    // Space opens an entry just as Enter does. Entry 0 is a subject, so its window joins the
    // root's and makes two; the blank tried before added none.
    window->SelectEntry(0);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(Windows().size(), 2);
    // A screen reader finds the frame, the window by its caption and the entries.
    QAccessibleInterface* frameAccess = QAccessible::queryAccessibleInterface(&frame());
    ASSERT_TRUE(frameAccess);
    EXPECT_EQ(frameAccess->text(QAccessible::Name), QStringLiteral("ZOV Source Editor"));
    QAccessibleInterface* listAccess = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(listAccess->text(QAccessible::Name), QStringLiteral("R"));
    EXPECT_EQ(listAccess->childCount(), 2);
}

// A control that handles Save itself, to see where commands go first.
class SaveCatcher : public QLineEdit, public CommandTarget
{
public:
    using QLineEdit::QLineEdit;
    // Notes every command offered but claims only Save. Returning false lets the command travel on
    // to the next target.
    bool HandleCommand(int command) override
    {
        handled.push_back(command);
        return command == kSave;
    }
    std::vector<int> handled;
};

TEST_F(Frame, CommandsReachTheFocusedControlFirstThenTheFrame)
{
    frame().show();
    // The frame is the parent and deletes the control. It needs its own show() because a child
    // added to a window already visible stays hidden, and a hidden widget cannot take the focus.
    auto* catcher = new SaveCatcher(&frame());
    catcher->show();
    catcher->setFocus();
    QApplication::setActiveWindow(&frame());
    ASSERT_TRUE(QTest::qWaitFor([&] { return catcher->hasFocus(); }));
    Trigger(kSave);
    Trigger(kVersion);
    Trigger(kCompile); // F9: nothing at all
    // All three commands were offered to the control, yet the log holds only the about box: Save
    // stopped at the control, Version went on to the frame, and Compile left no trace there.
    EXPECT_EQ(catcher->handled, (std::vector<int>{kSave, kVersion, kCompile}));
    EXPECT_EQ(platform_.log, (std::vector<std::string>{"about 23"}));
}

TEST_F(Frame, AutoCascadeIsWrittenAtOnceWithItsCheckMark)
{
    EXPECT_TRUE(frame().AutoCascade());
    EXPECT_TRUE(frame().action(kAutoCascade)->isChecked());
    Trigger(kAutoCascade);
    EXPECT_FALSE(frame().AutoCascade());
    EXPECT_FALSE(frame().action(kAutoCascade)->isChecked());
    // Comparing the whole list proves that one toggle makes exactly one write, without waiting for
    // the editor to close.
    EXPECT_EQ(settings_.writes, (std::vector<std::string>{"Cascade=Off"}));
    Trigger(kAutoCascade);
    EXPECT_EQ(settings_.writes.back(), "Cascade=On");
}

TEST_F(Frame, SetFontHandsTheFontToEveryWindowEvenOnCancel)
{
    NewDocument("Quest");
    auto* window = qobject_cast<ContainerWindow*>(Windows().front()->widget());
    EXPECT_EQ(window->list()->font().pixelSize(), 13);
    EXPECT_TRUE(window->list()->font().bold());
    // With a foreign font in the list, getting 13 pixels back after the cancelled dialog proves
    // that the current font was handed out again, not merely left alone.
    window->list()->setFont(QFont()); // something else in between
    platform_.fonts.push_back(std::nullopt);
    Trigger(kSetFont);
    EXPECT_EQ(window->list()->font().pixelSize(), 13);
    EXPECT_TRUE(settings_.writes.empty());
    // The record's height of 20 is stored as -20 in the settings, while the list's font measures
    // 20 pixels.
    platform_.fonts.push_back(FontRecord{20, 400, 1, "DejaVu Sans"});
    Trigger(kSetFont);
    EXPECT_EQ(settings_.writes.back(), "Font=DejaVu Sans,-20,400,1");
    EXPECT_EQ(window->list()->font().pixelSize(), 20);
    EXPECT_TRUE(window->list()->font().italic());
}

// A window that refuses to close, as a hint window does on a mismatch answered No.
struct RefusingWindow : ContainerWindow
{
    using ContainerWindow::ContainerWindow;
    // A refusal here must hold back Close All for the other windows too, not just for this one.
    bool MayClose() override { return false; }
};

TEST_F(Frame, CloseAllClosesNothingWhenOneWindowRefuses)
{
    LineReader lines("[SUBJ] R\n  [SUBJ] A\n  [SUBJ] B\n");
    ReadDocument(document(), lines);
    document().root->OpenWindow(frame());
    document().root->members()[0].hunk()->OpenWindow(frame());
    auto& b = static_cast<SubjectHunk&>(*document().root->members()[1].hunk());
    // The maker is replaced only while B opens. The root and A already have ordinary windows, and
    // passing nullptr afterwards ends the replacement.
    frame().SetWindowMaker([](Hunk& hunk, ui::MainWindow& host) {
        return new RefusingWindow(static_cast<SubjectHunk&>(hunk), host);
    });
    b.OpenWindow(frame());
    frame().SetWindowMaker(nullptr);
    auto* refusing = dynamic_cast<RefusingWindow*>(ui::WidgetOf(b.window()));
    ASSERT_NE(refusing, nullptr);
    ASSERT_EQ(Windows().size(), 3);

    Trigger(kCloseAll);
    QApplication::processEvents();
    EXPECT_EQ(Windows().size(), 3);

    // Deleting the subwindow goes round MayClose, the only way to be rid of this window. The hunk
    // must notice and drop its pointer, or the next Close All would work on a window that is gone.
    delete refusing->subWindow();
    EXPECT_EQ(b.window(), nullptr);
    Trigger(kCloseAll);
    QApplication::processEvents();
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_EQ(document().root->window(), nullptr);
}

TEST_F(Frame, CloseAllThenShowRootInOneHandlerOpensTheRootAgain)
{
    LineReader lines("[SUBJ] R\n  [SUBJ] A\n");
    ReadDocument(document(), lines);
    Hunk& root = *document().root;
    Hunk& child = *root.members()[0].hunk();
    root.OpenWindow(frame());
    child.OpenWindow(frame());
    // Kept for comparison only and never dereferenced. As the old window is not yet deleted when
    // the new one is made, the two cannot share an address, so the inequality below is a real
    // test.
    HunkWindow* closed = root.window();
    // No event in between: Qt deletes the closed windows only later.
    Trigger(kCloseAll);
    EXPECT_EQ(root.window(), nullptr);
    EXPECT_EQ(child.window(), nullptr);
    Trigger(kShowRoot);
    ASSERT_NE(root.window(), nullptr);
    EXPECT_NE(root.window(), closed);
    // Delivers the pending deletions for all objects, so the closed windows really go; the one
    // that remains must be the reopened root's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_EQ(Windows().front()->widget(), WidgetOf(root.window()));
    EXPECT_TRUE(Windows().front()->isVisibleTo(&frame()));
}

TEST_F(Frame, ArrangeIconsPutsTheMinimisedWindowsInARowAlongTheBottom)
{
    frame().resize(800, 600);
    frame().show();
    LineReader lines("[SUBJ] R\n  [SUBJ] A\n  [SUBJ] B\n");
    ReadDocument(document(), lines);
    for (Hunk* hunk : {document().root.get(), document().root->members()[0].hunk(),
                       document().root->members()[1].hunk()})
        hunk->OpenWindow(frame());
    // The middle window stays open, so the row has to close the gap: window 2 must start right
    // where window 0 ends.
    Windows()[0]->showMinimized();
    Windows()[2]->showMinimized();
    Trigger(kArrangeIcons);
    const int bottom = frame().mdiArea()->viewport()->height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: in a viewport 500 high,
    // a window touching the lower edge has its bottom at 499.
    EXPECT_EQ(Windows()[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(Windows()[0]->x(), 0);
    EXPECT_EQ(Windows()[2]->x(), Windows()[0]->width());
    EXPECT_EQ(Windows()[2]->geometry().bottom() + 1, bottom);
}

TEST_F(Frame, ClosingAsksOnlyWhenModifiedAndCancelKeepsTheEditorOpen)
{
    frame().show();
    NewDocument("Quest");
    document().modified = true;
    platform_.buttons.push_back(Button::Cancel);
    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(frame().isVisible());
    // Answering No drops the changes and lets the close go through, where Cancel stopped it.
    platform_.buttons.push_back(Button::No);
    EXPECT_TRUE(frame().close());
}

TEST(FileDialogs, FiltersListEveryPatternAndMatchInAnyLetterCase)
{
    // The patterns arrive separated by semicolons and leave separated by blanks, as Qt wants them;
    // "*.*" becomes "*" because Qt would otherwise leave out names without a dot.
    EXPECT_EQ(FileDialogFilter({"All ZOV Source Files", "*.91a;*.95a;*.96a"}),
              QStringLiteral("All ZOV Source Files (*.91a *.95a *.96a)"));
    EXPECT_EQ(FileDialogFilter({"All Files", "*.*"}), QStringLiteral("All Files (*)"));

    QTemporaryDir folder;
    // Two names differ only in letter case, so the folder must be on a case-sensitive file system;
    // elsewhere they would be one file and the wait for three rows would run out.
    for (const char* name : {"QUEST.95A", "quest.95a", "Other.95A", "notes.txt", "old.96a"})
        QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    QFileDialog dialog;
    SetUpFileDialog(dialog, {SourceFileFilters(), "", "95a", true}, false);
    dialog.setDirectory(folder.path());
    dialog.show();
    // "listView" is the object name Qt gives the list inside its own, non-native file dialog.
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_TRUE(view);
    QStringList shown;
    // Qt's file model reads the folder in the background, so the rows are collected afresh on each
    // try. Stopping at three or more lets an unwanted fourth name reach the exact comparison and
    // fail there.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shown.clear();
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row)
            shown << model->index(row, 0, root).data().toString();
        return shown.size() >= 3;
    }));
    // Sorting makes the result independent of the view's order; capitals come before small
    // letters, so QUEST precedes quest. The absence of old.96a shows that the filter in force
    // takes 95a names alone.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Other.95A"), QStringLiteral("QUEST.95A"),
                                  QStringLiteral("quest.95a")}));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("95a"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
}

TEST_F(Frame, TheWindowPopupListsTheOpenWindows)
{
    LineReader lines("[SUBJ] R\n  [SUBJ] A\n");
    ReadDocument(document(), lines);
    document().root->OpenWindow(frame());
    document().root->members()[0].hunk()->OpenWindow(frame());
    QMenu* window = frame().menuBar()->actions()[3]->menu();
    // Emitting the signal fills in the list of windows without opening the popup on screen.
    emit window->aboutToShow();
    emit window->aboutToShow(); // built anew each time, not twice
    QStringList entries;
    for (QAction* item : window->actions())
        entries << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(entries.join(QLatin1Char('|')),
              QStringLiteral("&Cascade|&Tile|Arrange &Icons|Close &All|-|Show &Root|-|"
                             "A&uto Cascade|Set &Font...|-|&1 R|&2 A"));
    // Each hunk window is read by its caption.
    QAccessibleInterface* access =
        QAccessible::queryAccessibleInterface(Windows().back()->widget());
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("A"));
}

TEST(DisplayFont, BuiltFromTheRecord)
{
    // A negative height in the record gives the same size in pixels: -13 becomes 13.
    const QFont font = MakeDisplayFont({-13, 700, 0, "System"});
    EXPECT_EQ(font.family(), QStringLiteral("System"));
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.styleHint(), QFont::Serif);
    // The way back does not restore the sign: -16 goes in and 16 comes out, while weight and
    // italic return unchanged.
    const FontRecord back = RecordOfFont(MakeDisplayFont({-16, 400, 1, "Arial"}));
    EXPECT_EQ(back.height, 16);
    EXPECT_EQ(back.weight, 400);
    EXPECT_EQ(back.italic, 1);
}

} // namespace
} // namespace zov::ui
