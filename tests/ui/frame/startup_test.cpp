#include "app/zovedit/editor.h"
#include "app/zovedit/editor_application.h"
#include "app/zovedit/runtime_error_hook.h"
#include "fakes/scripted_platform.h"
#include "source/source_reader.h"
#include "ui/fatal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zov::app {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPlatform;

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kEveryKind = fs::path(ZOV_TEST_DATA_DIR) / "every_kind.95a";

TEST(Startup, WithoutAFileThereIsNoDocument)
{
    ScriptedPlatform platform;
    test::MemorySettings settings;
    Editor editor(platform, settings);
    EXPECT_EQ(editor.document().root, nullptr);
    EXPECT_TRUE(editor.frame().mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(editor.document().versionHunk->members().size(), 4u);
    EXPECT_EQ(editor.document().infoHunk->author, "Pellarin");
}

TEST(Startup, AFileOnTheCommandLineOpensItsRootWindow)
{
    ScriptedPlatform platform;
    test::MemorySettings settings;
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
    testing::internal::CaptureStderr();
    EXPECT_FALSE(editor.OpenCommandLineFile("/nonexistent/quest.95a"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("zovedit: cannot open '/nonexistent/quest.95a': ", 0), 0u) << err;
    ASSERT_EQ(platform.log.size(), 2u);
    EXPECT_EQ(platform.log[0].rfind("box ZOV Source Editor: cannot open", 0), 0u);
}

TEST(CrashBackup, MessagesAndTheOutlineInTheFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("BACKUP.95a")).toStdString();
    Document document;
    ScriptedPlatform platform;
    CrashBackup backup(document, platform, path);
    EXPECT_FALSE(backup.Write("disk full")); // no outline: the file stays empty
    EXPECT_EQ(Slurp(path), "");
    EXPECT_EQ(platform.log,
              (std::vector<std::string>{
                  "box Fatal Error: disk full.  Attempting to save backup copy of outline. "
                  "(no owner) [stop]",
                  "unscripted",
                  "box Fatal Error: Error during save of file.  Partial save if any stored as " +
                      path + ". (no owner) [stop]",
                  "unscripted"}));

    LineReader lines("[SUBJ] R\n  [COMM] c\n    `text\n[INFO] -\n  `author=A\n");
    ReadDocument(document, lines);
    platform.log.clear();
    EXPECT_TRUE(backup.Write("x"));
    EXPECT_EQ(Slurp(path), "[SUBJ] R\r\n  [COMM] c\r\n    `text\r\n[INFO] -\r\n  `author=A\r\n");
    EXPECT_EQ(platform.log[2],
              "box Fatal Error: File successfully saved as " + path + ". (no owner) [stop]");
    EXPECT_EQ(RuntimeErrorMessage(11, 0x7f12345678abULL), "Runtime error 11 at 3456:78AB");
}

TEST(CrashBackup, AnExceptionInAnEventReachesTheFailureHandler)
{
    struct Thrower : QObject
    {
        bool event(QEvent*) override { throw std::runtime_error("thrown in an event"); }
    } thrower;
    auto* application = qobject_cast<EditorApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(application);
    std::string heard;
    application->SetFailureHandler([&](const std::string& message) { heard = message; });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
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
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        folder_ = fs::temp_directory_path() /
                  ("zov-crash-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

TEST_F(CrashBackupDeathTest, AFailedSaveWritesTheWholeOutlineAndEndsWithStatusZero)
{
    const fs::path file = folder_ / "quest.95a";
    const fs::path notADirectory = folder_ / "plain-file";
    if (!::testing::internal::InDeathTestChild()) {
        fs::copy_file(kEveryKind, file);
        std::ofstream(notADirectory) << "x";
    }
    const fs::path backupPath = folder_ / "BACKUP.95a";
    EXPECT_EXIT(
        {
            ScriptedPlatform platform;
            test::MemorySettings settings;
            Editor editor(platform, settings, backupPath.string());
            ui::SetFatalHandler([&](const std::string& message) { editor.Fail(message); });
            editor.OpenCommandLineFile(file.string());
            // Save As to a path whose parent is a regular file: fails even for root.
            platform.fileNames.push_back((notADirectory / "new.95a").string());
            editor.frame().action(ui::kSaveAs)->trigger();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Slurp(backupPath), Slurp(kEveryKind)); // the whole outline and the info hunk
    EXPECT_EQ(Slurp(file), Slurp(kEveryKind));       // the previous file kept
}

TEST_F(CrashBackupDeathTest, AFatalSignalStillWritesTheBackup)
{
    const fs::path backupPath = folder_ / "BACKUP.95a";
    EXPECT_EXIT(
        {
            Document document;
            LineReader lines("[SUBJ] Saved after a crash\n");
            ReadDocument(document, lines);
            ScriptedPlatform platform;
            CrashBackup backup(document, platform, backupPath.string());
            InstallRuntimeErrorHook(
                [&](const std::string& message) { backup.WriteAfterSignal(message); });
            volatile std::uintptr_t nowhere = 0x10;
            *reinterpret_cast<volatile int*>(nowhere) = 1;
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "Runtime error 11 at 0000:0010");
    EXPECT_EQ(Slurp(backupPath), "[SUBJ] Saved after a crash\r\n[INFO] -\r\n");
}

} // namespace
} // namespace zov::app
