#include "model/document.h"
#include "model/hunks.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

TEST(Link, TargetChainAndDescription)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>(nullptr));
    Hunk& root = *document.root;
    root.title = "Root";
    auto subject = std::make_unique<SubjectHunk>(&root);
    subject->title = "Part";
    auto target = std::make_unique<CommentHunk>(subject.get());
    target->title = "Note";
    Hunk* note = target.get();
    subject->members.emplace_back(std::move(target));
    root.members.emplace_back(std::move(subject));

    LinkHunk link(&root);
    EXPECT_EQ(TargetDescription(link), "This hunk links to:\r");
    EXPECT_TRUE(TargetChain(link).empty());

    link.SetTarget(note, document);
    EXPECT_TRUE(document.modified);
    EXPECT_EQ(TargetDescription(link), "This hunk links to:\rRoot\rPart\rNote\r");
    ASSERT_EQ(TargetChain(link).size(), 3u);
    EXPECT_EQ(TargetChain(link).front(), &root);
}

} // namespace
} // namespace zov
