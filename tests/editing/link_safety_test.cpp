/*
 * Runs the editing commands against outlines whose links cross the edited hunks. Delete and Cut
 * must ask before a link loses its target, What Links Here must list the links into a hunk, and
 * links that are pasted or inserted must point into the new copy when their target came along. The
 * fixture loads one outline, From turns a container and a selection into the context a command
 * takes, and the scripted platform supplies answers and records what was asked. Answers are queued
 * before the command runs. Positions in paths count from 0 below the root.
 */
#include "edit_fixture.h"

#include "editing/clipboard.h"
#include "editing/delete.h"
#include "editing/insert.h"
#include "editing/links_here.h"
#include "editing/problems.h"
#include "model/text_ops.h"
#include "support/files.h"

#include <fstream>
#include <iterator>

namespace zov {
namespace {

using test::Slurp;

namespace fs = std::filesystem;

// Links into the cellar from outside it (two), one inside it pointing inside, one inside it
// pointing out, and one link to the note.
constexpr const char* kOutline = "[SUBJ] Root\n"
                                 "  [SUBJ] House\n"
                                 "    [SUBJ] Cellar\n"
                                 "      [COMM] Door\n"
                                 "        `locked\n"
                                 "      [LINK] Back to the door\n"
                                 "        Root\n"
                                 "        0 House\n"
                                 "        0 Cellar\n"
                                 "        0 Door\n"
                                 "      [LINK] Out to the garden\n"
                                 "        Root\n"
                                 "        0 House\n"
                                 "        1 Garden\n"
                                 "    [SUBJ] Garden\n"
                                 "  [LINK] To the cellar\n"
                                 "    Root\n"
                                 "    0 House\n"
                                 "    0 Cellar\n"
                                 "  [SUBJ] Attic\n"
                                 "    [LINK] To the door\n"
                                 "      Root\n"
                                 "      0 House\n"
                                 "      0 Cellar\n"
                                 "      0 Door\n"
                                 "    [LINK] To the note\n"
                                 "      Root\n"
                                 "      3 Note\n"
                                 "  [COMM] Note\n"
                                 "    `n\n";

class LinkSafety : public test::EditFixture
{
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Load(kOutline);
    }
    // The path has to lead to a link hunk, because the cast result is dereferenced at once. For
    // example, {0, 0, 1} goes from the root through House and Cellar to "Back to the door".
    LinkHunk& Link(std::initializer_list<std::size_t> path)
    {
        return *hunk_cast<LinkHunk>(&At(path));
    }
};

TEST_F(LinkSafety, DeleteAndCutAskFirstWhenLinksWouldLoseTheirTarget)
{
    enum class Command
    {
        Delete,
        Cut
    };
    struct Case
    {
        const char* name;
        Command command;
        std::initializer_list<std::size_t> container;
        long selected;
        std::optional<Button> answer; // none: nothing is asked
        const char* question;
    };
    // Container {0} is House, which lists Cellar (0) and Garden (1); the empty path is the root,
    // where 2 is Attic and 3 is Note. Deleting the cellar counts two links, "To the cellar" and
    // "To the door": the two links inside it would go with it and are left out. "Out to the
    // garden" counts once the garden alone is deleted.
    const Case cases[] = {
        {"No keeps the cellar",
         Command::Delete,
         {0},
         0,
         Button::No,
         "box Delete: 2 links lead into \"Cellar\" and would lose their target. Delete it all the "
         "same? (window) [stop]"},
        {"Yes deletes it",
         Command::Delete,
         {0},
         0,
         Button::Yes,
         "box Delete: 2 links lead into \"Cellar\" and would lose their target. Delete it all the "
         "same? (window) [stop]"},
        {"a link from inside the cellar counts for the garden",
         Command::Delete,
         {0},
         1,
         Button::No,
         "box Delete: 1 link leads into \"Garden\" and would lose its target. Delete it all the "
         "same? (window) [stop]"},
        {"No to Cut copies nothing either",
         Command::Cut,
         {0},
         0,
         Button::No,
         "box Cut: 2 links lead into \"Cellar\" and would lose their target. Cut it all the "
         "same? (window) [stop]"},
        {"Yes to Cut copies and deletes",
         Command::Cut,
         {},
         3,
         Button::Yes,
         "box Cut: 1 link leads into \"Note\" and would lose its target. Cut it all the same? "
         "(window) [stop]"},
        {"no link leads into the attic", Command::Delete, {}, 2, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the outline afresh, because a Yes in an earlier one has taken a hunk
        // out. The modified flag and the clipboard file are reset as well, since both are checked
        // after the command.
        Load(kOutline);
        document_.modified = false;
        fs::remove(kHunkClipboard);
        platform_ = test::ScriptedPlatform();
        if (c.answer)
            platform_.buttons.push_back(*c.answer);
        const std::string before = Outline();
        SubjectHunk& container = Container(c.container);
        const Hunk* selected = container.ListedAt(static_cast<std::size_t>(c.selected));
        const EditContext context = From(container, c.selected);
        for (const Hunk* child : container.ListedChildren()) // what its window lists
            WindowOf(container).entries.push_back(DisplayLine(*child));
        if (c.command == Command::Delete)
            Delete(context);
        else
            Cut(context);
        EXPECT_EQ(Asked(),
                  c.question ? std::vector<std::string>{c.question} : std::vector<std::string>());
        // Enter must never destroy.
        EXPECT_EQ(platform_.defaultButtons,
                  c.question ? std::vector<Button>{Button::No} : std::vector<Button>());
        // Comparing an empty optional with No gives true, so the case where nothing is asked
        // counts as carried out, just like Yes.
        const bool goes = c.answer != Button::No;
        EXPECT_EQ(document_.modified, goes);
        // Delete must leave no clipboard file even when it goes ahead, and a refused Cut must not
        // have written one before asking.
        EXPECT_EQ(fs::exists(kHunkClipboard), goes && c.command == Command::Cut);
        if (goes) {
            EXPECT_FALSE(document_.InOutline(*selected));
        } else {
            EXPECT_EQ(Outline(), before);
        }
    }
}

TEST_F(LinkSafety, WhatLinksHereListsTheLinksIntoTheSelectedOrShownHunk)
{
    // The selected entry of a container's window: every link into the house, in document order.
    platform_.hunks = {{kEndOk, 2}};
    // Links from inside the hunk count here, unlike in the question before Delete. House therefore
    // gets four entries, two of them from its own cellar, and only "To the note" is missing.
    WhatLinksHere(From(*document_.root, 0));
    ASSERT_EQ(platform_.hunkRequests.size(), 1u);
    const HunkRequest& asked = platform_.hunkRequests.front();
    EXPECT_EQ(asked.caption, "What Links Here");
    EXPECT_EQ(asked.prompt,
              "These links lead to \"House\" or into it. Choose one to open its window.");
    EXPECT_EQ(asked.entries,
              (std::vector<std::string>{"Root / House / Cellar / Back to the door",
                                        "Root / House / Cellar / Out to the garden",
                                        "Root / To the cellar", "Root / Attic / To the door"}));
    // Answer 2 picks the third entry, "Root / To the cellar". The window that opens is that of the
    // link itself, not of the cellar it leads to.
    EXPECT_EQ(host_.log.back(), "create To the cellar");

    // The hunk a window shows when nothing is selected; Cancel opens nothing.
    Hunk& door = At({0, 0, 0});
    // The answer carries index 1 although it is a Cancel, so a command that looked at the index
    // alone would open a window here.
    platform_.hunks = {{kEndCancel, 1}};
    host_.log.clear();
    WhatLinksHere(From(door));
    EXPECT_EQ(platform_.hunkRequests.back().entries,
              (std::vector<std::string>{"Root / House / Cellar / Back to the door",
                                        "Root / Attic / To the door"}));
    EXPECT_EQ(host_.log, (std::vector<std::string>{"create Door"})); // its own window only

    // Attic contains links, but none leads into it, so a message takes the place of an empty list.
    platform_.log.clear();
    WhatLinksHere(From(Container({2})));
    EXPECT_EQ(Asked(), (std::vector<std::string>{
                           "box What Links Here: No link leads to \"Attic\". (window) [info]"}));
}

TEST_F(LinkSafety, PastedLinksInsideTheCopyPointInsideTheCopy)
{
    Hunk& door = At({0, 0, 0});
    Hunk& garden = At({0, 1});
    ASSERT_EQ(Copy(From(Container({0}), 0)), CopyResult::Copied);
    // The first line records where the copied hunk stood: House (0), then Cellar (0). Its 17
    // characters, the CR LF and the opening bracket make up the 20 compared.
    EXPECT_EQ(Slurp(kHunkClipboard).substr(0, 20), "; copied from 0 0\r\n[");
    SubjectHunk& attic = Container({2});
    Paste(From(attic));
    Paste(From(attic));
    // Attic already lists two links, so the pasted copies stand at 2 and 3. Pasting twice shows
    // that the second copy's link finds its own door and not the first copy's.
    for (std::size_t copy : {2u, 3u}) {
        SCOPED_TRACE(copy);
        Hunk& pasted = *attic.ListedAt(copy);
        // Back to the door: the copy's own door. Out to the garden: the garden, which is not in
        // the copy (its path shares the first position only).
        EXPECT_EQ(hunk_cast<LinkHunk>(pasted.members()[1].hunk())->target,
                  pasted.members()[0].hunk());
        EXPECT_EQ(hunk_cast<LinkHunk>(pasted.members()[2].hunk())->target, &garden);
    }
    EXPECT_EQ(Link({0, 0, 1}).target, &door); // the original is untouched
    // The titles written for the cellar's own door are those of the original: no finding.
    for (const Finding& finding : CollectFindings(document_))
        EXPECT_NE(finding.hunk->kind(), HunkKind::Link) << FindingText(finding);

    // A clipboard without the comment line is read as before: every path from the root.
    const std::string text = Slurp(kHunkClipboard);
    // Cuts everything up to and including the first line feed, which leaves the outline without
    // its recorded position. The link path 0 0 0 then leads to the original door.
    std::ofstream(kHunkClipboard, std::ios::binary) << text.substr(text.find('\n') + 1);
    Paste(From(attic));
    EXPECT_EQ(hunk_cast<LinkHunk>(attic.ListedAt(4)->members()[1].hunk())->target, &door);
}

TEST_F(LinkSafety, InsertedLinksLeadIntoTheInsertedCopy)
{
    // The link paths start at the file's own root, "Inserted", although that hunk ends up below
    // Attic in the document.
    std::ofstream("other.95a", std::ios::binary) << "[SUBJ] Inserted\n"
                                                    "  [COMM] First\n"
                                                    "    `t\n"
                                                    "  [LINK] To first\n"
                                                    "    Inserted\n"
                                                    "    0 First\n"
                                                    "  [LINK] To its root\n"
                                                    "    Inserted\n";
    platform_.fileNames = {"other.95a"};
    SubjectHunk& attic = Container({2});
    InsertIntoShownContainer(From(attic));
    Hunk& inserted = *attic.ListedAt(2);
    ASSERT_EQ(inserted.title, "Inserted");
    EXPECT_EQ(hunk_cast<LinkHunk>(inserted.members()[1].hunk())->target,
              inserted.members()[0].hunk());
    // A path with nothing after the root title means the root of the inserted outline, not the
    // root of the document that receives it.
    EXPECT_EQ(hunk_cast<LinkHunk>(inserted.members()[2].hunk())->target, &inserted);
}

} // namespace
} // namespace zov
