/*
 * Drives SettingsFile against real files in a folder of its own and compares the bytes left on
 * disk. A test puts a file at path_ or leaves it missing, reads and writes through the object,
 * then checks the raw text with Slurp or the whole folder with Picture. That catches stray files,
 * lost comments and changed modes as well as wrong values. The later tests cover what happens when
 * a change cannot reach the disk, where the value still has to hold for the session, and when two
 * processes write at once.
 */
#include "editing/app_settings.h"
#include "editing/settings_file.h"
#include "fakes/disk.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace zov {
namespace {

using test::Picture;
using test::Put;
using test::Slurp;
namespace fs = std::filesystem;

class SettingsFiles : public ::testing::Test
{
protected:
    // Fixes the mode of files the tests create: 0666 less 022 gives the 0644 that the link test
    // expects, whatever mask the shell had.
    void SetUp() override { ::umask(022); }
    test::TestFolder folder_{"zov-settings"};
    // Must stay below folder_, since members are initialised in the order they are declared.
    const std::string path_ = (folder_ / "ZOV.INI").string();
};

// Sets an environment variable, or clears it, for the life of the object.
class Environment
{
public:
    Environment(const char* name, const char* value) : name_(name)
    {
        // Copied into a string because the pointer from getenv may no longer hold the old value
        // once setenv or unsetenv has run.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again rather than left
    // behind as an empty string.
    ~Environment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(SettingsFiles, LivesInTheConfigFolder)
{
    const Environment home("HOME", "/some/home");
    {
        // With both variables set, XDG_CONFIG_HOME wins and no .config is added. The inner block
        // ends this override before the next one begins.
        const Environment config("XDG_CONFIG_HOME", "/some/config");
        EXPECT_EQ(SettingsFile::DefaultPath(), "/some/config/ZOV.INI");
    }
    const Environment config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(SettingsFile::DefaultPath(), "/some/home/.config/ZOV.INI");
}

TEST_F(SettingsFiles, AMissingFileGivesTheDefaults)
{
    SettingsFile settings(path_);
    EXPECT_TRUE(ReadAutoCascade(settings));
    const FontRecord font = ReadDisplayFont(settings);
    EXPECT_EQ(font.faceName, "System");
    EXPECT_EQ(font.height, -13);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(settings.Read("88a_Header", ""), "");
}

TEST_F(SettingsFiles, WritesAtOnceAndKeepsTheLinesItDoesNotOwn)
{
    // [Other] has a Cascade of its own above the section that counts, so a search by key alone
    // would find or change the wrong line.
    Put(path_, "; my own notes\n[Other]\nCascade=Off\n\n"
               "[ZOVCompiler]\nCascade=on\nQUEST.95A_Output=/a\n"
               "[Last]\nx=1\n");
    SettingsFile settings(path_);
    EXPECT_FALSE(ReadAutoCascade(settings)); // "on" in lower case is not "On"
    // Keys are matched without regard to letter case, unlike the value "on" above.
    EXPECT_EQ(settings.Read("quest.95a_output", ""), "/a");
    WriteAutoCascade(settings, true);
    // Font is new, so its line goes to the end of [ZOVCompiler], before [Last], while Cascade was
    // changed where it stood.
    settings.Write("Font", "Arial,-16,400,0");
    EXPECT_EQ(Slurp(path_), "; my own notes\n[Other]\nCascade=Off\n\n"
                            "[ZOVCompiler]\nCascade=On\nQUEST.95A_Output=/a\nFont=Arial,-16,400,0\n"
                            "[Last]\nx=1\n");
    EXPECT_EQ(ReadDisplayFont(settings).faceName, "Arial");

    const std::string longValue(100, 'v');
    settings.Write("88a_Header", longValue);
    EXPECT_NE(Slurp(path_).find(longValue), std::string::npos); // written whole
    EXPECT_EQ(settings.Read("88a_Header", ""), longValue);      // read whole
}

// A section written whole: its entries change at once, in their place; its comments, the
// other sections and [ZOVCompiler] stay; values come back whole.
TEST_F(SettingsFiles, ASectionOfItsOwnIsReplacedWholeAndLeavesTheRestAsItWas)
{
    // The section occurs twice and in different letter case; reading has to join both parts in
    // file order.
    Put(path_, "[ZOVCompiler]\nCascade=Off\n\n[recent files]\n; mine\nFile1=/old\n\n"
               "[Last]\nx=1\n[Recent Files]\nFile9=/stray\n");
    SettingsFile settings(path_);
    EXPECT_EQ(settings.ReadSection("Recent Files"),
              (std::vector<SettingsEntry>{{"File1", "/old"}, {"File9", "/stray"}}));

    const std::string longPath = "/" + std::string(120, 'p');
    // Both new entries go where File1 stood in the first part. File9 disappears from the second
    // part, but its heading stays, as does the blank line before [Last].
    settings.WriteSection("Recent Files", {{"File1", longPath}, {"File2", "/old"}});
    EXPECT_EQ(Slurp(path_), "[ZOVCompiler]\nCascade=Off\n\n[recent files]\n; mine\nFile1=" +
                                longPath + "\nFile2=/old\n\n[Last]\nx=1\n[Recent Files]\n");
    EXPECT_EQ(settings.ReadSection("Recent Files")[0].second, longPath);
    EXPECT_FALSE(ReadAutoCascade(settings));

    // An empty list removes the entries only; the headings and the comment remain.
    settings.WriteSection("Recent Files", {});
    EXPECT_EQ(Slurp(path_), "[ZOVCompiler]\nCascade=Off\n\n[recent files]\n; mine\n\n"
                            "[Last]\nx=1\n[Recent Files]\n");

    // A section that is not there yet goes at the end; nothing to write makes no file.
    const fs::path fresh = folder_ / "fresh" / "ZOV.INI";
    SettingsFile empty(fresh.string());
    empty.WriteSection("Recent Files", {});
    EXPECT_FALSE(fs::exists(fresh));
    // Here the folder and the file come into being. The section written next is set off from
    // [ZOVCompiler] by a blank line.
    empty.Write("Cascade", "On");
    empty.WriteSection("Recent Files", {{"File1", "/a"}});
    EXPECT_EQ(Slurp(fresh), "[ZOVCompiler]\nCascade=On\n\n[Recent Files]\nFile1=/a\n");
}

// An entry whose line would not give it back is kept for the session and never written.
TEST_F(SettingsFiles, AnEntryThatCouldNotBeReadBackIsNotWritten)
{
    struct Case
    {
        const char* name;
        std::string key;
        std::string value;
    };
    // Each pair would turn into a line that means something else. Split at its first "=", the line
    // a=b.95a_Output=/out/A.ZOV would come back as key "a"; a value with a line break would even
    // open a section [Other].
    const Case cases[] = {
        {"\"=\" in the key", OutputKey("/home/u/a=b.95a"), "/out/A.ZOV"},
        {"a comment", ";x", "1"},
        {"a comment with #", "#x", "1"},
        {"a section", "[x]", "1"},
        {"a blank before the key", " x", "1"},
        {"a blank after the key", "x\t", "1"},
        {"a line break in the key", "x\ny", "1"},
        {"a line break in the value", "x", "1\n[Other]\ny=2"},
        {"a CR in the value", "x", "1\r"},
        {"a blank before the value", "x", " 1"},
        {"a blank after the value", "x", "1 "},
    };
    const std::string before = "[ZOVCompiler]\nCascade=Off\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(path_, before);
        SettingsFile settings(path_);
        settings.Write(c.key, c.value);
        // Repeats the write while the value is already held for the session; that must not bring
        // it to the file either.
        settings.Write(c.key, c.value);
        // File1 could be written by itself, but one entry that cannot be read back holds the whole
        // section off the disk.
        settings.WriteSection("Recent Files", {{"File1", "/a"}, {c.key, c.value}});
        EXPECT_EQ(Slurp(path_), before);
        EXPECT_EQ(settings.Read(c.key, ""), c.value); // for this session
        EXPECT_EQ(settings.ReadSection("Recent Files").at(1).second, c.value);
    }
    // The counterpart: the same kind of key without "=" is written, after the lines the last case
    // left.
    SettingsFile settings(path_);
    settings.Write(OutputKey("/home/u/ab.95a"), "/out/A.ZOV");
    EXPECT_EQ(Slurp(path_), before + "ab.95a_Output=/out/A.ZOV\n");
}

TEST_F(SettingsFiles, ASectionIsAddedWhenThereIsNoneAndTheFolderIsMade)
{
    const fs::path path = folder_ / "sub" / "ZOV.INI";
    SettingsFile settings(path.string());
    settings.Write("Cascade", "Off");
    EXPECT_EQ(Slurp(path), "[ZOVCompiler]\nCascade=Off\n");
}

TEST_F(SettingsFiles, ALinkIsWrittenThrough)
{
    Put(folder_ / "mine.ini", "[ZOVCompiler]\nFont=Arial,-16,400,0\n");
    fs::create_symlink("mine.ini", path_);
    SettingsFile settings(path_);
    settings.Write("Cascade", "Off");
    // The link is still a link and its target has the new line, so the write did not put a plain
    // file in the link's place. The lock file takes the link's name, not the target's.
    EXPECT_EQ(Picture(folder_.path()), "ZOV.INI link -> mine.ini\nZOV.INI.lock file 0600 ''\n"
                                       "mine.ini file 0644 "
                                       "'[ZOVCompiler]\nFont=Arial,-16,400,0\nCascade=Off\n'\n");
}

// A file the editor cannot use as it is stays untouched with nothing beside it but the lock file of
// the change; the change holds for the session.
TEST_F(SettingsFiles, AFileThatCannotBeReadOrWrittenIsNeverReplaced)
{
    const std::string userLines = "[ZOVCompiler]\nFont=Arial,-16,400,0\n; my notes\n";
    // Permission bits do not stop root, so the cases that rest on them being enforced ask for
    // asOrdinaryUser.
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        SafeFileOptions options;
        bool asOrdinaryUser = false;
    };
    const Case cases[] = {
        {"unreadable",
         [&] {
             Put(path_, userLines);
             fs::permissions(path_, fs::perms(0222));
             // The folder is opened to everyone so that the file's own mode is the only obstacle.
             fs::permissions(folder_.path(), fs::perms(0777));
         },
         {},
         true},
        {"read-only",
         [&] {
             Put(path_, userLines);
             fs::permissions(path_, fs::perms(0444));
         },
         {}},
        {"a folder", [&] { fs::create_directory(path_); }, {}},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0); }, {}},
        {"in a folder that cannot be written",
         [&] {
             // The reverse of the unreadable case: the file itself could be written, but no new
             // file can be made beside it.
             Put(path_, userLines);
             fs::permissions(path_, fs::perms(0666));
             fs::permissions(folder_.path(), fs::perms(0555));
         },
         {},
         true},
        {"on a disk that fills up", [&] { Put(path_, userLines); }, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the folder at 0555, where an ordinary user could not
        // remove the old path_.
        fs::permissions(folder_.path(), fs::perms(0755));
        fs::remove_all(path_);
        c.setUp();
        const std::string before = Picture(folder_.path());
        {
            // Ends with the inner block, so the clean-up and the second Picture run with the
            // rights the test started with.
            std::optional<test::AsOrdinaryUser> user;
            if (c.asOrdinaryUser)
                user.emplace();
            SettingsFile settings(path_, c.options);
            EXPECT_TRUE(ReadAutoCascade(settings));
            WriteAutoCascade(settings, false);
            EXPECT_FALSE(ReadAutoCascade(settings)); // for this session
            settings.WriteSection("Recent Files", {{"File1", "/a"}});
            EXPECT_EQ(settings.ReadSection("Recent Files"),
                      (std::vector<SettingsEntry>{{"File1", "/a"}}));
        }
        // In some cases no lock file can be made; removing one that does not exist is no error.
        fs::remove(folder_ / "ZOV.INI.lock");
        EXPECT_EQ(Picture(folder_.path()), before);
    }
}

