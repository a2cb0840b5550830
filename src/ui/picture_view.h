#pragma once

#include <QImage>
#include <QWidget>

class QMdiSubWindow;

namespace zov::ui {

// A picture drawn from the top left corner of the widget, made smaller until it fits the widget,
// never larger than it is; and the way between a point of the widget and the same point of the
// picture. Without a picture a point of the widget is that point of the picture. The picture
// windows draw what they place on the picture over it, and take the mouse.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    // Shows the picture; a null image shows none.
    void SetPicture(QImage picture);
    const QImage& picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }

    // Where the picture is shown: the widget's top left corner and the size it fits at; empty
    // without a picture.
    QRect ShownRect() const;
    // The picture's corner between pixels nearest to a point of the widget.
    QPoint ToPicture(QPoint shown) const;
    // The picture's pixel under a point of the widget.
    QPoint PixelAt(QPoint shown) const;
    // Where a corner of the picture is shown.
    QPoint ToShown(QPoint picture) const;
    // The pixels of the widget that show the picture's rectangle from corner (left, top) to
    // corner (right, bottom).
    QRect ToShown(int left, int top, int right, int bottom) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws over the picture; the picture is drawn already.
    virtual void PaintOver(QPainter& /*painter*/) {}

private:
    QImage picture_;
    QImage smaller_; // the picture as last shown smaller than it is
};

// Makes the window `change` pixels taller (shorter when below 0), keeping its place, but moved up
// as far as it must, never past the top, so that a window that grows stays in a frame's client
// area `areaHeight` high.
void GrowWindow(QMdiSubWindow& window, int change, int areaHeight);

} // namespace zov::ui
