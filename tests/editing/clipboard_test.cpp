/*
 * Tests copying, cutting and pasting hunks through the clipboard file, and inserting a file into
 * the outline. Each test starts from the same small outline, calls a command with the context of a
 * window and an optional selection, then checks the outline, the files, the modified flag and what
 * the fake platform and host logged. Failures matter as much as successes: a command that cannot
 * read or write must say so and leave the outline alone. Logs are cleared between steps, so each
 * check sees just the latest command.
 */
#include "edit_fixture.h"

#include "editing/clipboard.h"
#include "editing/insert.h"
#include "fakes/disk.h"
#include "fakes/memory.h"
#include "support/files.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

namespace zov {
namespace {

using test::Put;
using test::Slurp;

namespace fs = std::filesystem;

// The outline used by the tests: Root holds Copied at index 0 and Other at index 1, and Copied
// holds the comment Inside and a link to Other. The index lists given to At and Container follow
// this layout, so At({0, 0}) is Inside and Container({1}) is Other.
class Clipboard : public test::EditFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before Load uses it.
        EditFixture::SetUp();
        Load("[SUBJ] Root\n"
             "  [SUBJ] Copied\n"
             "    [COMM] Inside\n"
             "      `stored\n"
             "    [LINK] Home\n"
             "      Root\n"
             "      1 Other\n"
             "  [SUBJ] Other\n");
    }
};

TEST_F(Clipboard, CopyWritesTheSelectedSubtreeWithWhatItsWindowsEdit)
{
    WindowOf(At({1}));    // outside the copy
    WindowOf(At({0, 0})); // inside: it stores its edits first
    // No index is given, so nothing is selected, and Copy has to return before it writes a file or
    // touches the document.
    EditContext fromRoot = From(*document_.root);
    host_.log.clear();
    EXPECT_EQ(Copy(fromRoot), CopyResult::NothingSelected);
    EXPECT_FALSE(fs::exists(kHunkClipboard));
    EXPECT_FALSE(document_.modified);

    EXPECT_EQ(Copy(From(*document_.root, 0)), CopyResult::Copied);
    // Two windows are open but one commit is logged: the window on Other lies outside the copied
    // subtree and is left alone.
    EXPECT_EQ(host_.log, (std::vector<std::string>{"commit Inside"}));
    // Where it stood comes first, in a comment line that every reader skips.
    EXPECT_EQ(Slurp(kHunkClipboard), test::Crlf("; copied from 0\n"
                                                "[SUBJ] Copied\n"
                                                "  [COMM] Inside\n"
                                                "    `stored\n"
                                                "  [LINK] Home\n"
                                                "    Root\n"
                                                "    1 Other\n"));
    // A successful copy sets the modified flag, unlike the call with nothing selected above.
    EXPECT_TRUE(document_.modified);
    EXPECT_EQ(fs::directory_iterator(folder_)->path().filename(), kHunkClipboard); // nothing else
}

TEST_F(Clipboard, ACopyThatCannotBeWrittenChangesNothingAndCutDeletesNothing)
{
    fs::create_directory(kHunkClipboard); // in the way of the new file
    Put(fs::path(kHunkClipboard) / "x", "");
    EXPECT_EQ(Copy(From(*document_.root, 0)), CopyResult::Failed);
    Cut(From(*document_.root, 0));
    // Copy and Cut each report the failure once. The system's own reason stands between the fixed
    // start and end of the message, so the checks below compare just those two parts; the ending
    // is 16 characters long.
    ASSERT_EQ(Asked().size(), 2u);
    const std::string expected =
        "box Copy: cannot write '" + (folder_ / kHunkClipboard).string() + "': ";
    EXPECT_EQ(Asked()[0].substr(0, expected.size()), expected);
    EXPECT_EQ(Asked()[0].substr(Asked()[0].size() - 16), " (window) [stop]");
    EXPECT_FALSE(document_.modified);
    // Cut deletes after a successful copy and not otherwise, so both children of Root are still
    // there.
    EXPECT_EQ(document_.root->HunkCount(), 2u);
    // The folder in the way is the sole entry, so the failed attempts left no partly written file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(Clipboard, PasteMakesNewIndependentHunksEveryTime)
{
    Copy(From(*document_.root, 0));
    const std::string copied = Slurp(kHunkClipboard);
    SubjectHunk& other = Container({1});
    // Copying has set the flag, so it is cleared here to show that pasting sets it by itself.
    document_.modified = false;
    Paste(From(other, 0));
    Paste(From(other));
    ASSERT_EQ(other.ListedCount(), 2u);
    // Two pastes of one clipboard give two separate hunks, so editing one cannot change the other.
    EXPECT_NE(other.ListedAt(0), other.ListedAt(1));
    EXPECT_EQ(WindowOf(other).entries, (std::vector<std::string>{"SUBJ: Copied", "SUBJ: Copied"}));
    // Links resolve from the document's root: still to Other.
    auto* link = hunk_cast<LinkHunk>(other.ListedAt(1)->members()[1].hunk());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, &other);
    // Pasting reads the clipboard without using it up, which is what makes a second paste
    // possible.
    EXPECT_EQ(Slurp(kHunkClipboard), copied);
    EXPECT_TRUE(document_.modified);
    EXPECT_TRUE(platform_.log.empty());
}

