// The GIFa, link, overlay and sound windows, driven through the frame as a user reaches them, and
// where the controls of every window with more than one sit.

#include "app/zovedit/editor.h"
#include "fakes/scripted_platform.h"
#include "image/gif_builder.h"
#include "model/hunks.h"
#include "ui/button_strip.h"
#include "ui/gifa_window.h"
#include "ui/hint_window.h"
#include "ui/hyper_png_window.h"
#include "ui/latin1.h"
#include "ui/link_window.h"
#include "ui/main_window.h"
#include "ui/overlay_window.h"
#include "ui/sound_window.h"
#include "ui/text_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zov::ui {
namespace {

using test::ScriptedPlatform;

// Runs each test against a full Editor whose dialogs are played by platform_: a test queues the
// answers there before it clicks and reads platform_.log afterwards to see what was asked. Hunks
// are made with Add, given their fields and then shown with Open, so a window starts from values
// that are already in place.
class MediaWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root made here is the parent that Add appends to, and its title is the first line of
        // every path and outline the tests expect.
        frame().show();
        document().ReplaceRoot(std::make_unique<SubjectHunk>());
        document().root->title = "Quest";
    }
    void TearDown() override
    {
        // The frame belongs to the editor, so the editor has to go before the check; left to the
        // fixture's destructor, it would still be among the top-level widgets here. The check then
        // catches a window that outlives its editor.
        editor_.reset();
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    MainWindow& frame() { return editor_->frame(); }
    Document& document() { return editor_->document(); }

    // The cast is unchecked: H must be the class that MakeHunk makes for `kind`, or using the
    // result is undefined. The root owns the hunk, so the reference holds until the root is
    // replaced or the hunk removed.
    template <class H> H& Add(HunkKind kind, const std::string& title)
    {
        Hunk& added = document().root->AppendMember(MakeHunk(kind));
        added.title = title;
        return static_cast<H&>(added);
    }
    // Events are processed so that the pending layout and painting are done before the caller
    // looks at sizes or the log. The result is null if the hunk's window is not a W, which is why
    // callers assert it first.
    template <class W> W* Open(Hunk& hunk)
    {
        hunk.OpenWindow(frame());
        QApplication::processEvents();
        return dynamic_cast<W*>(WidgetOf(hunk.window()));
    }

    ScriptedPlatform platform_;
    test::MemorySettings settings_;
    // Must stay below platform_ and settings_: members are built in order of declaration, and the
    // editor is given both.
    std::unique_ptr<app::Editor> editor_ =
        std::make_unique<app::Editor>(platform_, settings_, "/nonexistent/BACKUP.95a");
    test::TempFolder folder_{"media-windows"};
};

// A picture whose left half has colour 1 and right half colour 2.
test::Bytes Halves(unsigned width, unsigned height)
{
    test::GifLayout gif;
    gif.width = width;
    gif.height = height;
    // With a minimum code size of 2, codes 0 to 3 stand for the colours themselves, 4 clears the
    // table and 5 ends the data. Every pixel is written as its own colour code, so no code refers
    // to a table entry built up from earlier pixels.
    std::vector<unsigned> codes{4};
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            codes.push_back(x < width / 2 ? 1 : 2);
    codes.push_back(5);
    gif.data = test::PackCodes(2, codes);
    return test::BuildGif(gif);
}

// Colour i of the made files: red i, green 255 - i, blue 3 i.
QRgb Colour(int index)
{
    // Colour 1 is (1, 254, 3) and colour 2 is (2, 253, 6): close to the eye, but an exact
    // comparison of pixels tells them apart.
    return qRgb(index, 255 - index, 3 * index);
}

