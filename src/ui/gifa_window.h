#pragma once

#include "image/picture_scale.h"
#include "ui/leaf_window.h"

#include <QImage>

namespace zov {
class GifaHunk;
}

namespace zov::ui {

class ButtonStrip;

// The window of a GIFa hunk: its picture, drawn from the top left corner at a whole-number
// scale, and the picture file's name with Browse. The window snaps to the size that holds the
// picture at that scale above the strip, unless it is maximised.
//
// The picture is decoded once the window is first shown and again after Browse; a picture that
// cannot be shown is reported then, once, and not tried again until Browse or the next window.
class GifaWindow : public LeafWindow
{
    Q_OBJECT

public:
    GifaWindow(GifaHunk& gifa, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    // The file name and the picture anew.
    void Reload() override;
    // The picture at its own size above the strip, when the file's header gives the size.
    QSize sizeHint() const override;

    ButtonStrip* strip() const { return strip_; }
    bool HasPicture() const { return !picture_.isNull(); }
    // The factor the picture is drawn at in the window's present size.
    int ScaleFactor() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GifaHunk* gifa() const;
    void LoadPicture();
    void Browse();
    void FitLater();
    void FitToPicture();

    ButtonStrip* strip_;
    QImage picture_;
    PixelSize headerSize_; // from the file's header when the window was made; 0 by 0 when none
    bool shown_ = false;
    bool fitPending_ = false;
};

} // namespace zov::ui
