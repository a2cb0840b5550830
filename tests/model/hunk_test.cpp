#include "fakes/fake_windows.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/text_arena.h"
#include "model/text_ops.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::FakeHost;

template <class T> T& Add(Hunk& parent, std::string title)
{
    auto owned = std::make_unique<T>();
    owned->title = std::move(title);
    return static_cast<T&>(parent.AppendMember(std::move(owned)));
}

std::vector<std::string> Texts(const Hunk& hunk)
{
    std::vector<std::string> texts;
    for (const Member& member : hunk.members())
        texts.emplace_back(member.IsHunk() ? "<" + member.hunk()->title + ">" : member.text());
    return texts;
}

// Every constructor agrees with the kind table, whatever the kind.
TEST(Hunk, NewHunksStartWithTheirKindsDefaults)
{
    for (std::size_t k = 0; k < kKindCount; ++k) {
        const auto kind = static_cast<HunkKind>(k);
        const KindFacts& facts = FactsOf(kind);
        SCOPED_TRACE(facts.name);
        std::unique_ptr<Hunk> owned = MakeHunk(kind);
        Document document; // the document-level kinds are made by the document
        const Hunk* hunk = owned.get();
        if (kind == HunkKind::Info)
            hunk = document.infoHunk.get();
        if (kind == HunkKind::Version) {
            EXPECT_EQ(document.versionHunk->members().size(), 4u); // its lines, see below
            continue;
        }
        ASSERT_TRUE(hunk);
        EXPECT_EQ(hunk->kind(), kind);
        EXPECT_EQ(hunk->KindName(), facts.name);
        EXPECT_EQ(hunk->ClassName(), hunk->KindCode() + "_ICON");
        EXPECT_EQ(hunk->IsContainer(), facts.container);
        EXPECT_EQ(hunk_cast<SubjectHunk>(hunk) != nullptr, facts.container);
        EXPECT_EQ(hunk->window(), nullptr);
        EXPECT_EQ(hunk->parent(), nullptr);
        EXPECT_FALSE(hunk->startsHint);
        EXPECT_TRUE(hunk->hotSpot.IsZero());
        if (facts.placeholder)
            EXPECT_EQ(Texts(*hunk), std::vector<std::string>{"Dummy"});
        else
            EXPECT_TRUE(hunk->members().empty());
    }
    EXPECT_EQ(MakeHunk(HunkKind::Subject)->KindCode(), "SUBJ");
    EXPECT_EQ(MakeHunk(HunkKind::Sound)->KindCode(), "SOUN");

    OverlayHunk overlay;
    EXPECT_EQ(overlay.targetX, 0);
    EXPECT_EQ(overlay.targetY, 0);
    EXPECT_EQ(overlay.pictureFile, "C:\\ZOV\\TUT64.PNG");
    EXPECT_EQ(HyperPngHunk().pictureFile, "C:\\ZOV\\TUT64.PNG");
    EXPECT_TRUE(GifaHunk().pictureFile.empty());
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
    EXPECT_TRUE(info.members().empty());
    const VersionHunk& version = *document.versionHunk;
    EXPECT_EQ(version.title, "95a");
    EXPECT_EQ(version.KindCode(), "VERS");
    const std::vector<std::string> lines = Texts(version);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "This file was written with the Windows ZOV Compiler, ver 3.00 rel. 23.");
    EXPECT_EQ(lines[3], "You will need a ZOV reader to view these hints.");
}

TEST(Hunk, HintCodeFollowsItsContent)
{
    SubjectHunk root;
    HintHunk& hint = Add<HintHunk>(root, "H");
    hint.AppendText(">> text");
    EXPECT_EQ(hint.KindCode(), "HINT");
    Add<BlankHunk>(hint, "-");
    EXPECT_EQ(hint.KindCode(), "NEST");
    EXPECT_EQ(hint.KindName(), "nesthint");
    EXPECT_EQ(hint.ClassName(), "NEST_ICON");
    hint.ReleaseMember(1);
    EXPECT_EQ(hint.KindCode(), "HINT");
}