// Adds picture files and a frame area of known size to the fixture. The area matters because it
// limits how far a picture is enlarged, so the expected window sizes hold only for 700 by 300 or
// for what a test sets itself.
class GifaWindows : public MediaWindows
{
protected:
    void SetUp() override
    {
        // The base comes first: it shows the frame, and the area can only be measured and adjusted
        // once the frame is laid out.
        MediaWindows::SetUp();
        SetFrameArea({700, 300});
    }
    // A failed assertion returns from this helper only, not from a test that calls it; when SetUp
    // calls it, GoogleTest then skips the test body.
    void SetFrameArea(QSize size)
    {
        QWidget* area = frame().mdiArea()->viewport();
        // The frame is changed by the difference between the wanted and the present area, so the
        // space taken by the menu and borders need not be known.
        frame().resize(frame().size() + size - area->size());
        QApplication::processEvents();
        ASSERT_EQ(area->size(), size);
    }
    std::string Put(const std::string& name, const test::Bytes& bytes)
    {
        test::WriteFileBytes(folder_ / name, bytes);
        return (folder_ / name).string();
    }
    GifaWindow* OpenGifa(const std::string& file)
    {
        // Each call appends another hunk to the same root, so a test that calls it in a loop
        // gathers several hunks titled Map.
        auto& gifa = Add<GifaHunk>(HunkKind::Gifa, "Map");
        gifa.pictureFile = file;
        return Open<GifaWindow>(gifa);
    }
    // Resizes the window as the user would, then lets it snap.
    static void ResizeClient(GifaWindow* window, QSize client)
    {
        // The subwindow is larger than the client by its title bar and borders; adding the
        // difference in client size to its own size leaves those out of the sum. Processing events
        // lets the window answer the resize with its own.
        window->subWindow()->resize(window->subWindow()->size() + client - window->size());
        QApplication::processEvents();
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        // Only message boxes are kept; pointer changes and file dialogs are logged too and would
        // get in the way of an exact comparison.
        for (const std::string& line : platform_.log)
            if (line.starts_with("box "))
                boxes.push_back(line);
        return boxes;
    }
    // The picture of 100 by 50 halves as drawn at `factor`: its corners and the two pixels
    // either side of the middle, and nothing of it beyond.
    static void ExpectHalvesDrawnAt(GifaWindow* window, int factor)
    {
        SCOPED_TRACE(factor);
        EXPECT_EQ(window->ScaleFactor(), factor);
        const QImage shown = window->grab().toImage();
        const int w = 100 * factor, h = 50 * factor;
        EXPECT_EQ(shown.pixel(0, 0), Colour(1));
        // At factor 2 the picture is 200 by 100, so the last pixel of the left half is (99, 99)
        // and the right half begins at x = 100.
        EXPECT_EQ(shown.pixel(w / 2 - 1, h - 1), Colour(1));
        EXPECT_EQ(shown.pixel(w / 2, 0), Colour(2));
        EXPECT_EQ(shown.pixel(w - 1, h - 1), Colour(2));
        // Row h is the first below the picture. The guard keeps the lookup inside the image when
        // the picture fills the whole height.
        if (h < shown.height()) {
            EXPECT_NE(shown.pixel(w - 1, h), Colour(2));
        }
    }

    static const std::string kExists;
    static const std::string kNotGif;
};

const std::string GifaWindows::kExists =
    "box Error: The specified file does not exist. (window) [stop]";
const std::string GifaWindows::kNotGif =
    "box Error: The specified file does not appear to be in GIF format. (window) [stop]";

TEST_F(GifaWindows, ThePictureIsDrawnAtWholeMultiplesAndTheWindowSnapsToThem)
{
    GifaWindow* window = OpenGifa(Put("halves.gif", Halves(100, 50)));
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->HasPicture());
    // The header's size above the strip.
    EXPECT_EQ(window->size(), QSize(100, 75));
    ExpectHalvesDrawnAt(window, 1);

    // The smaller factor wins: 230 / 100 allows 2 while 130 / 50 is 2.6, so the picture becomes
    // 200 by 100 and the strip's 25 make the height 125.
    ResizeClient(window, {230, 130});
    EXPECT_EQ(window->size(), QSize(200, 125));
    ExpectHalvesDrawnAt(window, 2);
    // Painting again changes nothing: 125 / 50 = 2.5 rounds to 2.
    window->repaint();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(200, 125));
    ExpectHalvesDrawnAt(window, 2);

    const QPoint place = window->subWindow()->pos();
    // Here 420 / 100 gives 4 and 260 / 50 gives 5, so the factor is 4 and the height 4 * 50 + 25 =
    // 225. The position is compared because snapping may change the size but must not move the
    // window.
    ResizeClient(window, {420, 260});
    EXPECT_EQ(window->size(), QSize(400, 225));
    EXPECT_EQ(window->subWindow()->pos(), place);
    ExpectHalvesDrawnAt(window, 4);

    // The frame's area bounds the factor: 180 high holds three copies.
    SetFrameArea({700, 180});
    QApplication::processEvents();
    // Three copies and the strip need 3 * 50 + 25 = 175, which fits in 180; a fourth would need
    // 225.
    EXPECT_EQ(window->size(), QSize(300, 175));
    ExpectHalvesDrawnAt(window, 3);

    // A maximised window keeps the size it is given.
    window->subWindow()->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), frame().mdiArea()->viewport()->size());
    EXPECT_TRUE(Boxes().empty());
    // The busy pointer while decoding and drawing, the arrow after.
    EXPECT_EQ(platform_.log.front(), "hourglass");
    EXPECT_EQ(platform_.log.back(), "arrow");
}

