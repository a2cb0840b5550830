/*
 * Tests the zovsrc commands in two ways: as a separate process, where the shell, the exit status
 * and the resource limits are real, and by calling RunZovsrc in this process with string streams.
 * Both give an Outcome, so the checks read alike. The fixture makes a fresh folder per test for
 * sources and results. The later tests put the program on a full disk and under a memory cap, and
 * check that the files already there are unchanged.
 */
#include "app/zovsrc/commands.h"
#include "fakes/disk.h"
#include "fakes/memory.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zov::cli {
namespace {

using zov::test::Slurp;

namespace fs = std::filesystem;

// Filled by both RunProgram and RunHere; status is -1 when a separate process did not end by
// exiting.
struct Outcome
{
    int status;
    std::string out;
    std::string err;
};

// Runs the real program, as other tools will.
Outcome RunProgram(const std::string& arguments)
{
    // ctest runs the tests side by side: each its own files.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path folder = fs::temp_directory_path();
    const fs::path out = folder / ("zovsrc-" + name + ".out");
    const fs::path err = folder / ("zovsrc-" + name + ".err");
    // The command goes through the shell unquoted, so paths with spaces or shell characters would
    // be split. Arguments that need exact passing belong in RunHere.
    const std::string command =
        std::string(ZOVSRC_PATH) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int raw = std::system(command.c_str());
    // The braces read both files before they are removed below; the raw value from system() is a
    // wait status and has to be decoded first.
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
    fs::remove(out);
    fs::remove(err);
    return outcome;
}

// Calls the command code directly, without a shell or a new process. Each argument arrives exactly
// as written, and an empty list stands for a call with no command.
Outcome RunHere(const Args& args)
{
    std::ostringstream out, err;
    const int status = RunZovsrc(args, out, err);
    return {status, out.str(), err.str()};
}

// Owns one folder per test, named after the test so that tests running side by side do not meet.
// The sample with every kind of hunk lies in the test data and is only read here.
class Zovsrc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zovsrc-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since the folder's name is the
        // same each time.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path Put(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line endings as given. The unnamed stream closes at the end of
        // this statement, so the file is complete when its path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    fs::path folder_;
    const fs::path everyKind_ = fs::path(ZOV_TEST_DATA_DIR) / "every_kind.95a";
};

// The sample is already in the form that format writes, so any byte that reading or writing loses
// or normalises shows up as a difference.
TEST_F(Zovsrc, FormatGivesTheFileWithEveryKindBackByteForByte)
{
    const Outcome run = RunProgram("format " + everyKind_.string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Slurp(everyKind_));
    EXPECT_EQ(run.err, "");
}

TEST_F(Zovsrc, FormatToAFileAndInPlace)
{
    // The source has bare line feeds and no INFO part. Formatting turns each line end into CR LF
    // and adds an empty \"[INFO] -\" line at the end.
    const fs::path file = Put("quest.95a", "[SUBJ] R\n  [COMM] c\n    `text\n");
    const std::string formatted = "[SUBJ] R\r\n  [COMM] c\r\n    `text\r\n[INFO] -\r\n";
    EXPECT_EQ(RunHere({"format", "-o", (folder_ / "out.95a").string(), file.string()}).status, 0);
    EXPECT_EQ(Slurp(folder_ / "out.95a"), formatted);
    // In-place formatting must keep the old text: quest.BAK has to hold the source exactly as it
    // was, bare line feeds included.
    EXPECT_EQ(RunHere({"format", "-i", file.string()}).status, 0);
    EXPECT_EQ(Slurp(file), formatted);
    EXPECT_EQ(Slurp(folder_ / "quest.BAK"), "[SUBJ] R\n  [COMM] c\n    `text\n");
}

