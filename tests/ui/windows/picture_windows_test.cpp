// The pictures of the HyperPNG and overlay windows: the hot spots drawn on them, a click that
// selects, drags that set a hot spot or move a target, and pictures that cannot be shown.

#include "editor_fixture.h"

#include "publish/png_check.h"
#include "ui/button_strip.h"
#include "ui/hot_spot_view.h"
#include "ui/hyper_png_window.h"
#include "ui/overlay_window.h"
#include "ui/target_view.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <sys/stat.h>

#include <sstream>

namespace zov::ui {
namespace {

using zov::test::Slurp;
using zov::test::Typed;

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kRed = qRgb(200, 0, 0);

class PictureWindows : public test::EditorFixture
{
protected:
    // A picture of one colour, written as PNG under the name, in the current folder.
    static void PutPicture(const char* name, QSize size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromLatin1(name), "PNG"));
    }
    std::string Saved()
    {
        std::ostringstream out;
        WriteDocument(document(), out);
        return out.str();
    }
    UndoStack& Stack() { return frame().undoStack(); }
    HyperPngWindow& PictureWindow(Hunk& picture)
    {
        auto& window = dynamic_cast<HyperPngWindow&>(Open(picture));
        QApplication::processEvents(); // the picture is read once the window is shown
        return window;
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const std::string& line : platform_.log)
            if (line.starts_with("box "))
                boxes.push_back(line);
        return boxes;
    }
    static void Drag(QWidget* view, QPoint from, QPoint to)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        QTest::mouseMove(view, (from + to) / 2);
        QTest::mouseMove(view, to);
        QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    }
};

// The picture is 880 by 200, shown at half its size in a window 440 wide: the hot spots are drawn
// where the page's image map puts them, a click selects the first child whose hot spot is under
// it, and a drag gives the selected child the hot spot of the rectangle in picture coordinates,
// as one step that saves what the title dialog would have given.
TEST_F(PictureWindows, TheHyperPngWindowDrawsHotSpotsAndADragSetsOne)
{
    PutPicture("HOT.PNG", {880, 200}, kGreen);
    const std::string picture = Slurp("HOT.PNG");
    Load("[SUBJ] Root\n"
         "  [HYPE] Map\n"
         "    HOT.PNG\n"
         "    [COMM] Door [(20, 40), (120, 90)]\n"
         "    [COMM] Well [(300, 100), (200, 20)]\n"
         "    [COMM] Gate\n");
    Hunk& map = At({0});
    Hunk& gate = At({0, 2});
    HyperPngWindow& window = PictureWindow(map);
    HotSpotView* view = window.pictureView();
    ASSERT_TRUE(view->HasPicture());
    EXPECT_TRUE(Boxes().empty());

    // The picture's band is room the window gained: below it the list and the strip stand as
    // they do without a picture, in a client area of 440 by 300.
    EXPECT_EQ(window.PictureBand(), 100);
    EXPECT_EQ(window.size(), QSize(440, 400));
    EXPECT_EQ(view->geometry(), QRect(0, 0, 440, 100));
    EXPECT_EQ(window.list()->geometry(), QRect(-1, 99, 442, 277));
    EXPECT_EQ(window.strip()->browseButton()->mapTo(&window, QPoint()), QPoint(0, 375));
    // Cascade keeps that room; maximised, the window gives the picture more of it, and back again
    // the band is what it was.
    Trigger(kCascade);
    EXPECT_EQ(window.size(), QSize(440, 400));
    window.subWindow()->showMaximized();
    QApplication::processEvents();
    EXPECT_GT(window.PictureBand(), 100);
    EXPECT_EQ(window.list()->y(), window.PictureBand() - 1);
    window.subWindow()->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window.PictureBand(), 100);
    EXPECT_EQ(window.size(), QSize(440, 400));

    // Outlined, white outside and black inside, the corners given either way round.
    QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 20), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(11, 21), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(59, 44), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(9, 20), kGreen);
    EXPECT_EQ(shown.pixel(60, 44), kGreen);
    EXPECT_EQ(shown.pixel(30, 30), kGreen);
    EXPECT_EQ(shown.pixel(100, 10), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(149, 49), qRgb(255, 255, 255));

    // A click on Door's hot spot selects Door, which is then drawn highlighted; one beside every
    // hot spot leaves the selection.
    QTest::mouseClick(view, Qt::LeftButton, {}, {30, 30});
    EXPECT_EQ(window.SelectedEntry(), 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, {300, 80});
    EXPECT_EQ(window.SelectedEntry(), 0);
    shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(10, 20), view->palette().color(QPalette::Highlight).rgb());
    EXPECT_NE(shown.pixel(30, 30), kGreen);
    QTest::mouseClick(view, Qt::LeftButton, {}, {120, 30});
    EXPECT_EQ(window.SelectedEntry(), 1);

    // Gate selected in the list, a rectangle dragged from the bottom right, past the picture's
    // edges: twice the shown numbers, kept inside the picture.
    Click(map, 2);
    const std::size_t steps = Stack().count();
    Drag(view, {210, 85}, {500, 120});
    const HotSpot spot{420, 170, 880, 200};
    EXPECT_EQ(gate.hotSpot, spot);
    EXPECT_EQ(window.EntryText(2), QStringLiteral("COMM: Gate [(420, 170), (880, 200)]"));
    EXPECT_EQ(window.SelectedEntry(), 2);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(Stack().count(), steps + 1);
    EXPECT_EQ(frame().action(kUndo)->text(), QStringLiteral("&Undo Hot Spot\tCtrl+Z"));
    shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(210, 85), view->palette().color(QPalette::Highlight).rgb());
    const std::string dragged = Saved();

    Trigger(kUndo);
    EXPECT_TRUE(gate.hotSpot.IsZero());
    EXPECT_EQ(window.EntryText(2), QStringLiteral("COMM: Gate"));
    EXPECT_EQ(view->grab().toImage().pixel(210, 85), kGreen);
    Trigger(kRedo);
    EXPECT_EQ(gate.hotSpot, spot);
    Trigger(kUndo);

    // The same child made through the title dialog with the same four numbers saves the same.
    Click(map, 2);
    Trigger(kDelete);
    platform_.inputs = {Typed("Gate", kEndChild, spot)};
    Trigger(kAddComment);
    EXPECT_EQ(Saved(), dragged);

    // A drag without a child selected, or a click, changes nothing; the picture is only read.
    PictureWindow(map);
    window.SelectEntry(-1);
    const std::size_t before = Stack().count();
    Drag(view, {300, 10}, {400, 90});
    QTest::mouseClick(view, Qt::LeftButton, {}, {400, 90});
    EXPECT_EQ(Stack().count(), before);
    EXPECT_EQ(Slurp("HOT.PNG"), picture);
}