// Covers the ways a picture can fail to load. The message must come once per window however often
// it is painted, yet again for a new window on the same hunk, so the failure is remembered by the
// window and not by the hunk.
TEST_F(GifaWindows, APictureThatCannotBeShownIsReportedOnceAndTriedAgainInTheNextWindow)
{
    test::GifLayout zero;
    zero.width = 0;
    zero.height = 0;
    // The data is well formed but empty, a clear code followed at once by the end code, so the
    // size of 0 by 0 is what sets this file apart.
    zero.data = test::PackCodes(2, {4, 5});
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<std::string> boxes;
    };
    // An empty name is a hunk without a picture yet and asks nothing. A folder exists but gets the
    // same message as a missing file.
    const std::vector<Case> cases = {
        {"no file named", "", {}},
        {"a missing file", (folder_ / "missing.gif").string(), {kExists}},
        {"a folder", folder_.path().string(), {kExists}},
        {"a 0 by 0 picture", Put("zero.gif", test::BuildGif(zero)), {kNotGif}},
        {"a text file", Put("notes.gif", test::Bytes{'h', 'i', '\n'}), {kNotGif}},
    };
    SoundHunk sound; // a window without a size of its own
    // The sound window is a temporary that is gone after this line; only its size hint is kept, as
    // the size a window takes when no picture sets one.
    const QSize defaultSize = SoundWindow(sound, frame()).sizeHint();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform_.log.clear();
        GifaWindow* window = OpenGifa(c.file);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->size(), defaultSize);
        // Painting, resizing and painting again ask nothing more.
        window->grab();
        ResizeClient(window, {300, 200});
        window->repaint();
        QApplication::processEvents();
        EXPECT_FALSE(window->HasPicture());
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_EQ(window->strip()->fileNameText()->text(), QString::fromLatin1(c.file.c_str()));

        // Closed and opened again, it is tried again.
        Hunk* gifa = window->hunk();
        // The hunk was fetched beforehand because `window` must not be used once it is closed; the
        // hunk stays and reports through a null window() that the closing is complete.
        window->subWindow()->close();
        QApplication::processEvents();
        ASSERT_EQ(gifa->window(), nullptr);
        // Cleared so that the boxes compared below come from the second window alone.
        platform_.log.clear();
        ASSERT_TRUE(Open<GifaWindow>(*gifa));
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_FALSE(document().modified);
    }
}

