/*
 * Runs the editing commands on an outline and checks that Undo and Redo restore it exactly. Each
 * command takes its dialog answers from queues in platform_, which have to be filled before the
 * call, and records its steps in the stack of host_. A test takes the saved text and the list of
 * hunk addresses around a change, steps back and forth, and compares both. Open list windows are
 * checked against the outline as well. The two seeded runs do the same over long mixed sequences,
 * the second with a small limit that makes old steps drop out.
 */
#include "edit_fixture.h"

#include "editing/clipboard.h"
#include "editing/create.h"
#include "editing/delete.h"
#include "editing/document_commands.h"
#include "editing/hint_listing.h"
#include "editing/insert.h"
#include "editing/link_edit.h"
#include "editing/media_files.h"
#include "editing/move.h"
#include "editing/overlay_target.h"
#include "editing/promote.h"
#include "editing/rename.h"
#include "editing/text_flags.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "model/text_ops.h"
#include "source/source_writer.h"
#include "support/seeded_random.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <sstream>

namespace zov {
namespace {

using test::Typed;

// The helpers and cases below reach hunks by their place here: House is {0}, the hint {1}, Castle
// {2}, Walkthrough {3}. The link's path gives the index of each hunk within its parent: House is 0
// in Quest, Cellar 1 in House, Lamp 0 in Cellar. Text lines stand between the hunks of the hint
// and of Castle, so that changes beside text are covered too.
const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] House\n"
                             "    [COMM] Door\n"
                             "      `The door is locked.\n"
                             "    [SUBJ] Cellar\n"
                             "      [COMM] Lamp\n"
                             "        `A lamp.\n"
                             "    [LINK] To the lamp\n"
                             "      Quest\n"
                             "      0 House\n"
                             "      1 Cellar\n"
                             "      0 Lamp\n"
                             "  [NEST] Where is the key?\n"
                             "    `>> Under the mat.\n"
                             "    >> [COMM] Mat\n"
                             "      `The mat is red.\n"
                             "    `>> Or in the pot.\n"
                             "    [GIFA] Pot\n"
                             "      POT.GIF\n"
                             "  [HYPE] Castle\n"
                             "    CASTLE.PNG\n"
                             "    [OVER] Flag [(5, 5), (25, 40)]\n"
                             "      12 -30\n"
                             "      FLAG.PNG\n"
                             "    `The flag flies.\n"
                             "    [COMM] Tower [(200, 10), (260, 120)]\n"
                             "      `The tower.\n"
                             "  [TEXT] Walkthrough\n"
                             "    0 0\n"
                             "    `Walk north.\n"
                             "  [SOUN] Creak\n"
                             "    CREAK.WAV\n"
                             "[INFO] -\n"
                             "  `author=Someone\n";

// A plain function for each kind, so that it can be handed to pick as a test.
template <class Kind> bool Is(Hunk& hunk)
{
    return hunk_cast<Kind>(&hunk) != nullptr;
}

class Undo : public test::EditFixture
{
protected:
    // The document as Save writes it.
    std::string Saved() const
    {
        std::ostringstream out;
        WriteDocument(document_, out);
        return out.str();
    }
    // Every hunk of the outline, in document order: the objects themselves.
    std::vector<const Hunk*> Hunks()
    {
        // Addresses, because the text alone could not tell a hunk that came back from a new one
        // with the same content. Links, windows and later steps point at the objects.
        std::vector<const Hunk*> hunks;
        ForEachHunk(*document_.root, [&](Hunk& hunk, std::size_t) { hunks.push_back(&hunk); });
        return hunks;
    }
    UndoStack& Steps() { return host_.undo; }
    // A command from the container's window, which lists the container's children.
    EditContext Shown(SubjectHunk& container, long selected = -1)
    {
        // Asked before From is called, while the window's earlier state can still be seen. Only a
        // window that was not open gets its list filled here. One that was open keeps its entries,
        // so that ExpectListsMatch tests what the commands did to the list and not a fresh copy.
        const bool opened = !container.window();
        EditContext context = From(container, selected);
        if (opened)
            for (const Hunk* child : container.ListedChildren())
                WindowOf(container).entries.push_back(DisplayLine(*child));
        return context;
    }
    // Every open list shows its container's children.
    void ExpectListsMatch()
    {
        // Windows on hunks that hold no children have no list to compare and are passed over.
        for (const auto& window : host_.windows) {
            auto* container = hunk_cast<SubjectHunk>(window->hunk);
            if (!container)
                continue;
            std::vector<std::string> expected;
            for (const Hunk* child : container->ListedChildren())
                expected.push_back(DisplayLine(*child));
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_EQ(window->entries, expected) << container->title;
        }
    }
    DocumentCommands Commands() { return {document_, platform_, settings_, host_}; }

