#pragma once

// The six texts of the info hunk. OK (1) takes them back, each cut to what its buffer holds;
// Escape and the close box end with 2 and leave them.

#include "editing/platform.h"

#include <QDialog>

#include <cstddef>

class QLineEdit;
class QPlainTextEdit;

namespace zov::ui {

class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    // What the buffers hold, counting the terminating zero, and what OK takes back of each field.
    static constexpr std::size_t kLineCapacity = 80;
    static constexpr std::size_t kLineTaken = 77;
    static constexpr std::size_t kTextCapacity = 2050;
    static constexpr std::size_t kTextTaken = 1023;

    InfoDialog(QWidget* owner, const InfoTexts& texts);

    // The texts: after OK the cut ones, otherwise those the dialog was given.
    InfoTexts Texts() const { return texts_; }

    void accept() override;
    void reject() override;

private:
    QLineEdit* author_ = nullptr;
    QLineEdit* publisher_ = nullptr;
    QPlainTextEdit* notes_[4] = {}; // copyright, notice, author note, game note
    InfoTexts given_;
    InfoTexts texts_;
};

} // namespace zov::ui
