/*
 * Puts a picture with hot spots above a container window's list of children and keeps the two in
 * step. Selecting an entry repaints the view, a click in the view selects an entry, and a drag
 * stores a new hot spot for the selected child. LoadPicture reads the file and sizes the picture's
 * band through SetBand. normalBand_ is the band's height while the window is not maximised, band_
 * the height in use now, and the layout goes by band_.
 */
#include "ui/hyper_png_window.h"

#include "editing/hot_spot_edit.h"
#include "image/picture_fit.h"
#include "model/picture_hunks.h"
#include "ui/busy_pointer.h"
#include "ui/button_strip.h"
#include "ui/hot_spot_view.h"
#include "ui/main_window.h"
#include "ui/picture_view.h"
#include "ui/png_picture.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QMdiArea>
#include <QPushButton>

#include <algorithm>

namespace zov::ui {

// The view keeps no hunk of its own: it calls these two functions when it needs one, and gets null
// once the window has let go of its hunk.
HyperPngWindow::HyperPngWindow(HyperPngHunk& picture, MainWindow& frame)
    : ContainerWindow(picture, frame),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), picture.pictureFile)),
      view_(new HotSpotView(
          this, [this] { return static_cast<const HyperPngHunk*>(this->picture()); },
          [this] { return SelectedChild(); }))
{
    view_->setObjectName(QStringLiteral("picture"));
    view_->setAccessibleName(QStringLiteral("Picture"));
    view_->setGeometry(0, 0, 0, 0);
    connect(strip_->browseButton(), &QPushButton::clicked, this, &HyperPngWindow::Browse);
    connect(view_, &HotSpotView::Clicked, this, &HyperPngWindow::SelectAt);
    connect(view_, &HotSpotView::Dragged, this, &HyperPngWindow::DragSpot);
    // The view asks for the selected child only while painting, so a changed selection has to
    // trigger a repaint.
    connect(list()->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
            qOverload<>(&QWidget::update));
}

HyperPngHunk* HyperPngWindow::picture() const
{
    return hunk_cast<HyperPngHunk>(hunk());
}

Hunk* HyperPngWindow::SelectedChild() const
{
    const HyperPngHunk* shown = picture();
    const long selected = SelectedEntry();
    if (!shown || selected < 0)
        return nullptr;
    return shown->ListedAt(static_cast<std::size_t>(selected));
}

void HyperPngWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
}

TitleDialogForm HyperPngWindow::NewHunkForm(bool) const
{
    return {TitleDialogForm::Kind::HotSpot, true};
}

// This and the three overrides below repaint the view because a changed entry can mean a changed,
// added or removed hot spot; the view reads the children again as it paints.
void HyperPngWindow::AppendEntry(std::string_view line)
{
    ContainerWindow::AppendEntry(line);
    view_->update();
}

void HyperPngWindow::ReplaceEntry(std::size_t index, std::string_view line)
{
    ContainerWindow::ReplaceEntry(index, line);
    view_->update();
}

void HyperPngWindow::InsertEntry(std::size_t index, std::string_view line)
{
    ContainerWindow::InsertEntry(index, line);
    view_->update();
}

void HyperPngWindow::RemoveEntry(std::size_t index)
{
    ContainerWindow::RemoveEntry(index);
    view_->update();
}

QSize HyperPngWindow::sizeHint() const
{
    return ContainerWindow::sizeHint() + QSize(0, normalBand_);
}

QRect HyperPngWindow::ListPlace(const QSize& client) const
{
    // The left, top and right edges lie one pixel outside the list's area. With a client of 400 by
    // 300 and a band of 100, the list starts at 99 and is 177 high, ending 24 above the bottom, as
    // it does for any band.
    return {-1, band_ - 1, client.width() + 2, client.height() - band_ - 23};
}

void HyperPngWindow::showEvent(QShowEvent* event)
{
    ContainerWindow::showEvent(event);
    // Qt sends a show event each time the window reappears, but the first load must happen once.
    // Reload checks the same flag and leaves loading to this call until then.
    if (shown_)
        return;
    shown_ = true;
    // Read, and any failure reported, once the window is on the screen.
    QMetaObject::invokeMethod(this, &HyperPngWindow::LoadPicture, Qt::QueuedConnection);
}

void HyperPngWindow::resizeEvent(QResizeEvent* event)
{
    // ListPlace reads band_, so it must fit the new size before the base class handles the resize.
    band_ = BandNow();
    ContainerWindow::resizeEvent(event);
    strip_->PlaceIn(size());
    view_->setGeometry(0, 0, width(), band_);
}

