#pragma once

#include "publish/reader_view.h"
#include "ui/picture_view.h"

#include <functional>
#include <optional>

namespace zov {
class HyperPngHunk;
}

namespace zov::ui {

// The HyperPNG window's picture with its children's hot spots, as a reader meets them: each one
// outlined, the selected child's filled. A click reports the pixel under it; a rectangle
// dragged while a child is selected is drawn as that child's new hot spot and reported by its
// corners when the button is let go.
class HotSpotView : public PictureView
{
    Q_OBJECT

public:
    // `shown` gives the picture hunk (null once it is gone), `selected` its selected child.
    HotSpotView(QWidget* parent, std::function<const HyperPngHunk*()> shown,
                std::function<const Hunk*()> selected);

    // The first child, in order, whose hot spot holds the pixel: the one a reader reaches there.
    const Hunk* ChildAt(QPoint pixel);

signals:
    void Clicked(QPoint pixel);
    // The corners, in picture coordinates, that the drag went from and to.
    void Dragged(QPoint from, QPoint to);

protected:
    void PaintOver(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The hot spot the drag would give, in picture coordinates; none while there is no drag.
    std::optional<HotSpot> DraggedSpot() const;

    std::function<const HyperPngHunk*()> shown_;
    std::function<const Hunk*()> selected_;
    ReaderView reading_;
    std::optional<QPoint> pressed_; // where the left button went down
    QPoint pointer_;
    bool dragging_ = false;
};

} // namespace zov::ui
