#pragma once

#include <QDockWidget>
#include <QStringList>

#include <cstdint>
#include <vector>

class QLabel;
class QAction;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;

namespace zov {
class Hunk;
class LinkHunk;
} // namespace zov

namespace zov::ui {

class MainWindow;

// The dock that lists every finding of the error check over the whole outline, each as
// KIND "TITLE": MESSAGE, in the order of the check, or says "No problems." when there is none.
// Activating an entry opens the hunk's window.
// After a change the list is made again once the events waiting then are handled, so that a
// burst of changes costs one check; while hidden it waits until shown. A link that reaches other
// hunks than its path was written for can be re-aimed at the one hunk with the written titles:
// the "Re-aim by Titles" button, enabled while such a finding is selected, and the finding's
// context menu.
class ProblemsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ProblemsDock(MainWindow& frame);

    QListView* list() const { return list_; }
    // "No problems.", shown over the empty list once the check found nothing.
    QLabel* emptyNote() const { return emptyNote_; }
    QPushButton* reaimButton() const { return reaimButton_; }
    QAction* reaimAction() const { return reaim_; }
    QStringList Entries() const;

    // The outline may have changed.
    void OutlineChanged();
    // Makes the list again now.
    void Refresh();
    // Shows the dock in front, the keyboard in the list.
    void Raise();

private:
    void Activate(const QModelIndex& index);
    // The link of the current entry, when it is one that Re-aim by Titles can point elsewhere.
    LinkHunk* ReaimableLink() const;
    void FollowCurrent();
    void Reaim();
    void ShowContextMenu(const QPoint& at);

    MainWindow& frame_;
    QStringListModel* entries_;
    QListView* list_;
    QLabel* emptyNote_;
    QAction* reaim_;
    QPushButton* reaimButton_;
    QTimer* pending_;
    std::vector<Hunk*> hunks_;  // of each entry
    std::uint64_t outline_ = 0; // the document's outline number when they were found
    bool stale_ = true;
};

} // namespace zov::ui
