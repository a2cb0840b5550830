/*
 * Checks how the editor starts with and without a file, and how it saves the outline when
 * something fatal happens. The first tests run in-process against a ScriptedPlatform, whose log
 * records the boxes shown, and compare backup files with expected text. The death tests cause a
 * real fault, or a shortage of memory, in a child process; the parent then judges the exit status,
 * the standard error text and the files left in a folder both processes share. In the child, the
 * failure handler or signal hook has to be installed before the fault is caused.
 */
#include "app/zovedit/editor.h"
#include "app/zovedit/editor_application.h"
#include "app/zovedit/runtime_error_hook.h"
#include "fakes/memory.h"
#include "fakes/scripted_platform.h"
#include "model/hunks.h"
#include "source/source_reader.h"
#include "source/source_writer.h"
#include "support/files.h"
#include "ui/fatal.h"
#include "ui/main_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace zov::app {
namespace {

using test::Slurp;

namespace fs = std::filesystem;
using test::ScriptedPlatform;

const fs::path kEveryKind = fs::path(ZOV_TEST_DATA_DIR) / "every_kind.95a";

// Gives the document's text as the writer produces it, for comparison with the bytes of a backup
// file.
std::string Written(const Document& document)
{
    std::ostringstream out;
    WriteDocument(document, out);
    return out.str();
}

TEST(Startup, WithoutAFileThereIsNoDocument)
{
    ScriptedPlatform platform;
    test::MemorySettings settings;
    Editor editor(platform, settings);
    EXPECT_EQ(editor.document().root, nullptr);
    EXPECT_TRUE(editor.frame().mdiArea()->subWindowList().isEmpty());
    // Even with no root the document has its version and info hunks, so these pointers can be
    // followed before a file is opened.
    EXPECT_EQ(editor.document().versionHunk->members().size(), 4u);
    EXPECT_EQ(editor.document().infoHunk->author, "Pellarin");
}

TEST(Startup, AFileOnTheCommandLineOpensItsRootWindow)
{
    ScriptedPlatform platform;
    test::MemorySettings settings;
    // An output name stored under this file's own name: had opening looked it up, outputName would
    // not be empty below.
    settings.values["every_kind.95a_Output"] = "/not/looked/up";
    Editor editor(platform, settings);
    ASSERT_TRUE(editor.OpenCommandLineFile(kEveryKind.string()));
    EXPECT_EQ(editor.document().fileName, kEveryKind.string());
    EXPECT_FALSE(editor.document().modified);
    EXPECT_EQ(editor.document().outputName, "");
    const auto windows = editor.frame().mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.front()->windowTitle(), QStringLiteral("Tutorial Quest"));
    EXPECT_TRUE(platform.log.empty());
}

TEST(Startup, AFileThatCannotBeReadIsReported)
{
    ScriptedPlatform platform;
    test::MemorySettings settings;
    Editor editor(platform, settings);
    // The failure is told twice, on standard error and in a box, so both are examined. Capturing
    // must begin before the call that prints.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(editor.OpenCommandLineFile("/nonexistent/quest.95a"));
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind with position 0 tests for a prefix only, which leaves the reason after the colon open.
    EXPECT_EQ(err.rfind("zovedit: cannot open '/nonexistent/quest.95a': ", 0), 0u) << err;
    ASSERT_EQ(platform.log.size(), 2u);
    EXPECT_EQ(platform.log[0].rfind("box ZOV Source Editor: cannot open", 0), 0u);
}

