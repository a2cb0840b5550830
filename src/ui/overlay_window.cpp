/*
 * Shows an overlay's picture over its parent's, with the target point above them and the picture
 * file's strip below. The button, a drag in the view and the Browse button change the overlay
 * through shared editing functions, and the text or the pictures are then refreshed. LoadPictures
 * does all the reading and remembers the names it read, so that Reload reads again only what has
 * another name. The first load follows the first show, and the window may grow to suit the
 * parent's picture.
 */
#include "ui/overlay_window.h"

#include "editing/overlay_target.h"
#include "image/picture_fit.h"
#include "model/picture_hunks.h"
#include "ui/busy_pointer.h"
#include "ui/button_strip.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/png_picture.h"
#include "ui/target_view.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace zov::ui {
namespace {

// The Target row above the picture and the strip below it.
constexpr int kAbove = 25;
constexpr int kBelow = ButtonStrip::kHeight;

} // namespace

// The view is given a callback instead of a pointer, so it gets whatever overlay() returns at that
// moment, null included. The call needs `this->` because the parameter `overlay` hides the method.
OverlayWindow::OverlayWindow(OverlayHunk& overlay, MainWindow& frame)
    : LeafWindow(overlay, frame), target_(new QPushButton(QStringLiteral("&Target..."), this)),
      targetText_(MakeWindowText(this, QStringLiteral("Target point"))),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), overlay.pictureFile)),
      view_(
          new TargetView(this, [this] { return static_cast<const OverlayHunk*>(this->overlay()); }))
{
    Number(target_, 104);
    // The Target button has the number 104; the text beside it has a name of its own.
    targetText_->setObjectName(QStringLiteral("targetPoint"));
    target_->setGeometry(0, 0, 75, 25);
    view_->setObjectName(QStringLiteral("picture"));
    view_->setAccessibleName(QStringLiteral("Picture"));
    SetWindowText(targetText_, ToQt(TargetPointText(overlay)));
    connect(target_, &QPushButton::clicked, this, &OverlayWindow::ChangeTargetPoint);
    connect(strip_->browseButton(), &QPushButton::clicked, this, &OverlayWindow::Browse);
    connect(view_, &TargetView::Moved, this, &OverlayWindow::DragTarget);
    setFocusProxy(target_);
}

OverlayHunk* OverlayWindow::overlay() const
{
    return hunk_cast<OverlayHunk>(hunk());
}

// Null when the overlay is gone or its parent is of another kind; the loading code then uses an
// empty file name for the parent.
HyperPngHunk* OverlayWindow::parentPicture() const
{
    OverlayHunk* shown = overlay();
    return shown ? hunk_cast<HyperPngHunk>(shown->parent()) : nullptr;
}

void OverlayWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
    targetText_->setFont(font);
    targetText_->update();
}

QSize OverlayWindow::sizeHint() const
{
    // Includes the height that GrowForPicture has added, so the hint keeps up with the grown
    // window.
    return LeafWindow::sizeHint() + QSize(0, grown_);
}

void OverlayWindow::showEvent(QShowEvent* event)
{
    LeafWindow::showEvent(event);
    if (shown_)
        return;
    // Only the first show loads. The load is queued, so it runs, and any error box opens, after
    // the show event is done.
    shown_ = true;
    QMetaObject::invokeMethod(
        this, [this] { LoadPictures(true, true, true); }, Qt::QueuedConnection);
}

void OverlayWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    // The text starts 10 pixels to the right of the button, which is 75 wide.
    targetText_->setGeometry(85, 0, width() - 85, 22);
    strip_->PlaceIn(size());
    // The view takes what the two bars leave; in a window lower than both together its height is
    // 0, not negative.
    view_->setGeometry(0, kAbove, width(), std::max(0, height() - kAbove - kBelow));
}