    SubjectHunk& Root() { return static_cast<SubjectHunk&>(*document_.root); }
    SubjectHunk& HouseOf() { return Container({0}); }
    // The cast is unchecked and fits the outline as loaded; after a change at the top, {1} may be
    // another kind of hunk.
    HintHunk& Hint() { return static_cast<HintHunk&>(At({1})); }
    SubjectHunk& Castle() { return Container({2}); }

    // The outline of a seeded run, and the file it inserts.
    void StartRandomRun()
    {
        // Has to exist before the first insert of the run. Its info section makes an insert meet
        // the document's own info as well.
        test::Put("other.95a", "[SUBJ] Inserted\n  [HINT] Inside\n    `>> i\n"
                               "[INFO] -\n  `publisher=Elsewhere\n");
        Load(kOutline);
    }
    // Operation `n` of a seeded run: one of every kind, chosen at random, on a random container
    // and child, as the commands reach them.
    void RandomOperation(test::SeededRandom& random, int n)
    {
        // Each choice comes from `random`, so a seed gives the same run again; adding, removing or
        // reordering a draw changes all that follow it.
        const auto below = [&](std::size_t count) { return random.Below(count); };
        // Gathered anew for each operation, since the one before may have removed hunks or added
        // some.
        std::vector<Hunk*> all;
        std::vector<SubjectHunk*> containers;
        ForEachHunk(*document_.root, [&](Hunk& hunk, std::size_t) {
            all.push_back(&hunk);
            if (auto* container = hunk_cast<SubjectHunk>(&hunk))
                containers.push_back(container);
        });
        // Mostly one with children.
        std::vector<SubjectHunk*> filled;
        for (SubjectHunk* candidate : containers)
            if (candidate->ListedCount() > 0)
                filled.push_back(candidate);
        // The check for empty comes first so that below is not asked to choose among none.
        // Otherwise one draw in four takes any container, with or without children.
        SubjectHunk& container = filled.empty() || below(4) == 0
                                     ? *containers[below(containers.size())]
                                     : *filled[below(filled.size())];
        // Now and then no child is selected.
        const std::size_t count = container.ListedCount();
        // -1 stands for no selection: certain when there are no children, one time in eight
        // otherwise.
        const long child = count == 0 || below(8) == 0 ? -1 : static_cast<long>(below(count));
        // A hunk that passes the test, if any does.
        const auto pick = [&](auto passes) -> Hunk* {
            // Gives null when nothing passes, and the operation is then skipped, as when the last
            // link has been deleted.
            std::vector<Hunk*> passing;
            for (Hunk* hunk : all)
                if (passes(*hunk))
                    passing.push_back(hunk);
            return passing.empty() ? nullptr : passing[below(passing.size())];
        };
        // Differs for each operation, so that new text cannot happen to equal the old.
        const std::string title = "T" + std::to_string(n);
        // Answers Yes to questions a command may ask, such as the one about deleting the target of
        // a link.
        platform_.buttons.assign(3, Button::Yes);
        // Adding has two of the sixteen numbers and so comes twice as often as each other kind; 15
        // falls to the default.
        switch (below(16)) {
        case 0:
        case 1: {
            static const HunkKind kinds[] = {
                HunkKind::Subject, HunkKind::Comment, HunkKind::Hint,
                HunkKind::Gifa,    HunkKind::Blank,   HunkKind::HyperPng,
                HunkKind::Link,    HunkKind::Overlay, HunkKind::Text};
            const HunkKind kind = kinds[below(std::size(kinds))];
            // Queued whatever the kind is, though a choice of hunk matters for a link. An answer
            // nobody takes is dropped at the end.
            platform_.hunks.push_back({kEndOk, static_cast<std::int16_t>(below(all.size()))});
            platform_.inputs.push_back(Typed(title, below(2) ? kEndChild : kEndSibling,
                                             {1, 1, static_cast<std::int16_t>(n), 9}));
            AddToShownContainer(Shown(container), kind);
            break;
        }
        case 2:
            platform_.inputs.push_back(Typed(title, kEndOk));
            RenameSelected(Shown(container, child));
            break;
        case 3:
            // One more than the number of children, so the place behind the last child can be
            // drawn too, and the range is not empty even without children.
            platform_.hunks.push_back(
                {kEndOk, static_cast<std::int16_t>(below(container.ListedCount() + 1))});
            Move(Shown(container, child));
            break;
        case 4:
            Promote(Shown(container, child));
            break;
        case 5:
            Delete(Shown(container, child));
            break;
        case 6:
            Cut(Shown(container, child));
            break;
        case 7: {
            // Small subtrees only, or the outline doubles again and again.
            std::size_t size = 0;
            // Without a selection child is -1, which turns into the largest index. The code counts
            // on ListedAt giving null for it; size then stays 0 and nothing is copied.
            if (Hunk* copied = container.ListedAt(static_cast<std::size_t>(child)))
                ForEachHunk(*copied, [&](Hunk&, std::size_t) { ++size; });
            if (size > 0 && size < 20) {
                Copy(Shown(container, child));
                // The target is drawn afresh, so it may be the copied hunk itself or lie inside
                // it.
                Paste(Shown(*containers[below(containers.size())]));
            }
            break;
        }
        case 8:
            platform_.fileNames.push_back("other.95a");
            InsertIntoShownContainer(Shown(container));
            break;
        case 9:
            if (auto* link = hunk_cast<LinkHunk>(pick(Is<LinkHunk>))) {
                platform_.hunks.push_back({kEndOk, static_cast<std::int16_t>(below(all.size()))});
                EditLinkTarget(*link, document_, platform_, Owner::Frame(), host_);
            }
            break;
        case 10:
            if (Hunk* named = pick([](Hunk& hunk) { return NamedFile(hunk) != nullptr; })) {
                platform_.fileNames.push_back(title + ".GIF");
                BrowseForFile(*named, document_, platform_, Owner::Frame(), host_);
            }
            break;
        case 11:
            if (auto* overlay = hunk_cast<OverlayHunk>(pick(Is<OverlayHunk>))) {
                // Two answers for two prompts, n and then -n, so negative numbers are covered as
                // well.
                platform_.inputs.push_back(Typed(std::to_string(n), kEndOk));
                platform_.inputs.push_back(Typed(std::to_string(-n), kEndOk));
                ChangeTarget(*overlay, document_, platform_, host_);
            }
            break;
        case 12:
            if (auto* text = hunk_cast<TextHunk>(pick(Is<TextHunk>)))
                SetMonospaced(*text, text->monospaced == 0, document_, host_);
            break;
        case 13:
            if (Hunk* text = pick([](Hunk& hunk) { return hunk.facts().plainText; }))
                StoreLines(*text, {title, ">> " + title}, true, host_);
            break;
        case 14:
            // Only a hint without an open window is taken; for another container, or a hint being
            // shown, this draw does nothing.
            if (auto* hint = hunk_cast<HintHunk>(&container); hint && !hint->window()) {
                // A text with a reference line for some of the listed hunks.
                HintListing listing(*hint, document_, host_);
                std::string text = ">> " + title + "\n";
                // Draws 0 to one more than the number of listed hunks. With two hunks that is 0 to
                // 3 lines, so a text may leave hunks without a reference or hold more references
                // than there are hunks.
                for (std::size_t i = below(hint->ListedCount() + 2); i > 0; --i)
                    text += below(2) ? "HUNK\n" : ">> HUNK\n";
                listing.StoreAndEnd(text);
            }
            break;
        default: {
            InfoTexts info;
            info.author = title;
            platform_.infos.push_back(info);
            Commands().InfoHunk();
            break;
        }
        }
        // A fresh platform, so that answers this operation did not use cannot reach the next one.
        platform_ = test::ScriptedPlatform();
    }

