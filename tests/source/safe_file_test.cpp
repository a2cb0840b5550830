// The one way files are written: what stays on disk when writing is refused or fails, and what
// becomes of links, permissions, devices and FIFOs.

#include "fakes/disk.h"
#include "source/safe_file.h"
#include "source/source_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace zov {
namespace {

using test::Picture;
using test::Put;
using test::Slurp;
namespace fs = std::filesystem;

// Gives each test a folder of its own, since GoogleTest builds a new fixture object for each one.
class SafeFiles : public ::testing::Test
{
protected:
    // The expected pictures contain permission bits, so the mask must not depend on the shell that
    // runs the tests: 0666 without 022 gives the 0644 seen below.
    void SetUp() override { ::umask(022); }
    fs::path At(const std::string& name) const { return folder_ / name; }
    test::TestFolder folder_{"zov-safe-file"};
};

// Each case prepares a folder, pictures it, tries the write and pictures it again. Equal pictures
// mean that the old text, the links and the permissions are intact and that no temporary file
// stayed behind.
TEST_F(SafeFiles, ARefusedOrFailedWriteLeavesEveryFileAsItWas)
{
    using Step = SourceError::Step;
    const std::string text(300000, 'n'); // more than one buffer's worth
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> setUp;
        const char* file;
        // A bare number in the table sets the first option, the count of bytes after which the
        // write fails as on a full disk. With 300000 bytes to write, 10 stops near the start and
        // 100000 partway through.
        SafeFileOptions options;
        Step step;
        const char* reason;
        // Folder permissions do not hold back the superuser, so a case that relies on them has to
        // run the write as someone else.
        bool asOrdinaryUser = false;
    };
    const auto old = [](const fs::path& folder) { Put(folder / "a.95a", "old"); };
    SafeFileOptions ownFile;
    // For such files a symbolic link or anything but a regular file is refused, where the default
    // options would follow the link.
    ownFile.ownFile = true;
    const auto readOnly = [](const fs::path& folder) {
        Put(folder / "a.95a", "old");
        // The system itself lets the superuser write to a file with mode 0444, so under that
        // account the refusal has to come from WriteFileSafely.
        fs::permissions(folder / "a.95a", fs::perms(0444));
    };
    const Case cases[] = {
        {"a read-only file, even for the superuser",
         readOnly,
         "a.95a",
         {},
         Step::Create,
         "Permission denied"},
        {"a link to a read-only file",
         [&](const fs::path& folder) {
             readOnly(folder);
             fs::create_symlink("a.95a", folder / "link.95a");
         },
         "link.95a",
         {},
         Step::Create,
         "Permission denied"},
        {"a folder that cannot be written",
         [&](const fs::path& folder) {
             Put(folder / "a.95a", "old");
             // The file itself is writable by everyone, which leaves the folder as the only reason
             // for the refusal.
             fs::permissions(folder / "a.95a", fs::perms(0666));
             fs::permissions(folder, fs::perms(0555));
         },
         "a.95a",
         {},
         Step::Create,
         "Permission denied",
         true},
        {"a folder where the file should be",
         [](const fs::path& folder) { fs::create_directory(folder / "a.95a"); },
         "a.95a",
         {},
         Step::Create,
         "Is a directory"},
        {"a path through a regular file", old, "a.95a/b.95a", {}, Step::Create, "Not a directory"},
        {"a missing folder", old, "missing/b.95a", {}, Step::Create, "No such file or directory"},
        {"links in a circle",
         [](const fs::path& folder) {
             // Each link points at the other, so resolving the path has no end and the system
             // reports too many levels.
             fs::create_symlink("y", folder / "x");
             fs::create_symlink("x", folder / "y");
         },
         "x",
         {},
         Step::Create,
         "Too many levels of symbolic links"},
        {"a full disk before the first byte",
         old,
         "a.95a",
         {0},
         Step::Write,
         "No space left on device"},
        {"a full disk after 10 bytes", old, "a.95a", {10}, Step::Write, "No space left on device"},
        {"a full disk after 100000 bytes",
         old,
         "a.95a",
         {100000},
         Step::Write,
         "No space left on device"},
        {"a full disk when the new file is new",
         [](const fs::path&) {},
         "new.95a",
         {10},
         Step::Write,
         "No space left on device"},
        {"a file of the program's own that is a link",
         [&](const fs::path& folder) {
             old(folder);
             fs::create_symlink("a.95a", folder / "own");
         },
         "own", ownFile, Step::Create, "it is a symbolic link"},
        {"a file of the program's own that is a FIFO",
         [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "own").c_str(), 0600), 0); },
         "own", ownFile, Step::Create, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder("zov-safe-file-case");
        c.setUp(folder.path());
        // Taken after the set-up and before the write, so it includes the links and permissions
        // that the case made.
        const std::string before = Picture(folder.path());
        const std::string path = (folder.path() / c.file).string();
        try {
            // Created only after the set-up, which may need full rights, and destroyed when the
            // try block is left, by an exception too. The handler and the second picture therefore
            // run after its lifetime.
            std::optional<test::AsOrdinaryUser> user;
            if (c.asOrdinaryUser)
                user.emplace();
            WriteFileSafely(path, text, c.options);
            ADD_FAILURE() << "written";
        } catch (const SourceError& error) {
            EXPECT_EQ(error.step(), c.step);
            // The error names the path as the caller gave it, even when a link led to another
            // file.
            EXPECT_EQ(error.path(), path);
            EXPECT_EQ(error.reason(), c.reason);
            EXPECT_EQ(std::string(error.what()), "cannot write '" + path + "': " + c.reason);
        }
        EXPECT_EQ(Picture(folder.path()), before);
    }
}

