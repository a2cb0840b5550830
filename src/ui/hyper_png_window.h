#pragma once

#include "ui/container_window.h"

namespace zov {
class HyperPngHunk;
}

namespace zov::ui {

class ButtonStrip;

// The window of a HyperPNG picture: the list of its child hunks (text lines among its members are
// not listed and keep their places), the picture file's name with Browse, and Add Overlay. Every
// Add asks for the new child's hot spot; Sibling or Child, the new hunk becomes a child. It never
// shows the picture.
class HyperPngWindow : public ContainerWindow
{
    Q_OBJECT

public:
    HyperPngWindow(HyperPngHunk& picture, MainWindow& frame);

    // The file name takes the font; the list keeps the platform's.
    void ApplyFont(const QFont& font) override;
    // The file name anew; the list follows its hunk by itself.
    void Reload() override;
    // The hot-spot form with Child preselected, for links as for the other kinds.
    TitleDialogForm NewHunkForm(bool forLink) const override;

    ButtonStrip* strip() const { return strip_; }

protected:
    // Above the strip, 23 pixels shorter than the client area.
    QRect ListPlace(const QSize& client) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Browse();

    ButtonStrip* strip_;
};

} // namespace zov::ui