// Two editors change the file at the same time, each its own keys and a section of its own: each
// change reads the file anew under the lock, so none is lost.
TEST_F(SettingsFiles, TwoProcessesChangingTheFileAtOnceKeepEveryKey)
{
    constexpr int kChanges = 40;
    const char* const sections[] = {"First", "Second"};
    std::vector<pid_t> children;
    for (int who = 0; who < 2; ++who) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsFile settings(path_);
            for (int i = 0; i < kChanges; ++i) {
                // Gives the keys First0 to First39 and Second0 to Second39, so the two processes
                // share the file but no key.
                settings.Write(sections[who] + std::to_string(i), std::to_string(i));
                settings.WriteSection(sections[who], {{"Last", std::to_string(i)}});
            }
            // Leaves at once, without running destructors or the rest of the test program in the
            // child, which holds a copy of the parent's fixture.
            std::_Exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SettingsFile settings(path_);
    // Collected rather than checked one by one, so a failure names all the lost keys together.
    std::vector<std::string> lost;
    for (const char* section : sections) {
        for (int i = 0; i < kChanges; ++i)
            if (settings.Read(section + std::to_string(i), "") != std::to_string(i))
                lost.push_back(section + std::to_string(i));
        // Each write replaced the section whole, so of the 40 values only the last one, 39, is
        // left.
        EXPECT_EQ(settings.ReadSection(section),
                  (std::vector<SettingsEntry>{{"Last", std::to_string(kChanges - 1)}}));
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
}

} // namespace
} // namespace zov
