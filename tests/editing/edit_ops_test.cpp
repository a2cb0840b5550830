#include "edit_fixture.h"

#include "editing/clipboard.h"
#include "editing/create.h"
#include "editing/delete.h"
#include "editing/insert.h"
#include "editing/kind_faces.h"
#include "editing/move.h"
#include "editing/promote.h"
#include "model/hunks.h"
#include "model/text_ops.h"

#include <functional>

namespace zov {
namespace {

using test::Typed;

class EditOps : public test::EditFixture
{
};

// A kind that an outline holds is one the user adds (and finds): the document-level kinds alone
// have no Add command.
TEST(KindFaces, EveryKindOfTheOutlineHasAnAddCommand)
{
    for (std::size_t k = 0; k < kKindCount; ++k) {
        const auto kind = static_cast<HunkKind>(k);
        SCOPED_TRACE(FactsOf(kind).name);
        EXPECT_EQ(FaceOf(kind).command != 0, MakeHunk(kind) != nullptr);
    }
}

// Every kind that the title dialog creates: its texts, then the hunk at the end of the
// container with its window open.
TEST_F(EditOps, CreateHunkAsksWithTheKindsTextsAndAppendsTheHunk)
{
    struct Row
    {
        HunkKind kind;
        const char* word;
        const char* caption;
        const char* initialTitle;
        const char* code;
    };
    const Row rows[] = {
        {HunkKind::Subject, "subject", "Create Subject", "New Subject", "SUBJ"},
        {HunkKind::Comment, "comment", "Create Comment", "New Comment", "COMM"},
        {HunkKind::Credit, "credit", "Create Credit", "New Credit", "CRED"},
        {HunkKind::Hint, "hint", "Create Hint", "New Hint", "HINT"},
        {HunkKind::Gifa, "GIFa", "Create GIFa", "New GIFa", "GIFA"},
        {HunkKind::HyperPng, "hyperPNG", "Create HyperPNG", "New HyperPNG", "HYPE"},
        {HunkKind::Overlay, "overlay", "Create Overlay", "New Overlay", "OVER"},
        {HunkKind::Sound, "sound", "Create Sound", "New Sound", "SOUN"},
        {HunkKind::Text, "text", "Create Text", "New Text", "TEXT"},
    };
    Load("[SUBJ] Root\n  [SUBJ] Box\n    [COMM] First\n      `x\n");
    SubjectHunk& box = Container({0});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        document_.modified = false;
        const std::string typed = std::string(row.code) + std::string(80, '.');
        platform_.inputs.push_back(Typed(typed));
        EditContext context = From(box, 0); // the selection plays no part
        AddToShownContainer(context, row.kind);

        const InputRequest& asked = platform_.inputRequests.back();
        EXPECT_EQ(asked.form, InputForm::Plain);
        EXPECT_EQ(asked.caption, row.caption);
        EXPECT_EQ(asked.prompt, "Enter a title for the [" + std::string(row.word) +
                                    "] hunk to be placed inside \"Box\"");
        EXPECT_EQ(asked.text, row.initialTitle);
        EXPECT_EQ(asked.capacity, 79u);
        EXPECT_EQ(platform_.owners.back().kind, Owner::Kind::Frame);

        Hunk& created = *box.ListedAt(box.ListedCount() - 1);
        EXPECT_EQ(created.KindCode(), row.code);
        EXPECT_EQ(created.title, typed.substr(0, 78));
        EXPECT_NE(created.window(), nullptr);
        EXPECT_EQ(WindowOf(box).entries.back(), DisplayLine(created));
        EXPECT_TRUE(document_.modified);
    }
    // Cancel changes nothing.
    document_.modified = false;
    const std::string before = Outline();
    AddToShownContainer(From(box), HunkKind::Subject);
    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(document_.modified);
}

TEST_F(EditOps, TheWindowsFormDecidesTheDialogAndTheContainerThePlace)
{
    Load("[SUBJ] Root\n  [HYPE] Picture\n    C:\\P.PNG\n  [HINT] Hint\n    `>> a\n");
    HunkWindow& picture = WindowOf(At({0}));
    WindowOf(At({0})).form = {TitleDialogForm::Kind::HotSpot, true};
    // A HyperPNG picture appends, Sibling or not; the numbers become the hot spot.
    platform_.inputs.push_back(Typed("Spot", kEndSibling, HotSpot{1, 2, 3, 4}));
    AddToShownContainer(From(At({0})), HunkKind::Comment);
    EXPECT_EQ(platform_.inputRequests.back().form, InputForm::HotSpot);
    EXPECT_TRUE(platform_.inputRequests.back().childPreselected);
    EXPECT_EQ(static_cast<test::FakeWindow&>(picture).entries,
              (std::vector<std::string>{"COMM: Spot [(1, 2), (3, 4)]"}));

    // A hint without a listing: Child goes after its last member, Sibling to its parent, and the
    // hint's window is asked to close.
    test::FakeWindow& hint = WindowOf(At({1}));
    hint.form = {TitleDialogForm::Kind::Choice, false};
    hint.linkForm = {TitleDialogForm::Kind::Choice, true};
    platform_.inputs.push_back(Typed("Inside", kEndChild));
    AddToShownContainer(From(At({1})), HunkKind::Subject);
    platform_.inputs.push_back(Typed("Beside", kEndSibling));
    AddToShownContainer(From(At({1})), HunkKind::Subject);
    EXPECT_EQ(platform_.inputRequests.back().form, InputForm::Choice);
    EXPECT_FALSE(platform_.inputRequests.back().childPreselected);
    EXPECT_EQ(Outline(), "SUBJ 'Root'\n"
                         "  HYPE 'Picture' {C:\\P.PNG}\n"
                         "    COMM 'Spot' (1,2,3,4)\n"
                         "  NEST 'Hint'\n"
                         "    |>> a\n"
                         "    SUBJ 'Inside'\n"
                         "  SUBJ 'Beside'\n");
    // The hint's window closes when the hint hands the hunk on, before the new window opens.
    EXPECT_EQ(host_.log[host_.log.size() - 2], "close Hint");
}

TEST_F(EditOps, AddLinkAsksForTheDestinationThenTheTitle)
{
    Load("[SUBJ] Root\n  [SUBJ] Topic\n    [COMM] Note\n      `n\n  [LINK] Old\n    Root\n");
    SubjectHunk& topic = Container({0});
    // OK without a destination counts as Cancel: no title is asked.
    platform_.hunks.push_back({kEndOk, -1});
    AddToShownContainer(From(topic), HunkKind::Link);
    const HunkRequest& asked = platform_.hunkRequests.back();
    EXPECT_EQ(asked.caption, "Assign Hunk Link");
    EXPECT_EQ(asked.prompt, "Select the destination for the link.");
    EXPECT_EQ(asked.entries, (std::vector<std::string>{"Root", "    Topic", "        Note"}));
    EXPECT_EQ(asked.initialSelection, -1);
    EXPECT_EQ(platform_.owners.back().window, topic.window());
    EXPECT_TRUE(platform_.inputRequests.empty());
    // Cancel in the title dialog after a destination creates nothing either.
    platform_.hunks.push_back({kEndOk, 2});
    AddToShownContainer(From(topic), HunkKind::Link);
    EXPECT_EQ(platform_.inputRequests.back().caption, "Create Link");
    EXPECT_EQ(platform_.inputRequests.back().prompt,
              "Enter a title for the [link] hunk to be placed inside \"Topic\"");
    EXPECT_EQ(platform_.inputRequests.back().text, "Note");
    EXPECT_FALSE(document_.modified);

    // From the note's window with the topic's window closed: the destination dialog has no
    // owner; the link opens no window, and the note's window closes.
    topic.window()->RequestClose();
    platform_.hunks.push_back({kEndOk, 0});
    platform_.inputs.push_back(Typed("To the top"));
    AddBesideShown(From(At({0, 0})), HunkKind::Link);
    EXPECT_EQ(platform_.owners[platform_.owners.size() - 2].kind, Owner::Kind::None);
    auto* link = hunk_cast<LinkHunk>(topic.ListedAt(1));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->title, "To the top");
    EXPECT_EQ(link->target, document_.root.get());
    EXPECT_EQ(link->window(), nullptr);
    EXPECT_EQ(host_.log.back(), "close Note");
    EXPECT_TRUE(document_.modified);
}

