#pragma once

#include <QDockWidget>
#include <QStringList>

#include <cstdint>
#include <vector>

class QLabel;
class QListView;
class QStringListModel;
class QTimer;

namespace zov {
class Hunk;
}

namespace zov::ui {

class MainWindow;

// The dock that lists every finding of the error check over the whole outline, each as
// KIND "TITLE": MESSAGE, in the order of the check, or says "No problems." when there is none.
// Activating an entry opens the hunk's window.
// After a change the list is made again once the events waiting then are handled, so that a
// burst of changes costs one check; while hidden it waits until shown.
class ProblemsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ProblemsDock(MainWindow& frame);

    QListView* list() const { return list_; }
    // "No problems.", shown over the empty list once the check found nothing.
    QLabel* emptyNote() const { return emptyNote_; }
    QStringList Entries() const;

    // The outline may have changed.
    void OutlineChanged();
    // Makes the list again now.
    void Refresh();
    // Shows the dock in front, the keyboard in the list.
    void Raise();

private:
    void Activate(const QModelIndex& index);

    MainWindow& frame_;
    QStringListModel* entries_;
    QListView* list_;
    QLabel* emptyNote_;
    QTimer* pending_;
    std::vector<Hunk*> hunks_;  // of each entry
    std::uint64_t outline_ = 0; // the document's outline number when they were found
    bool stale_ = true;
};

} // namespace zov::ui
