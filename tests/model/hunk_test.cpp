#include "fakes/fake_windows.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/text_ops.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::FakeHost;

TEST(Hunk, NewHunksStartWithTheirKindsDefaults)
{
    SubjectHunk parent(nullptr);
    struct Case
    {
        HunkKind kind;
        const char* code;
        const char* className;
        bool placeholder;
    };
    const Case cases[] = {
        {HunkKind::Subject, "SUBJ", "SUBJ_ICON", false},
        {HunkKind::Comment, "COMM", "COMM_ICON", false},
        {HunkKind::Credit, "CRED", "CRED_ICON", false},
        {HunkKind::Hint, "HINT", "HINT_ICON", false},
        {HunkKind::Gifa, "GIFA", "GIFA_ICON", true},
        {HunkKind::Blank, "BLAN", "BLAN_ICON", true},
        {HunkKind::HyperPng, "HYPE", "HYPE_ICON", false},
        {HunkKind::Link, "LINK", "LINK_ICON", true},
        {HunkKind::Overlay, "OVER", "OVER_ICON", true},
        {HunkKind::Sound, "SOUN", "SOUN_ICON", true},
        {HunkKind::Text, "TEXT", "TEXT_ICON", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto hunk = MakeHunk(c.kind, &parent);
        ASSERT_TRUE(hunk);
        EXPECT_EQ(hunk->KindCode(), c.code);
        EXPECT_EQ(hunk->className, c.className);
        EXPECT_TRUE(hunk->title.empty());
        EXPECT_EQ(hunk->window, nullptr);
        EXPECT_EQ(hunk->parent, &parent);
        EXPECT_FALSE(hunk->startsHint);
        EXPECT_TRUE(hunk->hotSpot.IsZero());
        if (c.placeholder) {
            ASSERT_EQ(hunk->members.size(), 1u);
            EXPECT_EQ(hunk->members[0].line()->text, "Dummy");
        } else {
            EXPECT_TRUE(hunk->members.empty());
        }
    }
    EXPECT_TRUE(parent.members.empty()); // construction never inserts

    OverlayHunk overlay(&parent);
    EXPECT_EQ(overlay.targetX, 0);
    EXPECT_EQ(overlay.targetY, 0);
    EXPECT_EQ(overlay.pictureFile, "C:\\ZOV\\TUT64.PNG");
    EXPECT_EQ(HyperPngHunk(&parent).pictureFile, "C:\\ZOV\\TUT64.PNG");
    EXPECT_TRUE(GifaHunk(&parent).pictureFile.empty());
}

TEST(Hunk, DocumentLevelHunks)
{
    Document document;
    EXPECT_EQ(document.root, nullptr);
    const InfoHunk& info = *document.infoHunk;
    EXPECT_EQ(info.title, "-");
    EXPECT_EQ(info.KindCode(), "INFO");
    EXPECT_EQ(info.author, "Pellarin");
    EXPECT_EQ(info.publisher, "Generic Publisher");
    EXPECT_EQ(info.notice, "You need a ZOV reader for your system.");
    EXPECT_TRUE(info.gameNote.empty());
    EXPECT_TRUE(info.members.empty());
    const VersionHunk& version = *document.versionHunk;
    EXPECT_EQ(version.title, "95a");
    EXPECT_EQ(version.KindCode(), "VERS");
    ASSERT_EQ(version.members.size(), 4u);
    EXPECT_EQ(version.members[0].line()->text,
              "This file was written with the Windows ZOV Compiler, ver 3.00 rel. 23.");
    EXPECT_EQ(version.members[3].line()->text, "You will need a ZOV reader to view these hints.");
}

TEST(Hunk, HintCodeFollowsItsContentAndClassNameFollowsAtOpen)
{
    FakeHost host;
    SubjectHunk root(nullptr);
    auto owned = std::make_unique<HintHunk>(&root);
    HintHunk& hint = *owned;
    root.members.emplace_back(std::move(owned));
    hint.members.emplace_back(TextLine{">> text"});
    EXPECT_EQ(hint.KindCode(), "HINT");
    hint.members.emplace_back(std::make_unique<BlankHunk>(&hint));
    EXPECT_EQ(hint.KindCode(), "NEST");
    EXPECT_EQ(hint.KindName(), "nesthint");
    EXPECT_EQ(hint.className, "HINT_ICON");
    hint.OpenWindow(host);
    EXPECT_EQ(hint.className, "NEST_ICON");
}

TEST(Hunk, OpenWindowShowsAnExistingWindowOrCreatesOne)
{
    FakeHost host;
    host.autoCascade = true;
    SubjectHunk subject(nullptr);
    subject.title = "S";
    subject.OpenWindow(host);
    subject.OpenWindow(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"create S", "cascade", "show S"}));
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(subject.window, host.windows[0].get());

    host.log.clear();
    BlankHunk blank(&subject);
    blank.OpenWindow(host);
    Document document;
    document.infoHunk->OpenWindow(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"Oops", "Oops"}));
    EXPECT_EQ(blank.window, nullptr);
}