TEST_F(GifaWindows, BrowseShowsTheChosenPictureOrReportsWhyNot)
{
    GifaWindow* window = OpenGifa("");
    ASSERT_TRUE(window);
    QPushButton* browse = window->findChild<QPushButton*>(QStringLiteral("control_103"));
    ASSERT_TRUE(browse);
    EXPECT_EQ(browse->text(), QStringLiteral("&Browse..."));

    // Cancelled: nothing changes.
    platform_.fileNames.push_back(std::nullopt);
    // The scripted answer has to be queued before the click, since the dialog is answered while
    // the click is being handled.
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(platform_.log.back(), "open file (window)");
    EXPECT_EQ(platform_.fileRequests.back().filters.front().second, "*.GIF");

    const std::string picture = Put("halves.gif", Halves(100, 50));
    platform_.fileNames.push_back(picture);
    QTest::mouseClick(browse, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(static_cast<GifaHunk*>(window->hunk())->pictureFile, picture);
    EXPECT_EQ(window->strip()->fileNameText()->text(), QString::fromLatin1(picture.c_str()));
    ASSERT_TRUE(window->HasPicture());
    // From the default size the factor is 4 (the height's 300 / 50 rounds to 6, the width's
    // 440 / 100 to 4), so the window snaps to 400 by 225.
    EXPECT_EQ(window->size(), QSize(400, 225));
    ExpectHalvesDrawnAt(window, 4);

    platform_.log.clear();
    // Only the six signature bytes, with no picture size after them: a right signature alone does
    // not make a file acceptable.
    const std::string notGif = Put("readme.gif", test::Bytes{'G', 'I', 'F', '8', '9', 'a'});
    platform_.fileNames.push_back(notGif);
    QTest::mouseClick(browse, Qt::LeftButton);
    window->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Boxes(), std::vector<std::string>{kNotGif});
    EXPECT_FALSE(window->HasPicture());
    // The earlier picture had colour 1 in this corner, so this shows that it is no longer drawn
    // after the failed choice.
    EXPECT_NE(window->grab().toImage().pixel(0, 0), Colour(1));
    // The strip names the chosen file even though it could not be shown.
    EXPECT_EQ(window->strip()->fileNameText()->text(), QString::fromLatin1(notGif.c_str()));
}

TEST_F(MediaWindows, EditLinkOffersTheOutlineAndRetargetsOnlyOnAChoice)
{
    Hunk& part = Add<SubjectHunk>(HunkKind::Subject, "Part");
    Hunk& note = part.AppendMember(std::make_unique<CommentHunk>());
    note.title = "Note";
    auto& link = Add<LinkHunk>(HunkKind::Link, "See");
    link.target = &note;
    LinkWindow* window = Open<LinkWindow>(link);
    ASSERT_TRUE(window);
    QLabel* text = window->findChild<QLabel*>(QStringLiteral("control_1"));
    ASSERT_EQ(text, window->targetText());
    // The text is the path of titles from the root down to the target, each ending in a line
    // break, including the last.
    EXPECT_EQ(text->text(), QStringLiteral("This hunk links to:\nQuest\nPart\nNote\n"));
    QPushButton* edit = window->findChild<QPushButton*>(QStringLiteral("control_103"));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("&Edit Link..."));

    // Cancelled, then confirmed with nothing selected: nothing changes.
    platform_.hunks.push_back({kEndCancel, 0});
    // The first answer carries index 0 but is cancelled, so the index must be ignored; the second
    // is confirmed with -1, which means no selection.
    platform_.hunks.push_back({kEndOk, -1});
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(link.target, &note);
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(text->text(), QStringLiteral("This hunk links to:\nQuest\nPart\nNote\n"));
    ASSERT_EQ(platform_.hunkRequests.size(), 2u);
    const HunkRequest& request = platform_.hunkRequests.front();
    EXPECT_EQ(request.caption, "Assign Hunk Link");
    EXPECT_EQ(request.prompt, "Select the hunk to link to \"See\"");
    // The outline is listed parents first, four spaces deeper per level. The link itself, though a
    // member of the root, is not offered.
    EXPECT_EQ(request.entries, (std::vector<std::string>{"Quest", "    Part", "        Note"}));
    // The present target is preselected: Note is entry 2, counting from 0.
    EXPECT_EQ(request.initialSelection, 2);
    EXPECT_EQ(platform_.log.front(), "hunks Assign Hunk Link (window)");

    // Entry 1 is Part, so the path shown afterwards is one title shorter.
    platform_.hunks.push_back({kEndOk, 1});
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(link.target, &part);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(text->text(), QStringLiteral("This hunk links to:\nQuest\nPart\n"));
}