// Members change only through the hunk's own calls, which keep every parent right.
TEST(Hunk, MembersKeepTheirParents)
{
    SubjectHunk root;
    Hunk& a = Add<CommentHunk>(root, "a");
    auto owned = std::make_unique<CommentHunk>();
    owned->title = "b";
    Hunk& b = root.InsertMember(0, std::move(owned));
    EXPECT_EQ(Texts(root), (std::vector<std::string>{"<b>", "<a>"}));
    EXPECT_EQ(a.parent(), &root);
    EXPECT_EQ(b.parent(), &root);
    std::size_t position = 9;
    ASSERT_TRUE(a.PositionInParent(position));
    EXPECT_EQ(position, 1u);

    std::unique_ptr<Hunk> released = root.ReleaseMember(1);
    ASSERT_EQ(released.get(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_FALSE(a.PositionInParent(position));
    EXPECT_EQ(root.HunkCount(), 1u);
    EXPECT_EQ(Texts(root), std::vector<std::string>{"<b>"});
    EXPECT_EQ(root.ReleaseMember(5), nullptr);

    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk& inside = Add<SubjectHunk>(*document.root, "in");
    Hunk& deeper = Add<CommentHunk>(inside, "deeper");
    EXPECT_TRUE(document.InOutline(deeper));
    document.KeepDetached(document.root->ReleaseMember(0));
    EXPECT_FALSE(document.InOutline(deeper));
    EXPECT_FALSE(document.InOutline(a));
}

TEST(Hunk, OpenWindowShowsAnExistingWindowOrCreatesOne)
{
    Document document;
    FakeHost host{document};
    host.autoCascade = true;
    SubjectHunk subject;
    subject.title = "S";
    subject.OpenWindow(host);
    subject.OpenWindow(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"create S", "cascade", "show S"}));
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(subject.window(), host.windows[0].get());

    host.log.clear();
    BlankHunk blank;
    blank.OpenWindow(host);
    document.infoHunk->OpenWindow(host);
    EXPECT_EQ(host.log, (std::vector<std::string>{"Oops", "Oops"}));
    EXPECT_EQ(blank.window(), nullptr);

    // A window that goes away is forgotten; another window's going leaves the link alone.
    test::FakeWindow other(blank, host.log);
    subject.ForgetWindow(other);
    EXPECT_EQ(subject.window(), host.windows[0].get());
    subject.ForgetWindow(*host.windows[0]);
    EXPECT_EQ(subject.window(), nullptr);
    other.hunk = nullptr;
    host.windows[0]->hunk = nullptr; // as a window that went away would
}

// A large outline goes on a thread of its own once its windows are closed; its replacement is
// there at once, and the next replacement waits for nothing the first one left.
TEST(Hunk, ReplacingALargeOutlineClosesItsWindowsFirst)
{
    Document document;
    FakeHost host{document};
    for (int round = 0; round < 2; ++round) {
        document.ReplaceRoot(std::make_unique<SubjectHunk>());
        Hunk& root = *document.root;
        for (int i = 0; i < 30000; ++i)
            Add<CommentHunk>(root, "c").AppendText("a line of text", document.texts);
        Hunk& shown = *root.members()[123].hunk();
        shown.title = "shown";
        shown.OpenWindow(host);
        document.KeepDetached(root.ReleaseMember(7));
        host.log.clear();
        document.ReplaceRoot(std::make_unique<SubjectHunk>());
        EXPECT_EQ(host.log, std::vector<std::string>{"discard shown"});
        EXPECT_TRUE(document.root->members().empty());
    }
}

TEST(Hunk, DestroyingAHunkClosesEveryWindowOfItsSubtree)
{
    Document document;
    FakeHost host{document};
    auto root = std::make_unique<SubjectHunk>();
    root->title = "root";
    Hunk& child = Add<SubjectHunk>(*root, "child");
    Add<CommentHunk>(child, "grandchild").OpenWindow(host);
    root->OpenWindow(host);
    host.log.clear();
    root.reset();
    EXPECT_EQ(host.log, (std::vector<std::string>{"destroyed root", "destroyed grandchild"}));
}

// An outline read from a file lives in the document's arena. Each of its hunks is still destroyed
// on its own, whenever its owner lets it go, and its members change as any hunk's do; the memory
// comes back with the arena.
TEST(Hunk, HunksInTheArenaLiveAndGoOneByOne)
{
    Document document;
    FakeHost host{document};
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    TextArena& arena = document.texts;
    Hunk& root = *document.root;
    std::vector<Hunk*> made;
    for (int i = 0; i < 40; ++i) {
        Hunk& hunk =
            root.AppendMember(MakeHunk(i % 2 ? HunkKind::Comment : HunkKind::Hint, arena), arena);
        hunk.title = "hunk " + std::to_string(i) + " with a title too long to keep in place";
        for (int line = 0; line < i % 5; ++line)
            hunk.AppendText("line " + std::to_string(line), arena);
        made.push_back(&hunk);
    }
    made[3]->OpenWindow(host);
    made[3]->AppendText("typed"); // an edit: the array moves to the heap
    made[5]->ShrinkMembers(arena);
    made[6]->InsertMember(1, MakeHunk(HunkKind::Blank, arena));
    EXPECT_EQ(Texts(*made[3]), (std::vector<std::string>{"line 0", "line 1", "line 2", "typed"}));
    EXPECT_EQ(Texts(*made[6]), (std::vector<std::string>{"line 0", "<>"}));

    // Destroyed one by one: the window closes, the rest stays as it was.
    host.log.clear();
    root.ReleaseMember(3).reset();
    EXPECT_EQ(host.log,
              std::vector<std::string>{"destroyed hunk 3 with a title too long to keep in place"});
    document.KeepDetached(root.ReleaseMember(0));
    made[6]->ReleaseMember(1).reset();
    EXPECT_EQ(root.HunkCount(), 38u);
    EXPECT_EQ(Texts(*made[4]), (std::vector<std::string>{"line 0", "line 1", "line 2", "line 3"}));
    document.ReplaceRoot(nullptr);
}

