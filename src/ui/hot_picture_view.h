#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace zov::ui {

// A picture with hot spots, as the reader's preview shows a HyperPNG picture: scaled to fit the
// widget (by whole multiples while it fits at least once, so that its pixels stay sharp),
// overlays drawn at their points, every hot spot outlined; a click inside a spot chooses it.
// Without a picture it says why in its place. It keeps no hunk: the spots are numbers.
class HotPictureView : public QWidget
{
    Q_OBJECT

public:
    struct Spot
    {
        QRect rect; // in the picture's pixels, right and bottom included
        QString title;
    };
    struct Overlay
    {
        QImage image;
        QPoint at; // its top left corner, in the picture's pixels
    };

    explicit HotPictureView(QWidget* parent = nullptr);

    void Show(QImage picture, std::vector<Overlay> overlays, std::vector<Spot> spots);
    void ShowProblem(const QString& problem);

    const QString& problem() const { return problem_; }
    const std::vector<Spot>& spots() const { return spots_; }
    // Where the picture is drawn in the widget, and the spot under a point of the widget (-1
    // for none).
    QRectF PictureRect() const;
    int SpotAt(QPointF point) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void SpotChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    double Scale() const;

    QImage picture_;
    std::vector<Overlay> overlays_;
    std::vector<Spot> spots_;
    QString problem_;
};

} // namespace zov::ui