TEST_F(Zovsrc, TreeShowsTheOutlineAndTheInfoFields)
{
    // Two spaces of indent stand for each level, and a link shows the path of its target after the
    // arrow. The info fields follow the outline, and those without a value are printed with their
    // name alone.
    const Outcome run = RunProgram("tree " + everyKind_.string());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "SUBJ: Tutorial Quest\n"
              "  COMM: Welcome\n"
              "  CRED: Thanks\n"
              "  SUBJ: Part One [(10, 20), (110, 70)]\n"
              "    HINT: How do I open the door?\n"
              "    NEST: Where is the lamp?\n"
              "      >> GIFA: Map of the cellar\n"
              "      LINK: See the door -> Tutorial Quest / Part One / How do I open the door?\n"
              "      >> SOUN: Creaking door\n"
              "    >> BLAN: -\n"
              "  HYPE: Castle picture\n"
              "    OVER: Flag [(5, 5), (25, 40)]\n"
              "    COMM: Tower [(200, 10), (260, 120)]\n"
              "  TEXT: Walkthrough\n"
              "  LINK: Back to the start -> Tutorial Quest\n"
              "author: Pellarin\n"
              "publisher: Generic Publisher\n"
              "copyright: This file is copyright 1994 by Pellarin.\n"
              "notice: You need a ZOV reader for your system.\n"
              "game-note: \n"
              "author-note: \n");
}

// The outline is printed through a buffer of its own: titles longer than it and the widest hot
// spots come out whole.
TEST_F(Zovsrc, TreePrintsLongTitlesAndWideHotSpotsWhole)
{
    const std::string title(100000, 't');
    // The link names the root by its title, so the long title goes through the output twice, once
    // as an entry and once as a target. -32768 is the lowest 16-bit signed value and, with its
    // sign, the longest to print.
    const fs::path file = Put("long.95a", "[SUBJ] " + title +
                                              "\n  >> [BLAN] b [(-32768, -32768), (-32768, -32768)]"
                                              "\n  [LINK] l\n    " +
                                              title + "\n");
    const Outcome run = RunHere({"tree", file.string()});
    EXPECT_EQ(run.status, 0);
    // The info fields begin at \"author: \"; cutting there leaves just the outline to compare.
    EXPECT_EQ(run.out.substr(0, run.out.find("author: ")),
              "SUBJ: " + title + "\n  >> BLAN: b [(-32768, -32768), (-32768, -32768)]\n" +
                  "  LINK: l -> " + title + "\n");
}

