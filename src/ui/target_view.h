#pragma once

#include "ui/picture_view.h"

#include <functional>
#include <optional>

namespace zov {
class OverlayHunk;
}

namespace zov::ui {

// The overlay window's picture: the parent's picture, and the overlay's own put on it with its
// top left corner at the target point, made smaller as the parent's is. Without a picture of its
// own a small square marks the target. Dragging the overlay moves it; the target it would get is
// reported when the button is let go.
class TargetView : public PictureView
{
    Q_OBJECT

public:
    // `shown` gives the overlay (null once it is gone).
    TargetView(QWidget* parent, std::function<const OverlayHunk*()> shown);

    void SetOverlayPicture(QImage picture);
    bool HasOverlayPicture() const { return !overlay_.isNull(); }
    // Where the overlay is shown, at the target point or where a drag has taken it.
    QRect OverlayRect() const;

signals:
    void Moved(int x, int y);

protected:
    void PaintOver(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The target as it stands, or as the drag so far takes it.
    std::optional<QPoint> Target() const;

    std::function<const OverlayHunk*()> shown_;
    QImage overlay_;
    QImage smaller_; // the overlay's picture as last shown smaller than it is
    std::optional<QPoint> pressed_;
    QPoint pointer_;
    bool dragging_ = false;
};

} // namespace zov::ui