// The hunks that hold nothing but the placeholder line share one array; a change to one of them
// leaves the others' line alone.
TEST(Hunk, PlaceholderLinesAreSharedUntilOneChanges)
{
    BlankHunk a, b;
    a.ReplaceText({"mine"});
    a.AppendText("more");
    EXPECT_EQ(Texts(a), (std::vector<std::string>{"mine", "more"}));
    EXPECT_EQ(Texts(b), std::vector<std::string>{"Dummy"});
    SoundHunk c;
    auto child = std::make_unique<CommentHunk>();
    child->title = "x";
    c.InsertMember(0, std::move(child));
    EXPECT_EQ(Texts(c), (std::vector<std::string>{"<x>", "Dummy"}));
    EXPECT_EQ(Texts(b), std::vector<std::string>{"Dummy"});
}

TEST(Hunk, AddToHunkListIndentsByDepthAndLeavesLinksOut)
{
    SubjectHunk root;
    root.title = "Root";
    Hunk& subject = Add<SubjectHunk>(root, "Sub");
    Add<CommentHunk>(subject, "Note");
    Add<LinkHunk>(subject, "Jump");
    Hunk& hint = Add<HintHunk>(subject, "Hint");
    hint.AppendText(">> a");
    Add<GifaHunk>(hint, "Pic");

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

std::vector<std::string> Lines(const SubjectHunk& container)
{
    std::vector<std::string> lines;
    for (Hunk* child : container.ListedChildren())
        lines.push_back(DisplayLine(*child));
    return lines;
}

// Every change of a container's listed children reaches its open window, so that the window's
// entries always equal the lines of the listed children.
TEST(Listed, EveryChangeReachesTheOpenWindow)
{
    Document document;
    FakeHost host{document};
    HyperPngHunk picture;
    picture.AppendText("kept");
    Add<BlankHunk>(picture, "a");
    picture.AppendText("also kept");
    Add<BlankHunk>(picture, "b");
    Add<BlankHunk>(picture, "c");
    picture.OpenWindow(host);
    auto& entries = host.windows[0]->entries;
    entries = Lines(picture);

    auto blank = [](std::string title) {
        auto owned = std::make_unique<BlankHunk>();
        owned->title = std::move(title);
        return owned;
    };
    picture.InsertListed(1, blank("new"));
    EXPECT_EQ(entries, Lines(picture));
    EXPECT_EQ(Texts(picture),
              (std::vector<std::string>{"kept", "<a>", "also kept", "<new>", "<b>", "<c>"}));
    picture.MoveListed(3, 0); // c to the top: text lines stay where they are
    EXPECT_EQ(entries, Lines(picture));
    EXPECT_EQ(Texts(picture),
              (std::vector<std::string>{"kept", "<c>", "also kept", "<a>", "<new>", "<b>"}));
    picture.MoveListed(0, 2);
    EXPECT_EQ(Texts(picture),
              (std::vector<std::string>{"kept", "<a>", "also kept", "<new>", "<c>", "<b>"}));
    EXPECT_EQ(entries, Lines(picture));
    std::unique_ptr<Hunk> taken = picture.ReleaseListed(1);
    EXPECT_EQ(taken->title, "new");
    EXPECT_EQ(entries, Lines(picture));
    picture.AppendListed(std::move(taken));
    EXPECT_EQ(entries, Lines(picture));
    std::size_t index = 0;
    ASSERT_TRUE(picture.ListedIndexOf(*picture.ListedAt(3), index));
    EXPECT_EQ(index, 3u);

    picture.ListedAt(0)->title = "renamed";
    host.windows[0]->selected = 2;
    RefreshEntry(*picture.ListedAt(0), picture);
    EXPECT_EQ(entries, Lines(picture));
    EXPECT_EQ(host.windows[0]->selected, 2);
}

TEST(AddChild, SubjectsAndPicturesAppendWhateverThePlacement)
{
    Document document;
    FakeHost host{document};
    SubjectHunk subject;
    Add<BlankHunk>(subject, "-");
    subject.OpenWindow(host);
    auto comment = std::make_unique<CommentHunk>();
    comment->title = "New";
    comment->hotSpot = {1, 2, 3, 4};
    subject.AddChild(std::move(comment), Placement::Sibling);
    ASSERT_EQ(subject.members().size(), 2u);
    EXPECT_EQ(subject.members()[1].hunk()->title, "New");
    EXPECT_EQ(subject.members()[1].hunk()->parent(), &subject);
    EXPECT_EQ(host.windows[0]->entries, (std::vector<std::string>{"COMM: New [(1, 2), (3, 4)]"}));

    HyperPngHunk picture;
    picture.AddChild(std::make_unique<BlankHunk>(), Placement::Sibling);
    EXPECT_EQ(picture.members().size(), 1u);
}

TEST(AddChild, HintPlacesSiblingsInItsParentAndChildrenAtItsEnd)
{
    Document document;
    FakeHost host{document};
    SubjectHunk subject;
    HintHunk& hint = Add<HintHunk>(subject, "H");
    hint.AppendText(">> a");

    // Sibling: the parent takes it, and the hint's open window is asked to close.
    hint.OpenWindow(host);
    host.log.clear();
    auto sibling = std::make_unique<CommentHunk>();
    sibling->title = "S";
    hint.AddChild(std::move(sibling), Placement::Sibling);
    ASSERT_EQ(subject.members().size(), 2u);
    EXPECT_EQ(subject.members()[1].hunk()->parent(), &subject);
    EXPECT_EQ(host.log, (std::vector<std::string>{"close H"}));
    EXPECT_EQ(hint.window(), nullptr);

    // Child with no window editing it: after the last member, starting no hint.
    auto child = std::make_unique<CommentHunk>();
    child->startsHint = true;
    hint.AddChild(std::move(child), Placement::Child);
    ASSERT_EQ(hint.members().size(), 2u);
    EXPECT_TRUE(hint.members()[1].IsHunk());
    EXPECT_FALSE(hint.members()[1].hunk()->startsHint);
    EXPECT_EQ(hint.members()[1].hunk()->parent(), &hint);
}

// While a window edits a hint, the hint lists its hunks on its own: the window's list changes,
// members wait for the text.
TEST(HintListing, ListedHunksAreTheHintsUntilTheListingEnds)
{
    Document document;
    FakeHost host{document};
    SubjectHunk subject;
    HintHunk& hint = Add<HintHunk>(subject, "H");
    hint.AppendText("one");
    Add<BlankHunk>(hint, "A");
    Add<BlankHunk>(hint, "B");
    hint.OpenWindow(host);
    hint.OpenListing();
    auto& entries = host.windows[0]->entries;
    entries = Lines(hint);

    hint.MoveListed(1, 0); // B, A: the reference lines now stand for them in this order
    EXPECT_EQ(entries, Lines(hint));
    EXPECT_EQ(Texts(hint), (std::vector<std::string>{"one", "<A>", "<B>"}));
    auto pasted = std::make_unique<BlankHunk>();
    pasted->title = "P";
    hint.AppendListed(std::move(pasted)); // no reference line yet
    EXPECT_EQ(entries, Lines(hint));
    EXPECT_EQ(hint.ListedAt(2)->parent(), &hint);

    // Child: listed after the references up to the caret's line, then embedded there.
    host.windows[0]->referencesThroughCaret = 1;
    host.log.clear();
    auto embedded = std::make_unique<CommentHunk>();
    embedded->title = "E";
    hint.AddChild(std::move(embedded), Placement::Child);
    EXPECT_EQ(host.log, std::vector<std::string>{"embed at caret"});
    EXPECT_EQ(hint.ListedAt(1)->title, "E");
    EXPECT_EQ(entries, Lines(hint));

    hint.Rebuild(
        {{"x", HintHunk::kNoListed, false}, {{}, 0, true}, {{}, 1, false}, {{}, 7, false}});
    EXPECT_EQ(Texts(hint), (std::vector<std::string>{"x", "<B>", "<E>"}));
    EXPECT_TRUE(hint.members()[1].hunk()->startsHint);

    std::unique_ptr<Hunk> deleted = hint.ReleaseListed(0); // B, which stood in members
    EXPECT_EQ(deleted->title, "B");
    EXPECT_EQ(deleted->parent(), nullptr);
    EXPECT_EQ(Texts(hint), (std::vector<std::string>{"x", "<E>"}));
    EXPECT_EQ(entries, Lines(hint));

    // A and P were never placed: ending the listing gives them up.
    std::vector<std::unique_ptr<Hunk>> dropped = hint.CloseListing();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0]->title, "A");
    EXPECT_EQ(dropped[1]->title, "P");
    EXPECT_EQ(dropped[0]->parent(), nullptr);
    EXPECT_FALSE(hint.IsListing());
    EXPECT_EQ(hint.ListedCount(), 1u);
}

} // namespace
} // namespace zov