TEST_F(MediaWindows, TheOverlayShowsItsTargetAndChangesIt)
{
    auto& overlay = Add<OverlayHunk>(HunkKind::Overlay, "Flag");
    overlay.targetX = 12;
    overlay.targetY = 30;
    OverlayWindow* window = Open<OverlayWindow>(overlay);
    ASSERT_TRUE(window);
    QLabel* point = window->findChild<QLabel*>(QStringLiteral("targetPoint"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->text(), QStringLiteral("(12,30)"));
    QPushButton* target = window->findChild<QPushButton*>(QStringLiteral("control_104"));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->text(), QStringLiteral("&Target..."));

    // X confirmed, Y cancelled: nothing changes.
    platform_.inputs = {{kEndOk, "5", {}}, {kEndCancel, "", {}}};
    // X and Y are asked for one after the other and stored together; the confirmed 5 must not
    // remain when Y is cancelled.
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_EQ(point->text(), QStringLiteral("(12,30)"));
    EXPECT_FALSE(document().modified);

    platform_.inputs = {{kEndOk, "5", {}}, {kEndOk, "7", {}}};
    QTest::mouseClick(target, Qt::LeftButton);
    // Y is padded to two places, hence the space before 7, while X is not; 30 above filled both
    // places.
    EXPECT_EQ(point->text(), QStringLiteral("(5, 7)"));
    EXPECT_EQ(overlay.targetX, 5);
    EXPECT_EQ(overlay.targetY, 7);
    EXPECT_TRUE(document().modified);
}

// Both windows share the same strip of controls, so one loop checks them. The cases point at the
// hunks' own strings, and each comparison therefore sees the value stored at that moment.
TEST_F(MediaWindows, BrowseInTheOverlayAndSoundWindowsStoresAndShowsTheChosenFile)
{
    auto& overlay = Add<OverlayHunk>(HunkKind::Overlay, "Flag");
    auto& sound = Add<SoundHunk>(HunkKind::Sound, "Creak");
    sound.soundFile = "C:\\ZOV\\CREAK.WAV";
    struct Case
    {
        HunkWindowBase* window;
        const std::string* file;
        const char* pattern;
    };
    const Case cases[] = {{Open<OverlayWindow>(overlay), &overlay.pictureFile, "*.PNG"},
                          {Open<SoundWindow>(sound), &sound.soundFile, "*.WAV"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.window);
        SCOPED_TRACE(c.pattern);
        // The case before has set the flag by its successful choice, which would hide a wrong
        // change here.
        document().modified = false;
        auto* strip = c.window->findChild<ButtonStrip*>();
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->fileNameText()->text(), QString::fromLatin1(c.file->c_str()));
        // A copy, because c.file points at the very string that Browse replaces.
        const std::string before = *c.file;

        platform_.fileNames = {std::nullopt};
        QTest::mouseClick(strip->browseButton(), Qt::LeftButton);
        EXPECT_EQ(*c.file, before);
        EXPECT_FALSE(document().modified);

        // Spaces, a name too long for the strip and a byte above 127 in one path, which would show
        // up any trimming, shortening or re-encoding on the way to the label.
        const std::string chosen =
            "/home/quest/pictures and sounds/" + std::string(70, 'n') + "/Le Ch\xE2teau.X";
        platform_.fileNames = {chosen};
        // The length of the log before the click is the index of the first line the click adds.
        const std::size_t asked = platform_.log.size();
        QTest::mouseClick(strip->browseButton(), Qt::LeftButton);
        EXPECT_EQ(*c.file, chosen);
        EXPECT_TRUE(document().modified);
        // Shown whole, each byte as it is stored.
        EXPECT_EQ(FromQt(strip->fileNameText()->text()), chosen);
        EXPECT_EQ(platform_.fileRequests.back().filters.front().second, c.pattern);
        // The overlay window then reports that the picture is not there.
        ASSERT_LT(asked, platform_.log.size());
        EXPECT_EQ(platform_.log[asked], "open file (window)");
    }
}

