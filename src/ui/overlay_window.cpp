#include "ui/overlay_window.h"

#include "editing/overlay_target.h"
#include "model/picture_hunks.h"
#include "ui/button_strip.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QPushButton>

namespace zov::ui {

OverlayWindow::OverlayWindow(OverlayHunk& overlay, MainWindow& frame)
    : LeafWindow(overlay, frame), target_(new QPushButton(QStringLiteral("&Target..."), this)),
      targetText_(MakeWindowText(this, QStringLiteral("Target point"))),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), overlay.pictureFile))
{
    Number(target_, 104);
    // The Target button has the number 104; the text beside it has a name of its own.
    targetText_->setObjectName(QStringLiteral("targetPoint"));
    target_->setGeometry(0, 0, 75, 25);
    SetWindowText(targetText_, ToQt(TargetPointText(overlay)));
    connect(target_, &QPushButton::clicked, this, &OverlayWindow::ChangeTargetPoint);
    connect(strip_->browseButton(), &QPushButton::clicked, this, &OverlayWindow::Browse);
    setFocusProxy(target_);
}

OverlayHunk* OverlayWindow::overlay() const
{
    return hunk_cast<OverlayHunk>(hunk());
}

void OverlayWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
    targetText_->setFont(font);
    targetText_->update();
}

void OverlayWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    targetText_->setGeometry(85, 0, width() - 85, 22);
    strip_->PlaceIn(size());
}

void OverlayWindow::Reload()
{
    if (OverlayHunk* shown = overlay()) {
        SetWindowText(targetText_, ToQt(TargetPointText(*shown)));
        strip_->ShowFileOf(*shown);
    }
}

void OverlayWindow::Browse()
{
    BrowseForNamedFile(*strip_);
}

void OverlayWindow::ChangeTargetPoint()
{
    OverlayHunk* shown = overlay();
    if (shown && ChangeTarget(*shown, frame().document(), frame().platform(), frame()))
        SetWindowText(targetText_, ToQt(ChangedTargetPointText(*shown)));
}

} // namespace zov::ui
