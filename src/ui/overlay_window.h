#pragma once

#include "ui/leaf_window.h"

#include <string>

class QLabel;
class QPushButton;

namespace zov {
class HyperPngHunk;
class OverlayHunk;
} // namespace zov

namespace zov::ui {

class ButtonStrip;
class TargetView;

// The window of an overlay: "&Target..." with the target point beside it, and the picture
// file's name with Browse. Between them its parent's picture is shown with the overlay's own put
// at the target point; dragging the overlay there moves the target as Change Target would. The
// window grows to show the parent's picture when it comes, as far as the frame holds it. The
// pictures are read once the window is first shown, after Browse and when a name changes; one
// that cannot be read is reported then, once (the parent's only when the window opens: a change
// of it is reported in the HyperPNG window).
class OverlayWindow : public LeafWindow
{
    Q_OBJECT

public:
    OverlayWindow(OverlayHunk& overlay, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    // The target point and the file name anew, and the pictures whose names are others.
    void Reload() override;
    ButtonStrip* strip() const { return strip_; }
    QLabel* targetText() const { return targetText_; }
    TargetView* pictureView() const { return view_; }
    // The base's size and what the window grew by for the picture, so that Cascade keeps it.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    OverlayHunk* overlay() const;
    HyperPngHunk* parentPicture() const;
    void Browse();
    void ChangeTargetPoint();
    void LoadPictures(bool parentToo, bool ownToo, bool reportParent);
    void GrowForPicture();
    void DragTarget(int x, int y);

    QPushButton* target_;
    QLabel* targetText_;
    ButtonStrip* strip_;
    TargetView* view_;
    bool shown_ = false;
    int grown_ = 0;          // pixels the window grew by to show the parent's picture
    std::string loadedName_; // the names the pictures shown were read under
    std::string loadedParentName_;
};

} // namespace zov::ui
