/*
 * Fills a leaf window with one ButtonStrip and passes font, size and reload on to it, while its
 * button opens the choice of a file.
 */
#include "ui/sound_window.h"

#include "model/media_hunks.h"
#include "ui/button_strip.h"

#include <QPushButton>

namespace zov::ui {

SoundWindow::SoundWindow(SoundHunk& sound, MainWindow& frame)
    : LeafWindow(sound, frame),
      strip_(new ButtonStrip(this, QStringLiteral("Sound file"), sound.soundFile))
{
    connect(strip_->browseButton(), &QPushButton::clicked, this, &SoundWindow::Browse);
    setFocusProxy(strip_->browseButton());
}

void SoundWindow::ApplyFont(const QFont& font)
{
    strip_->ApplyFont(font);
}

void SoundWindow::resizeEvent(QResizeEvent* event)
{
    LeafWindow::resizeEvent(event);
    strip_->PlaceIn(size());
}

void SoundWindow::Reload()
{
    // Without a hunk the strip keeps showing what it showed.
    if (hunk())
        strip_->ShowFileOf(*hunk());
}

void SoundWindow::Browse()
{
    BrowseForNamedFile(*strip_);
}

} // namespace zov::ui