TEST(Hunk, DestroyingAHunkClosesEveryWindowOfItsSubtree)
{
    FakeHost host;
    auto root = std::make_unique<SubjectHunk>(nullptr);
    root->title = "root";
    auto child = std::make_unique<SubjectHunk>(root.get());
    child->title = "child";
    auto grandchild = std::make_unique<CommentHunk>(child.get());
    grandchild->title = "grandchild";
    grandchild->OpenWindow(host);
    root->OpenWindow(host);
    child->members.emplace_back(std::move(grandchild));
    root->members.emplace_back(std::move(child));
    host.log.clear();
    root.reset();
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroyed root", "destroyed grandchild"}));
}

TEST(Hunk, AddToHunkListIndentsByDepthAndLeavesLinksOut)
{
    SubjectHunk root(nullptr);
    root.title = "Root";
    auto subject = std::make_unique<SubjectHunk>(&root);
    subject->title = "Sub";
    auto comment = std::make_unique<CommentHunk>(subject.get());
    comment->title = "Note";
    auto link = std::make_unique<LinkHunk>(subject.get());
    link->title = "Jump";
    auto hint = std::make_unique<HintHunk>(subject.get());
    hint->title = "Hint";
    hint->members.emplace_back(TextLine{">> a"});
    auto gifa = std::make_unique<GifaHunk>(hint.get());
    gifa->title = "Pic";
    hint->members.emplace_back(std::move(gifa));
    subject->members.emplace_back(std::move(comment));
    subject->members.emplace_back(std::move(link));
    subject->members.emplace_back(std::move(hint));
    root.members.emplace_back(std::move(subject));

    std::vector<std::string> texts;
    std::vector<Hunk*> hunks;
    root.AddToHunkList(texts, hunks, 0, false);
    EXPECT_EQ(texts, (std::vector<std::string>{"Root", "    Sub", "        Note", "        Hint",
                                               "            Pic"}));
    ASSERT_EQ(hunks.size(), texts.size());
    EXPECT_EQ(hunks[0], &root);

    texts.clear();
    hunks.clear();
    root.AddToHunkList(texts, hunks, 0, true);
    EXPECT_EQ(texts[3], "        Jump");
}

TEST(AddChild, SubjectsAndPicturesAppendWhateverTheChoice)
{
    FakeHost host;
    SubjectHunk subject(nullptr);
    subject.members.emplace_back(std::make_unique<BlankHunk>(&subject));
    subject.OpenWindow(host);
    auto comment = std::make_unique<CommentHunk>(&subject);
    comment->title = "New";
    comment->hotSpot = {1, 2, 3, 4};
    subject.AddChild(std::move(comment), Choice::Sibling);
    ASSERT_EQ(subject.members.size(), 2u);
    EXPECT_EQ(subject.members[1].hunk()->title, "New");
    EXPECT_EQ(host.windows[0]->entries, (std::vector<std::string>{"COMM: New [(1, 2), (3, 4)]"}));

    HyperPngHunk picture(nullptr);
    picture.AddChild(std::make_unique<BlankHunk>(&picture), Choice::Sibling);
    EXPECT_EQ(picture.members.size(), 1u);
}

TEST(AddChild, HintPlacesSiblingsInItsParentAndChildrenAtItsEnd)
{
    FakeHost host;
    SubjectHunk subject(nullptr);
    auto owned = std::make_unique<HintHunk>(&subject);
    HintHunk& hint = *owned;
    hint.title = "H";
    subject.members.emplace_back(std::move(owned));
    hint.members.emplace_back(TextLine{">> a"});

    // Sibling: the parent takes it, and the hint's open window is asked to close.
    hint.OpenWindow(host);
    host.log.clear();
    auto sibling = std::make_unique<CommentHunk>(&hint);
    sibling->title = "S";
    hint.AddChild(std::move(sibling), Choice::Sibling);
    ASSERT_EQ(subject.members.size(), 2u);
    EXPECT_EQ(subject.members[1].hunk()->parent, &subject);
    EXPECT_EQ(host.log, (std::vector<std::string>{"close H"}));
    EXPECT_EQ(hint.window, nullptr);

    // Child with the window closed: after the last member, starting no hint.
    auto child = std::make_unique<CommentHunk>(&hint);
    child->startsHint = true;
    hint.AddChild(std::move(child), Choice::Child);
    ASSERT_EQ(hint.members.size(), 2u);
    EXPECT_TRUE(hint.members[1].IsHunk());
    EXPECT_FALSE(hint.members[1].hunk()->startsHint);
    EXPECT_EQ(hint.members[1].hunk()->parent, &hint);
}

} // namespace
} // namespace zov
