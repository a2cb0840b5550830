#pragma once

#include <QDockWidget>
#include <QMetaObject>

#include <array>
#include <cstdint>

class QLabel;
class QModelIndex;
class QTimer;
class QTreeView;
class QTreeWidget;

namespace zov {
class Hunk;
}

namespace zov::ui {

class MainWindow;
class QuestionListsModel;

// The dock of the figures that a hint author looks at before a release (editing/statistics.h):
// one row per figure, for the whole outline and for the selected subject side by side; under
// them the whole outline's longest hint ladders, its questions with a single hint and its
// possible spoilers (the shared words named), each of which opens its question's window when
// activated.
//
// The selected subject is that of the current hunk window: the entry selected in its list when
// that entry is a subject, else the nearest subject of the window's hunk, the hunk itself
// included; the root without a hunk window. While shown, the dock follows every change of the
// outline and of the selected subject, once the events waiting then are handled; hidden, it
// waits until shown.
class StatisticsDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit StatisticsDock(MainWindow& frame);

    // Column 0 the figure, 1 the whole outline's value, 2 the selected subject's.
    QTreeWidget* figures() const { return figures_; }
    // "Selected subject: " and the path of its titles.
    QLabel* subjectLabel() const { return subjectLabel_; }
    // The three groups of questions (ui/question_lists_model.h).
    QTreeView* lists() const { return lists_; }
    QuestionListsModel* questions() const { return questions_; }
    // The subject as the windows choose it now; null without an outline.
    Hunk* SelectedSubject() const;

    // The outline may have changed.
    void OutlineChanged();
    // Shows the dock in front, the keyboard in the lists.
    void Raise();
    // Brings the figures up to date now.
    void Refresh();

private:
    void FollowCurrentWindow();
    void SubjectMayHaveChanged();
    void ShowWhole();
    void ShowGroups();
    void ShowSubject(Hunk* subject);
    void Activate(const QModelIndex& index);

    MainWindow& frame_;
    QLabel* subjectLabel_;
    QTreeWidget* figures_;
    QuestionListsModel* questions_;
    QTreeView* lists_;
    QLabel* spoilerNote_; // what makes a possible spoiler
    QTimer* pending_;
    QMetaObject::Connection selectionWatch_;
    std::array<bool, 3> folded_{}; // the groups that the user folded
    std::uint64_t outline_ = 0;    // the document's outline number at the last count
    const Hunk* shownSubject_ = nullptr;
    bool stale_ = true; // the whole outline's figures
};

} // namespace zov::ui