TEST_F(Clipboard, PasteWithoutAClipboardSaysSoAndOneThatCannotBeReadChangesNothing)
{
    SubjectHunk& other = Container({1});
    const std::string before = Outline();
    Paste(From(other));
    EXPECT_EQ(Asked(), (std::vector<std::string>{"box Paste: The hunk clipboard is "
                                                 "currently empty. (window) [info]"}));
    // The flag is set here although nothing was pasted; a clipboard that exists but cannot be
    // read, further down, leaves it clear.
    EXPECT_TRUE(document_.modified);

    // An empty clipboard pastes nothing, silently.
    Put(kHunkClipboard, "");
    platform_.log.clear();
    Paste(From(other));
    EXPECT_TRUE(platform_.log.empty());

    fs::remove(kHunkClipboard);
    fs::create_directory(kHunkClipboard); // there, but no file to read
    document_.modified = false;
    Paste(From(other));
    ASSERT_EQ(Asked().size(), 1u);
    // rfind with position 0 can match at the start only, so a result of 0 means the message begins
    // with this text. The system's reason after it is left open.
    EXPECT_EQ(Asked()[0].rfind(
                  "box Paste: cannot read '" + (folder_ / kHunkClipboard).string() + "': ", 0),
              0u)
        << Asked()[0];
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(Outline(), before);
}

TEST_F(Clipboard, InsertReadsAFileIntoTheContainer)
{
    Put("other.95a", "[SUBJ] Inserted\n  [COMM] c\n    `t\n[INFO] -\n  `author=Someone\n");
    SubjectHunk& other = Container({1});
    // Answers for the file dialog, used up in order: std::nullopt is a cancelled dialog, and the
    // second call gets the name.
    platform_.fileNames = {std::nullopt, "other.95a"};
    InsertIntoShownContainer(From(other));
    EXPECT_TRUE(other.members().empty()); // cancelled
    EXPECT_FALSE(document_.modified);
    InsertIntoShownContainer(From(other));
    const FileRequest& asked = platform_.fileRequests.back();
    EXPECT_EQ(asked.filters.size(), 5u);
    EXPECT_EQ(asked.initialName, "");
    EXPECT_EQ(asked.defaultExtension, "95a");
    EXPECT_TRUE(asked.mustExist);
    EXPECT_EQ(platform_.owners.back().window, other.window());
    EXPECT_EQ(WindowOf(other).entries, (std::vector<std::string>{"SUBJ: Inserted"}));
    // The inserted file's INFO part is not added as an entry; its author goes into the document's
    // own info.
    EXPECT_EQ(document_.infoHunk->author, "Someone");
    EXPECT_TRUE(document_.modified);

    // From a comment's window whose container's window is closed: the frame owns the dialog, and
    // the comment's window closes once the file is in.
    Hunk& inside = At({0, 0});
    WindowOf(inside);
    host_.log.clear();
    platform_.fileNames = {"other.95a"};
    InsertBesideShown(From(inside));
    EXPECT_EQ(platform_.owners.back().kind, Owner::Kind::Frame);
    // Copied already held Inside and Home, so the inserted subject is third, at index 2.
    EXPECT_EQ(Container({0}).ListedAt(2)->title, "Inserted");
    EXPECT_EQ(host_.log, (std::vector<std::string>{"close Inside"}));

    // A file that cannot be read is reported and changes nothing; the window stays.
    fs::create_directory("folder.95a");
    platform_.fileNames = {"folder.95a"};
    platform_.log.clear();
    const std::string before = Outline();
    InsertBesideShown(From(inside));
    // The log was cleared just before, so it holds two entries for this insert, and the error box
    // is the second.
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].rfind(
                  "box Insert: cannot read '" + (folder_ / "folder.95a").string() + "': ", 0),
              0u)
        << Asked()[1];
    EXPECT_EQ(Outline(), before);
    EXPECT_NE(inside.window(), nullptr);
}

