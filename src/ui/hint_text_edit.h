#pragma once

#include "ui/dialogs/latin1_entry.h"

namespace zov::ui {

// The text of a hint window: every line that Enter starts begins with ">> ", the mark of a new
// hint. Line breaks that the program inserts get no mark.
class HintTextEdit : public Latin1TextEdit
{
    Q_OBJECT

public:
    using Latin1TextEdit::Latin1TextEdit;

protected:
    void LineBreakTyped() override;
};

} // namespace zov::ui
