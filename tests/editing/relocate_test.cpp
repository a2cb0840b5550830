#include "editing/relocate.h"

#include "editing/edit_fixture.h"
#include "editing/undo_stack.h"
#include "model/hint_hunk.h"

#include <gtest/gtest.h>

namespace zov::test {
namespace {

const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] House\n"
                             "    [COMM] Door\n"
                             "      `The door is locked.\n"
                             "    [SUBJ] Cellar\n"
                             "  [SUBJ] Garden\n"
                             "    [HINT] Where\n"
                             "      `>> Under the stairs.\n"
                             "      [COMM] Note\n"
                             "        `A note.\n"
                             "      `>> Behind the shed.\n"
                             "  [HYPE] Castle\n"
                             "    CASTLE.PNG\n"
                             "    [OVER] Flag\n"
                             "      1 2\n"
                             "      FLAG.PNG\n"
                             "  [LINK] To the door\n"
                             "    Quest\n"
                             "    0 House\n"
                             "    0 Door\n";

// The outline in one line: each hunk's title, its members in brackets, a text line as "`".
std::string Shape(const Hunk& hunk)
{
    std::string shape = hunk.title;
    if (hunk.members().empty() || !hunk.IsContainer())
        return shape;
    shape += '[';
    bool first = true;
    for (const Member& member : hunk.members()) {
        if (!first)
            shape += ' ';
        first = false;
        shape += member.hunk() ? Shape(*member.hunk()) : "`";
    }
    return shape + ']';
}

class Relocate : public EditFixture
{
protected:
    void SetUp() override
    {
        Load(kOutline);
        original_ = Outline();
    }
    std::string Shape() const { return test::Shape(*document_.root); }
    UndoStack& Steps() { return host_.undo; }

