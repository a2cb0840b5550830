#pragma once

#include "model/window_host.h"
#include "ui/command_ids.h"

#include <QWidget>

class QMdiSubWindow;

namespace zov {
class Hunk;
}

namespace zov::ui {

class MainWindow;

// The MDI child that shows one hunk: the base of every kind's window. The hunk and the window
// refer to each other; closing the window leaves the hunk, destroying the hunk closes the window.
class HunkWindowBase : public QWidget, public HunkWindow, public CommandTarget
{
    Q_OBJECT

public:
    HunkWindowBase(Hunk& hunk, MainWindow& frame);
    ~HunkWindowBase() override;

    Hunk* hunk() const { return hunk_; }
    QMdiSubWindow* subWindow() const;

    void ShowNormalAndFocus() override;
    void HunkDestroyed() override;
    bool CommitEdits() override { return true; }
    bool RequestClose() override;
    void SetCaption(std::string_view caption) override;

    // The answer to "may this window close?": the base always may.
    virtual bool MayClose() { return true; }
    // Gives the window's text controls the font.
    virtual void ApplyFont(const QFont& font) = 0;

    bool HandleCommand(int command) override;
    QSize sizeHint() const override { return {440, 300}; }

    // Closes without asking: Close All asked already.
    void CloseAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    MainWindow& frame() const { return frame_; }

private:
    Hunk* hunk_;
    MainWindow& frame_;
    bool asked_ = false;
};

// The window's widget of a core window reference, or null.
QWidget* WidgetOf(HunkWindow* window);

} // namespace zov::ui
