#pragma once

#include "ui/leaf_window.h"

namespace zov {
class SoundHunk;
}

namespace zov::ui {

class ButtonStrip;

// The window of a sound hunk: the sound file's name and Browse; it never plays the file.
class SoundWindow : public LeafWindow
{
    Q_OBJECT

public:
    SoundWindow(SoundHunk& sound, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    // The file name anew.
    void Reload() override;
    ButtonStrip* strip() const { return strip_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Browse();

    ButtonStrip* strip_;
};

} // namespace zov::ui
