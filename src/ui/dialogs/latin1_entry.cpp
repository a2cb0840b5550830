#include "ui/dialogs/latin1_entry.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>
#include <climits>

namespace zov::ui {

QValidator::State Latin1Validator::validate(QString& input, int&) const
{
    return std::all_of(input.cbegin(), input.cend(), IsLatin1) ? Acceptable : Invalid;
}

void AcceptLatin1Only(QLineEdit& field)
{
    field.setValidator(new Latin1Validator(&field));
}

Latin1TextEdit::Latin1TextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

int Latin1TextEdit::Length() const
{
    return document()->characterCount() - 1; // the document counts an end mark
}

QString Latin1TextEdit::RawText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int Latin1TextEdit::Room() const
{
    if (limit_ <= 0)
        return INT_MAX;
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return std::max(0, limit_ - (Length() - selected));
}

QString Latin1TextEdit::Admitted(const QString& text) const
{
    QString admitted;
    admitted.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // CR LF, and a lone CR, are one line break.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                continue;
            admitted += u'\n';
        } else if (IsLatin1(c)) {
            admitted += c;
        }
    }
    admitted.truncate(std::min<qsizetype>(admitted.size(), Room()));
    return admitted;
}

bool Latin1TextEdit::InsertTyped(const QString& text)
{
    const QString admitted = Admitted(text);
    if (!admitted.isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.insertText(admitted);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
    return admitted.size() == text.size();
}

void Latin1TextEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !isReadOnly()) {
        if (Room() < 1) {
            event->accept();
            return;
        }
        if (event->modifiers() & Qt::ShiftModifier) {
            QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                            event->text(), event->isAutoRepeat(),
                            static_cast<quint16>(event->count()));
            QPlainTextEdit::keyPressEvent(&plain);
        } else {
            QPlainTextEdit::keyPressEvent(event);
        }
        LineBreakTyped();
        return;
    }
    const QString text = event->text();
    const bool typesText = !text.isEmpty() && !isReadOnly() &&
                           std::all_of(text.cbegin(), text.cend(), [this](QChar c) {
                               return c.isPrint() || (c == u'\t' && !tabChangesFocus());
                           });
    if (typesText && Admitted(text) != text) {
        event->accept(); // refused: a character Latin-1 cannot hold, or no room
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Latin1TextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const QString admitted = Admitted(committed);
    if (admitted == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
}

void Latin1TextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText())
        InsertTyped(source->text());
}

} // namespace zov::ui
