#pragma once

#include "editing/find.h"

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
class QStringListModel;
class QTimer;

namespace zov::ui {

class MainWindow;

// Find: the titles and the text of every hunk of the outline, optionally of one kind only and
// matching the case. The hits are listed as the path of titles down to the hunk (a text line's
// hit adds the line); activating one opens the hunk's window, at the hit in a text. The dialog
// stays open beside the windows, and after a change of the outline the search runs again.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindDialog(MainWindow& frame);

    QLineEdit* textField() const { return text_; }
    QComboBox* kindBox() const { return kind_; }
    QCheckBox* caseBox() const { return matchCase_; }
    QPushButton* findButton() const { return find_; }
    QListView* hitList() const { return list_; }
    QLabel* status() const { return status_; }
    QStringList HitTexts() const;

    // Shows the dialog in front, the text selected for a new search.
    void Raise();
    // Searches with what the dialog says.
    void Search();
    // The outline may have changed: the last search runs again soon.
    void OutlineChanged();

private:
    void Run();
    void Activate(const QModelIndex& index);

    MainWindow& frame_;
    QLineEdit* text_;
    QComboBox* kind_;
    QCheckBox* matchCase_;
    QPushButton* find_;
    QListView* list_;
    QStringListModel* hits_;
    QLabel* status_;
    QTimer* pending_;
    FindQuery query_;
    bool searched_ = false;
    std::vector<FindHit> found_;
    std::uint64_t outline_ = 0; // the document's outline number when they were found
};

} // namespace zov::ui
