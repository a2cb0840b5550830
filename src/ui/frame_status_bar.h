#pragma once

#include <QPointer>
#include <QStatusBar>

#include <string>

class QLabel;
class QMdiSubWindow;
class QTimer;
class QToolButton;

namespace zov::ui {

class MainWindow;

// The foot of the frame. On the left the document's path ("Untitled" before its first save), or
// for a few seconds after a save "Saved PATH" (or other news, such as what a paste made plain,
// which a change of the outline leaves standing); on the right "Modified" while the outline holds
// unsaved changes, typing in the windows included, and, while the Problems dock is hidden, how
// many findings the error check has, which a click shows in the dock. More permanent labels
// may stand beside these. A hunk window's tip stands on the left while that window is active.
class FrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int kSavedShownMs = 4000;
    // How long the outline stays unchanged before the findings are counted again.
    static constexpr int kCountDelayMs = 250;

    explicit FrameStatusBar(MainWindow& frame);

    QLabel* pathLabel() const { return path_; }
    QLabel* modifiedLabel() const { return modified_; }
    QToolButton* problemsButton() const { return problems_; }
    QLabel* tipLabel() const { return tip_; }

    // The path and "Modified" as the document and its windows stand now; cheap enough for every
    // change of a window's text.
    void Update();
    // The outline may have changed: the path and "Modified" at once, the findings once it has
    // stayed unchanged for kCountDelayMs, so that a burst of changes costs one check.
    void OutlineChanged();
    // The Problems dock was shown or hidden.
    void ProblemsDockVisible(bool visible);
    void ShowSaved(const std::string& path);
    // The tip is shown whenever the window is the active one, until it closes; it replaces the
    // tip of another window.
    void ShowTip(QMdiSubWindow& window, const QString& tip);

private:
    void CountProblems();
    void FollowActiveWindow(QMdiSubWindow* active);

    MainWindow& frame_;
    QLabel* path_;
    QLabel* modified_;
    QToolButton* problems_;
    QTimer* pendingCount_;
    QString savedMessage_;  // "Saved PATH", as last shown
    QLabel* tip_ = nullptr; // null until a window has a tip
    QPointer<QMdiSubWindow> tipWindow_;
    bool dockShown_ = false;
};

// "No problems", "1 problem", "12 problems".
QString ProblemCount(std::size_t findings);

} // namespace zov::ui
