#include "model/hunks.h"
#include "outline_dump.h"
#include "support/files.h"
#include "support/root_link_rule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zov {
namespace {

using test::Slurp;

using test::Read;
using test::Write;

TEST(RoundTrip, TheFileWithEveryKindComesBackByteForByte)
{
    const std::string original = Slurp(std::filesystem::path(ZOV_TEST_DATA_DIR) / "every_kind.95a");
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(Write(*Read(original)), original);
}

// Every kind that the editor makes is written and read back as itself: a kind the reader or the
// writer does not know comes back as something else or not at all.
TEST(RoundTrip, EveryKindTheEditorMakesReadsBackAsItself)
{
    for (std::size_t k = 0; k < kKindCount; ++k) {
        const auto kind = static_cast<HunkKind>(k);
        std::unique_ptr<Hunk> hunk = MakeHunk(kind);
        if (!hunk)
            continue; // the document-level kinds
        SCOPED_TRACE(FactsOf(kind).name);
        hunk->title = "New";
        const std::unique_ptr<Document> document = Read("[SUBJ] R\n");
        static_cast<SubjectHunk&>(*document->root).AddChild(std::move(hunk), Placement::Child);
        const std::unique_ptr<Document> back = Read(Write(*document));
        const auto& root = static_cast<const SubjectHunk&>(*back->root);
        ASSERT_EQ(root.ListedCount(), 1u);
        EXPECT_EQ(root.ListedAt(0)->kind(), kind);
        EXPECT_EQ(root.ListedAt(0)->title, "New");
    }
}

TEST(RoundTrip, ALinkSavedWithoutTargetReadsBackAsALinkToTheRoot)
{
    const std::string once = Write(*Read("[SUBJ] R\n  [LINK] l\n  [COMM] c\n    `x\n"));
    EXPECT_EQ(once, test::Crlf("[SUBJ] R\n  [LINK] l\n    R\n  [COMM] c\n    `x\n[INFO] -\n"));
    const std::string lost = test::Crlf("[SUBJ] R\n  [LINK] l\n  [COMM] c\n    `x\n[INFO] -\n");
    EXPECT_TRUE(test::SameButRootLinks(lost, once));
    EXPECT_FALSE(test::SameButRootLinks(once, lost));
    EXPECT_FALSE(test::SameButRootLinks(lost, test::Crlf("[SUBJ] R\n  [LINK] l\n    R\n")));
}

TEST(RoundTrip, WritingWhatWasWrittenGivesTheSameBytes)
{
    // The test files and every input of the fuzz corpus.
    std::vector<std::filesystem::path> files;
    for (const char* folder : {ZOV_TEST_DATA_DIR, ZOV_FUZZ_CORPUS_DIR})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::string once = Write(*Read(Slurp(file)));
        const std::string twice = Write(*Read(once));
        // A link saved without a target reads back as a link to the root: the one change a
        // second pass may make.
        EXPECT_TRUE(test::SameButRootLinks(once, twice)) << once << "\n---\n" << twice;
        EXPECT_EQ(Write(*Read(twice)), twice);
    }
}

} // namespace
} // namespace zov