TEST_F(EditOps, AddFromALeafsWindowOpensTheNewWindowThenClosesItsOwn)
{
    Load("[SUBJ] Root\n  [COMM] Note\n    `n\n");
    platform_.inputs.push_back(Typed("Next"));
    AddBesideShown(From(At({0})), HunkKind::Comment);
    AddBesideShown(From(*document_.root->members()[1].hunk()), HunkKind::Blank);
    EXPECT_EQ(host_.log,
              (std::vector<std::string>{"create Note", "create Next", "close Note", "close Next"}));
    EXPECT_EQ(Outline(), "SUBJ 'Root'\n  COMM 'Note'\n    |n\n  COMM 'Next'\n  BLAN '-'\n");
    EXPECT_EQ(platform_.inputRequests.size(), 1u); // the blank asks nothing
}

// In the windows of a deleted hunk nothing may be added, pasted, inserted, moved or promoted:
// it would never be saved.
TEST_F(EditOps, WindowsOnDetachedHunksRefuseWhatWouldAddToThem)
{
    Load("[SUBJ] Root\n  [SUBJ] Gone\n    [SUBJ] Inner\n    [COMM] Note\n      `n\n");
    Hunk& gone = At({0});
    Hunk& inner = At({0, 0});
    Hunk& note = At({0, 1});
    WindowOf(inner);
    WindowOf(note);
    ApplyAndRecord(Deletion{&Container({}), 0}, document_, host_, "Delete");
    std::string reason;
    ASSERT_TRUE(WriteHunkFile(note, nullptr, kHunkClipboard, reason)); // something to paste
    using Command = std::function<void(const EditContext&)>;
    const std::pair<const char*, Command> rows[] = {
        {"add", [](const EditContext& c) { AddToShownContainer(c, HunkKind::Subject); }},
        {"paste", Paste},
        {"insert", InsertIntoShownContainer},
        {"move", Move},
        {"promote", Promote},
    };
    const std::string before = Outline();
    for (const auto& [name, command] : rows) {
        SCOPED_TRACE(name);
        document_.modified = false;
        platform_.log.clear();
        EditContext context = From(inner, 0);
        command(context);
        EXPECT_EQ(Asked(), (std::vector<std::string>{
                               "box Error: This hunk is no longer part of the outline. "
                               "(window) [stop]"}));
        EXPECT_FALSE(document_.modified);
    }
    platform_.log.clear();
    AddBesideShown(From(note), HunkKind::Comment);
    InsertBesideShown(From(note));
    EXPECT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Outline(), before);
    EXPECT_EQ(gone.members().size(), 2u);
    EXPECT_TRUE(inner.members().empty());

    // A new outline closes them first, while the outline they might show still stands.
    host_.log.clear();
    document_.ReplaceRoot(std::make_unique<SubjectHunk>());
    EXPECT_EQ(host_.log, (std::vector<std::string>{"discard Inner", "discard Note"}));
}

} // namespace
} // namespace zov
