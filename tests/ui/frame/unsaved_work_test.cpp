#include "app/zovedit/editor.h"
#include "editing/recent_files.h"
#include "fakes/disk.h"
#include "fakes/scripted_platform.h"
#include "source/source_reader.h"
#include "source/source_writer.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/text_edit_window.h"
#include "ui/windows/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sstream>

namespace zov::app {
namespace {

namespace fs = std::filesystem;
using test::Put;
using test::ScriptedPlatform;
using test::Slurp;
using test::Typed;

std::string Written(const Document& document)
{
    std::ostringstream out;
    WriteDocument(document, out);
    return out.str();
}

// The entry of the popup as it shows now (entries of earlier showings may wait for deletion).
QAction* Shown(QMenu& menu, const QString& name)
{
    for (QAction* item : menu.actions())
        if (item->objectName() == name)
            return item;
    return nullptr;
}

QString Items(QMenu& menu)
{
    QStringList items;
    for (QAction* item : menu.actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return items.join(QLatin1Char('|'));
}

class RecentFilesMenu : public ::testing::Test
{
protected:
    void TearDown() override
    {
        editor_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    QMenu& FileMenu()
    {
        QMenu* menu = editor_->frame().menuBar()->actions().front()->menu();
        emit menu->aboutToShow(); // as the user opens it
        return *menu;
    }

    test::TestFolder folder_{"zov-recent-menu"};
    ScriptedPlatform platform_;
    test::MemorySettings settings_;
    std::unique_ptr<Editor> editor_ = std::make_unique<Editor>(
        platform_, settings_, "/nonexistent/BACKUP.95a", folder_.path().string());
};

TEST_F(RecentFilesMenu, TheListStandsBeforeExitAsItIsWhenThePopupOpens)
{
    const QString fixed = QStringLiteral("&New|&Open...|&Save|Save &as...|&Rename|-|&Insert...|-|"
                                         "&Error Check|I&nfo Hunk...|-|");
    EXPECT_EQ(Items(FileMenu()), fixed + QStringLiteral("E&xit"));

    const std::string quest = Put(folder_ / "quest.95a", "[SUBJ] Quest\n").string();
    ASSERT_TRUE(editor_->OpenCommandLineFile(quest));
    settings_.sections["Recent Files"].push_back({"File2", "/gone/R&D.95a"});
    EXPECT_EQ(
        Items(FileMenu()),
        fixed +
            QStringLiteral("&1 %1|&2 /gone/R&&D.95a|-|E&xit").arg(QString::fromStdString(quest)));

    // Another editor changed the list: the popup shows it so.
    settings_.sections["Recent Files"] = {{"File1", "/gone/R&D.95a"}, {"File2", quest}};
    QMenu& menu = FileMenu();
    EXPECT_EQ(
        Items(menu),
        fixed +
            QStringLiteral("&1 /gone/R&&D.95a|&2 %1|-|E&xit").arg(QString::fromStdString(quest)));

    // A file that is gone: Open's message, and it leaves the list; one that is there opens.
    Shown(menu, QStringLiteral("recentFile1"))->trigger();
    EXPECT_EQ(platform_.log,
              (std::vector<std::string>{
                  "box Open: cannot open '/gone/R&D.95a': No such file or directory [stop]",
                  "unscripted"}));
    EXPECT_EQ(Items(FileMenu()),
              fixed + QStringLiteral("&1 %1|-|E&xit").arg(QString::fromStdString(quest)));
    editor_->document().ReplaceRoot(nullptr);
    Shown(FileMenu(), QStringLiteral("recentFile1"))->trigger();
    ASSERT_TRUE(editor_->document().root);
    EXPECT_EQ(editor_->document().fileName, quest);
    EXPECT_EQ(editor_->frame().mdiArea()->subWindowList().size(), 1);
}

// The killed child cannot remove the temporary home that the test main made for it.
void RemoveOwnTemporaryHome()
{
    const char* home = std::getenv("HOME");
    const fs::path path = home ? fs::path(home) : fs::path();
    if (path.parent_path() == fs::temp_directory_path() &&
        path.filename().string().starts_with("qt_temp-"))
        fs::remove_all(path);
}

class Recovery : public ::testing::Test
{
protected:
    void TearDown() override
    {
        editor_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    Hunk& Note() { return *editor_->document().root->members()[0].hunk(); }
    // Typed at the end of the note's window, on a line of its own.
    ui::TextEditWindow& TypeIntoNote(const QString& text)
    {
        Note().OpenWindow(editor_->frame());
        auto& window = dynamic_cast<ui::TextEditWindow&>(*Note().window());
        window.edit()->moveCursor(QTextCursor::End);
        QTest::keyClick(window.edit(), Qt::Key_Return);
        QTest::keyClicks(window.edit(), text);
        return window;
    }

    test::TestFolder folder_{"zov-recovery-ui"};
    const std::string copy_ = (folder_ / "ZOV-RECOVERY.95a").string();
    const std::string quest_ =
        Put(folder_ / "quest.95a", "[SUBJ] Quest\n  [COMM] Note\n    `stored\n").string();
    ScriptedPlatform platform_;
    test::MemorySettings settings_;
    std::unique_ptr<Editor> editor_ = std::make_unique<Editor>(
        platform_, settings_, "/nonexistent/BACKUP.95a", folder_.path().string());
};

// The timer writes the copy with what the window holds; the window, its hunk and `modified`
// stay as they were. A save removes the copy, and so does Exit with No in the closing question.
TEST_F(Recovery, TheTimerKeepsTheTypedTextAndAnExitWithoutSavingRemovesTheCopy)
{
    ASSERT_TRUE(editor_->OpenCommandLineFile(quest_));
    ui::TextEditWindow& window = TypeIntoNote(QStringLiteral("typed"));
    editor_->recoveryTimer().setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(copy_); }));
    EXPECT_NE(Slurp(copy_).find("  [COMM] Note\r\n    `stored\r\n    `typed\r\n"),
              std::string::npos);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("stored\ntyped"));
    EXPECT_TRUE(window.edit()->document()->isModified());
    EXPECT_EQ(Note().members().size(), 1u);
    EXPECT_FALSE(editor_->document().modified);