// Here the writes succeed, and the whole folder is compared so that changes to neighbouring files
// show up too.
TEST_F(SafeFiles, TheTargetKeepsItsNature)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> setUp;
        const char* file;
        const char* after; // the folder's picture
    };
    const Case cases[] = {
        {"a new file", [](const fs::path&) {}, "a.95a", "a.95a file 0644 'new'\n"},
        {"the permissions stay",
         [](const fs::path& folder) {
             Put(folder / "a.95a", "old");
             // A new file would get 0644 under the mask of the fixture, so 0604 in the result must
             // come from the old file.
             fs::permissions(folder / "a.95a", fs::perms(0604));
         },
         "a.95a", "a.95a file 0604 'new'\n"},
        {"a symbolic link is followed and stays",
         [](const fs::path& folder) {
             fs::create_directory(folder / "real");
             Put(folder / "real" / "quest.95a", "old");
             fs::permissions(folder / "real" / "quest.95a", fs::perms(0640));
             fs::create_symlink("real/quest.95a", folder / "b");
             // Two links in a row, a.95a to b to the quest file. Both must still be links
             // afterwards, with the new text and the old mode 0640 at the end of the chain.
             fs::create_symlink("b", folder / "a.95a");
         },
         "a.95a",
         "a.95a link -> b\nb link -> real/quest.95a\nreal folder 0755\n"
         "real/quest.95a file 0640 'new'\n"},
        {"a link that leads nowhere yet makes its file",
         [](const fs::path& folder) { fs::create_symlink("made.95a", folder / "a.95a"); }, "a.95a",
         "a.95a link -> made.95a\nmade.95a file 0644 'new'\n"},
        {"a file of two names: the name written gets the new text, the other keeps the old",
         [](const fs::path& folder) {
             Put(folder / "a.95a", "old");
             // Both names share one file at first. Writing in place would change the text under
             // both; putting a new file under the name written leaves the old one to b.95a.
             fs::create_hard_link(folder / "a.95a", folder / "b.95a");
         },
         "a.95a", "a.95a file 0644 'new'\nb.95a file 0644 'old'\n"},
        {"a link planted at the temporary name is neither followed nor removed",
         [](const fs::path& folder) {
             Put(folder / "victim", "secret");
             // The temporary name is already taken. Opening it through the link would overwrite
             // victim, so the write has to succeed by way of another name and leave this link
             // alone.
             fs::create_symlink("victim", folder / "a.95a.zovtmp");
         },
         "a.95a",
         "a.95a file 0644 'new'\na.95a.zovtmp link -> victim\nvictim file 0644 'secret'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestFolder folder("zov-safe-file-case");
        c.setUp(folder.path());
        WriteFileSafely((folder.path() / c.file).string(), "new");
        EXPECT_EQ(Picture(folder.path()), c.after);
    }
}