void OverlayWindow::Reload()
{
    OverlayHunk* shown = overlay();
    if (!shown)
        return;
    SetWindowText(targetText_, ToQt(TargetPointText(*shown)));
    strip_->ShowFileOf(*shown);
    const HyperPngHunk* parent = parentPicture();
    // Before the first show nothing is read, as the queued load will read both pictures. After it,
    // names are compared, not file contents: a file rewritten under the same name is not read
    // again here.
    if (shown_)
        LoadPictures((parent ? parent->pictureFile : std::string()) != loadedParentName_,
                     shown->pictureFile != loadedName_, false);
    view_->update();
}

void OverlayWindow::Browse()
{
    // The own picture is read even if the same name was chosen again; the parent's stays as it is.
    if (BrowseForNamedFile(*strip_))
        LoadPictures(false, true, false);
}

void OverlayWindow::ChangeTargetPoint()
{
    OverlayHunk* shown = overlay();
    if (shown && ChangeTarget(*shown, frame().document(), frame().platform(), frame())) {
        SetWindowText(targetText_, ToQt(ChangedTargetPointText(*shown)));
        view_->update();
    }
}

void OverlayWindow::DragTarget(int x, int y)
{
    OverlayHunk* shown = overlay();
    // The coordinates are narrowed to 16 bits, so they are expected to lie between -32768 and
    // 32767.
    if (shown && MoveTarget(*shown, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                            frame().document(), frame()))
        SetWindowText(targetText_, ToQt(ChangedTargetPointText(*shown)));
    // Also runs when the move was not made, so that the view is painted again after the drag.
    view_->update();
}

// Reads the pictures asked for: the parent's, below, and the overlay's own. A picture that cannot
// be read is named in the report, since the window shows two; the parent's is reported only when
// `reportParent`, since the HyperPNG window reported it already when it changed there.
void OverlayWindow::LoadPictures(bool parentToo, bool ownToo, bool reportParent)
{
    OverlayHunk* shown = overlay();
    if (!shown)
        return;
    const HyperPngHunk* parent = parentPicture();
    Platform& platform = frame().platform();
    std::string report;
    const auto read = [&](std::string& loaded, const std::string& name, bool reported) {
        // Noted before the read, so a file that failed also counts as loaded, and Reload does not
        // try it again until the name changes.
        loaded = name;
        PngPicture picture;
        {
            // The inner block ends the busy pointer before any message box opens.
            BusyPointer busy(platform);
            picture = ReadPngPicture(loaded);
        }
        // Two failures share one box, each as its name and its problem on the next line, with an
        // empty line between them.
        if (reported && !picture.problem.empty())
            report += (report.empty() ? "" : "\n\n") + loaded + "\n" + picture.problem;
        return std::move(picture.image);
    };
    if (parentToo) {
        view_->SetPicture(
            read(loadedParentName_, parent ? parent->pictureFile : std::string(), reportParent));
        // Must follow SetPicture, since the growth is worked out from the picture the view now
        // holds.
        GrowForPicture();
    }
    if (ownToo)
        view_->SetOverlayPicture(read(loadedName_, shown->pictureFile, true));
    if (!report.empty())
        platform.MessageBox(Owner::Of(this), report, "Error", Buttons::Ok, Icon::Stop);
}

// Room for the parent's picture between the Target row and the strip, as far as the frame holds
// the window.
void OverlayWindow::GrowForPicture()
{
    QMdiSubWindow* sub = subWindow();
    if (!view_->HasPicture() || !sub || sub->isMaximized() || sub->isMinimized())
        return;
    const int area = view_->height();
    // The height the view would have if the window filled the frame's area: with an area of 600, a
    // window of 300 and a view of 200, room is 500. It is never less than the present height.
    const int room =
        std::max(area, frame().mdiArea()->viewport()->height() - (sub->height() - area));
    const QImage& image = view_->picture();
    const int wanted = FitWithin({image.width(), image.height()}, {width(), room}).height;
    // The window only grows. With that room and a width of 400, a 400 by 350 picture wants 350, so
    // 150 is added to the view's 200; a lower picture changes nothing.
    if (wanted > area) {
        grown_ += wanted - area;
        GrowWindow(*sub, wanted - area, frame().mdiArea()->viewport()->height());
    }
}

} // namespace zov::ui