// The overlay window shows its parent's picture at half its size with the overlay's own on it,
// made as small, at the target point; dragging the overlay moves the target by the drag in
// picture coordinates, as one step that stores what Change Target would.
TEST_F(PictureWindows, DraggingTheOverlayMovesItsTarget)
{
    PutPicture("HOT.PNG", {880, 200}, kGreen);
    PutPicture("FLAG.PNG", {40, 20}, kRed);
    Load("[SUBJ] Root\n"
         "  [HYPE] Map\n"
         "    HOT.PNG\n"
         "    [OVER] Flag\n"
         "      100 40\n"
         "      FLAG.PNG\n");
    auto& flag = static_cast<OverlayHunk&>(At({0, 0}));
    auto& window = dynamic_cast<OverlayWindow&>(Open(flag));
    QApplication::processEvents();
    TargetView* view = window.pictureView();
    ASSERT_TRUE(view->HasPicture() && view->HasOverlayPicture());
    EXPECT_TRUE(Boxes().empty());
    // Between the Target row and the strip.
    EXPECT_EQ(view->geometry(), QRect(0, 25, 440, 250));
    QImage shown = view->grab().toImage();
    EXPECT_EQ(shown.pixel(50, 20), kRed);
    EXPECT_EQ(shown.pixel(69, 29), kRed);
    EXPECT_EQ(shown.pixel(49, 20), kGreen);
    EXPECT_EQ(shown.pixel(70, 29), kGreen);

    // Pressed beside the overlay: nothing moves.
    const std::size_t steps = Stack().count();
    Drag(view, {150, 60}, {200, 80});
    EXPECT_EQ(Stack().count(), steps);

    Drag(view, {55, 25}, {85, 40});
    EXPECT_EQ(flag.targetX, 160);
    EXPECT_EQ(flag.targetY, 70);
    EXPECT_EQ(window.targetText()->text(), QStringLiteral("(160, 70)"));
    EXPECT_EQ(Stack().count(), steps + 1);
    EXPECT_EQ(frame().action(kUndo)->text(), QStringLiteral("&Undo Move Target\tCtrl+Z"));
    EXPECT_EQ(view->grab().toImage().pixel(80, 35), kRed);
    const std::string dragged = Saved();

    Trigger(kUndo);
    EXPECT_EQ(flag.targetX, 100);
    EXPECT_EQ(flag.targetY, 40);
    EXPECT_EQ(view->grab().toImage().pixel(80, 35), kGreen);
    // Change Target with the same numbers saves the same.
    platform_.inputs = {{kEndOk, "160", {}}, {kEndOk, "70", {}}};
    Open(flag);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("control_104")),
                      Qt::LeftButton);
    EXPECT_EQ(Saved(), dragged);

    // The parent's picture changed in its own window is reported there, once, and followed here,
    // back again with Undo.
    zov::test::Put("NOTES.PNG", "not a picture\n");
    HyperPngWindow& map = PictureWindow(At({0}));
    platform_.log.clear();
    platform_.fileNames = {"NOTES.PNG"};
    QTest::mouseClick(map.strip()->browseButton(), Qt::LeftButton);
    const std::vector<std::string> once{
        "box Error: The specified file does not appear to be in PNG format. (window) [stop]"};
    EXPECT_EQ(Boxes(), once);
    EXPECT_FALSE(view->HasPicture());
    EXPECT_TRUE(view->HasOverlayPicture());
    Trigger(kUndo);
    EXPECT_TRUE(view->HasPicture());
    EXPECT_TRUE(map.pictureView()->HasPicture());
    EXPECT_EQ(Boxes(), once);
}

