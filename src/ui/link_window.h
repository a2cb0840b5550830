#pragma once

#include "ui/leaf_window.h"

class QLabel;
class QPushButton;

namespace zov {
class LinkHunk;
}

namespace zov::ui {

// The window of a link: the chain of titles from the root down to the target, and
// "&Edit Link...", which picks another target.
class LinkWindow : public LeafWindow
{
    Q_OBJECT

public:
    LinkWindow(LinkHunk& link, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    // The target's description anew.
    void Reload() override;
    QLabel* targetText() const { return targetText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTarget();
    void EditLink();

    QLabel* targetText_;
    QPushButton* edit_;
};

} // namespace zov::ui
