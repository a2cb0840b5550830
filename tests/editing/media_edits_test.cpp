// Edit Link, Change Target and Browse, as the link, overlay and media windows run them.

#include "editing/hot_spot_edit.h"
#include "editing/link_edit.h"
#include "editing/media_files.h"
#include "editing/overlay_target.h"
#include "editing/undo_stack.h"
#include "fakes/scripted_platform.h"
#include "model/document.h"
#include "model/hunks.h"

#include <gtest/gtest.h>

namespace zov {
namespace {

using test::ScriptedPlatform;

// Gives the answer of a dialog closed with OK; a default-constructed InputAnswer serves as Cancel
// in the tests below.
InputAnswer Entered(std::string text)
{
    return {kEndOk, std::move(text), {}};
}

TEST(ChangeTarget, CoordinatesAreWholeSixteenBitNumbers)
{
    struct Case
    {
        const char* text;
        std::optional<std::int16_t> expected;
    };
    // An empty expected value means that the text is refused. Blanks and tabs around the number
    // and leading zeros are accepted, while a plus sign, a fraction, or anything after the digits
    // other than blanks is not. The limits are tested on both sides: 32767 passes and 32768 fails,
    // -32768 passes and -32769 fails.
    const Case cases[] = {
        {"0", 0},      {"12", 12},       {" -7 ", -7},       {"\t30", 30},  {"007", 7},
        {"-0", 0},     {"32767", 32767}, {"-32768", -32768}, {"32768", {}}, {"-32769", {}},
        {"99999", {}}, {"", {}},         {"  ", {}},         {"-", {}},     {"+5", {}},
        {"5-", {}},    {"1 2", {}},      {"1.5", {}},        {"x", {}},     {"12a", {}},
    };
    for (const Case& c : cases) {
        // The quotes make the empty and the blank texts visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseCoordinate(c.text), c.expected);
    }
}

TEST(ChangeTarget, TheTargetChangesOnlyWhenBothEntriesAreConfirmedAndValid)
{
    const InputAnswer cancel{};
    struct Case
    {
        const char* name;
        std::vector<InputAnswer> answers;
        std::int16_t x, y; // afterwards
        std::size_t asked; // input dialogs shown
        bool reported;     // "The coordinate must be a whole number."
    };
    // The target starts at (12,30), so those values afterwards mean that nothing was stored. A
    // valid X is not stored on its own: with 5 confirmed and Y cancelled or invalid, X is still
    // 12.
    const Case cases[] = {
        {"X cancelled", {cancel}, 12, 30, 1, false},
        {"X confirmed, Y cancelled", {Entered("5"), cancel}, 12, 30, 2, false},
        {"X not a number: Y is not asked", {Entered("abc")}, 12, 30, 1, true},
        {"X out of range", {Entered("40000")}, 12, 30, 1, true},
        {"Y not a number", {Entered("5"), Entered("7y")}, 12, 30, 2, true},
        {"both confirmed", {Entered("5"), Entered("7")}, 5, 7, 2, false},
        {"blanks around, a minus", {Entered(" -100"), Entered("1000 ")}, -100, 1000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        OverlayHunk overlay;
        overlay.targetX = 12;
        overlay.targetY = 30;
        ScriptedPlatform platform;
        UndoStack steps{document};
        platform.inputs.assign(c.answers.begin(), c.answers.end());

        const bool changed = ChangeTarget(overlay, document, platform, steps);
        EXPECT_EQ(overlay.targetX, c.x);
        EXPECT_EQ(overlay.targetY, c.y);
        // X alone tells whether a change is expected, because both successful cases end with an X
        // other than 12. A new successful case has to keep to that.
        EXPECT_EQ(changed, c.x != 12);
        EXPECT_EQ(document.modified, changed);
        EXPECT_EQ(platform.inputRequests.size(), c.asked);
        // The whole log is searched because the input dialogs are logged there too, ahead of the
        // box.
        const bool reported =
            std::find(platform.log.begin(), platform.log.end(),
                      "box Change Target: The coordinate must be a whole number. [stop]") !=
            platform.log.end();
        EXPECT_EQ(reported, c.reported);
        // Every scripted answer must have been used, so a dialog that was skipped shows up here as
        // well as in the count of requests.
        EXPECT_TRUE(platform.inputs.empty());

        // X starts as the current one, Y as the text typed for X; both owned by the frame.
        const InputRequest& x = platform.inputRequests.front();
        EXPECT_EQ(x.form, InputForm::OneLine);
        EXPECT_EQ(x.caption, "Change Target");
        EXPECT_EQ(x.prompt, "Enter the X coordinate of the target.");
        EXPECT_EQ(x.text, "12");
        EXPECT_EQ(x.capacity, 7u);
        EXPECT_EQ(platform.log.front(), "input Change Target");
        if (c.asked == 2) {
            const InputRequest& y = platform.inputRequests[1];
            EXPECT_EQ(y.prompt, "Enter the Y coordinate of the target.");
            EXPECT_EQ(y.text, c.answers[0].text);
            EXPECT_EQ(y.capacity, 7u);
        }
    }
}

TEST(ChangeTarget, TextsOfTheTargetPoint)
{
    // A new overlay has its target at the origin. The two texts differ only in the blank after the
    // comma, so they cannot stand in for each other.
    OverlayHunk overlay;
    EXPECT_EQ(TargetPointText(overlay), "(0,0)");
    overlay.targetX = 12;
    overlay.targetY = -30;
    EXPECT_EQ(TargetPointText(overlay), "(12,-30)");
    EXPECT_EQ(ChangedTargetPointText(overlay), "(12, -30)");
}

// The target a drag gives, and that it is stored and undone as Change Target's is.
TEST(ChangeTarget, ADraggedTargetIsStoredAsChangeTargetStoresIt)
{
    struct Case
    {
        const char* name;
        int dx, dy, width, height;
        std::int16_t x, y;
    };
    // The start is (12,30). A drag by 5,-10 gives 17 and 20. A drag by 500,-500 gives 512 and
    // -470, which are limited to 199, the last column of a picture 200 wide, and to 0. With a size
    // of 0 by 0 there is no picture to limit to, so 40012 and -39970 stop at the ends of the
    // 16-bit range.
    const Case cases[] = {
        {"within the picture", 5, -10, 200, 100, 17, 20},
        {"the corner stays on the picture", 500, -500, 200, 100, 199, 0},
        {"no picture: only the 16-bit range", 40000, -40000, 0, 0, 32767, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayHunk overlay;
        overlay.targetX = 12;
        overlay.targetY = 30;
        EXPECT_EQ(DraggedTarget(overlay, c.dx, c.dy, c.width, c.height), std::pair(c.x, c.y));
    }

    // The same values and the same step as Change Target with 5 and 7.
    Document dragged, typed;
    OverlayHunk byDrag, byDialog;
    // Each document has an undo stack of its own, so the step counts below belong to the drag
    // alone.
    UndoStack dragSteps{dragged}, typedSteps{typed};
    EXPECT_TRUE(MoveTarget(byDrag, 5, 7, dragged, dragSteps));
    ScriptedPlatform platform;
    platform.inputs = {Entered("5"), Entered("7")};
    ASSERT_TRUE(ChangeTarget(byDialog, typed, platform, typedSteps));
    EXPECT_EQ(std::pair(byDrag.targetX, byDrag.targetY),
              std::pair(byDialog.targetX, byDialog.targetY));
    EXPECT_TRUE(dragged.modified);
    // Both coordinates went into a single step, so one Undo has to bring back X and Y together.
    ASSERT_EQ(dragSteps.index(), 1u);
    EXPECT_EQ(dragSteps.ToUndo()->Text(), "Move Target");
    ASSERT_TRUE(dragSteps.Undo());
    EXPECT_EQ(byDrag.targetX, 0);
    EXPECT_EQ(byDrag.targetY, 0);
    ASSERT_TRUE(dragSteps.Redo());
    EXPECT_EQ(byDrag.targetX, 5);
    // Dropped where it was: nothing changes.
    dragged.modified = false;
    // Redo has put the target back at (5,7), so the same move changes nothing. It must add no step
    // and leave the modified flag cleared.
    EXPECT_FALSE(MoveTarget(byDrag, 5, 7, dragged, dragSteps));
    EXPECT_FALSE(dragged.modified);
    EXPECT_EQ(dragSteps.count(), 1u);
}

TEST(HotSpotDrag, TheCornersAreOrderedAndKeptInsideThePicture)
{
    struct Case
    {
        const char* name;
        int fromX, fromY, toX, toY, width, height;
        std::optional<HotSpot> spot;
    };
    // Each corner is first limited to 0 up to the picture's width and height, then the smaller
    // values become the top left. The far edge may equal the width, so a drag from -30 to 250
    // across a picture 200 wide gives 0 to 200. Coordinates also stop at 32767. No spot is left
    // when two edges meet: -30 and -5 both become 0, and 250 and 300 both become 200.
    const Case cases[] = {
        {"top left first", 10, 20, 110, 70, 200, 100, HotSpot{10, 20, 110, 70}},
        {"bottom right first", 110, 70, 10, 20, 200, 100, HotSpot{10, 20, 110, 70}},
        {"the other diagonal", 110, 20, 10, 70, 200, 100, HotSpot{10, 20, 110, 70}},
        {"past the edges", -30, -5, 250, 120, 200, 100, HotSpot{0, 0, 200, 100}},
        {"a wide picture ends at 32767", 32000, 0, 50000, 10, 60000, 10,
         HotSpot{32000, 0, 32767, 10}},
        {"along an edge", -30, 10, -5, 90, 200, 100, std::nullopt},
        {"a line", 10, 20, 10, 70, 200, 100, std::nullopt},
        {"beside the picture", 250, 10, 300, 90, 200, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DraggedHotSpot(c.fromX, c.fromY, c.toX, c.toY, c.width, c.height), c.spot);
    }
}

TEST(HotSpotDrag, SettingTheHotSpotIsOneStep)
{
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    // The cast relies on MakeHunk returning the class that belongs to the kind it was asked for.
    auto& picture =
        static_cast<HyperPngHunk&>(document.root->AppendMember(MakeHunk(HunkKind::HyperPng)));
    // The hot spot is a property of the hunk inside the picture, not of the picture. It starts out
    // zero, which is what Undo has to restore.
    Hunk& door = picture.AppendMember(std::make_unique<CommentHunk>());
    door.title = "Door";
    UndoStack steps{document};
    const HotSpot spot{10, 20, 110, 70};
    EXPECT_TRUE(SetHotSpot(door, spot, document, steps));
    EXPECT_EQ(door.hotSpot, spot);
    EXPECT_TRUE(document.modified);
    ASSERT_EQ(steps.index(), 1u);
    EXPECT_EQ(steps.ToUndo()->Text(), "Hot Spot");
    ASSERT_TRUE(steps.Undo());
    EXPECT_TRUE(door.hotSpot.IsZero());
    ASSERT_TRUE(steps.Redo());
    EXPECT_EQ(door.hotSpot, spot);

    document.modified = false;
    // Setting the spot the hunk already has returns false, marks nothing as modified and adds no
    // step.
    EXPECT_FALSE(SetHotSpot(door, spot, document, steps));
    EXPECT_FALSE(document.modified);
    EXPECT_EQ(steps.count(), 1u);
}

class EditLink : public ::testing::Test
{
protected:
    EditLink()
    {
        document_.ReplaceRoot(std::make_unique<SubjectHunk>());
        document_.root->title = "Quest";
        Hunk& part = document_.root->AppendMember(std::make_unique<SubjectHunk>());
        part.title = "Part";
        note_ = &part.AppendMember(std::make_unique<CommentHunk>());
        note_->title = "Note";
        link_ = static_cast<LinkHunk*>(&part.AppendMember(MakeHunk(HunkKind::Link)));
        link_->title = "See";
    }

    Document document_;
    // Both pointers lead into the outline that document_ owns, so they hold only while those hunks
    // exist.
    Hunk* note_;
    LinkHunk* link_;
    ScriptedPlatform platform_;
    // Declared after document_ because it is built from it; it is also destroyed first.
    UndoStack steps_{document_};
};

TEST_F(EditLink, ATargetOutsideTheListIsNotSelectedAndNoOutlineAsksNothing)
{
    // A target taken out of the outline is not among the candidates.
    auto detached = std::make_unique<CommentHunk>();
    // The link keeps a plain pointer, so the detached hunk has to live until the test has finished
    // using the link.
    link_->target = detached.get();
    // No answer is scripted, so the dialog ends without a choice and the old target has to stay,
    // even though it is not in the list.
    EXPECT_FALSE(EditLinkTarget(*link_, document_, platform_, Owner::Frame(), steps_));
    ASSERT_EQ(platform_.hunkRequests.size(), 1u);
    EXPECT_EQ(platform_.hunkRequests[0].initialSelection, -1);
    EXPECT_EQ(link_->target, detached.get());

    Document empty;
    // Without an outline there are no candidates, so the count of requests stays at the one made
    // above.
    EXPECT_FALSE(EditLinkTarget(*link_, empty, platform_, Owner::Frame(), steps_));
    EXPECT_EQ(platform_.hunkRequests.size(), 1u);
    EXPECT_FALSE(empty.modified);
}

TEST_F(EditLink, AnOutOfRangeAnswerChangesNothing)
{
    link_->target = note_;
    // The outline has four hunks, of which three are offered, so 3 is the first index past the
    // end. It comes with OK, so the index itself has to be checked and not just the button.
    platform_.hunks.push_back({kEndOk, 3}); // three candidates: 0 to 2
    EXPECT_FALSE(EditLinkTarget(*link_, document_, platform_, Owner::Frame(), steps_));
    EXPECT_EQ(link_->target, note_);
    EXPECT_FALSE(document_.modified);
}

TEST(Browse, EachKindAsksForItsFileTypeAndStoresTheChoice)
{
    struct Case
    {
        HunkKind kind;
        const char* description;
        const char* pattern;
        const char* extension;
    };
    const Case cases[] = {
        {HunkKind::Gifa, "GIF Graphics Files", "*.GIF", "GIF"},
        {HunkKind::HyperPng, "PNG Graphics Files", "*.PNG", "PNG"},
        {HunkKind::Overlay, "PNG Graphics Files", "*.PNG", "PNG"},
        {HunkKind::Sound, "Windows WAV Files", "*.WAV", "WAV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Document document;
        std::unique_ptr<Hunk> hunk = MakeHunk(c.kind);
        // Points at the name stored inside the hunk, so reading it again after a call shows what
        // Browse has written.
        std::string* file = NamedFile(*hunk);
        ASSERT_TRUE(file);
        const std::string before = *file;
        ScriptedPlatform platform;
        UndoStack steps{document};

        // An empty optional is a cancelled file dialog.
        platform.fileNames.push_back(std::nullopt);
        EXPECT_FALSE(BrowseForFile(*hunk, document, platform, Owner::Frame(), steps));
        EXPECT_EQ(*file, before);
        EXPECT_FALSE(document.modified);

        platform.fileNames.push_back("/pictures/A FILE.X");
        EXPECT_TRUE(BrowseForFile(*hunk, document, platform, Owner::Frame(), steps));
        EXPECT_EQ(*file, "/pictures/A FILE.X");
        EXPECT_TRUE(document.modified);

        // The first request is the cancelled one, made before any name was chosen. The filter for
        // the hunk's own type has to come before "All Files".
        const FileRequest& request = platform.fileRequests.front();
        using Filters = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(request.filters, (Filters{{c.description, c.pattern}, {"All Files", "*.*"}}));
        EXPECT_EQ(request.defaultExtension, c.extension);
        EXPECT_TRUE(request.mustExist);
        EXPECT_TRUE(request.initialName.empty());
    }

    // Other kinds name no file.
    Document document;
    ScriptedPlatform platform;
    UndoStack steps{document};
    CommentHunk comment;
    // A comment has no file name to fill, so the command ends before any dialog opens and the log
    // stays empty.
    EXPECT_FALSE(BrowseForFile(comment, document, platform, Owner::Frame(), steps));
    EXPECT_TRUE(platform.log.empty());
}

TEST(Browse, StoredNamesMayUseEitherSeparator)
{
    // On POSIX systems a backslash is an ordinary character in a path, so the two sides are equal
    // there only if the separators have been converted.
    EXPECT_EQ(StoredFilePath("C:\\ZOV\\CELLAR.GIF"), std::filesystem::path("C:/ZOV/CELLAR.GIF"));
    EXPECT_EQ(StoredFilePath("/home/pics/a.gif"), std::filesystem::path("/home/pics/a.gif"));
}

} // namespace
} // namespace zov
