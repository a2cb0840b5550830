#pragma once

#include <QObject>
#include <QPointer>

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
    // The keyboard went to `now`. The menus take it while they are open: the edit it came from
    // still counts then, as the action chosen there reaches that edit.
    void FollowFocus(QWidget* now);

    UndoStack& stack_;
    QAction& undo_;
    QAction& redo_;
    QWidget& frame_;
    QPointer<QPlainTextEdit> edit_; // the frame's text edit that has the keyboard
};

} // namespace zov::ui