TEST_F(SafeFiles, DevicesAreWrittenDirectlyAndStayDevices)
{
    // Devices of the test's own, like /dev/null and /dev/full; only the superuser may make them.
    if (::mknod(At("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        ::mknod(At("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make device nodes here";
    WriteFileSafely(At("null").string(), "new");
    try {
        WriteFileSafely(At("full").string(), "new");
        ADD_FAILURE() << "a full device took the text";
    } catch (const SourceError& error) {
        EXPECT_EQ(error.reason(), "No space left on device");
        // The device opens without trouble and fails only when bytes are sent, hence Write and not
        // Create.
        EXPECT_EQ(error.step(), SourceError::Step::Write);
    }
    // Still devices, so neither was replaced by a regular file; 0644 is the requested 0666 after
    // the mask.
    EXPECT_EQ(Picture(folder_.path()), "full character device 0644\nnull character device 0644\n");
}

// What a descriptor holds once its writer has gone.
std::string Drain(int fd)
{
    std::string received;
    char chunk[256];
    // Ends at 0, when no writer is left and the data is used up, or at an error. Callers must
    // close the writing end first, or a blocking read would wait forever; the descriptor is closed
    // here and must not be used again.
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        received.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return received;
}

// A FIFO and a pipe reached through /dev/fd are written where they stand; a FIFO with no
// reader is refused at once instead of hanging the program.
TEST_F(SafeFiles, FifosAndPipesAreWrittenDirectlyAndNeverWaitedForWithoutAReader)
{
    const std::string fifo = At("fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        WriteFileSafely(fifo, "nobody listens");
        ADD_FAILURE() << "a FIFO without a reader was written";
    } catch (const SourceError& failure) {
        EXPECT_EQ(std::string(failure.what()),
                  "cannot write '" + fifo + "': no process reads from it");
    }

    // Opening without blocking returns at once although no writer exists yet. The reader has to be
    // open before the write, which would be refused otherwise, and it keeps the bytes in the FIFO
    // until they are drained.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteFileSafely(fifo, "through the FIFO");
    ::fcntl(reader, F_SETFL, 0);
    EXPECT_EQ(Drain(reader), "through the FIFO");

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    WriteFileSafely("/dev/fd/" + std::to_string(ends[1]), "through the pipe");
    ::close(ends[1]);
    EXPECT_EQ(Drain(ends[0]), "through the pipe");
    EXPECT_EQ(Picture(folder_.path()), "fifo fifo 0600\n");
}

TEST_F(SafeFiles, ANameNearTheLongestAllowedIsWrittenAndReplaced)
{
    // 251 characters and the four of ".95a" make 255, the usual limit for a name on Linux, so a
    // temporary name made by adding a suffix would be too long.
    const fs::path path = At(std::string(251, 'n') + ".95a");
    WriteFileSafely(path.string(), "first");
    WriteFileSafely(path.string(), "second");
    EXPECT_EQ(Slurp(path), "second");
    // One entry means that the second write replaced the first file and no temporary one remained.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(SafeFiles, AnExceptionOfTheWriterLeavesNoTrace)
{
    Put(At("a.95a"), "old");
    EXPECT_THROW(WriteFileSafely(At("a.95a").string(),
                                 [](std::ostream& out) {
                                     // Some output exists before the exception, so the unfinished
                                     // text must be thrown away while a.95a keeps "old". The
                                     // exception has to reach the caller with its own type, not as
                                     // a SourceError.
                                     out << "half";
                                     throw std::bad_alloc();
                                 }),
                 std::bad_alloc);
    EXPECT_EQ(Picture(folder_.path()), "a.95a file 0644 'old'\n");
}

} // namespace
} // namespace zov
