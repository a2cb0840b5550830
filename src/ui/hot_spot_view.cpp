/*
 * Paints the children's hot spots over the picture and turns left button gestures into a click or
 * a drag signal. A press records the point, a move may turn it into a drag, and the release clears
 * that state before it emits. The hunk and the selection are asked for anew through the two
 * callbacks, and the spots are read again before each use, so changes to the children need only a
 * repaint.
 */
#include "ui/hot_spot_view.h"

#include "editing/hot_spot_edit.h"
#include "model/picture_hunks.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace zov::ui {
namespace {

// An outline that shows on any picture: white outside, black inside.
void Outline(QPainter& painter, const QRect& rect)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    // A one pixel pen covers one pixel more than the rectangle's width and height, hence the -1:
    // for a 10 by 6 spot the white line covers exactly 10 by 6, and the black one, a pixel further
    // in, 8 by 4.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

void Highlight(QPainter& painter, const QRect& rect, const QColor& colour)
{
    QColor fill = colour;
    // Partly transparent, so that the picture stays visible under the fill.
    fill.setAlpha(80);
    painter.fillRect(rect, fill);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 0));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}

} // namespace

HotSpotView::HotSpotView(QWidget* parent, std::function<const HyperPngHunk*()> shown,
                         std::function<const Hunk*()> selected)
    : PictureView(parent), shown_(std::move(shown)), selected_(std::move(selected))
{
}

const Hunk* HotSpotView::ChildAt(QPoint pixel)
{
    const HyperPngHunk* shown = shown_();
    if (!shown)
        return nullptr;
    ReadHunk(*shown, reading_);
    // Right and bottom are exclusive: a spot from 10 to 20 holds the pixels 10 to 19.
    for (const HotSpotChoice& spot : reading_.spots)
        if (spot.left <= pixel.x() && pixel.x() < spot.right && spot.top <= pixel.y() &&
            pixel.y() < spot.bottom)
            return spot.child;
    return nullptr;
}

std::optional<HotSpot> HotSpotView::DraggedSpot() const
{
    if (!dragging_ || !pressed_)
        return std::nullopt;
    const QPoint from = ToPicture(*pressed_);
    const QPoint to = ToPicture(pointer_);
    // HyperPngWindow::DragSpot passes the same corners and picture size to the same function, so
    // the rectangle drawn during the drag is the one that gets stored.
    return DraggedHotSpot(from.x(), from.y(), to.x(), to.y(), picture().width(),
                          picture().height());
}

void HotSpotView::PaintOver(QPainter& painter)
{
    const HyperPngHunk* shown = shown_();
    if (!shown || !HasPicture())
        return;
    ReadHunk(*shown, reading_);
    const Hunk* selected = selected_();
    const QColor highlight = palette().color(QPalette::Highlight);
    const std::optional<HotSpot> dragged = DraggedSpot();
    for (const HotSpotChoice& spot : reading_.spots) {
        const QRect rect = ToShown(spot.left, spot.top, spot.right, spot.bottom);
        // During a drag the selected child's present spot falls back to an outline, leaving the
        // highlight to the new rectangle.
        if (spot.child == selected && !dragging_)
            Highlight(painter, rect, highlight);
        else
            Outline(painter, rect);
    }
    if (dragged)
        Highlight(painter, ToShown(dragged->x1, dragged->y1, dragged->x2, dragged->y2), highlight);
}

void HotSpotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !HasPicture()) {
        PictureView::mousePressEvent(event);
        return;
    }
    // Kept in widget coordinates, in which the drag distance is measured; conversion to picture
    // coordinates waits until a spot or signal needs it.
    pressed_ = event->position().toPoint();
    pointer_ = *pressed_;
    dragging_ = false;
}

void HotSpotView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pointer_ = event->position().toPoint();
    // With a start distance of 10, moving 6 across and 4 down is enough. Once begun, the drag goes
    // on even if the pointer returns to where it started.
    if (!dragging_ && selected_() &&
        (pointer_ - *pressed_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    if (dragging_)
        update();
}

void HotSpotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_) {
        PictureView::mouseReleaseEvent(event);
        return;
    }
    pointer_ = event->position().toPoint();
    // Copied and cleared before the signals go out, so that a slot which repaints the view finds
    // no drag in progress.
    const QPoint from = *pressed_;
    const bool dragged = dragging_;
    pressed_.reset();
    dragging_ = false;
    update();
    if (dragged)
        emit Dragged(ToPicture(from), ToPicture(pointer_));
    else if (ShownRect().contains(from))
        emit Clicked(PixelAt(from));
}

} // namespace zov::ui