// One that cannot be shown is reported once by each window that would show it, in its own words
// for the HyperPNG window and by name in the overlay window, which shows two; neither window
// grows, and a FIFO keeps neither waiting.
TEST_F(PictureWindows, APictureThatCannotBeShownIsReportedOnce)
{
    PutPicture("FLAG.PNG", {40, 20}, kRed);
    ASSERT_EQ(::mkfifo("FIFO.PNG", 0600), 0);
    std::filesystem::create_directory("FOLDER.PNG");
    zov::test::Put("NOTES.PNG", "not a picture\n");
    // A header that claims 100000 by 100000 pixels, its checksum right.
    const auto chunk = [](std::string type, std::string data) {
        std::string body = type + data;
        const std::uint32_t crc =
            Crc32({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
        std::string out;
        for (std::uint32_t value : {static_cast<std::uint32_t>(data.size()), crc})
            for (int shift = 24; shift >= 0; shift -= 8)
                out += static_cast<char>((value >> shift) & 0xFF);
        return out.substr(0, 4) + body + out.substr(4);
    };
    const std::string huge("\x00\x01\x86\xA0\x00\x01\x86\xA0\x08\x02\x00\x00\x00", 13);
    zov::test::Put("HUGE.PNG",
                   std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", huge) +
                       chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
                       chunk("IEND", ""));
    const std::string missing = "The specified file does not exist.";
    const std::string notPng = "The specified file does not appear to be in PNG format.";
    struct Case
    {
        const char* file;
        std::string problem; // none: nothing is reported
    };
    const Case cases[] = {
        {"", ""},
        {"MISSING.PNG", missing},
        {"FOLDER.PNG", missing},
        {"FIFO.PNG", missing},
        {"NOTES.PNG", notPng},
        {"HUGE.PNG", "The specified picture is too large to be shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Start();
        Load(std::string("[SUBJ] Root\n  [HYPE] Map\n    ") + c.file +
             "\n    [OVER] Flag\n      0 0\n      FLAG.PNG\n");
        HyperPngWindow& window = PictureWindow(At({0}));
        window.repaint();
        window.subWindow()->resize(window.subWindow()->size() + QSize(20, 20));
        QApplication::processEvents();
        EXPECT_FALSE(window.pictureView()->HasPicture());
        EXPECT_EQ(window.PictureBand(), 0);
        EXPECT_EQ(window.list()->geometry(), QRect(-1, -1, 462, 297));
        std::vector<std::string> expected;
        if (!c.problem.empty())
            expected.push_back("box Error: " + c.problem + " (window) [stop]");
        EXPECT_EQ(Boxes(), expected);

        platform_.log.clear();
        auto& overlay = dynamic_cast<OverlayWindow&>(Open(At({0, 0})));
        QApplication::processEvents();
        overlay.repaint();
        QApplication::processEvents();
        EXPECT_TRUE(overlay.pictureView()->HasOverlayPicture());
        EXPECT_EQ(overlay.size(), QSize(440, 300));
        expected.clear();
        if (!c.problem.empty())
            expected.push_back("box Error: " + std::string(c.file) + "\n" + c.problem +
                               " (window) [stop]");
        EXPECT_EQ(Boxes(), expected);
        EXPECT_FALSE(document().modified);
    }
}

} // namespace
} // namespace zov::ui