    std::string original_;
};

struct Drop
{
    std::vector<std::vector<std::size_t>> hunks; // member paths from the root
    std::vector<std::size_t> to;
    std::size_t index;
    RelocationCheck check;
    std::string after; // the shape once moved; empty when refused
};

// The root as it stands: Quest[House[Door Cellar] Garden[Where[` Note `]] Castle[Flag] To the
// door].
TEST_F(Relocate, ADropGoesWhereTheAddCommandsAllowAndIsOneStep)
{
    const std::vector<Drop> drops{
        // Within one subject, before and after.
        {{{0, 1}},
         {0},
         0,
         RelocationCheck::Allowed,
         "Quest[House[Cellar Door] Garden[Where[` Note `]] Castle[Flag] To the door]"},
        {{{0}},
         {},
         4,
         RelocationCheck::Allowed,
         "Quest[Garden[Where[` Note `]] Castle[Flag] To the door House[Door Cellar]]"},
        // Into another subject, at a place, and onto it (its end).
        {{{0, 0}},
         {1},
         0,
         RelocationCheck::Allowed,
         "Quest[House[Cellar] Garden[Door Where[` Note `]] Castle[Flag] To the door]"},
        {{{3}},
         {0, 1},
         0,
         RelocationCheck::Allowed,
         "Quest[House[Door Cellar[To the door]] Garden[Where[` Note `]] Castle[Flag]]"},
        // Into a hint: before a listed child is before its member, after the text before it;
        // past the last child is after the last member.
        {{{0, 0}},
         {1, 0},
         0,
         RelocationCheck::Allowed,
         "Quest[House[Cellar] Garden[Where[` Door Note `]] Castle[Flag] To the door]"},
        {{{0, 1}},
         {1, 0},
         1,
         RelocationCheck::Allowed,
         "Quest[House[Door] Garden[Where[` Note ` Cellar]] Castle[Flag] To the door]"},
        // Out of a hint.
        {{{1, 0, 1}},
         {},
         0,
         RelocationCheck::Allowed,
         "Quest[Note House[Door Cellar] Garden[Where[` `]] Castle[Flag] To the door]"},
        // Several siblings at once keep their order.
        {{{0}, {1}},
         {2},
         1,
         RelocationCheck::Allowed,
         "Quest[Castle[Flag House[Door Cellar] Garden[Where[` Note `]]] To the door]"},
        {{{0}, {2}},
         {},
         4,
         RelocationCheck::Allowed,
         "Quest[Garden[Where[` Note `]] To the door House[Door Cellar] Castle[Flag]]"},
        // An overlay only in a HyperPNG picture; nothing into itself or its own subtree.
        {{{2, 0}}, {0}, 0, RelocationCheck::KindRefused, ""},
        {{{0}}, {0, 1}, 0, RelocationCheck::IntoItself, ""},
        {{{0}}, {0}, 0, RelocationCheck::IntoItself, ""},
        // Where they stand already; siblings only; a place past the end.
        {{{0}}, {}, 1, RelocationCheck::SamePlace, ""},
        {{{0}, {1}}, {}, 0, RelocationCheck::SamePlace, ""},
        {{{0}, {1, 0}}, {2}, 0, RelocationCheck::NotSiblings, ""},
        {{{0}}, {1}, 5, RelocationCheck::NothingToMove, ""},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(::testing::PrintToString(drop.hunks) + " to " +
                     ::testing::PrintToString(drop.to) + " at " + std::to_string(drop.index));
        Relocation relocation{{}, nullptr, drop.index};
        for (const auto& path : drop.hunks) {
            Hunk* at = document_.root.get();
            for (std::size_t i : path)
                at = at->members().at(i).hunk();
            relocation.hunks.push_back(at);
        }
        Hunk* to = document_.root.get();
        for (std::size_t i : drop.to)
            to = to->members().at(i).hunk();
        relocation.to = hunk_cast<SubjectHunk>(to);
        const std::string before = Shape();
        EXPECT_EQ(Check(relocation, document_), drop.check);
        const std::size_t steps = Steps().index();
        const Hunk* door = &At({0, 0});
        EXPECT_EQ(ApplyAndRecord(relocation, document_, host_), drop.after != "");
        if (drop.after.empty()) {
            EXPECT_EQ(Shape(), before);
            EXPECT_EQ(Steps().index(), steps);
            continue;
        }
        EXPECT_EQ(Shape(), drop.after);
        EXPECT_EQ(Steps().index(), steps + 1);
        EXPECT_EQ(Steps().ToUndo()->Text(), "Move");
        EXPECT_TRUE(document_.modified);
        // The link still leads to the very hunk, wherever it went.
        for (const Hunk* hunk : drop.hunks.empty() ? std::vector<Hunk*>{} : relocation.hunks)
            EXPECT_TRUE(document_.InOutline(*hunk));
        EXPECT_TRUE(document_.InOutline(*door));
        ASSERT_TRUE(Steps().Undo());
        EXPECT_EQ(Outline(), original_);
        EXPECT_FALSE(document_.modified);
        ASSERT_TRUE(Steps().Redo());
        EXPECT_EQ(Shape(), drop.after);
        ASSERT_TRUE(Steps().Undo());
    }
}

TEST_F(Relocate, LinksIntoMovedHunksFollowThem)
{
    Hunk& door = At({0, 0});
    ASSERT_TRUE(ApplyAndRecord({{&door}, &Container({1, 0}), 0}, document_, host_));
    const std::string moved = Outline();
    EXPECT_NE(moved.find("LINK 'To the door' -> 'Quest' 'Garden' 'Where' 'Door'"),
              std::string::npos)
        << moved;
}

TEST_F(Relocate, ACopyIsNewWithItsLinksInsideAndLeavesTheHunksWhereTheyStand)
{
    // A subject whose link leads inside it: the copy's link leads inside the copy.
    Load("[SUBJ] Quest\n"
         "  [SUBJ] House\n"
         "    [COMM] Door\n"
         "      `Locked.\n"
         "    [LINK] Back\n"
         "      Quest\n"
         "      0 House\n"
         "      0 Door\n"
         "  [SUBJ] Garden\n"
         "    [COMM] Gate\n"
         "      `Open.\n");
    original_ = Outline();
    Hunk& house = At({0});
    ASSERT_TRUE(CopyAndRecord({{&house}, &Container({1}), 0}, document_, host_));
    EXPECT_EQ(Shape(), "Quest[House[Door Back] Garden[House[Door Back] Gate]]");
    auto& copy = static_cast<LinkHunk&>(At({1, 0, 1}));
    EXPECT_EQ(copy.target, &At({1, 0, 0}));
    EXPECT_EQ(static_cast<LinkHunk&>(At({0, 1})).target, &At({0, 0}));
    // One step, copying into the hunk copied included.
    EXPECT_EQ(Steps().ToUndo()->Text(), "Copy");
    ASSERT_TRUE(Steps().Undo());
    EXPECT_EQ(Outline(), original_);
    ASSERT_TRUE(CopyAndRecord({{&house}, &Container({0}), 1}, document_, host_));
    EXPECT_EQ(Shape(), "Quest[House[Door House[Door Back] Back] Garden[Gate]]");
    // A copy too goes only where Add allows.
    Load(kOutline);
    EXPECT_FALSE(CopyAndRecord({{&At({2, 0})}, &Container({0}), 0}, document_, host_));
}

} // namespace
} // namespace zov::test
