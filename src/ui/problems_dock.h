#pragma once

#include <QDockWidget>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QAction;
class QListView;
class QPushButton;
class QStringListModel;
class QTimer;
class QToolButton;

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
//
// With "Show Misspelt Words" on (the frame's command, a button of the dock too) the misspelt
// words are findings as well, SPELL "TITLE": "wrod" (word, ward), each hunk's right after its
// own findings; activating one opens the hunk's window with the word selected. Suggestions cost
// the dictionary far more than a check: words it has not been asked about yet come without them
// at first, and get them one at a time between the events while their rows are in view.
class ProblemsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ProblemsDock(MainWindow& frame);

    QListView* list() const { return list_; }
    // "No problems.", shown over the empty list once the check found nothing.
    QLabel* emptyNote() const { return emptyNote_; }
    QPushButton* reaimButton() const { return reaimButton_; }
    QToolButton* misspeltWordsButton() const { return misspeltButton_; }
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
    // The suggestions of one more word in view that has none shown yet.
    void Suggest();

    MainWindow& frame_;
    QStringListModel* entries_;
    QListView* list_;
    QLabel* emptyNote_;
    QAction* reaim_;
    QPushButton* reaimButton_;
    QToolButton* misspeltButton_;
    QTimer* pending_;
    QTimer* suggesting_;
    // Where the misspelt word of an entry stands in its hunk (`member` is Misspelling::kTitle
    // for a title, npos for an entry of another kind); `word` is empty once its suggestions
    // are shown.
    struct Place
    {
        std::size_t member;
        std::size_t offset;
        std::size_t length;
        std::string word;
        bool operator==(const Place&) const = default;
    };
    std::vector<Hunk*> hunks_;  // of each entry
    std::vector<Place> places_; // of each entry
    std::uint64_t outline_ = 0; // the document's outline number when they were found
    bool stale_ = true;
};

} // namespace zov::ui
