/*
 * Saves small outlines and compares the outcome with what should be on disk, mostly through
 * Picture, which shows names, permissions, contents and links of the whole folder, so a stray
 * temporary file counts as much as a wrong byte. Documents are read from outline text and get
 * their path through fileName before SaveDocument runs. What comes out has CRLF line ends and an
 * added "[INFO] -" line, since the inputs have none. Failures are provoked by SafeFileOptions, by
 * the state of the folder or by a stream buffer that runs full, and have to arrive as SourceError.
 */
#include "outline_dump.h"

#include "fakes/disk.h"
#include "source/save.h"
#include "source/source_error.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <streambuf>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::Crlf;
using test::Picture;
using test::Put;
using test::Read;
using test::Slurp;

TEST(Save, BackupNames)
{
    EXPECT_EQ(BackupName("QUEST.95A"), "QUEST.BAK");
    EXPECT_EQ(BackupName("C:\\MY.DIR\\QUEST.95A"), "C:\\MY.DIR\\QUEST.BAK");
    EXPECT_EQ(BackupName("/home/me/my.dir/quest.95a"), "/home/me/my.dir/quest.BAK");
    // The one dot is in a folder's name here. Cutting the whole path at its last dot would give
    // "/home/me/my.BAK", so the extension has to be looked for in the last component alone.
    EXPECT_EQ(BackupName("/home/me/my.dir/QUEST"), "/home/me/my.dir/QUEST.BAK");
    EXPECT_EQ(BackupName("a.b.c"), "a.b.BAK");
}

class SaveFiles : public ::testing::Test
{
protected:
    // The pictures spell out permissions, so the mask must not come from the shell that starts the
    // tests: new files get 0666 less 022, that is 0644, and new folders 0755. The mask belongs to
    // the whole process and stays set after the test.
    void SetUp() override { ::umask(022); }
    test::TestFolder folder_{"zov-save"};
};

TEST_F(SaveFiles, ThePreviousFileBecomesTheBackup)
{
    const fs::path file = folder_ / "QUEST.95A";
    Put(file, "previous");
    // The two old files differ in text, so the picture tells which of them ended up as the backup.
    Put(folder_ / "QUEST.BAK", "older");
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    // Set by hand, so that the false after the save can only be SaveDocument's doing.
    document->modified = true;
    SaveDocument(*document);
    EXPECT_FALSE(document->modified);
    // The older backup is gone, and no temporary file is left.
    EXPECT_EQ(Picture(folder_.path()), "QUEST.95A file 0644 '" + Crlf("[SUBJ] New\n[INFO] -\n") +
                                           "'\nQUEST.BAK file 0644 'previous'\n");
}

TEST_F(SaveFiles, AFirstSaveMakesNoBackupAndAFolderWithADotKeepsIt)
{
    fs::create_directories(folder_ / "MY.DIR");
    const fs::path file = folder_ / "MY.DIR" / "QUEST.95A";
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    SaveDocument(*document);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(folder_ / "MY.DIR" / "QUEST.BAK"));
    // The second save finds the file that the first one wrote, and that is what turns into the
    // backup.
    SaveDocument(*document);
    EXPECT_TRUE(fs::exists(folder_ / "MY.DIR" / "QUEST.BAK"));
    // This is the name that would come out if the path were cut at the dot of "MY.DIR".
    EXPECT_FALSE(fs::exists(folder_ / "MY.BAK"));
}

TEST_F(SaveFiles, AFileNamedLikeItsBackupIsNotDeletedFirst)
{
    // BackupName gives "QUEST.BAK" for this file too, so clearing away an old backup before
    // writing would delete the document itself.
    const fs::path file = folder_ / "QUEST.BAK";
    Put(file, "previous");
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    SaveDocument(*document);
    EXPECT_EQ(Slurp(file), Crlf("[SUBJ] New\n[INFO] -\n"));
}