TEST(CrashBackup, MessagesAndTheOutlineInTheFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("BACKUP.95a")).toStdString();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // backup looks at the file.
    std::ofstream(path, std::ios::binary) << "earlier";
    Document document;
    ScriptedPlatform platform;
    CrashBackup backup(document, platform, path);
    EXPECT_FALSE(backup.Write("disk full")); // no outline: the earlier backup stays
    EXPECT_EQ(Slurp(path), "earlier");
    const std::string failed =
        "box Fatal Error: Error during save of file.  Partial save if any stored as " + path +
        ". (no owner) [stop]";
    // A box without a scripted answer leaves a second entry, "unscripted", in the log. The
    // announcement is therefore entry 0 and the result of the backup entry 2, which is the index
    // used further down.
    EXPECT_EQ(platform.log, (std::vector<std::string>{
                                "box Fatal Error: disk full.  Attempting to save backup copy of "
                                "outline. (no owner) [stop]",
                                "unscripted", failed, "unscripted"}));

    // The backup built above refers to this same document, so its next Write sees the outline read
    // here and needs no rebuilding.
    LineReader lines("[SUBJ] R\n  [COMM] c\n    `text\n[INFO] -\n  `author=A\n");
    ReadDocument(document, lines);
    platform.log.clear();
    // Same document and path as the Write that succeeds below; only the extra argument makes this
    // one fail, so the earlier file must survive a failure that happens with an outline present.
    CrashBackup fillingUp(document, platform, path, {10});
    EXPECT_FALSE(fillingUp.Write("x")); // only a whole backup replaces the earlier one
    EXPECT_EQ(Slurp(path), "earlier");
    EXPECT_EQ(platform.log[2], failed);

    platform.log.clear();
    EXPECT_TRUE(backup.Write("x"));
    // The lines were read with LF ends but are written with CR LF.
    EXPECT_EQ(Slurp(path), "[SUBJ] R\r\n  [COMM] c\r\n    `text\r\n[INFO] -\r\n  `author=A\r\n");
    EXPECT_EQ(platform.log[2],
              "box Fatal Error: File successfully saved as " + path + ". (no owner) [stop]");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path().toStdString()),
                            fs::directory_iterator()),
              1)
        << "only the backup, no temporary file";
    // Only the low 32 bits of the address are shown, as two halves of four hex digits:
    // 0x7f12345678ab loses 7f12 and leaves 3456 and 78AB.
    EXPECT_EQ(RuntimeErrorMessage(11, 0x7f12345678abULL), "Runtime error 11 at 3456:78AB");
}

// An earlier backup is never replaced by less text than it holds: an outline emptied by a failed
// read goes beside it, and so does a smaller one; as much text or more replaces it.
TEST(CrashBackup, AShorterBackupGoesBesideTheEarlierOne)
{
    QTemporaryDir folder;
    const auto at = [&](const char* name) {
        return folder.filePath(QString::fromLatin1(name)).toStdString();
    };
    const std::string earlier = "[SUBJ] Earlier\r\n  [COMM] Much\r\n    `work\r\n[INFO] -\r\n";
    std::ofstream(at("BACKUP.95a"), std::ios::binary) << earlier;
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>()); // what a failed read leaves
    ScriptedPlatform platform;
    CrashBackup backup(document, platform, at("BACKUP.95a"));
    ASSERT_TRUE(backup.Write("x"));
    EXPECT_EQ(Slurp(at("BACKUP.95a")), earlier);
    EXPECT_EQ(Slurp(at("BACKUP-2.95a")), Written(document));
    EXPECT_EQ(platform.log[2], "box Fatal Error: File successfully saved as " + at("BACKUP-2.95a") +
                                   ". (no owner) [stop]");
    // BACKUP-2 now exists and is not written again, although it holds the same text, so this write
    // moves on to BACKUP-3.
    ASSERT_TRUE(backup.Write("x")); // the next free name
    EXPECT_EQ(backup.written(), at("BACKUP-3.95a"));

    // With CR LF ends these three lines come to 62 bytes against the 52 of the earlier backup, so
    // the first name is used again rather than a fourth one.
    LineReader lines("[SUBJ] Longer\n  [COMM] Much more\n    `work, and more of it\n");
    ReadDocument(document, lines);
    ASSERT_TRUE(backup.Write("x"));
    EXPECT_EQ(backup.written(), at("BACKUP.95a"));
    EXPECT_EQ(Slurp(at("BACKUP.95a")), Written(document));
}

TEST(CrashBackup, AnExceptionInAnEventReachesTheFailureHandler)
{
    struct Thrower : QObject
    {
        bool event(QEvent*) override { throw std::runtime_error("thrown in an event"); }
    } thrower;
    // The failure handler belongs to EditorApplication, so the test program has to run under one;
    // with a plain Qt application the cast gives null.
    auto* application = qobject_cast<EditorApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(application);
    std::string heard;
    application->SetFailureHandler([&](const std::string& message) { heard = message; });
    QEvent event(QEvent::User);
    // sendEvent delivers before it returns, so the handler has already run when heard is compared.
    // An exception that got past the application would end the test here.
    QCoreApplication::sendEvent(&thrower, &event);
    // The handler holds a reference to the local heard and must be removed before that goes out of
    // scope.
    application->SetFailureHandler(nullptr);
    EXPECT_EQ(heard, "thrown in an event");
}