    // A save takes the copy away at once; the next typing brings it back.
    editor_->recoveryTimer().stop();
    editor_->frame().action(ui::kSave)->trigger();
    EXPECT_FALSE(fs::exists(copy_));
    EXPECT_NE(Slurp(quest_).find("`typed"), std::string::npos);
    QTest::keyClicks(window.edit(), QStringLiteral(" again"));
    editor_->recoveryTimer().start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(copy_); }));

    platform_.buttons.push_back(Button::No);
    editor_->frame().action(ui::kExit)->trigger();
    EXPECT_EQ(platform_.log.front(),
              "box ZOV Source Editor: Do you want to save changes to this file? [stop]");
    editor_.reset();
    EXPECT_FALSE(fs::exists(copy_));
}

// While no copy can be kept the status bar says why, and standard error once; once a copy can be
// written again, the line goes.
TEST_F(Recovery, TheStatusBarSaysWhyThereIsNoCopyUntilThereIsOne)
{
    editor_.reset();
    const fs::path config = Put(folder_ / "config", "a file where the folder should be");
    testing::internal::CaptureStderr();
    editor_ =
        std::make_unique<Editor>(platform_, settings_, "/nonexistent/BACKUP.95a", config.string());
    ASSERT_TRUE(editor_->OpenCommandLineFile(quest_));
    editor_->document().modified = true;
    editor_->KeepRecoveryCopy();
    const std::string reason =
        "cannot write '" + (config / "ZOV-RECOVERY.95a").string() + "': Not a directory";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zovedit: no recovery copy: " + reason + "\n");
    QLabel* shown = editor_->frame().recoveryProblem();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->text().toStdString(), "No recovery copy: " + reason);

    fs::remove(config);
    editor_->KeepRecoveryCopy();
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(fs::exists(config / "ZOV-RECOVERY.95a"));
}

// The text control the user types into in the window of a hunk.
ui::Latin1TextEdit* TypingControl(HunkWindow& window)
{
    if (auto* hint = dynamic_cast<ui::HintWindow*>(&window))
        return hint->text();
    return dynamic_cast<ui::TextEditWindow&>(window).edit();
}

