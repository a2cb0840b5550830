/*
 * Answers a typed line break by inserting the hint mark through InsertTyped.
 */
#include "ui/hint_text_edit.h"

namespace zov::ui {

void HintTextEdit::LineBreakTyped()
{
    InsertTyped(QStringLiteral(">> "));
}

} // namespace zov::ui