void HyperPngWindow::Reload()
{
    HyperPngHunk* shown = picture();
    if (!shown)
        return;
    strip_->ShowFileOf(*shown);
    // Only a changed name causes a read; new contents under the same name are not noticed here.
    // Browse, by contrast, reads after every successful choice.
    if (shown_ && shown->pictureFile != loadedName_)
        LoadPicture();
    view_->update();
}

void HyperPngWindow::Browse()
{
    if (BrowseForNamedFile(*strip_))
        LoadPicture();
}

void HyperPngWindow::LoadPicture()
{
    HyperPngHunk* shown = picture();
    if (!shown)
        return;
    // Noted before the read, so that a file that failed is not read and reported again at each
    // Reload.
    loadedName_ = shown->pictureFile;
    Platform& platform = frame().platform();
    PngPicture read;
    {
        // The block ends the busy pointer before any message box appears.
        BusyPointer busy(platform);
        read = ReadPngPicture(loadedName_);
    }
    view_->SetPicture(std::move(read.image));
    if (!view_->HasPicture()) {
        SetBand(0);
    } else {
        // As tall as the frame lets the window grow, or half the room of the list when it holds
        // the window already.
        const QMdiSubWindow* sub = subWindow();
        // With a height of 323 and no band yet, half the list's room is 150. If the subwindow is
        // 350 high in a 600 high viewport, it can grow by 250, and the larger figure is used.
        // Subtracting band_ keeps a band already present from being counted twice.
        const int rest = height() - band_;
        int room = (rest - 23) / 2;
        if (sub && !sub->isMaximized())
            room =
                std::max(room, frame().mdiArea()->viewport()->height() - (sub->height() - band_));
        const QImage& image = view_->picture();
        SetBand(FitWithin({image.width(), image.height()}, {width(), std::max(room, 0)}).height);
    }
    // Reported once the window shows what it can.
    if (!read.problem.empty())
        platform.MessageBox(Owner::Of(this), read.problem, "Error", Buttons::Ok, Icon::Stop);
    // Overlays draw this picture below their own.
    for (Hunk* child : shown->ListedChildren())
        if (child->kind() == HunkKind::Overlay && child->window())
            child->window()->Reload();
}

// A maximised window, which cannot grow, gives the picture up to half its height.
int HyperPngWindow::BandNow() const
{
    const QMdiSubWindow* sub = subWindow();
    if (!sub || !sub->isMaximized() || !view_->HasPicture())
        return normalBand_;
    const QImage& image = view_->picture();
    const int half = std::max(0, (height() - 23) / 2);
    // Never less than the normal band, even where that exceeds half the height.
    return std::max(normalBand_,
                    FitWithin({image.width(), image.height()}, {width(), half}).height);
}

void HyperPngWindow::SetBand(int band)
{
    // Only the difference is passed on: going from a band of 120 to one of 200 asks for 80 more,
    // and losing the picture afterwards for 200 less. normalBand_ is set before GrowWindow because
    // a resize event on the way reads it through BandNow.
    const int change = band - normalBand_;
    normalBand_ = band;
    QMdiSubWindow* sub = subWindow();
    if (sub && !sub->isMaximized() && !sub->isMinimized())
        GrowWindow(*sub, change, frame().mdiArea()->viewport()->height());
    // A window whose size did not change gets no resize event, so the list and the view are placed
    // here too.
    band_ = BandNow();
    list()->setGeometry(ListPlace(size()));
    view_->setGeometry(0, 0, width(), band_);
}

void HyperPngWindow::SelectAt(QPoint pixel)
{
    HyperPngHunk* shown = picture();
    if (!shown)
        return;
    const Hunk* child = view_->ChildAt(pixel);
    std::size_t index = 0;
    // A click outside the hot spots leaves the selection as it was.
    if (child && shown->ListedIndexOf(*child, index)) {
        SelectEntry(static_cast<long>(index));
        list()->scrollTo(list()->model()->index(static_cast<int>(index), 0));
    }
}

void HyperPngWindow::DragSpot(QPoint from, QPoint to)
{
    Hunk* selected = SelectedChild();
    if (!selected)
        return;
    const QImage& image = view_->picture();
    const std::optional<HotSpot> spot =
        DraggedHotSpot(from.x(), from.y(), to.x(), to.y(), image.width(), image.height());
    // Without a resulting spot the child keeps the one it has.
    if (spot)
        SetHotSpot(*selected, *spot, frame().document(), frame());
}

} // namespace zov::ui
