#pragma once

#include "ui/leaf_window.h"

class QLabel;
class QPushButton;

namespace zov {
class OverlayHunk;
}

namespace zov::ui {

class ButtonStrip;

// The window of an overlay: "&Target..." with the target point beside it, and the picture
// file's name with Browse; it never shows the picture.
class OverlayWindow : public LeafWindow
{
    Q_OBJECT

public:
    OverlayWindow(OverlayHunk& overlay, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    // The target point and the file name anew.
    void Reload() override;
    ButtonStrip* strip() const { return strip_; }
    QLabel* targetText() const { return targetText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OverlayHunk* overlay() const;
    void Browse();
    void ChangeTargetPoint();

    QPushButton* target_;
    QLabel* targetText_;
    ButtonStrip* strip_;
};

} // namespace zov::ui
