/*
 * Checks that a link without a target has an empty chain and a description of the heading alone,
 * and that a set target gives the hunks from the root down to it, each title ended by \r.
 */
#include "model/document.h"
#include "model/hunks.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(Link, TargetChainAndDescription)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk& root = *document.root;
    root.title = "Root";
    Hunk& subject = root.AppendMember(std::make_unique<SubjectHunk>());
    subject.title = "Part";
    Hunk* note = &subject.AppendMember(std::make_unique<CommentHunk>());
    note->title = "Note";

    LinkHunk link;
    EXPECT_EQ(TargetDescription(link), "This hunk links to:\r");
    EXPECT_TRUE(TargetChain(link).empty());

    link.SetTarget(note, document);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(TargetDescription(link), "This hunk links to:\rRoot\rPart\rNote\r");
    // Root, Part and Note, outermost first.
    ASSERT_EQ(TargetChain(link).size(), 3u);
    EXPECT_EQ(TargetChain(link).front(), &root);
}

} // namespace
} // namespace zov
