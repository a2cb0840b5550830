/*
 * Scales a picture into the widget, paints overlays and spot outlines over it, and turns pointer
 * positions back into spot indices. Show and ShowProblem each replace the whole state, and a null
 * picture puts painting and size hints into message mode. Painting, hovering, clicking and
 * tooltips all go through Scale and PictureRect, so what is drawn and what answers the pointer
 * share one geometry.
 */
#include "ui/hot_picture_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace zov::ui {

HotPictureView::HotPictureView(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the cursor would not
    // change on plain hovering.
    setMouseTracking(true);
    // Its width is the dock's to give: a wide picture shrinks rather than widening the dock.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HotPictureView::Show(QImage picture, std::vector<Overlay> overlays, std::vector<Spot> spots)
{
    picture_ = std::move(picture);
    overlays_ = std::move(overlays);
    spots_ = std::move(spots);
    problem_.clear();
    // The size hint and the height for a width depend on the picture, so the layout must be told;
    // update() alone would repaint at the old size.
    updateGeometry();
    update();
}

void HotPictureView::ShowProblem(const QString& problem)
{
    picture_ = {};
    overlays_.clear();
    spots_.clear();
    problem_ = problem;
    updateGeometry();
    update();
}

double HotPictureView::Scale() const
{
    // SpotAt divides by the scale, so a widget without area gets 1 here, not 0.
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return 1;
    const double fits = std::min(static_cast<double>(width()) / picture_.width(),
                                 static_cast<double>(height()) / picture_.height());
    // A 100 by 50 picture in a 350 by 120 widget fits 2.4 times and is drawn at 2; in an 80 by 120
    // widget it keeps the exact 0.8.
    return fits >= 1 ? std::floor(fits) : fits;
}

QRectF HotPictureView::PictureRect() const
{
    if (picture_.isNull())
        return {};
    const double scale = Scale();
    const QSizeF size(picture_.width() * scale, picture_.height() * scale);
    return {QPointF((width() - size.width()) / 2, 0), size};
}

int HotPictureView::SpotAt(QPointF point) const
{
    const QRectF place = PictureRect();
    if (place.isEmpty() || !place.contains(point))
        return -1;
    const double scale = Scale();
    const QPointF at((point.x() - place.left()) / scale, (point.y() - place.top()) / scale);
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        const QRect& rect = spots_[i].rect;
        // QRect::right() is the last pixel inside, so 1 is added: a spot at 10 with width 5 holds
        // 14.7 but not 15. Where spots overlap, the first in the list wins.
        if (at.x() >= rect.left() && at.x() < rect.right() + 1 && at.y() >= rect.top() &&
            at.y() < rect.bottom() + 1)
            return static_cast<int>(i);
    }
    return -1;
}

QSize HotPictureView::sizeHint() const
{
    if (picture_.isNull())
        return {200, fontMetrics().height() * 3};
    return picture_.size();
}

int HotPictureView::heightForWidth(int width) const
{
    if (picture_.isNull() || picture_.width() == 0)
        return fontMetrics().height() * 3;
    const double fits = static_cast<double>(width) / picture_.width();
    const double scale = fits >= 1 ? std::floor(fits) : fits;
    // Rounded up so that the height does not become the tighter limit in Scale: a 100 by 75
    // picture at width 50 needs 37.5 and asks for 38, whereas 37 would shrink it further.
    return static_cast<int>(std::ceil(picture_.height() * scale));
}

void HotPictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::TextWordWrap, problem_);
        return;
    }
    const QRectF place = PictureRect();
    const double scale = Scale();
    // Smoothing is for shrinking only; at whole multiples it would blur the pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1);
    painter.drawImage(place, picture_);
    painter.save();
    // Cuts off whatever part of an overlay or outline reaches past the picture.
    painter.setClipRect(place);
    for (const Overlay& overlay : overlays_) {
        const QRectF target(place.left() + overlay.at.x() * scale,
                            place.top() + overlay.at.y() * scale, overlay.image.width() * scale,
                            overlay.image.height() * scale);
        painter.drawImage(target, overlay.image);
    }
    // Each spot twice, dark under light, so that it shows on any picture.
    for (const Spot& spot : spots_) {
        const QRectF outline(place.left() + spot.rect.left() * scale,
                             place.top() + spot.rect.top() * scale, (spot.rect.width()) * scale,
                             (spot.rect.height()) * scale);
        painter.setPen(QPen(Qt::black, 3));
        painter.drawRect(outline);
        painter.setPen(QPen(QColor(255, 220, 0), 1));
        painter.drawRect(outline);
    }
    painter.restore();
}

void HotPictureView::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(SpotAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void HotPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int spot = SpotAt(event->position());
        if (spot >= 0) {
            // The index refers to the spots last given to Show, so a receiver must keep its own
            // list in the same order.
            emit SpotChosen(spot);
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

bool HotPictureView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int spot = SpotAt(help->pos());
        if (spot >= 0)
            QToolTip::showText(help->globalPos(), spots_[static_cast<std::size_t>(spot)].title,
                               this);
        else
            QToolTip::hideText();
        // Handled even where there is no spot, so that QWidget does not go on to process the
        // tooltip itself.
        return true;
    }
    return QWidget::event(event);
}

} // namespace zov::ui
