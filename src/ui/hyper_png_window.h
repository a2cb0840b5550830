#pragma once

#include "ui/container_window.h"

#include <string>

namespace zov {
class HyperPngHunk;
}

namespace zov::ui {

class ButtonStrip;
class HotSpotView;

// The window of a HyperPNG picture: the list of its child hunks (text lines among its members are
// not listed and keep their places), the picture file's name with Browse, and Add Overlay. Every
// Add asks for the new child's hot spot; Sibling or Child, the new hunk becomes a child.
//
// Above the list the picture is shown with its children's hot spots: a click selects the child
// whose hot spot is under it, a rectangle dragged on it becomes the selected child's hot spot. The
// picture's band is room the window gains: below it the list and the strip keep their places and
// sizes in the rest of the client area, and the window grows by the band when the picture comes
// (as far as the frame holds it) and shrinks by it when the picture goes; maximised, it gives the
// picture up to half its height. The picture is read once the window is first shown, after Browse
// and when its name changes; one that cannot be read is reported then, once.
class HyperPngWindow : public ContainerWindow
{
    Q_OBJECT

public:
    HyperPngWindow(HyperPngHunk& picture, MainWindow& frame);

    // The file name takes the font; the list keeps the platform's.
    void ApplyFont(const QFont& font) override;
    // The file name, and the picture when its name is another.
    void Reload() override;
    // The hot-spot form with Child preselected, for links as for the other kinds.
    TitleDialogForm NewHunkForm(bool forLink) const override;

    // The entries change, and with them the hot spots drawn.
    void AppendEntry(std::string_view line) override;
    void ReplaceEntry(std::size_t index, std::string_view line) override;
    void InsertEntry(std::size_t index, std::string_view line) override;
    void RemoveEntry(std::size_t index) override;

    ButtonStrip* strip() const { return strip_; }
    HotSpotView* pictureView() const { return view_; }
    // The height of the picture's band above the list; 0 without a picture.
    int PictureBand() const { return band_; }
    // The base's size and the band above it, so that Cascade keeps the room the band took.
    QSize sizeHint() const override;

protected:
    // Below the picture's band, 23 pixels shorter than the rest of the client area.
    QRect ListPlace(const QSize& client) const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    HyperPngHunk* picture() const;
    Hunk* SelectedChild() const;
    void Browse();
    void LoadPicture();
    int BandNow() const;
    void SetBand(int band);
    void SelectAt(QPoint pixel);
    void DragSpot(QPoint from, QPoint to);

    ButtonStrip* strip_;
    HotSpotView* view_;
    int band_ = 0;       // the band's height now
    int normalBand_ = 0; // and while the window is not maximised: what it grew by
    bool shown_ = false;
    std::string loadedName_; // the name the picture shown was read under
};

} // namespace zov::ui
