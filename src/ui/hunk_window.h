#pragma once

#include "editing/edit_context.h"
#include "model/hunk_kind.h"
#include "model/window_host.h"
#include "ui/command_ids.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace zov {
class Hunk;
}

namespace zov::ui {

class ButtonStrip;
class MainWindow;

// The MDI child that shows one hunk: the base of every kind's window, never a window of its own.
// The hunk and the window refer to each other; closing the window leaves the hunk, destroying
// the hunk closes the window.
class HunkWindowBase : public QWidget, public HunkWindow, public CommandTarget
{
    Q_OBJECT

public:
    ~HunkWindowBase() override;

    // The hunk shown; null once the window's close was accepted or its hunk destroyed.
    Hunk* hunk() const { return hunk_; }
    QMdiSubWindow* subWindow() const;

    void ShowNormalAndFocus() override;
    void HunkDestroyed() override;
    bool CommitEdits() override { return true; }
    bool RequestClose() override;
    void SetCaption(std::string_view caption) override;

    // The answer to "may this window close?": the base always may.
    virtual bool MayClose() { return true; }
    // Gives the window's text controls the font; the base has none.
    virtual void ApplyFont(const QFont& font);
    // Selects `length` characters of the hunk's text, from character `offset` of stored line
    // `member` (a hit of Find); windows that show no text ignore it.
    virtual void ShowTextAt(std::size_t /*member*/, std::size_t /*offset*/, std::size_t /*length*/)
    {
    }

    // The base commands: Add (but of the kinds that only a container's window adds) and Insert
    // into the shown hunk's parent, after which this window closes; Rename of the shown hunk;
    // What Links Here; the guide at the page of the shown hunk's kind.
    bool HandleCommand(int command) override;
    QSize sizeHint() const override { return {440, 300}; }

    // Closes without asking: Close All asked already.
    void CloseAsked();

    // The window that was current when this one opened: closing this one goes back to it.
    QMdiSubWindow* cameFrom() const { return cameFrom_; }
    void SetCameFrom(QMdiSubWindow* window) { cameFrom_ = window; }

protected:
    HunkWindowBase(Hunk& hunk, MainWindow& frame);

    void closeEvent(QCloseEvent* event) override;
    MainWindow& frame() const { return frame_; }
    // What an editing command from this window works on; the window must show a hunk.
    EditContext Context();
    // Browse for the file the shown hunk names; true when the user chose one, which is then
    // stored and shown in the strip.
    bool BrowseForNamedFile(ButtonStrip& strip);

private:
    Hunk* hunk_;
    MainWindow& frame_;
    bool asked_ = false;
    QPointer<QMdiSubWindow> cameFrom_;
};

// The kind that an Add command creates, as its row among the kinds says (201 to 209, 211 and
// 212). A kind that only one container's window adds (an overlay: a HyperPNG's) says so there too.
bool AddCommandKind(int command, HunkKind& kind);

// The window's widget of a core window reference, or null.
QWidget* WidgetOf(HunkWindow* window);

} // namespace zov::ui
