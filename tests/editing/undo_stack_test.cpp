#include "edit_fixture.h"

#include "editing/delete.h"
#include "editing/link_edit.h"
#include "editing/move.h"
#include "editing/rename.h"
#include "editing/undo_stack.h"
#include "model/hunks.h"
#include "source/line_reader.h"
#include "source/source_reader.h"

#include <algorithm>

namespace zov {
namespace {

// A step that counts: made, it adds one to the value; taken back, it takes one away.
class Count : public Step
{
public:
    Count(int& value, bool marks) : value_(value), marks_(marks) {}
    void Undo(Document&) override { --value_; }
    void Redo(Document&) override { ++value_; }
    std::string_view Text() const override { return marks_ ? "Count" : "Form"; }
    void Refers(std::vector<const Hunk*>&) const override {}
    bool MarksModified() const override { return marks_; }

private:
    int& value_;
    bool marks_;
};

// One letter per call: m a step that marks the document modified, f one that does not (lines
// that only take their stored form), u Undo, r Redo, s Saved, w modified without a step.
void Play(UndoStack& stack, Document& document, int& value, char call)
{
    switch (call) {
    case 'm':
    case 'f':
        RunAndRecord(std::make_unique<Count>(value, call == 'm'), document, stack);
        break;
    case 'u':
        stack.Undo();
        break;
    case 'r':
        stack.Redo();
        break;
    case 's':
        stack.Saved();
        break;
    default:
        stack.ModifiedWithoutStep();
        break;
    }
}

// `modified` after each call, as the stack derives it: a step that marks lies between the saved
// place and the present one, the saved place is gone, or a command marked without a step.
TEST(UndoStack, ModifiedFollowsTheSavedPlace)
{
    struct Row
    {
        const char* calls;
        const char* modified; // after each call
    };
    const Row rows[] = {
        {"mursur", "101010"},   // back and forth across the save
        {"fur", "000"},         // a step that does not mark counts neither way
        {"msfuur", "100010"},   // nor between a save and an older step
        {"mwurs", "11110"},     // Copy and the like stay until the save
        {"msumuu", "101111"},   // a new step after undoing past the save: no way back to it
        {"mmsuuum", "1101111"}, // undoing with nothing left changes nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.calls);
        Document document;
        UndoStack stack(document);
        int value = 0;
        std::string modified;
        for (const char* call = row.calls; *call; ++call) {
            Play(stack, document, value, *call);
            EXPECT_EQ(document.modified, stack.Modified());
            modified += document.modified ? '1' : '0';
        }
        EXPECT_EQ(modified, row.modified);
    }
}

// The document replaced: the stack starts over at its first look, and `modified` is what the
// replacement left (New keeps it, Open clears it) until the next save.
TEST(UndoStack, ANewOutlineStartsOver)
{
    Document document;
    UndoStack stack(document);
    int value = 0;
    Play(stack, document, value, 'm');
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    EXPECT_EQ(stack.count(), 0u);
    EXPECT_EQ(stack.ToUndo(), nullptr);
    EXPECT_TRUE(stack.Modified());
    EXPECT_FALSE(stack.Undo());
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(document.modified);
    Play(stack, document, value, 's');
    EXPECT_FALSE(document.modified);
}

// Beyond the limit the oldest steps go; a lower limit with nothing to undo drops the last ones to
// redo instead, so that what is left still follows on from the present.
TEST(UndoStack, TheLimitDropsTheOldestSteps)
{
    Document document;
    UndoStack stack(document, 3);
    int value = 0;
    for (const char call : std::string("msmmmm"))
        Play(stack, document, value, call);
    EXPECT_EQ(stack.count(), 3u);
    EXPECT_EQ(stack.index(), 3u);
    while (stack.Undo()) {
    }
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(document.modified); // the saved place went with the oldest steps

    stack.SetLimit(2);
    EXPECT_EQ(stack.count(), 2u);
    EXPECT_TRUE(stack.Redo());
    EXPECT_TRUE(stack.Redo());
    EXPECT_FALSE(stack.Redo());
    EXPECT_EQ(value, 4);
}

// A step made while another is taken back would break the order of the stack, and a step that
// finds the outline otherwise than it left it is a fault: builds with step checks stop there;
// the others drop the step, or leave the outline as it is.
TEST(UndoStackDeathTest, DriftIsAFaultThatChecksCatch)
{
    Document document;
    UndoStack stack(document);
    class Nested : public Step
    {
    public:
        explicit Nested(UndoStack& into) : into_(into) {}
        void Undo(Document&) override
        {
            int ignored = 0;
            into_.Record(std::make_unique<Count>(ignored, true));
        }
        void Redo(Document&) override {}
        std::string_view Text() const override { return "Nested"; }
        void Refers(std::vector<const Hunk*>&) const override {}

    private:
        UndoStack& into_;
    };
    stack.Record(std::make_unique<Nested>(stack));

    LineReader lines("[SUBJ] Root\n  [COMM] A\n  [COMM] B\n");
    Document outline;
    ReadDocument(outline, lines);
    UndoStack moves(outline);
    auto& root = static_cast<SubjectHunk&>(*outline.root);
    ApplyAndRecord(Moving{&root, 0, 1}, outline, moves);
    outline.KeepDetached(root.ReleaseListed(0)); // behind the stack's back
#ifdef ZOV_CHECK_STEPS
    EXPECT_DEATH(stack.Undo(), "not as the undo stack recorded it: !stepping_");
    EXPECT_DEATH(moves.Undo(), "not as the undo stack recorded it");
#else
    EXPECT_TRUE(stack.Undo());
    EXPECT_EQ(stack.count(), 1u);
    EXPECT_TRUE(moves.Undo());
    EXPECT_EQ(root.ListedAt(0)->title, "A");
#endif
}

class UndoLimit : public test::EditFixture
{
protected:
    bool Kept(const Hunk* hunk) const
    {
        const auto& kept = document_.detached();
        return std::any_of(kept.begin(), kept.end(),
                           [&](const auto& held) { return held.get() == hunk; });
    }
    void Rename(Hunk& hunk, std::string title)
    {
        ApplyAndRecord({&hunk, std::move(title)}, document_, host_);
    }
};

// When the limit drops a Delete, the deleted hunk goes with it, unless something still refers to
// it: a link leads into it, a window is open inside it, or a later step works in it. It lives
// until that goes too (a later step), or for good (a link, a window).
TEST_F(UndoLimit, TheOldestStepTakesAlongOnlyWhatNothingElseRefersTo)
{
    struct Row
    {
        const char* name;
        std::function<void(Hunk& inner)> after; // once Gone was deleted
        bool keptOnce;                          // when the Delete went
        bool keptTwice;                         // when the next step went too
    };
    const Row rows[] = {
        {"nothing refers to it", [](Hunk&) {}, false, false},
        {"a link leads into it",
         [this](Hunk& inner) { static_cast<LinkHunk&>(At({0})).target = &inner; }, true, true},
        {"a window is open inside it", [this](Hunk& inner) { WindowOf(inner); }, true, true},
        {"a later step works in it",
         [this](Hunk& inner) { StoreLines(inner, {"typed"}, true, host_); }, true, false},
        {"a later step aimed a link away from it",
         [this](Hunk& inner) {
             auto& link = static_cast<LinkHunk&>(At({0}));
             link.target = &inner;
             platform_.hunks.push_back({kEndOk, 0}); // the root
             ASSERT_TRUE(EditLinkTarget(link, document_, platform_, Owner::Frame(), host_));
         },
         true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Load("[SUBJ] Root\n  [SUBJ] Gone\n    [COMM] Inner\n      `x\n  [LINK] Link\n    Root\n");
        const Hunk* gone = &At({0});
        Hunk& inner = At({0, 0});
        host_.undo.SetLimit(UndoStack::kLimit);
        ApplyAndRecord(Deletion{&Container({}), 0}, document_, host_, "Delete");
        ASSERT_TRUE(Kept(gone));
        row.after(inner);
        host_.undo.SetLimit(host_.undo.count()); // the next step drops the Delete
        Rename(*document_.root, "Once");
        EXPECT_EQ(Kept(gone), row.keptOnce);
        Rename(*document_.root, "Twice");
        EXPECT_EQ(Kept(gone), row.keptTwice);
    }
}

} // namespace
} // namespace zov