// The child of a death test runs the test again from its start, so the folder is named, not made
// up afresh.
class CrashBackupDeathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // In this style the child is a fresh run of the test program instead of a bare fork, which
        // is the safer choice when threads may be running. It has to be set before the first
        // EXPECT_EXIT.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Built from the test's name, the path is the same in parent and child but differs from
        // test to test.
        folder_ = fs::temp_directory_path() /
                  ("zov-crash-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Only the parent clears and creates the folder. The child passes through here as well,
        // and would otherwise delete the files the parent laid out for it.
        if (!::testing::internal::InDeathTestChild()) {
            fs::remove_all(folder_);
            fs::create_directories(folder_);
        }
    }
    void TearDown() override
    {
        if (!::testing::internal::InDeathTestChild())
            fs::remove_all(folder_);
    }
    fs::path folder_;
};

// Settings that fail in a way nothing expects: an internal fault.
struct BrokenSettings : test::MemorySettings
{
    // Toggling Auto Cascade stores a setting, so this exception is thrown from within a menu
    // command.
    void Write(const std::string&, const std::string&) override
    {
        throw std::logic_error("settings in pieces");
    }
};

TEST_F(CrashBackupDeathTest, AnInternalFaultWritesTheWholeOutlineAndEndsWithStatusZero)
{
    const fs::path backupPath = folder_ / "BACKUP.95a";
    // The handler must be set before the command is triggered. Status 0 can only come from the
    // failure path ending the process; if the command simply returned, exit(3) would fail the
    // test.
    EXPECT_EXIT(
        {
            ScriptedPlatform platform;
            BrokenSettings settings;
            Editor editor(platform, settings, backupPath.string());
            ui::SetFatalHandler([&](const std::string& message) { editor.Fail(message); });
            editor.OpenCommandLineFile(kEveryKind.string());
            editor.frame().action(ui::kAutoCascade)->trigger();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    // The backup is compared with the source file itself, so every_kind.95a must stay in exactly
    // the form the writer produces, line ends included.
    EXPECT_EQ(Slurp(backupPath), Slurp(kEveryKind)); // the whole outline and the info hunk
}

// A subject with hints nested `depth` levels under it.
std::unique_ptr<Document> DeepOutline(std::size_t depth)
{
    auto document = std::make_unique<Document>();
    document->ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk* at = document->root.get();
    at->title = "Deep";
    for (std::size_t level = 0; level < depth; ++level) {
        // AppendMember returns the hunk just added, and moving on to it makes each hint the parent
        // of the next: depth 3 gives Deep, level 1, level 2, level 3, one inside the other.
        at = &at->AppendMember(std::make_unique<HintHunk>());
        at->title = "level " + std::to_string(level + 1);
    }
    return document;
}

// Tells on standard error which boxes it was asked to show.
struct TellingPlatform : ScriptedPlatform
{
    Button MessageBox(Owner owner, const std::string& text, const std::string& caption,
                      Buttons kind, Icon icon) override
    {
        // The platform's log is lost with the child process; standard error is what the parent can
        // still match.
        std::fprintf(stderr, "[box %s]\n", caption.c_str());
        return ScriptedPlatform::MessageBox(owner, text, caption, kind, icon);
    }
};

TEST_F(CrashBackupDeathTest, AFatalSignalWritesTheWholeOfAFiveThousandLevelOutline)
{
    const fs::path backupPath = folder_ / "BACKUP.95a";
    // Built outside EXPECT_EXIT because both processes need it: the child backs it up, and the
    // parent compares its own equal copy with the file.
    const auto document = DeepOutline(5000);
    // The write to address 0x10 raises signal 11, and the address appears as 0000:0010. The
    // pattern also fixes the order: the line about the saved backup comes first, then the two
    // boxes. Status 3 would mean that the fault did not end the process.
    EXPECT_EXIT(
        {
            TellingPlatform platform;
            CrashBackup backup(*document, platform, backupPath.string());
            InstallRuntimeErrorHook([&](const std::string& message, bool mayShowBoxes) {
                // The hook tells whether boxes may be shown: here, on the main thread, two are
                // expected, while the worker thread in the next test must show none.
                backup.WriteAfterSignal(message, mayShowBoxes);
            });
            volatile std::uintptr_t nowhere = 0x10;
            *reinterpret_cast<volatile int*>(nowhere) = 1;
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        "Runtime error 11 at 0000:0010; backup saved as .*BACKUP.95a\n"
        "\\[box Fatal Error\\]\n\\[box Fatal Error\\]");
    EXPECT_EQ(Slurp(backupPath), Written(*document));
}

TEST_F(CrashBackupDeathTest, AFatalSignalOnAnotherThreadShowsNoBoxAndTellsOnStandardError)
{
    const fs::path backupPath = folder_ / "BACKUP.95a";
    const auto document = DeepOutline(3);
    // The fault ends the whole process from the worker, so join is not expected to return.
    // Matchers are used instead of a pattern because the test must also prove that something is
    // absent, namely any "[box" line.
    EXPECT_EXIT(
        {
            TellingPlatform platform;
            CrashBackup backup(*document, platform, backupPath.string());
            InstallRuntimeErrorHook([&](const std::string& message, bool mayShowBoxes) {
                backup.WriteAfterSignal(message, mayShowBoxes);
            });
            std::thread worker([] {
                volatile std::uintptr_t nowhere = 0x20;
                *reinterpret_cast<volatile int*>(nowhere) = 1;
            });
            worker.join();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0),
        ::testing::AllOf(::testing::HasSubstr("Runtime error 11 at 0000:0020; backup saved as "),
                         ::testing::Not(::testing::HasSubstr("[box"))));
    EXPECT_EQ(Slurp(backupPath), Written(*document));
}

// Running out of memory while the command-line file is read is an unreadable file, not a crash:
// no backup.
TEST_F(CrashBackupDeathTest, OutOfMemoryOnTheCommandLineFileIsReportedAndWritesNoBackup)
{
    if (test::kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the cap leaves";
    const fs::path big = folder_ / "big.95a";
    const fs::path backupPath = folder_ / "BACKUP.95a";
    // The child runs this code too; it must find the files as the parent wrote them, not write
    // them again.
    if (!::testing::internal::InDeathTestChild()) {
        test::WriteBigSource(big, 32);
        std::ofstream(backupPath) << "earlier";
    }
    // The exit codes keep the outcomes apart: 4 when the address space could not be limited, 3
    // when the file was read after all, 1 when it was refused as expected. The limit is set only
    // after the editor exists, so that the shortage falls on the reading. The first log entry is
    // printed because the parent cannot see the child's platform.
    EXPECT_EXIT(
        {
            ScriptedPlatform platform;
            test::MemorySettings settings;
            Editor editor(platform, settings, backupPath.string());
            InstallRuntimeErrorHook([&](const std::string& message, bool mayShowBoxes) {
                editor.FailAfterSignal(message, mayShowBoxes);
            });
            if (!test::LimitAddressSpace(64))
                std::exit(4);
            const bool read = editor.OpenCommandLineFile(big.string());
            std::fprintf(stderr, "%s\n", platform.log.front().c_str());
            std::exit(read ? 3 : 1);
        },
        ::testing::ExitedWithCode(1),
        "zovedit: cannot read '.*big.95a': out of memory\n"
        "box ZOV Source Editor: cannot read '.*big.95a': out of memory \\[stop\\]");
    EXPECT_EQ(Slurp(backupPath), "earlier");
}

// Out of memory while Open reads a file is that file's message; the outline, its file name and
// its windows stay as they were, and nothing ends.
TEST_F(CrashBackupDeathTest, OutOfMemoryOnOpenLeavesTheOutlineAsItWas)
{
    if (test::kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the cap leaves";
    const fs::path big = folder_ / "big.95a";
    const fs::path quest = folder_ / "quest.95a";
    if (!::testing::internal::InDeathTestChild()) {
        test::WriteBigSource(big, 32);
        std::ofstream(quest) << "[SUBJ] Quest\n  [COMM] Note\n    `n\n";
    }
    // The small quest is opened before the limit is set, so there is an outline to lose. The root
    // is compared by address, which would also reveal an outline replaced by an equal one. Log
    // entry 1 is the message box, after the question for the file name. Status 1 means that
    // everything was kept, 3 that something changed, 4 that the preparation failed.
    EXPECT_EXIT(
        {
            ScriptedPlatform platform;
            test::MemorySettings settings;
            Editor editor(platform, settings, (folder_ / "BACKUP.95a").string());
            ui::SetFatalHandler([&](const std::string& message) { editor.Fail(message); });
            if (!editor.OpenCommandLineFile(quest.string()))
                std::exit(4);
            const Hunk* root = editor.document().root.get();
            if (!test::LimitAddressSpace(64))
                std::exit(4);
            platform.fileNames.push_back(big.string());
            editor.frame().action(ui::kOpen)->trigger();
            std::fprintf(stderr, "%s\n", platform.log.at(1).c_str());
            const bool kept = editor.document().root.get() == root &&
                              editor.document().fileName == quest.string() &&
                              editor.frame().mdiArea()->subWindowList().size() == 1 &&
                              root->members().size() == 1;
            std::exit(kept ? 1 : 3);
        },
        ::testing::ExitedWithCode(1),
        "box Open: cannot read '.*big.95a': out of memory \\[stop\\]");
    // A backup here would mean that the failed Open had been treated as fatal.
    EXPECT_FALSE(fs::exists(folder_ / "BACKUP.95a"));
}

} // namespace
} // namespace zov::app