TEST_F(SaveFiles, ALinkedDocumentIsSavedWhereItLeadsWithTheBackupBesideIt)
{
    fs::create_directories(folder_ / "data");
    Put(folder_ / "data" / "real.95a", "previous");
    // The link's target is relative to the folder that holds the link. The save must leave the
    // link as it is, replace data/real.95a, and name the backup after the real file:
    // data/real.BAK, not quest.BAK beside the link.
    fs::create_symlink("data/real.95a", folder_ / "quest.95a");
    auto document = Read("[SUBJ] New\n");
    document->fileName = (folder_ / "quest.95a").string();
    SaveDocument(*document);
    EXPECT_EQ(Picture(folder_.path()), "data folder 0755\ndata/real.95a file 0644 '" +
                                           Crlf("[SUBJ] New\n[INFO] -\n") +
                                           "'\ndata/real.BAK file 0644 'previous'\n"
                                           "quest.95a link -> data/real.95a\n");
}

// Comparing the whole folder before and after also proves that a failed save leaves no temporary
// file behind.
TEST_F(SaveFiles, AFailedSaveChangesNeitherTheFileNorItsBackupNorModified)
{
    struct Case
    {
        const char* name;
        SafeFileOptions options;
        // Runs after both files are laid out anew and before the folder is pictured, so what it
        // changes belongs to the state that must survive.
        std::function<void()> setUp;
    };
    const fs::path file = folder_ / "QUEST.95A";
    // The first two cases fail through the options, the others through the folder while the
    // options keep their defaults. A read-only file must be refused explicitly: POSIX lets a
    // rename replace it, as that asks for permission on the folder and not on the file.
    const Case cases[] = {
        {"a full disk at once", {0}, [] {}},
        {"a full disk after 100 bytes", {100}, [] {}},
        {"a read-only file", {}, [&] { fs::permissions(file, fs::perms(0444)); }},
        {"a folder in the backup's place",
         {},
         [&] {
             // The file has to go before a folder can take its name. The folder gets something
             // inside because fs::remove deletes an empty folder but fails on a filled one.
             fs::remove(folder_ / "QUEST.BAK");
             fs::create_directories(folder_ / "QUEST.BAK" / "inside");
         }},
    };
    // About 2700 bytes of outline, so the limit of 100 strikes in the middle of the text and not
    // at its end.
    std::string big = "[SUBJ] R\n";
    for (int i = 0; i < 100; ++i)
        big += "  [COMM] comment\n    `text\n";
    auto document = Read(big);
    document->fileName = file.string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a read-only file, which Put could not open for writing, or
        // a filled folder in the backup's place; remove_all clears both.
        fs::remove_all(file);
        fs::remove_all(folder_ / "QUEST.BAK");
        Put(file, "previous");
        Put(folder_ / "QUEST.BAK", "older");
        c.setUp();
        const std::string before = Picture(folder_.path());
        document->modified = true;
        try {
            SaveDocument(*document, c.options);
            // Reached when nothing was thrown. It does not end the test, so the checks below still
            // run for this case.
            ADD_FAILURE() << "saved";
        } catch (const SourceError& error) {
            // The error may name the file or its backup, depending on the step that failed;
            // "QUEST." occurs in both names.
            EXPECT_NE(error.path().find("QUEST."), std::string::npos) << error.what();
            EXPECT_FALSE(error.reason().empty());
        }
        EXPECT_EQ(Picture(folder_.path()), before);
        EXPECT_TRUE(document->modified);
    }
}