// For every kind of window that holds typed text: the child opens the file, types into the
// window, lets the recovery timer fire and is killed; the next editor offers the copy, and Yes
// restores the typed text (a hint's embedded hunks where its text places them).
TEST_F(Recovery, TheTypedTextOfEveryKindOfWindowOutlivesAKill)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case
    {
        const char* name;
        const char* hunk; // the root's first member, whose window is typed in
        const char* restored;
        bool typeFirst = false; // at the start of the text rather than at its end
    };
    const Case cases[] = {
        {"comment", "  [COMM] Note\n    `stored\n",
         "  [COMM] Note\r\n    `stored\r\n    `typed\r\n"},
        {"credit", "  [CRED] Thanks\n    `stored\n",
         "  [CRED] Thanks\r\n    `stored\r\n    `typed\r\n"},
        {"text", "  [TEXT] Page\n    0 1\n    `stored\n",
         "  [TEXT] Page\r\n    0 1\r\n    `stored\r\n    `typed\r\n"},
        {"hint", "  [HINT] Hint\n    `>> stored\n",
         "  [HINT] Hint\r\n    `>> stored\r\n    `>> typed\r\n"}, // Return starts a hint
        {"nested hint, typed before its embedded hunk",
         "  [NEST] Hint\n    [COMM] Inside\n      `inside\n    `>> stored\n",
         "  [NEST] Hint\r\n    `typed\r\n    >> [COMM] Inside\r\n      `inside\r\n"
         "    `>> stored\r\n",
         true},
    };
    editor_.reset(); // the child's editor takes the first slot
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file =
            Put(folder_ / "typed.95a", std::string("[SUBJ] Quest\n") + c.hunk).string();
        EXPECT_EXIT(
            {
                ScriptedPlatform platform;
                test::MemorySettings settings;
                Editor editor(platform, settings, "/nonexistent/BACKUP.95a",
                              folder_.path().string());
                editor.OpenCommandLineFile(file);
                Hunk& typedIn = *editor.document().root->members()[0].hunk();
                typedIn.OpenWindow(editor.frame());
                ui::Latin1TextEdit* edit = TypingControl(*typedIn.window());
                if (c.typeFirst) {
                    edit->moveCursor(QTextCursor::Start);
                    QTest::keyClicks(edit, QStringLiteral("typed"));
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    edit->moveCursor(QTextCursor::End);
                    QTest::keyClick(edit, Qt::Key_Return);
                    QTest::keyClicks(edit, QStringLiteral("typed"));
                }
                editor.recoveryTimer().setInterval(1);
                if (!QTest::qWaitFor([&] { return fs::exists(copy_); }))
                    std::exit(1);
                RemoveOwnTemporaryHome();
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        if (::testing::internal::InDeathTestChild())
            continue; // a later case's child passes the earlier ones by

        editor_ = std::make_unique<Editor>(platform_, settings_, "/nonexistent/BACKUP.95a",
                                           folder_.path().string());
        platform_.log.clear();
        platform_.buttons.push_back(Button::Yes);
        ASSERT_TRUE(editor_->OfferRecovery());
        EXPECT_EQ(platform_.log.front().rfind("box ZOV Source Editor: Changes to " + file, 0), 0u);
        const Document& document = editor_->document();
        EXPECT_EQ(Written(document), std::string("[SUBJ] Quest\r\n") + c.restored + "[INFO] -\r\n");
        EXPECT_EQ(document.fileName, file);
        EXPECT_TRUE(document.modified);
        const auto windows = editor_->frame().mdiArea()->subWindowList();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_EQ(windows.front()->windowTitle(), QStringLiteral("Quest"));
        editor_.reset();
        EXPECT_FALSE(fs::exists(copy_)); // restored, then a clean exit
    }
}

// New, Open and a recent file on an outline with unsaved work: the closing question comes
// before the command's own dialog, and each answer does what it says.
class ReplacingTheOutline : public ui::test::EditorFixture
{
protected:
    // The quest opened, with text typed into its note's window and nothing else changed.
    ui::TextEditWindow& OpenQuestAndType(bool writable)
    {
        if (fs::exists("quest.95a"))
            fs::permissions("quest.95a", fs::perms::owner_read | fs::perms::owner_write);
        Put("quest.95a", "[SUBJ] Quest\n  [COMM] Note\n    `n\n  [HINT] Hint\n    `>> h\n");
        Put("other.95a", "[SUBJ] Other\n");
        platform_.fileNames = {"quest.95a"};
        Trigger(ui::kOpen);
        if (!writable)
            fs::permissions("quest.95a", fs::perms(0444)); // refused even for the superuser
        ui::TextEditWindow& window = TextWindow(At({0}));
        Type(QStringLiteral("typed"));
        platform_.log.clear();
        return window;
    }
    void Run(const std::string& command)
    {
        if (command == "New") {
            Trigger(ui::kNew);
        } else if (command == "Open") {
            Trigger(ui::kOpen);
        } else {
            AddRecentFile(settings_, fs::absolute("other.95a").string());
            QMenu* file = frame().menuBar()->actions().front()->menu();
            emit file->aboutToShow();
            Shown(*file, QStringLiteral("recentFile1"))->trigger();
        }
    }
};

