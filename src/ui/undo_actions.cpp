/*
 * Keeps the text and the enabled state of Undo and Redo in step with the undo stack and the
 * focused text edit. A focus change goes through FollowFocus, which remembers the edit and calls
 * Show(); a watched edit calls Show() when its own history changes. Nothing here listens to the
 * stack, so whoever changes it has to call Show().
 */
#include "ui/undo_actions.h"

#include "editing/undo_stack.h"
#include "ui/latin1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace zov::ui {
namespace {

// "&Undo Delete\tCtrl+Z": the step the command takes back or makes again.
QString ActionText(const char* verb, const Step* step, const char* key)
{
    // The tab puts the key in the menu's shortcut column. Without a step the text is just the verb
    // and the key.
    QString shown = QString::fromLatin1(verb);
    if (step)
        shown += QLatin1Char(' ') + ToQt(step->Text());
    return shown + QLatin1Char('\t') + QString::fromLatin1(key);
}

} // namespace

UndoActions::UndoActions(UndoStack& stack, QAction& undo, QAction& redo, QWidget& frame)
    : stack_(stack), undo_(undo), redo_(redo), frame_(frame)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FollowFocus(now); });
    // The signal reports changes only, so the focus as it stands is taken up once here.
    FollowFocus(QApplication::focusWidget());
}

void UndoActions::Show()
{
    const Step* toUndo = stack_.ToUndo();
    const Step* toRedo = stack_.ToRedo();
    const QPlainTextEdit* edit = edit_;
    undo_.setText(ActionText("&Undo", toUndo, "Ctrl+Z"));
    redo_.setText(ActionText("&Redo", toRedo, "Ctrl+Shift+Z"));
    // The edit's typing can enable the action without a step on the stack; the text then names
    // none.
    undo_.setEnabled(toUndo || (edit && edit->document()->isUndoAvailable()));
    redo_.setEnabled(toRedo || (edit && edit->document()->isRedoAvailable()));
}

void UndoActions::Watch(QPlainTextEdit& edit)
{
    connect(edit.document(), &QTextDocument::undoAvailable, this, &UndoActions::Show);
    connect(edit.document(), &QTextDocument::redoAvailable, this, &UndoActions::Show);
}

void UndoActions::FollowFocus(QWidget* now)
{
    if (qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now))
        return;
    auto* edit = qobject_cast<QPlainTextEdit*>(now);
    // An edit in another window, such as a dialog, counts as none.
    edit_ = edit && edit->window() == &frame_ ? edit : nullptr;
    Show();
}

} // namespace zov::ui
