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