    test::MemorySettings settings_;
};

// Every kind of change: made, taken back to the text before it with the very hunks there were,
// and made again to the text it gave.
TEST_F(Undo, EveryKindOfChangeIsTakenBackAndMadeAgainExactly)
{
    struct Case
    {
        const char* name;
        std::function<void()> change;
        // Runs before the first snapshot, so what it does is not part of the change being undone.
        // Most cases leave it empty.
        std::function<void()> setUp = {};
    };
    const Case cases[] = {
        {"Add a subject",
         [this] {
             platform_.inputs.push_back(Typed("Garden"));
             AddToShownContainer(Shown(Root()), HunkKind::Subject);
         }},
        {"Add a hot spot in a HyperPNG",
         [this] {
             platform_.inputs.push_back(Typed("Gate", kEndChild, {1, 2, 30, 40}));
             AddToShownContainer(Shown(Castle()), HunkKind::Comment);
         }},
        {"Add a link",
         [this] {
             // Counts the hunks in document order from the root: Quest is 0, House 1, Door 2.
             platform_.hunks.push_back({kEndOk, 2});
             platform_.inputs.push_back(Typed("See the door"));
             AddToShownContainer(Shown(Root()), HunkKind::Link);
         }},
        {"Add a blank in a hint", [this] { AddToShownContainer(Shown(Hint()), HunkKind::Blank); }},
        {"Add beside a hint",
         [this] {
             platform_.inputs.push_back(Typed("After the hint", kEndSibling));
             AddToShownContainer(Shown(Hint()), HunkKind::Comment);
         }},
        {"Rename",
         [this] {
             platform_.inputs.push_back(Typed("Front door", kEndOk));
             RenameSelected(Shown(HouseOf(), 0));
         }},
        {"Rename the file",
         [this] {
             platform_.inputs.push_back(Typed("New quest", kEndOk));
             Commands().RenameFile();
         }},
        {"Move in a subject",
         [this] {
             // Here the number is a place among the container's children, not a hunk of the whole
             // outline.
             platform_.hunks.push_back({kEndOk, 3});
             Move(Shown(Root(), 0));
         }},
        {"Move in a hint",
         [this] {
             platform_.hunks.push_back({kEndOk, 0});
             Move(Shown(Hint(), 1));
         }},
        {"Promote", [this] { Promote(Shown(HouseOf(), 1)); }},
        {"Promote out of a hint", [this] { Promote(Shown(Hint(), 0)); }},
        {"Delete in the middle", [this] { Delete(Shown(Root(), 1)); }},
        {"Delete before a text line", [this] { Delete(Shown(Castle(), 0)); }},
        {"Delete in a hint", [this] { Delete(Shown(Hint(), 0)); }},
        {"Cut", [this] { Cut(Shown(HouseOf(), 0)); }},
        {"Paste", [this] { Paste(Shown(Root())); }, [this] { Copy(Shown(HouseOf(), 1)); }},
        {"Paste into a hint", [this] { Paste(Shown(Hint())); },
         [this] { Copy(Shown(Castle(), 0)); }},
        {"Insert with an info section",
         [this] {
             platform_.fileNames.push_back("other.95a");
             InsertIntoShownContainer(Shown(HouseOf()));
         },
         [] {
             // The inserted file names another author than the outline does, so the info section
             // is involved besides the hunks.
             test::Put("other.95a", "[SUBJ] Other\n  [COMM] Note\n    `n\n"
                                    "[INFO] -\n  `author=Another\n");
         }},
        {"Info dialog",
         [this] {
             InfoTexts texts;
             texts.author = "Me";
             texts.gameNote = "A note";
             platform_.infos.push_back(texts);
             Commands().InfoHunk();
         }},
        {"Edit Link",
         [this] {
             // Aims the link at the root, away from Lamp.
             platform_.hunks.push_back({kEndOk, 0});
             EditLinkTarget(static_cast<LinkHunk&>(At({0, 2})), document_, platform_,
                            Owner::Frame(), host_);
         }},
        {"Browse",
         [this] {
             platform_.fileNames.push_back("OTHER.GIF");
             // The hunk Pot. At counts text lines too, so it is member 3 of the hint, while among
             // the listed children it is number 1, as in "Move in a hint".
             BrowseForFile(At({1, 3}), document_, platform_, Owner::Frame(), host_);
         }},
        {"Change Target",
         [this] {
             // The two numbers replace the 12 and -30 of Flag.
             platform_.inputs.push_back(Typed("5", kEndOk));
             platform_.inputs.push_back(Typed("-7", kEndOk));
             ChangeTarget(static_cast<OverlayHunk&>(At({2, 0})), document_, platform_, host_);
         }},
        {"Word-wrapped",
         [this] { SetWordWrapped(static_cast<TextHunk&>(At({3})), true, document_, host_); }},
        {"Typing in a comment",
         [this] {
             StoreLines(At({0, 0}), {"It is open.", ">> Go in."}, true, host_);
         }},
        {"Typing in a hint, one hunk left without a reference",
         [this] {
             HintListing listing(Hint(), document_, host_);
             // The hint lists two hunks, Mat and Pot, but the text has only one HUNK line, so one
             // of them loses its place.
             listing.StoreAndEnd(">> Changed.\nHUNK\n>> More.\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(kOutline);
        if (c.setUp)
            c.setUp();
        const std::string before = Saved();
        const std::vector<const Hunk*> hunksBefore = Hunks();
        // Taken after setUp, so that only the steps of the change are undone below.
        const std::size_t stepsBefore = Steps().index();

        c.change();
        const std::string after = Saved();
        const std::vector<const Hunk*> hunksAfter = Hunks();
        // Without this a command that did nothing, perhaps for want of an answer, would pass the
        // comparisons that follow.
        ASSERT_NE(after, before);
        ASSERT_GT(Steps().index(), stepsBefore);

        // One command may record several steps, so this goes back to the place noted before it
        // instead of undoing once.
        while (Steps().index() > stepsBefore)
            Steps().Undo();
        EXPECT_EQ(Saved(), before);
        // The same objects in the same order, not copies with equal text.
        EXPECT_EQ(Hunks(), hunksBefore);
        ExpectListsMatch();
        // The change made the newest steps, so redoing as far as possible ends at its last one.
        while (Steps().Redo()) {
        }
        EXPECT_EQ(Saved(), after);
        EXPECT_EQ(Hunks(), hunksAfter);
        ExpectListsMatch();
    }
}

// Deleting a hunk that a link leads to asks first; taken back, the link leads to that very hunk
// again, in its place.
TEST_F(Undo, ADeletedLinkTargetComesBackForTheLink)
{
    Load(kOutline);
    auto& link = static_cast<LinkHunk&>(At({0, 2}));
    // Kept across the deletion: the Delete step can be undone, so the hunk stays alive outside the
    // outline and the pointer may still be used.
    Hunk* lamp = &At({0, 1, 0});
    ASSERT_EQ(link.target, lamp);
    platform_.buttons.push_back(Button::Yes);
    Delete(Shown(Container({0, 1}), 0));
    EXPECT_EQ(Asked().front(), "box Delete: 1 link leads into \"Lamp\" and would lose its "
                               "target. Delete it all the same? (window) [stop]");
    EXPECT_FALSE(document_.InOutline(*lamp));

    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(&At({0, 1, 0}), lamp);
    EXPECT_EQ(link.target, lamp);
    EXPECT_TRUE(document_.InOutline(*lamp));
    // The list of Cellar, open since the command ran, has to show the returned child again.
    EXPECT_EQ(WindowOf(Container({0, 1})).entries, std::vector<std::string>{"COMM: Lamp"});
}

// The windows of what a step changes follow it: a list shows the children again, the window of
// a text loads it anew, the window of a hunk that an undone Add made closes.
TEST_F(Undo, OpenWindowsFollowTheSteps)
{
    Load(kOutline);
    // Both windows are opened before the changes, so each later difference in them comes from a
    // command or a step.
    Shown(HouseOf());
    test::FakeWindow& house = WindowOf(HouseOf());
    Hunk& door = At({0, 0});
    WindowOf(door);
    StoreLines(door, {"Open."}, true, host_);
    platform_.inputs.push_back(Typed("Garden"));
    AddToShownContainer(Shown(HouseOf()), HunkKind::Subject);
    // House had three children, at 0 to 2, so the new one is at 3.
    Hunk* garden = &At({0, 3});
    ASSERT_NE(garden->window(), nullptr);
    EXPECT_EQ(house.entries.back(), "SUBJ: Garden");

    // Drops what the commands themselves logged; only calls made by the two Undos are compared.
    host_.log.clear();
    Steps().Undo();
    // The hunk is out of the outline but still held for Redo, so reading through the pointer is
    // allowed.
    EXPECT_EQ(garden->window(), nullptr);
    EXPECT_EQ(house.entries.size(), 3u);
    // Takes back the typing, which came before the Add; hence the log has the discard first and
    // the reload second.
    Steps().Undo();
    EXPECT_EQ(host_.log, (std::vector<std::string>{"discard Garden", "reload Door"}));
    Steps().Redo();
    Steps().Redo();
    // Redo puts back the hunk that Undo took out and does not build a new one.
    EXPECT_EQ(&At({0, 3}), garden);
    EXPECT_EQ(house.entries.back(), "SUBJ: Garden");
}

// A seeded run of random operations of every kind: undoing them one by one gives back the text
// before each, down to the first; redoing them gives each text after, up to the last.
TEST_F(Undo, ARandomThousandOperationsAreTakenBackAndMadeAgain)
{
    test::SeededRandom random(20240611);
    SCOPED_TRACE(random.Trace());
    StartRandomRun();

    // The texts at the boundaries between operations, by the number of steps made.
    std::map<std::size_t, std::string> texts{{0, Saved()}};
    std::map<std::size_t, std::vector<const Hunk*>> hunks{{0, Hunks()}};
    int made = 0;
    for (int n = 0; n < 1000; ++n) {
        RandomOperation(random, n);
        ExpectListsMatch();
        // Nothing changes without a step.
        if (static_cast<int>(Steps().index()) == made) {
            // The place in the stack did not move, so the text must not have changed either. This
            // catches an edit that forgot to record a step.
            ASSERT_EQ(Saved(), texts[Steps().index()]) << "operation " << n;
            continue;
        }
        texts[Steps().index()] = Saved();
        hunks[Steps().index()] = Hunks();
        made = static_cast<int>(Steps().index());
    }
    // Guards against a run in which most operations had no effect and little was tested.
    ASSERT_GT(made, 500);

    while (Steps().Undo()) {
        // find and not [], which would add an empty text for a place in the middle of an operation
        // and make the comparison fail.
        if (auto text = texts.find(Steps().index()); text != texts.end()) {
            ASSERT_EQ(Saved(), text->second) << "after undoing down to step " << Steps().index();
            ASSERT_EQ(Hunks(), hunks[Steps().index()]);
            ExpectListsMatch();
        }
    }
    EXPECT_EQ(Saved(), texts[0]);
    while (Steps().Redo()) {
        if (auto text = texts.find(Steps().index()); text != texts.end()) {
            ASSERT_EQ(Saved(), text->second) << "after redoing up to step " << Steps().index();
        }
    }
    // After the last Redo the outline holds the very hunks it had when the run ended, not only the
    // same text.
    EXPECT_EQ(Hunks(), hunks[Steps().index()]);
}

// A seeded run within a small limit, with Undo and Redo among the operations: the oldest steps
// go, with the hunks that only they kept alive (the sanitizers see one that was still in use),
// and every step that stays takes the outline to the text it had at its place.
TEST_F(Undo, ARandomRunWithinASmallLimitKeepsWhatTheStepsStillNeed)
{
    test::SeededRandom random(20240612);
    SCOPED_TRACE(random.Trace());
    StartRandomRun();
    // Small enough that steps are dropped again and again during the run.
    Steps().SetLimit(12);
    // The text at each place of the stack, where it is known.
    std::deque<std::optional<std::string>> texts{Saved()};
    const auto expectKnown = [&](const std::string& when) {
        // Checked before texts is indexed. A failure leaves only the lambda, so the run goes on
        // and may report more.
        ASSERT_EQ(texts.size(), Steps().count() + 1) << when;
        ExpectListsMatch();
        if (const std::optional<std::string>& known = texts[Steps().index()]) {
            ASSERT_EQ(Saved(), *known) << when;
        }
    };
    for (int n = 0; n < 1500; ++n) {
        // The place before the operation; the texts behind it belong to steps that a new one makes
        // impossible to redo.
        const std::size_t at = Steps().index();
        // One in six each for Undo and Redo, four in six for an operation, so the stack tends to
        // stay full.
        const std::size_t choice = random.Below(6);
        if (choice == 0) {
            Steps().Undo();
        } else if (choice == 1) {
            Steps().Redo();
        } else {
            // Counts recorded steps, because at the limit neither index nor count tells whether a
            // step was added.
            const int before = host_.recorded;
            RandomOperation(random, n);
            if (const int made = host_.recorded - before; made > 0) {
                // With at 5 and three steps made, the texts are cut to places 0 to 5, two unknown
                // ones follow, then the present text: nine texts for eight steps. With twelve
                // steps already there, one more gives fourteen texts for thirteen places, and the
                // oldest is dropped as the stack drops its oldest step.
                texts.resize(at + 1);
                texts.insert(texts.end(), static_cast<std::size_t>(made - 1), std::nullopt);
                texts.push_back(Saved());
                while (texts.size() > Steps().count() + 1)
                    texts.pop_front();
            }
        }
        expectKnown("operation " + std::to_string(n));
    }
    // Goes down to the oldest step still kept and then up again, comparing at each place whose
    // text is known.
    while (Steps().Undo())
        expectKnown("undoing, at " + std::to_string(Steps().index()));
    while (Steps().Redo())
        expectKnown("redoing, at " + std::to_string(Steps().index()));
}

} // namespace
} // namespace zov
