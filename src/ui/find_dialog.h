#pragma once

#include "editing/find.h"
#include "editing/replace.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace zov::ui {

class HitsModel;
class MainWindow;

// Find and Replace: the text of every hunk that a window edits (comments, credits, texts and
// hints), with "In titles" the titles too, optionally of one kind only and matching the case.
// Every hit is listed with an excerpt of its line, the hit marked, and the path of titles down to
// its hunk; activating one opens the hunk's window at the hit and moves the dialog off that
// window. Replace replaces the current hit, Replace All every hit, as one step each; a hit whose
// replacement the error check would report stays, and the list says why. The dialog stays open
// beside the windows, and after a change of the outline the search runs again.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(MainWindow& frame);

    QLineEdit* textField() const { return text_; }
    QLineEdit* replacementField() const { return replacement_; }
    QComboBox* kindBox() const { return kind_; }
    QCheckBox* caseBox() const { return matchCase_; }
    QCheckBox* titlesBox() const { return inTitles_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* replaceButton() const { return replace_; }
    QPushButton* replaceAllButton() const { return replaceAll_; }
    QListView* hitList() const { return list_; }
    QLabel* status() const { return status_; }
    QStringList HitTexts() const;

    // Shows the dialog in front, the text selected for a new search; `seed`, when not empty,
    // becomes the text to find.
    void Raise(const QString& seed = {});
    // Searches with what the dialog says; what was typed into the open windows is stored first.
    void Search();
    // The outline may have changed: the last search runs again soon.
    void OutlineChanged();
    // The text selected in a text edit, as a text to find: its first line; empty for anything
    // else.
    static QString SelectedText(const QWidget* widget);

private:
    void Run();
    void Activate(const QModelIndex& index);
    void Replace();
    void ReplaceAll();
    // The query the fields say; true when it differs from the last one searched.
    bool TakeQuery();
    // Moves the dialog off the window when it covers it, to its side where the screen has room.
    void KeepBeside(const QWidget& window);

    MainWindow& frame_;
    QLineEdit* text_;
    QLineEdit* replacement_;
    QComboBox* kind_;
    QCheckBox* matchCase_;
    QCheckBox* inTitles_;
    QPushButton* find_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
    QListView* list_;
    HitsModel* hits_;
    QLabel* status_;
    QTimer* pending_;
    FindQuery query_;
    bool searched_ = false;
    std::vector<FindHit> found_;
    std::vector<RefusedHit> refused_;  // of the last replacement, while their hits stay
    QString replaced_;                 // what the last replacement said, shown with the count
    const Step* replacedBy_ = nullptr; // the step to undo after it: any other says it is old
    std::uint64_t outline_ = 0;        // the document's outline number when they were found
};

} // namespace zov::ui
