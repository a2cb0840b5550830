#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zov::ui {

class MainWindow;

// "Publish as Web Page": the page file (beside the source file at first, or chosen with Browse),
// "Review copy" for every hint open, and Publish, which writes the page of the outline as Save
// would write it now and shows in the dialog what came of it: the pictures the page does not
// show, as `zovsrc html` lists them, or that all were found. The dialog stays until closed, so
// that a picture put in place can be checked with another Publish.
class PublishDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PublishDialog(MainWindow& frame);

    QLineEdit* fileField() const { return file_; }
    QCheckBox* reviewCopy() const { return reviewCopy_; }
    QPushButton* browseButton() const { return browse_; }
    QPushButton* publishButton() const { return publish_; }
    QPlainTextEdit* result() const { return result_; }

    void Browse();
    void Publish();

private:
    MainWindow& frame_;
    QLineEdit* file_;
    QCheckBox* reviewCopy_;
    QPushButton* browse_;
    QPushButton* publish_;
    QPlainTextEdit* result_;
};

// Shows the dialog, modal, over the frame.
void PublishAsWebPage(MainWindow& frame);

} // namespace zov::ui
