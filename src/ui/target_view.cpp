/*
 * Draws the overlay's picture over the parent's and lets the left button drag it to a new target.
 * Target() gives the hunk's stored point, or during a drag that point shifted by the pointer's
 * way; OverlayRect() builds on it and serves both painting and hit testing. A press inside the
 * rectangle arms a drag, enough movement starts it, and the release emits Moved. The hunk is not
 * written here, so after the release the overlay is drawn from the hunk's own target again.
 */
#include "ui/target_view.h"

#include "editing/overlay_target.h"
#include "model/picture_hunks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace zov::ui {
namespace {

constexpr int kMarkSize = 9; // the square that stands for an overlay without a picture

} // namespace

TargetView::TargetView(QWidget* parent, std::function<const OverlayHunk*()> shown)
    : PictureView(parent), shown_(std::move(shown))
{
}

void TargetView::SetOverlayPicture(QImage picture)
{
    overlay_ = std::move(picture);
    // PaintOver compares the scaled copy by size alone, so the copy of an earlier picture has to
    // go here, or a new picture of equal size would be shown with the old one's pixels.
    smaller_ = QImage();
    update();
}

std::optional<QPoint> TargetView::Target() const
{
    const OverlayHunk* overlay = shown_();
    if (!overlay)
        return std::nullopt;
    if (!dragging_ || !pressed_)
        return QPoint(overlay->targetX, overlay->targetY);
    // Both points are converted before they are subtracted, so the shift is in picture pixels, as
    // the target is, however small the picture is shown.
    const QPoint moved = ToPicture(pointer_) - ToPicture(*pressed_);
    const auto [x, y] =
        DraggedTarget(*overlay, moved.x(), moved.y(), picture().width(), picture().height());
    return QPoint(x, y);
}

QRect TargetView::OverlayRect() const
{
    const std::optional<QPoint> target = Target();
    if (!target)
        return {};
    // 9 / 2 is 4, so a target shown at (100, 50) gets a square from (96, 46) to (104, 54), with
    // the target in its middle.
    if (overlay_.isNull())
        return {ToShown(*target) - QPoint(kMarkSize / 2, kMarkSize / 2),
                QSize(kMarkSize, kMarkSize)};
    return ToShown(target->x(), target->y(), target->x() + overlay_.width(),
                   target->y() + overlay_.height());
}

void TargetView::PaintOver(QPainter& painter)
{
    const QRect rect = OverlayRect();
    if (rect.isEmpty())
        return;
    if (overlay_.isNull()) {
        painter.setPen(QPen(Qt::white, 0));
        painter.setBrush(Qt::black);
        // A pen of width 0 draws one pixel past the rectangle's width and height, so the outline
        // is taken one smaller to stay inside the 9 by 9 square.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        return;
    }
    if (rect.size() == overlay_.size()) {
        painter.drawImage(rect.topLeft(), overlay_);
    } else {
        if (smaller_.size() != rect.size())
            smaller_ =
                overlay_.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(rect.topLeft(), smaller_);
    }
    if (dragging_) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 0));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void TargetView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !OverlayRect().contains(at)) {
        PictureView::mousePressEvent(event);
        return;
    }
    pressed_ = at;
    pointer_ = at;
    dragging_ = false;
}

void TargetView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pointer_ = event->position().toPoint();
    // With a drag distance of 10, a way of 6 across and 4 down is enough. Once set, the flag stays
    // until the release, even if the pointer comes back.
    if (!dragging_ && (pointer_ - *pressed_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    if (dragging_)
        update();
}

void TargetView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        PictureView::mouseReleaseEvent(event);
        return;
    }
    pointer_ = event->position().toPoint();
    // Target() reads the press and the drag flag, so it is asked before both are reset; afterwards
    // it would give the stored point.
    const std::optional<QPoint> target = Target();
    const bool dragged = dragging_;
    pressed_.reset();
    dragging_ = false;
    update();
    if (dragged && target)
        emit Moved(target->x(), target->y());
}

} // namespace zov::ui
