#pragma once

// The title dialog: a caption, a prompt and one line of text, in four forms. The one-line form
// ends OK with 1; the plain form ends OK with Child (202); the choice form adds "Sibling" and
// "Child" and ends OK with the marked one; the hot-spot form adds four hot-spot numbers.

#include "editing/platform.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace zov::ui {

class InputDialog : public QDialog
{
    Q_OBJECT

public:
    InputDialog(QWidget* owner, const InputRequest& request);

    // The end code and what was entered. Until OK, and after Cancel, the end code is Cancel (2)
    // and the text is the request's text, so that a caller who copies it loses nothing.
    InputAnswer Answer() const { return answer_; }

    // OK, in the end code of the form.
    void accept() override;
    // Cancel, the Escape key: ends with 2.
    void reject() override;

private:
    InputForm form_;
    std::size_t maxLength_;
    std::string initialText_;
    QLineEdit* entry_ = nullptr;
    QRadioButton* sibling_ = nullptr;
    QLineEdit* hotSpotFields_[4] = {};
    InputAnswer answer_;
};

// A hot-spot field as a number: unsigned decimal from 0 to 65535, blanks around it allowed;
// anything else, an empty field included, gives 0. The value is kept in 16 bits, so 65535 is
// stored as -1.
std::int16_t ReadHotSpotField(const QString& text);

} // namespace zov::ui
