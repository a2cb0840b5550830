#include "ui/overlay_window.h"

#include "editing/overlay_target.h"
#include "image/picture_fit.h"
#include "model/picture_hunks.h"
#include "ui/busy_pointer.h"
#include "ui/button_strip.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/png_picture.h"
#include "ui/target_view.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace zov::ui {
namespace {

// The Target row above the picture and the strip below it.
constexpr int kAbove = 25;
constexpr int kBelow = ButtonStrip::kHeight;

} // namespace

OverlayWindow::OverlayWindow(OverlayHunk& overlay, MainWindow& frame)
    : LeafWindow(overlay, frame), target_(new QPushButton(QStringLiteral("&Target..."), this)),
      targetText_(MakeWindowText(this, QStringLiteral("Target point"))),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), overlay.pictureFile)),
      view_(
          new TargetView(this, [this] { return static_cast<const OverlayHunk*>(this->overlay()); }))
{
    Number(target_, 104);
    // The Target button has the number 104; the text beside it has a name of its own.
    targetText_->setObjectName(QStringLiteral("targetPoint"));
    target_->setGeometry(0, 0, 75, 25);
    view_->setObjectName(QStringLiteral("picture"));
    view_->setAccessibleName(QStringLiteral("Picture"));
    SetWindowText(targetText_, ToQt(TargetPointText(overlay)));
    connect(target_, &QPushButton::clicked, this, &OverlayWindow::ChangeTargetPoint);
    connect(strip_->browseButton(), &QPushButton::clicked, this, &OverlayWindow::Browse);
    connect(view_, &TargetView::Moved, this, &OverlayWindow::DragTarget);
    setFocusProxy(target_);
}

OverlayHunk* OverlayWindow::overlay() const
{
    return hunk_cast<OverlayHunk>(hunk());
}

HyperPngHunk* OverlayWindow::parentPicture() const
{
    OverlayHunk* shown = overlay();
    return shown ? hunk_cast<HyperPngHunk>(shown->parent()) : nullptr;
}

void OverlayWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
    targetText_->setFont(font);
    targetText_->update();
}

QSize OverlayWindow::sizeHint() const
{
    return LeafWindow::sizeHint() + QSize(0, grown_);
}

void OverlayWindow::showEvent(QShowEvent* event)
{
    LeafWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    QMetaObject::invokeMethod(this, &OverlayWindow::LoadPictures, Qt::QueuedConnection);
}

void OverlayWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    targetText_->setGeometry(85, 0, width() - 85, 22);
    strip_->PlaceIn(size());
    view_->setGeometry(0, kAbove, width(), std::max(0, height() - kAbove - kBelow));
}

void OverlayWindow::Reload()
{
    OverlayHunk* shown = overlay();
    if (!shown)
        return;
    SetWindowText(targetText_, ToQt(TargetPointText(*shown)));
    strip_->ShowFileOf(*shown);
    const HyperPngHunk* parent = parentPicture();
    if (shown_ && (shown->pictureFile != loadedName_ ||
                   (parent ? parent->pictureFile : std::string()) != loadedParentName_))
        LoadPictures();
    view_->update();
}

void OverlayWindow::Browse()
{
    if (BrowseForNamedFile(*strip_))
        LoadPictures();
}

void OverlayWindow::ChangeTargetPoint()
{
    OverlayHunk* shown = overlay();
    if (shown && ChangeTarget(*shown, frame().document(), frame().platform(), frame())) {
        SetWindowText(targetText_, ToQt(ChangedTargetPointText(*shown)));
        view_->update();
    }
}

void OverlayWindow::DragTarget(int x, int y)
{
    OverlayHunk* shown = overlay();
    if (shown && MoveTarget(*shown, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                            frame().document(), frame()))
        SetWindowText(targetText_, ToQt(ChangedTargetPointText(*shown)));
    view_->update();
}

// The parent's picture below and the overlay's own; a picture that cannot be read is named in
// the report, since the window shows two.
void OverlayWindow::LoadPictures()
{
    OverlayHunk* shown = overlay();
    if (!shown)
        return;
    const HyperPngHunk* parent = parentPicture();
    loadedName_ = shown->pictureFile;
    loadedParentName_ = parent ? parent->pictureFile : std::string();
    Platform& platform = frame().platform();
    PngPicture below;
    PngPicture own;
    {
        BusyPointer busy(platform);
        below = ReadPngPicture(loadedParentName_);
        own = ReadPngPicture(loadedName_);
    }
    std::string report;
    for (const auto& [name, read] : {std::pair{&loadedParentName_, &below}, {&loadedName_, &own}})
        if (!read->problem.empty())
            report += (report.empty() ? "" : "\n\n") + *name + "\n" + read->problem;
    view_->SetPicture(std::move(below.image));
    view_->SetOverlayPicture(std::move(own.image));
    if (!report.empty())
        platform.MessageBox(Owner::Of(this), report, "Error", Buttons::Ok, Icon::Stop);

    // Room for the parent's picture between the Target row and the strip, as far as the frame
    // holds the window.
    QMdiSubWindow* sub = subWindow();
    if (!view_->HasPicture() || !sub || sub->isMaximized() || sub->isMinimized())
        return;
    const int area = view_->height();
    const int room =
        std::max(area, frame().mdiArea()->viewport()->height() - (sub->height() - area));
    const QImage& image = view_->picture();
    const int wanted = FitWithin({image.width(), image.height()}, {width(), room}).height;
    if (wanted > area) {
        grown_ += wanted - area;
        GrowWindow(*sub, wanted - area, frame().mdiArea()->viewport()->height());
    }
}

} // namespace zov::ui
