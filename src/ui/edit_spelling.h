#pragma once

#include "proofing/prose_words.h"

#include <QObject>

class QMenu;
class QPoint;
class QTextCursor;

namespace zov::ui {

class Latin1TextEdit;
class Spelling;
class SpellingUnderline;

// Spelling in one text edit of a window: its misspelt words underlined as the author types, and
// the context menu of a misspelt word, by the mouse or the keyboard (the word at the caret),
// offering up to six suggestions, then "Add to Dictionary" and "Ignore All", above the edit's
// own entries. A suggestion replaces the word as one edit, which Undo takes back.
class EditSpelling : public QObject
{
    Q_OBJECT

public:
    EditSpelling(Latin1TextEdit& edit, LineForm form, Spelling& spelling);

    SpellingUnderline& underline() const { return *underline_; }

    // The context menu at `at` (in the edit's viewport) for the word at `caret`: the edit's
    // own menu, with the spelling's entries first when the word is misspelt. The caller owns it.
    QMenu* MakeMenu(const QTextCursor& caret, const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Latin1TextEdit& edit_;
    Spelling& spelling_;
    SpellingUnderline* underline_;
};

// Gives the edit spelling, once however often it is asked.
void AttachSpelling(Latin1TextEdit& edit, LineForm form, Spelling& spelling);
// The edit's spelling; null when it has none.
EditSpelling* SpellingOf(const Latin1TextEdit& edit);

} // namespace zov::ui
