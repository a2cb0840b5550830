/*
 * Shows a hunk's picture at a whole-number scale and snaps the surrounding MDI window to it. The
 * header read in the constructor serves only the size hint; LoadPicture, queued by the first
 * showEvent or called by Browse and Reload, fills picture_, on which scaling, fitting and painting
 * depend. A resize of the window or of the MDI viewport goes to FitLater, which queues one
 * FitToPicture. That may resize the window and so start another round, which ends when the size
 * already fits.
 */
#include "ui/gifa_window.h"

#include "editing/media_files.h"
#include "image/gif_picture.h"
#include "model/media_hunks.h"
#include "ui/busy_pointer.h"
#include "ui/button_strip.h"
#include "ui/gif_image.h"
#include "ui/main_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace zov::ui {
namespace {

PixelSize PixelSizeOf(QSize size)
{
    return {size.width(), size.height()};
}

} // namespace

GifaWindow::GifaWindow(GifaHunk& gifa, MainWindow& frame)
    : LeafWindow(gifa, frame),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), gifa.pictureFile))
{
    if (!gifa.pictureFile.empty()) {
        // Only the header is read here, so making the window does not wait for a full decode.
        const GifSizeResult header = ReadGifSize(StoredFilePath(gifa.pictureFile));
        if (header.status == GifStatus::Ok)
            headerSize_ = {header.width, header.height};
    }
    connect(strip_->browseButton(), &QPushButton::clicked, this, &GifaWindow::Browse);
    setFocusProxy(strip_->browseButton());
    // The frame's client area bounds the scale.
    frame.mdiArea()->viewport()->installEventFilter(this);
}

GifaHunk* GifaWindow::gifa() const
{
    return hunk_cast<GifaHunk>(hunk());
}

void GifaWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
}

QSize GifaWindow::sizeHint() const
{
    const PixelSize picture =
        HasPicture() ? PixelSize{picture_.width(), picture_.height()} : headerSize_;
    // Neither a decoded picture nor a readable header gives a size, so the base class decides.
    if (picture.width == 0)
        return LeafWindow::sizeHint();
    const PixelSize client = SnappedClientSize(picture, 1, ButtonStrip::kHeight);
    return {client.width, client.height};
}

int GifaWindow::ScaleFactor() const
{
    // The factor depends on the present sizes of the viewport and the window and is worked out
    // anew at each call, so painting and fitting agree without a stored value.
    return PictureScaleFactor({picture_.width(), picture_.height()},
                              PixelSizeOf(frame().mdiArea()->viewport()->size()),
                              PixelSizeOf(size()));
}

void GifaWindow::showEvent(QShowEvent* event)
{
    LeafWindow::showEvent(event);
    if (shown_)
        return;
    // Set before the load is queued, so that hiding and showing the window again does not decode
    // the file a second time.
    shown_ = true;
    // Decoded, and any failure reported, once the window is on the screen.
    QMetaObject::invokeMethod(this, &GifaWindow::LoadPicture, Qt::QueuedConnection);
}

void GifaWindow::LoadPicture()
{
    // The old picture goes first: if the new file fails to decode, the window is left empty and
    // does not show a picture that no longer belongs to the name.
    picture_ = QImage();
    update();
    GifaHunk* shown = gifa();
    if (!shown || shown->pictureFile.empty())
        return;
    Platform& platform = frame().platform();
    GifDecodeResult decoded;
    {
        // The inner block ends the busy pointer before the message box below can open.
        BusyPointer busy(platform);
        decoded = DecodeGifFile(StoredFilePath(shown->pictureFile));
        if (decoded.status == GifStatus::Ok)
            picture_ = GifImage(decoded.picture);
    }
    if (decoded.status != GifStatus::Ok) {
        platform.MessageBox(Owner::Of(this), std::string(GifStatusMessage(decoded.status)), "Error",
                            Buttons::Ok, Icon::Stop);
        return;
    }
    FitToPicture();
}

void GifaWindow::Reload()
{
    if (GifaHunk* shown = gifa()) {
        strip_->ShowFileOf(*shown);
        LoadPicture();
    }
}

void GifaWindow::Browse()
{
    if (BrowseForNamedFile(*strip_))
        LoadPicture();
}

void GifaWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    strip_->PlaceIn(size());
    FitLater();
}

bool GifaWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == frame().mdiArea()->viewport())
        FitLater();
    return LeafWindow::eventFilter(watched, event);
}

// After the size change that asks for it is over.
void GifaWindow::FitLater()
{
    // One queued fit serves all the resizes that arrive before it runs.
    if (fitPending_ || !HasPicture())
        return;
    fitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the fit, because the fit's own resize calls FitLater again and must
            // be able to queue the next round.
            fitPending_ = false;
            FitToPicture();
        },
        Qt::QueuedConnection);
}

// Resizes the window, keeping its place, so that its client area holds the picture at the
// present factor above the strip. Each fit can only raise the factor of the next (a window held
// larger by its minimum size), so repeated fits come to rest.
void GifaWindow::FitToPicture()
{
    QMdiSubWindow* sub = subWindow();
    if (!HasPicture() || !sub || sub->isMaximized() || sub->isMinimized())
        return;
    const PixelSize wanted = SnappedClientSize({picture_.width(), picture_.height()}, ScaleFactor(),
                                               ButtonStrip::kHeight);
    const QSize client(wanted.width, wanted.height);
    // The difference between the two sizes is the subwindow's frame. With a subwindow of 210 by
    // 240 around a client of 200 by 200, a wanted client of 220 by 200 gives 230 by 240.
    if (client != size())
        sub->resize(sub->size() + client - size());
}

void GifaWindow::paintEvent(QPaintEvent* event)
{
    QMdiSubWindow* sub = subWindow();
    if (!HasPicture() || (sub && sub->isMinimized()))
        return;
    BusyPointer busy(frame().platform());
    const int factor = ScaleFactor();
    const QRect target(0, 0, factor * picture_.width(), factor * picture_.height());
    // Only the part of the picture under the area to paint, each pixel a factor-wide square.
    const QRect area = event->rect().intersected(target);
    if (area.isEmpty())
        return;
    // QRect's right and bottom are inclusive, hence the + 1. At factor 3 an area from x = 4 to 10
    // touches source columns 1 to 3, which are drawn at x = 3 to 11, so pixels cut by the area's
    // edge are still painted as whole squares.
    const QRect source(area.left() / factor, area.top() / factor,
                       (area.right() / factor) - (area.left() / factor) + 1,
                       (area.bottom() / factor) - (area.top() / factor) + 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(source.topLeft() * factor, source.size() * factor), picture_, source);
}

} // namespace zov::ui
