/*
 * Draws a picture scaled down to fit and converts points between the widget and the picture.
 * Painting and conversions start from ShownRect, worked out afresh from the widget's present size,
 * so a resize leaves no stored rectangle to update. GrowWindow stands apart from the class and
 * resizes the MDI window around such a view.
 */
#include "ui/picture_view.h"

#include "image/picture_fit.h"

#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>

#include <utility>

namespace zov::ui {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    // The list or the buttons beside keep the keyboard.
    setFocusPolicy(Qt::NoFocus);
}

void PictureView::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    // paintEvent compares only sizes, so a new picture that fits at the same size would otherwise
    // be painted from the old scaled copy.
    smaller_ = QImage();
    update();
}

QRect PictureView::ShownRect() const
{
    const PixelSize shown = FitWithin({picture_.width(), picture_.height()}, {width(), height()});
    return {0, 0, shown.width, shown.height};
}

QPoint PictureView::ToPicture(QPoint shown) const
{
    const QRect rect = ShownRect();
    if (rect.isEmpty())
        return shown;
    return {ShownToPicture(shown.x(), rect.width(), picture_.width()),
            ShownToPicture(shown.y(), rect.height(), picture_.height())};
}

QPoint PictureView::PixelAt(QPoint shown) const
{
    const QRect rect = ShownRect();
    if (rect.isEmpty())
        return shown;
    return {ShownToPixel(shown.x(), rect.width(), picture_.width()),
            ShownToPixel(shown.y(), rect.height(), picture_.height())};
}

QPoint PictureView::ToShown(QPoint picture) const
{
    const QRect rect = ShownRect();
    if (rect.isEmpty())
        return picture;
    return {PictureToShown(picture.x(), picture_.width(), rect.width()),
            PictureToShown(picture.y(), picture_.height(), rect.height())};
}

QRect PictureView::ToShown(int left, int top, int right, int bottom) const
{
    // The size is the difference of two converted corners, so rectangles that share a corner in
    // the picture share it on the widget too.
    const QPoint from = ToShown(QPoint(left, top));
    const QPoint to = ToShown(QPoint(right, bottom));
    return {from, QSize(to.x() - from.x(), to.y() - from.y())};
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect shown = ShownRect();
    if (shown.size() == picture_.size()) {
        painter.drawImage(shown.topLeft(), picture_);
    } else if (!shown.isEmpty()) {
        // Made smaller once for each size, not at every paint of a drag.
        if (smaller_.size() != shown.size())
            smaller_ =
                picture_.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(shown.topLeft(), smaller_);
    }
    PaintOver(painter);
}

void GrowWindow(QMdiSubWindow& window, int change, int areaHeight)
{
    if (change == 0)
        return;
    window.resize(window.width(), window.height() + change);
    // bottom() is the last row inside, hence + 1. A window at y 100 grown to 350 high in an area
    // of 400 is 50 over and moves to y 50.
    const int over = window.geometry().bottom() + 1 - areaHeight;
    if (change > 0 && over > 0)
        window.move(window.x(), std::max(0, window.y() - over));
}

} // namespace zov::ui