TEST_F(ReplacingTheOutline, TheQuestionComesFirstAndEachAnswerDoesWhatItSays)
{
    const std::string question =
        "box ZOV Source Editor: Do you want to save changes to this file? [stop]";
    struct Case
    {
        std::string command;
        Button answer;
        bool writable; // whether Yes can save
        bool replaced;
    };
    const Case cases[] = {
        {"New", Button::Cancel, true, false},  {"New", Button::No, true, true},
        {"New", Button::Yes, false, false},    {"New", Button::Yes, true, true},
        {"Open", Button::Cancel, true, false}, {"Open", Button::No, true, true},
        {"Open", Button::Yes, false, false},   {"Recent", Button::Cancel, true, false},
        {"Recent", Button::No, true, true},    {"Recent", Button::Yes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command + " " + std::to_string(static_cast<int>(c.answer)) +
                     (c.writable ? "" : " read-only"));
        Start();
        ui::TextEditWindow& window = OpenQuestAndType(c.writable);
        Hunk* root = document().root.get();
        const std::string fileName = document().fileName;
        EXPECT_FALSE(document().modified); // the typed text alone counts
        platform_.buttons = {c.answer};
        platform_.inputs = {Typed("Fresh")};
        platform_.fileNames = {"other.95a"};
        Run(c.command);

        ASSERT_FALSE(Asked().empty());
        EXPECT_EQ(Asked().front(), question);
        if (c.replaced) {
            EXPECT_EQ(OpenWindows(),
                      (std::vector<std::string>{c.command == "New" ? "Fresh" : "Other"}));
            if (c.command != "Recent") {
                EXPECT_EQ(Asked().at(1),
                          c.command == "New" ? "input Create New File" : "open file");
            }
            const bool saved = c.answer == Button::Yes;
            EXPECT_EQ(Slurp("quest.95a").find("`ntyped") != std::string::npos, saved);
            continue;
        }
        // Nothing changed: the outline, its file name, its windows and the typed text.
        if (c.answer == Button::Yes)
            EXPECT_EQ(Asked(),
                      (std::vector<std::string>{question, "box Save: cannot write '" + fileName +
                                                              "': Permission denied [stop]"}));
        else
            EXPECT_EQ(Asked(), (std::vector<std::string>{question}));
        EXPECT_EQ(document().root.get(), root);
        EXPECT_EQ(document().fileName, fileName);
        EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"Quest", "Note"}));
        EXPECT_EQ(At({0}).window(), &window);
        EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("ntyped"));
        EXPECT_TRUE(window.edit()->document()->isModified());
    }
}

// With nothing unsaved, the commands ask nothing before their own dialogs; a save just made
// leaves nothing unsaved.
TEST_F(ReplacingTheOutline, NothingUnsavedMeansNoQuestion)
{
    for (const std::string command : {"New", "Open", "Recent"}) {
        SCOPED_TRACE(command);
        Start();
        OpenQuestAndType(true);
        Trigger(ui::kSave);
        platform_.log.clear();
        platform_.inputs = {Typed("Fresh")};
        platform_.fileNames = {"other.95a"};
        Run(command);
        for (const std::string& asked : Asked())
            EXPECT_FALSE(asked.starts_with("box")) << asked;
        EXPECT_EQ(OpenWindows(), (std::vector<std::string>{command == "New" ? "Fresh" : "Other"}));
    }
    // Exit right after a save asks nothing either, with an edited hint window open too.
    OpenQuestAndType(true);
    Open(At({1}));
    Type(QStringLiteral(" typed"));
    Trigger(ui::kSave);
    EXPECT_NE(Slurp("quest.95a").find("`>> h typed"), std::string::npos);
    platform_.log.clear();
    Trigger(ui::kExit);
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(frame().isVisible());
}

} // namespace
} // namespace zov::app
