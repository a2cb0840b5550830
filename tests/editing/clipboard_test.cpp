#include "edit_fixture.h"

#include "editing/clipboard.h"
#include "editing/insert.h"
#include "support/files.h"

#include <fstream>
#include <iterator>

namespace zov {
namespace {

using test::Put;
using test::Slurp;

namespace fs = std::filesystem;

class Clipboard : public test::EditFixture
{
protected:
    void SetUp() override
    {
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
    EditContext fromRoot = From(*document_.root);
    host_.log.clear();
    EXPECT_EQ(Copy(fromRoot), CopyResult::NothingSelected);
    EXPECT_FALSE(fs::exists(kHunkClipboard));
    EXPECT_FALSE(document_.modified);

    EXPECT_EQ(Copy(From(*document_.root, 0)), CopyResult::Copied);
    EXPECT_EQ(host_.log, (std::vector<std::string>{"commit Inside"}));
    // Where it stood comes first, in a comment line that every reader skips.
    EXPECT_EQ(Slurp(kHunkClipboard), test::Crlf("; copied from 0\n"
                                                "[SUBJ] Copied\n"
                                                "  [COMM] Inside\n"
                                                "    `stored\n"
                                                "  [LINK] Home\n"
                                                "    Root\n"
                                                "    1 Other\n"));
    EXPECT_TRUE(document_.modified);
    EXPECT_EQ(fs::directory_iterator(folder_)->path().filename(), kHunkClipboard); // nothing else
}

TEST_F(Clipboard, ACopyThatCannotBeWrittenChangesNothingAndCutDeletesNothing)
{
    fs::create_directory(kHunkClipboard); // in the way of the new file
    Put(fs::path(kHunkClipboard) / "x", "");
    EXPECT_EQ(Copy(From(*document_.root, 0)), CopyResult::Failed);
    Cut(From(*document_.root, 0));
    ASSERT_EQ(Asked().size(), 2u);
    const std::string expected =
        "box Copy: cannot write '" + (folder_ / kHunkClipboard).string() + "': ";
    EXPECT_EQ(Asked()[0].substr(0, expected.size()), expected);
    EXPECT_EQ(Asked()[0].substr(Asked()[0].size() - 16), " (window) [stop]");
    EXPECT_FALSE(document_.modified);
    EXPECT_EQ(document_.root->HunkCount(), 2u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(Clipboard, PasteMakesNewIndependentHunksEveryTime)
{
    Copy(From(*document_.root, 0));
    const std::string copied = Slurp(kHunkClipboard);
    SubjectHunk& other = Container({1});
    document_.modified = false;
    Paste(From(other, 0));
    Paste(From(other));
    ASSERT_EQ(other.ListedCount(), 2u);
    EXPECT_NE(other.ListedAt(0), other.ListedAt(1));
    EXPECT_EQ(WindowOf(other).entries, (std::vector<std::string>{"SUBJ: Copied", "SUBJ: Copied"}));
    // Links resolve from the document's root: still to Other.
    auto* link = hunk_cast<LinkHunk>(other.ListedAt(1)->members()[1].hunk());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, &other);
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
    EXPECT_EQ(Container({0}).ListedAt(2)->title, "Inserted");
    EXPECT_EQ(host_.log, (std::vector<std::string>{"close Inside"}));

    // A file that cannot be read is reported and changes nothing; the window stays.
    fs::create_directory("folder.95a");
    platform_.fileNames = {"folder.95a"};
    platform_.log.clear();
    const std::string before = Outline();
    InsertBesideShown(From(inside));
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].rfind(
                  "box Insert: cannot read '" + (folder_ / "folder.95a").string() + "': ", 0),
              0u)
        << Asked()[1];
    EXPECT_EQ(Outline(), before);
    EXPECT_NE(inside.window(), nullptr);
}

} // namespace
} // namespace zov