TEST_F(Zovsrc, BadArgumentsAndUnreadableFilesGiveOneLineAndStatusTwo)
{
    const fs::path file = Put("a.95a", "[SUBJ] R\n");
    // The first eight rows are wrong command lines: no command, an unknown one, a missing file or
    // option value, an unknown option, -i together with -o, and two files. The last three are well
    // formed but name a missing file, a folder and a destination whose folder does not exist.
    const Args cases[] = {
        {},
        {"frobnicate"},
        {"format"},
        {"format", "-x", file.string()},
        {"format", "-o"},
        {"format", "-i", "-o", "x", file.string()},
        {"format", file.string(), file.string()},
        {"tree"},
        {"format", (folder_ / "missing.95a").string()},
        {"tree", folder_.string()},
        {"format", "-o", (folder_ / "no" / "such" / "dir.95a").string(), file.string()},
    };
    for (const Args& args : cases) {
        std::string joined;
        for (const auto& arg : args)
            joined += arg + " ";
        SCOPED_TRACE(joined);
        const Outcome run = RunHere(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("zovsrc: "));
        // Exactly one line end means one message, with no usage text or second error after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    const Outcome missing = RunProgram("tree " + (folder_ / "missing.95a").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("No such file"), std::string::npos);
}

// Fills the disk under `folder` but for `room` bytes.
void FillUp(const fs::path& file, std::size_t room)
{
    {
        std::ofstream out(file, std::ios::binary);
        const std::string block(4096, 'f');
        // Each block is flushed so that a full disk is noticed here. When the flush fails, the
        // stream goes bad and the next write ends the loop. The target must therefore be a small
        // disk, or the loop fills a real one.
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
            out.flush();
    }
    const auto size = fs::file_size(file);
    // Giving back the filler's tail leaves about `room` bytes free. A filler no larger than that
    // is emptied instead of letting the unsigned subtraction wrap.
    fs::resize_file(file, size > room ? size - room : 0);
}

// A full disk, as its user meets it: what was there stays, whole.
TEST_F(Zovsrc, EveryFileItWritesIsWholeOrNotThereOnAFullDisk)
{
    const fs::path disk = folder_ / "disk";
    test::SmallDisk small(disk, 128);
    if (!small.mounted())
        GTEST_SKIP() << "no small disk can be mounted here";
    // At 30000 bytes or more, the formatted text cannot fit into the 4096 bytes that FillUp
    // leaves, so the write has to fail part-way.
    std::string source = "[SUBJ] R\n";
    while (source.size() < 30000)
        source += "  [COMM] comment\n    `some text\n";
    const fs::path quest = test::Put(disk / "quest.95a", source);
    test::Put(disk / "quest.BAK", "older");
    const fs::path out = test::Put(disk / "out.95a", "old out");
    const fs::path bmp = test::Put(disk / "out.bmp", "old picture");
    FillUp(disk / "filler", 4096);
    // Taken after the disk is filled, so the filler is part of the comparison. The old quest.BAK,
    // out.95a and out.bmp have to come through each case unchanged, which also lets the cases
    // share one setup.
    const std::string before = test::Picture(disk);
    const std::string gif = std::string(ZOV_IMAGE_DATA_DIR) + "/noise-256-96x64.gif";

    struct Case
    {
        std::string arguments;
        std::string err;
    };
    const Case cases[] = {
        {"format -i " + quest.string(),
         "zovsrc: cannot write '" + quest.string() + "': No space left on device\n"},
        {"format -o " + out.string() + " " + quest.string(),
         "zovsrc: cannot write '" + out.string() + "': No space left on device\n"},
        {"gif2bmp " + gif + " " + bmp.string(),
         "zovsrc: gif2bmp: cannot write '" + bmp.string() + "'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The program's own output is caught in the temporary folder, outside the full disk, so
        // its error message can still be written.
        const Outcome run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(test::Picture(disk), before);
    }
}

// Running out of memory is an error, not a crash, and changes no file.
TEST_F(Zovsrc, RunningOutOfMemoryIsAnError)
{
    if (test::kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the cap leaves";
    const fs::path big = folder_ / "big.95a";
    test::WriteBigSource(big, 32);
    const auto size = fs::file_size(big);
    const fs::path err = folder_ / "err";
    // The cap is set in a child process, because lowering the limit here would hold for the rest
    // of this test program as well.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 64 << 20 is 67108864 bytes, or 64 MiB. It is both the soft and the hard limit, and it
        // stays in force across execl.
        const rlimit limit{64 << 20, 64 << 20};
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard error is redirected before the program starts, so its message lands in the
        // file. _exit leaves without running the exit handlers or flushing the buffers copied from
        // the parent; 99 marks a failed setup and 98 a failed execl, neither of which can pass for
        // the expected 2.
        if (fd < 0 || dup2(fd, 2) < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(99);
        execl(ZOVSRC_PATH, "zovsrc", "format", "-i", big.c_str(), static_cast<char*>(nullptr));
        _exit(98);
    }
    int raw = 0;
    ASSERT_EQ(waitpid(child, &raw, 0), child);
    // A crash or an abort would end the child by a signal, and the message then names it.
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(Slurp(err), "zovsrc: " + big.string() + ": out of memory\n");
    EXPECT_EQ(fs::file_size(big), size);
    EXPECT_FALSE(fs::exists(folder_ / "big.BAK"));
}

TEST_F(Zovsrc, HelpAndVersion)
{
    const Outcome help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: zovsrc COMMAND"));
    // The text is matched with its line breaks and indentation, so wrapping the help differently
    // also needs a change here.
    EXPECT_NE(
        help.out.find("a picture that\n"
                      "                             cannot be opened exits 1 with the message\n"
                      "                             \"The specified file does not exist.\""),
        std::string::npos)
        << help.out;
    const Outcome version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zovsrc 3.00 rel. 23\n");
}

} // namespace
} // namespace zov::cli