// A stream buffer that takes `room` bytes and then fails.
class FailingBuffer : public std::streambuf
{
public:
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::string taken;

protected:
    // Stores what still fits and returns that count. A count short of the one asked for makes
    // std::ostream set its badbit: with 100 bytes of room, a write of 5000 stores 100 and returns
    // 100.
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        const auto wanted = static_cast<std::size_t>(count);
        const std::size_t take = std::min(wanted, room_);
        taken.append(data, take);
        room_ -= take;
        return static_cast<std::streamsize>(take);
    }
    // The buffer has no put area, so each character put singly comes here. Returning eof reports
    // the failure, and an eof argument is turned away because it holds no character to store.
    int_type overflow(int_type c) override
    {
        if (room_ == 0 || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        --room_;
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    // What is still free; together with taken.size() it adds up to the room given at the start.
    std::size_t room_;
};

// What a killed save left beside the file goes before the next save writes: only the file's own
// temporary names, of this user, with one name, older than the process.
TEST_F(SaveFiles, TheTemporaryFilesOfAKilledSaveGoFirstAndNothingElse)
{
    const fs::path file = folder_ / "quest.95a";
    Put(file, "previous");
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The time is set after the text is written, since writing would bring it back to the present.
    const auto stale = [&](const std::string& name, const std::string& text = "whole") {
        Put(folder_ / name, text);
        fs::last_write_time(folder_ / name, old);
    };
    // This name and the next, with eight small letters or digits behind the last dot, are the two
    // that the save must remove; neither is in the picture below.
    stale("quest.95a.zovtmp");
    stale("quest.95a.zovtmp.k3x9a0qz");
    Put(folder_ / "quest.95a.zovtmp.fresh012", "this process's"); // written since it started
    stale("quest.95a.zovtmp.TOOLONG99");                          // no name of SafeFile's
    stale("quest.95a.zovtmp.abc");
    stale("other.95a.zovtmp"); // another document's
    stale("quest.BAK.zovtmp"); // an older backup on its way out
    stale("mine");
    // Both names share one file and so its old time. The suffix fits as well, which leaves the
    // second name as the reason to spare it.
    fs::create_hard_link(folder_ / "mine", folder_ / "quest.95a.zovtmp.h4rdl1nk");
    fs::create_symlink("mine", folder_ / "quest.95a.zovtmp.l1nk0000");
    // Another user's, where the superuser can make one.
    const bool othersFile = ::geteuid() == 0;
    if (othersFile) {
        stale("quest.95a.zovtmp.n0b0dy00");
        // Fatal, because a file still owned by this user would rightly be removed and the picture
        // would then fail for a misleading reason.
        ASSERT_EQ(::chown((folder_ / "quest.95a.zovtmp.n0b0dy00").c_str(), 65534, 65534), 0);
    }

    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    SaveDocument(*document);
    EXPECT_EQ(Picture(folder_.path()),
              "mine file 0644 names=2 'whole'\n"
              "other.95a.zovtmp file 0644 'whole'\n"
              "quest.95a file 0644 '" +
                  Crlf("[SUBJ] New\n[INFO] -\n") +
                  "'\n"
                  "quest.95a.zovtmp.TOOLONG99 file 0644 'whole'\n"
                  "quest.95a.zovtmp.abc file 0644 'whole'\n"
                  "quest.95a.zovtmp.fresh012 file 0644 'this process's'\n"
                  "quest.95a.zovtmp.h4rdl1nk file 0644 names=2 'whole'\n"
                  "quest.95a.zovtmp.l1nk0000 link -> mine\n" +
                  (othersFile ? "quest.95a.zovtmp.n0b0dy00 file 0644 'whole'\n" : "") +
                  "quest.BAK file 0644 'previous'\n"
                  "quest.BAK.zovtmp file 0644 'whole'\n");
}

TEST(Save, AWriteFailureOfTheStreamIsReported)
{
    // Some 190000 bytes, more than the largest room below, so each of the three buffers runs full
    // before the outline ends.
    std::string big = "[SUBJ] R\n";
    for (int i = 0; i < 5000; ++i)
        big += "  [COMM] comment number " + std::to_string(i) + "\n    `text\n";
    auto document = Read(big);
    for (std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{70000}}) {
        SCOPED_TRACE(room);
        FailingBuffer buffer(room);
        // A stream throws nothing by itself unless told to, so the exception has to come from
        // WriteDocument looking at the stream's state.
        std::ostream out(&buffer);
        EXPECT_THROW(WriteDocument(*document, out), SourceError);
        EXPECT_EQ(buffer.taken.size(), room);
    }
}

} // namespace
} // namespace zov
