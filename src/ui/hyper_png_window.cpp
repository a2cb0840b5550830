#include "ui/hyper_png_window.h"

#include "model/picture_hunks.h"
#include "ui/button_strip.h"
#include "ui/main_window.h"

#include <QPushButton>

namespace zov::ui {

HyperPngWindow::HyperPngWindow(HyperPngHunk& picture, MainWindow& frame)
    : ContainerWindow(picture, frame),
      strip_(new ButtonStrip(this, QStringLiteral("Picture file"), picture.pictureFile))
{
    connect(strip_->browseButton(), &QPushButton::clicked, this, &HyperPngWindow::Browse);
}

void HyperPngWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
}

TitleDialogForm HyperPngWindow::NewHunkForm(bool) const
{
    return {TitleDialogForm::Kind::HotSpot, true};
}

QRect HyperPngWindow::ListPlace(const QSize& client) const
{
    return {-1, -1, client.width() + 2, client.height() - 23};
}

void HyperPngWindow::resizeEvent(QResizeEvent* event)
{
    ContainerWindow::resizeEvent(event);
    strip_->PlaceIn(size());
}

void HyperPngWindow::Reload()
{
    if (hunk())
        strip_->ShowFileOf(*hunk());
}

void HyperPngWindow::Browse()
{
    BrowseForNamedFile(*strip_);
}

} // namespace zov::ui
