/*
 * Checks the list of recently used files, first through the functions that read and change it in
 * the settings, then through the Open, Save As and Open Recent commands. The newest file comes
 * first, and a command changes the list according to whether the file could really be opened or
 * written. The settings are held in memory, while the documents are real files in a test folder.
 */
#include "editing/document_commands.h"
#include "editing/recent_files.h"
#include "fakes/disk.h"
#include "fakes/fake_windows.h"
#include "fakes/scripted_platform.h"
#include "model/document.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::Put;

using Files = std::vector<std::string>;

TEST(RecentFiles, EightAtMostMostRecentFirstEachOnceAsAnAbsolutePath)
{
    test::MemorySettings settings;
    for (int i = 1; i <= 10; ++i)
        AddRecentFile(settings, "/q/" + std::to_string(i) + ".95a");
    AddRecentFile(settings, "/q/x/../5.95a"); // the same file: to the top
    // Ten additions leave 10 down to 3. The path with ".." is reduced to /q/5.95a, which moves up
    // from its old place, so nothing drops off the end.
    EXPECT_EQ(ReadRecentFiles(settings), (Files{"/q/5.95a", "/q/10.95a", "/q/9.95a", "/q/8.95a",
                                                "/q/7.95a", "/q/6.95a", "/q/4.95a", "/q/3.95a"}));
    ASSERT_EQ(settings.sections["Recent Files"].size(), 8u);
    EXPECT_EQ(settings.sections["Recent Files"][7], (SettingsEntry{"File8", "/q/3.95a"}));

    // Nothing the list could not give back as it was.
    for (const char* unfit : {"", "/q/line\nbreak.95a", "/q/blank.95a ", "/q/tab.95a\t"})
        AddRecentFile(settings, unfit);
    EXPECT_EQ(ReadRecentFiles(settings).front(), "/q/5.95a");

    AddRecentFile(settings, "relative.95a");
    EXPECT_EQ(ReadRecentFiles(settings).front(), (fs::current_path() / "relative.95a").string());

    // The list is full with eight entries; one is removed, and the unknown name changes nothing.
    RemoveRecentFile(settings, "/q/10.95a");
    RemoveRecentFile(settings, "/q/not-listed.95a");
    EXPECT_EQ(ReadRecentFiles(settings).size(), 7u);

    // Written by hand: empty values and repeats are left out, the ninth and later too.
    settings.sections["Recent Files"] = {{"File1", "/a"}, {"File2", ""},   {"File3", "/a"},
                                         {"File4", "/b"}, {"x", "/c"},     {"File5", "/d"},
                                         {"File6", "/e"}, {"File7", "/f"}, {"File8", "/g"},
                                         {"File9", "/h"}, {"File10", "/i"}};
    // The order of the entries decides, not their keys: "/c" is listed although its key is "x".
    EXPECT_EQ(ReadRecentFiles(settings), (Files{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
}

class RecentFileCommands : public ::testing::Test
{
protected:
    test::TestFolder folder_{"zov-recent"};
    test::ScriptedPlatform platform_;
    test::MemorySettings settings_;
    Document document_;
    test::FakeHost frame_{document_};
    // Declared last because it is built from the members above.
    DocumentCommands commands_{document_, platform_, settings_, frame_};
};

TEST_F(RecentFileCommands, OpenAndSaveAsPutTheFileFirstAndAMissingOneLeavesTheList)
{
    const std::string first = Put(folder_ / "first.95a", "[SUBJ] First\n").string();
    const std::string second = Put(folder_ / "second.95a", "[SUBJ] Second\n").string();
    const std::string saved = (folder_ / "saved.95a").string();
    const std::string missing = (folder_ / "missing.95a").string();

    // Each Open or SaveAs takes the next name, so the order here has to match the calls below.
    platform_.fileNames = {first, missing, second, saved, (folder_ / "no" / "such.95a").string()};
    commands_.Open();
    commands_.Open(); // cannot be opened: not listed
    commands_.Open();
    EXPECT_TRUE(commands_.SaveAs());
    EXPECT_FALSE(commands_.SaveAs()); // not written: not listed
    EXPECT_EQ(ReadRecentFiles(settings_), (Files{saved, second, first}));

    // Takes the path directly, without a dialog, and moves the file from third place to first.
    commands_.OpenRecent(first);
    EXPECT_EQ(document_.root->title, "First");
    EXPECT_EQ(document_.fileName, first);
    EXPECT_EQ(ReadRecentFiles(settings_), (Files{first, saved, second}));

    fs::remove(second);
    platform_.log.clear();
    commands_.OpenRecent(second);
    EXPECT_EQ(document_.root->title, "First"); // nothing changed
    EXPECT_EQ(platform_.log,
              (Files{"box Open: cannot open '" + second + "': No such file or directory [stop]",
                     "unscripted"}));
    // The failed attempt also removes the entry, so a file that is gone is not offered again.
    EXPECT_EQ(ReadRecentFiles(settings_), (Files{first, saved}));
}

} // namespace
} // namespace zov