// The places of the controls in a client area of 400 by 300, and which take the display font.
TEST_F(MediaWindows, ControlsSitWhereTheyBelongAndTheTextsTakeTheFont)
{
    auto& gifa = Add<GifaHunk>(HunkKind::Gifa, "Map");
    auto& link = Add<LinkHunk>(HunkKind::Link, "See");
    auto& overlay = Add<OverlayHunk>(HunkKind::Overlay, "Flag");
    auto& sound = Add<SoundHunk>(HunkKind::Sound, "Creak");
    auto& picture = Add<HyperPngHunk>(HunkKind::HyperPng, "Picture");
    auto& hint = Add<HintHunk>(HunkKind::Hint, "Hint");
    auto& text = Add<TextHunk>(HunkKind::Text, "Text");
    struct Control
    {
        const char* name;
        QRect place; // in the window's client area
        bool takesFont;
    };
    // The strip takes the bottom 25 of the 300, so it starts at 275. The file name runs from 85 to
    // the right edge, 85 + 315 = 400, and ends at the bottom, 278 + 22 = 300.
    const std::vector<Control> strip = {{"control_103", {0, 275, 75, 25}, false},
                                        {"fileName", {85, 278, 315, 22}, true}};
    struct Case
    {
        HunkWindowBase* window;
        std::vector<Control> controls;
    };
    // Places at -1 with a width of 402 push a control's border just outside the client on both
    // sides. The link's button is centred, (400 - 90) / 2 = 155, and the hint's text takes 300 * 3
    // / 4 = 225.
    const std::vector<Case> cases = {
        {Open<GifaWindow>(gifa), strip},
        {Open<SoundWindow>(sound), strip},
        {Open<LinkWindow>(link),
         {{"control_1", {10, 10, 390, 245}, true}, {"control_103", {155, 265, 90, 25}, false}}},
        {Open<OverlayWindow>(overlay),
         {strip[0],
          strip[1],
          {"control_104", {0, 0, 75, 25}, false},
          {"targetPoint", {85, 0, 315, 22}, true}}},
        // The list keeps the platform's font.
        {Open<HyperPngWindow>(picture),
         {strip[0], strip[1], {"control_101", {-1, -1, 402, 277}, false}}},
        // Three quarters of the height for the text, the rest for the list.
        {Open<HintWindow>(hint),
         {{"control_102", {-1, -1, 402, 225}, true}, {"control_101", {-1, 225, 402, 75}, true}}},
        {Open<TextWindow>(text),
         {{"control_102", {-1, -1, 402, 270}, true},
          {"unwrappedText", {-1, -1, 402, 270}, true},
          {"control_202", {10, 275, 175, 20}, false},
          {"control_201", {200, 275, 175, 20}, false}}},
    };
    // The font is chosen after all windows are open, so this checks that open windows take it
    // over. Its size of 20 is what the loop below looks for.
    platform_.fonts.push_back(FontRecord{20, 400, 1, "DejaVu Sans"});
    frame().Dispatch(kSetFont);
    for (const Case& c : cases) {
        ASSERT_TRUE(c.window);
        SCOPED_TRACE(c.window->hunk()->title);
        // A maximised window would follow the frame's area instead of taking the 400 by 300 set
        // next.
        c.window->subWindow()->showNormal();
        c.window->subWindow()->resize(c.window->subWindow()->size() + QSize(400, 300) -
                                      c.window->size());
        QApplication::processEvents();
        ASSERT_EQ(c.window->size(), QSize(400, 300));
        for (const Control& control : c.controls) {
            SCOPED_TRACE(control.name);
            auto* widget = c.window->findChild<QWidget*>(QString::fromLatin1(control.name));
            ASSERT_TRUE(widget);
            // Some controls lie inside the strip, so their own positions are relative to it; mapTo
            // turns them into places in the window.
            EXPECT_EQ(QRect(widget->mapTo(c.window, QPoint(0, 0)), widget->size()), control.place);
            // Works both ways: a control that should keep the platform's font fails if it has
            // taken the chosen one.
            EXPECT_EQ(widget->font().pixelSize() == 20, control.takesFont);
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
            ASSERT_TRUE(access);
            EXPECT_FALSE(access->text(QAccessible::Name).isEmpty());
            if (qobject_cast<QLabel*>(widget)) {
                EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
            }
        }
    }
}

} // namespace
} // namespace zov::ui