// The clipboard is the editor's own file: a link, a FIFO or a folder under its name is neither
// followed nor waited on nor written, and each command says why; the outline and whatever stands
// there stay as they were. Insert follows a link to the file the user chose, but never waits.
TEST_F(Clipboard, WhatStandsUnderTheClipboardsNameIsNeverFollowedOrWaitedOn)
{
    // One thing that can stand under the clipboard's name, and the reason each command has to give
    // for refusing it. The reasons differ for the folder alone, where Copy and Paste word it
    // differently.
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        const char* copyReason;
        const char* pasteReason;
    };
    const Case cases[] = {
        {"a FIFO", [] { ASSERT_EQ(::mkfifo(kHunkClipboard, 0600), 0); }, "not a regular file",
         "not a regular file"},
        {"a link to a document",
         [] {
             Put("document.95a", "[SUBJ] Mine\n");
             fs::create_symlink("document.95a", kHunkClipboard);
         },
         "it is a symbolic link", "it is a symbolic link"},
        {"a link that leads nowhere", [] { fs::create_symlink("nowhere", kHunkClipboard); },
         "it is a symbolic link", "it is a symbolic link"},
        {"a folder",
         [] {
             fs::create_directory(kHunkClipboard);
             Put(fs::path(kHunkClipboard) / "x", "");
         },
         "Is a directory", "it is a directory"},
    };
    const std::string clipboard = (folder_ / kHunkClipboard).string();
    SubjectHunk& other = Container({1});
    const std::string outline = Outline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes a symbolic link itself and not what it leads to, so the document from
        // the link case is removed separately.
        fs::remove_all(kHunkClipboard);
        fs::remove("document.95a");
        c.setUp();
        // Taken once the obstacle is in place. Equality afterwards shows that the linked document
        // was not overwritten and that no file called nowhere was created through the dangling
        // link.
        const std::string before = test::Picture(folder_);
        platform_.log.clear();
        document_.modified = false;
        EXPECT_EQ(Copy(From(*document_.root, 0)), CopyResult::Failed);
        Paste(From(other));
        EXPECT_EQ(Asked(),
                  (std::vector<std::string>{"box Copy: cannot write '" + clipboard +
                                                "': " + c.copyReason + " (window) [stop]",
                                            "box Paste: cannot read '" + clipboard +
                                                "': " + c.pasteReason + " (window) [stop]"}));
        EXPECT_EQ(Outline(), outline);
        EXPECT_FALSE(document_.modified);
        EXPECT_EQ(test::Picture(folder_), before);
    }

    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo("fifo.95a", 0600), 0);
    platform_.fileNames = {"fifo.95a"};
    platform_.log.clear();
    InsertIntoShownContainer(From(other));
    EXPECT_EQ(Asked().back(), "box Insert: cannot read '" + (folder_ / "fifo.95a").string() +
                                  "': not a regular file (window) [stop]");
    EXPECT_EQ(Outline(), outline);
}

// Running out of memory half-way through a paste or an insert: the command's message, and
// nothing of what was read stays in the outline.
TEST_F(Clipboard, OutOfMemoryWhileReadingLeavesTheOutlineAsItWas)
{
    if (test::kUnderAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the cap leaves";
    test::WriteBigSource(kHunkClipboard, 32);
    fs::copy_file(kHunkClipboard, "big.95a");
    SubjectHunk& other = Container({1});
    // The window is opened before memory is capped, so the child can later check that its list is
    // still empty.
    WindowOf(other);
    const std::string outline = Outline();
    // Both commands read the same big text, Paste from the clipboard and Insert from the copy
    // named in the dialog. The names are compared as std::string because comparing two char
    // pointers would compare addresses.
    for (const char* command : {"Paste", "Insert"}) {
        SCOPED_TRACE(command);
        const std::string path =
            (folder_ / (command == std::string("Paste") ? kHunkClipboard : "big.95a")).string();
        // The statement runs in a child process, so neither the memory cap nor a half-read outline
        // reaches the next round. Exit code 4 means the cap could not be set and 1 that something
        // changed. The expected message is a regular expression, which is why its brackets are
        // escaped.
        EXPECT_EXIT(
            {
                platform_.fileNames = {"big.95a"};
                if (!test::LimitAddressSpace(48))
                    std::exit(4);
                if (command == std::string("Paste"))
                    Paste(From(other));
                else
                    InsertIntoShownContainer(From(other));
                const bool untouched =
                    Outline() == outline && !document_.modified && WindowOf(other).entries.empty();
                std::fprintf(stderr, "%s\n", Asked().back().c_str());
                std::exit(untouched ? 0 : 1);
            },
            ::testing::ExitedWithCode(0),
            "box " + std::string(command) + ": cannot read '" + path +
                "': out of memory \\(window\\) \\[stop\\]");
    }
}

} // namespace
} // namespace zov
