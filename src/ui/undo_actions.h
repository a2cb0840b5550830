#pragma once

#include <QObject>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace zov {
class UndoStack;
}

namespace zov::ui {

// The Undo and Redo actions as the undo stack stands: each names the step it takes back or makes
// again ("&Undo Delete\tCtrl+Z") and is greyed while there is none, unless the text edit that
// has the keyboard holds typing of its own to take back or make again, which its keys reach
// through the action first.
class UndoActions : public QObject
{
public:
    // The actions belong to `frame`, whose focused text edits count.
    UndoActions(UndoStack& stack, QAction& undo, QAction& redo, QWidget& frame);

    // The texts and the enabled state as they stand now.
    void Show();
    // What the edit's typing offers to take back or make again changes the actions.
    void Watch(QPlainTextEdit& edit);

private:
    // The text edit of the frame that has the keyboard; null when none has.
    QPlainTextEdit* FocusedEdit() const;

    UndoStack& stack_;
    QAction& undo_;
    QAction& redo_;
    QWidget& frame_;
};

} // namespace zov::ui
