#include "ui/dialogs/latin1_entry.h"

#include "ui/latin1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextBlock>

#include <algorithm>
#include <climits>
#include <optional>

namespace zov::ui {
namespace {

void Add(PlainCounts& to, const PlainCounts& more)
{
    to.quotes += more.quotes;
    to.dashes += more.dashes;
    to.ellipses += more.ellipses;
    to.spaces += more.spaces;
}

// Makes the typography of what a one-line field is given plain before the field takes it: typed,
// committed by an input method, pasted (by key, from the context menu or with the middle button)
// and dropped. Text without typography, and text that also holds another character Latin-1
// cannot hold, go on as they came: the field takes the one and its validator refuses the other
// whole.
class PlainTypography : public QObject
{
public:
    explicit PlainTypography(QLineEdit& field) : QObject(&field), field_(field) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the field may take of the text in place of its selection; nothing when the text
    // holds no typography, or holds what the validator refuses.
    std::optional<Admission> Plain(const QString& text) const;
    bool Typed(QKeyEvent& event);
    // Inserts the text's plain form as the field's own paste would: one step of its undo.
    bool Pasted(const QString& text);
    bool Committed(QInputMethodEvent& event);
    bool Dropped(QDropEvent& event);
    void ShowMenu(QContextMenuEvent& event);

    QLineEdit& field_;
};

std::optional<Admission> PlainTypography::Plain(const QString& text) const
{
    const PlainText plain = MakeTypographyPlain(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
    if (!plain.counts.Any() ||
        !std::all_of(plain.text.begin(), plain.text.end(), [](char16_t c) { return c <= 0xff; }))
        return std::nullopt;
    const int kept = static_cast<int>(field_.text().size() - field_.selectedText().size());
    return AdmitLatin1(text, std::max(0, field_.maxLength() - kept));
}

bool PlainTypography::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &field_ || field_.isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (key.matches(QKeySequence::Paste))
            return Pasted(QGuiApplication::clipboard()->text());
        return Typed(key);
    }
    case QEvent::InputMethod:
        return Committed(static_cast<QInputMethodEvent&>(*event));
    case QEvent::Drop:
        return Dropped(static_cast<QDropEvent&>(*event));
    case QEvent::MouseButtonRelease: {
        // The selection's paste, where the system has one.
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse.button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        const QString text = clipboard->text(QClipboard::Selection);
        if (!Plain(text))
            return false;
        field_.deselect();
        return Pasted(text);
    }
    case QEvent::ContextMenu:
        ShowMenu(static_cast<QContextMenuEvent&>(*event));
        return true;
    default:
        return false;
    }
}

bool PlainTypography::Typed(QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    const std::optional<Admission> plain = Plain(text);
    if (!plain)
        return false;
    if (plain->whole) {
        QKeyEvent typed(event.type(), event.key(), event.modifiers(), plain->text,
                        event.isAutoRepeat(), static_cast<quint16>(event.count()));
        QCoreApplication::sendEvent(&field_, &typed);
        ShowMadePlain(field_, plain->madePlain);
    }
    event.accept(); // what does not fit whole is refused, as a key at the limit is
    return true;
}

bool PlainTypography::Pasted(const QString& text)
{
    const std::optional<Admission> plain = Plain(text);
    if (!plain)
        return false;
    // Moving the caret ends the field's undo step, as its own paste does before and after:
    // Undo then takes back the paste alone, not the typing around it.
    const auto separate = [this] {
        const int at = field_.cursorPosition();
        if (field_.hasSelectedText() || field_.text().isEmpty())
            return;
        field_.setCursorPosition(at > 0 ? at - 1 : at + 1);
        field_.setCursorPosition(at);
    };
    separate();
    field_.insert(plain->text);
    separate();
    ShowMadePlain(field_, plain->madePlain);
    return true;
}

bool PlainTypography::Committed(QInputMethodEvent& event)
{
    const std::optional<Admission> plain = Plain(event.commitString());
    if (!plain)
        return false;
    QInputMethodEvent committed(event.preeditString(), event.attributes());
    committed.setCommitString(plain->text, event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(&field_, &committed);
    ShowMadePlain(field_, plain->madePlain);
    return true;
}

bool PlainTypography::Dropped(QDropEvent& event)
{
    const QMimeData* given = event.mimeData();
    if (!given || !given->hasText())
        return false;
    const std::optional<Admission> plain = Plain(given->text());
    if (!plain)
        return false;
    QMimeData data;
    data.setText(plain->text);
    QDropEvent dropped(event.position(), event.possibleActions(), &data, event.buttons(),
                       event.modifiers());
    dropped.setDropAction(event.dropAction());
    QCoreApplication::sendEvent(&field_, &dropped);
    event.setDropAction(dropped.dropAction());
    event.setAccepted(dropped.isAccepted());
    if (dropped.isAccepted())
        ShowMadePlain(field_, plain->madePlain);
    return true;
}

// The field's own menu, its Paste going the same way as the key's.
void PlainTypography::ShowMenu(QContextMenuEvent& event)
{
    QMenu* menu = field_.createStandardContextMenu();
    if (!menu)
        return;
    const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            !action->text().endsWith(QLatin1Char('\t') + pasteKey))
            continue;
        disconnect(action, &QAction::triggered, &field_, nullptr);
        connect(action, &QAction::triggered, &field_, [this] {
            if (!Pasted(QGuiApplication::clipboard()->text()))
                field_.paste();
        });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
    event.accept();
}

} // namespace

Admission AdmitLatin1(const QString& text, int room)
{
    Admission admitted;
    admitted.text.reserve(std::min<qsizetype>(text.size(), room));
    admitted.whole = true;
    for (const QChar c : text) {
        if (IsLatin1(c)) {
            if (admitted.text.size() >= room) {
                admitted.whole = false;
                break;
            }
            admitted.text += c;
            continue;
        }
        const char16_t unit = c.unicode();
        const PlainText plain = MakeTypographyPlain(std::u16string_view(&unit, 1));
        if (!plain.counts.Any()) {
            admitted.foreign = true;
            admitted.whole = false;
            continue;
        }
        if (admitted.text.size() + static_cast<qsizetype>(plain.text.size()) > room) {
            admitted.whole = false;
            break;
        }
        admitted.text += QStringView(plain.text);
        Add(admitted.madePlain, plain.counts);
    }
    return admitted;
}

void ShowMadePlain(QWidget& edit, const PlainCounts& madePlain)
{
    if (!madePlain.Any())
        return;
    // The edit's window, or the window that its dialog belongs to, and so on up.
    for (QWidget* window = edit.window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (auto* frame = qobject_cast<QMainWindow*>(window)) {
            frame->statusBar()->showMessage(ToQt(PlainCountsText(madePlain)), kMadePlainShownMs);
            return;
        }
    }
}

QValidator::State Latin1Validator::validate(QString& input, int&) const
{
    return std::all_of(input.cbegin(), input.cend(), IsLatin1) ? Acceptable : Invalid;
}

void AcceptLatin1Only(QLineEdit& field)
{
    field.setValidator(new Latin1Validator(&field));
    field.installEventFilter(new PlainTypography(field));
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

Admission Latin1TextEdit::Admitted(const QString& text) const
{
    // CR LF, and a lone CR, are one line break.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    return AdmitLatin1(lines, Room());
}

bool Latin1TextEdit::InsertTyped(const QString& text)
{
    const Admission admitted = Admitted(text);
    if (!admitted.text.isEmpty()) {
        QTextCursor cursor = textCursor();
        cursor.insertText(admitted.text);
        setTextCursor(cursor);
        ensureCursorVisible();
        ShowMadePlain(*this, admitted.madePlain);
    }
    return admitted.whole;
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
    if (!typesText) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const Admission admitted = Admitted(text);
    if (!admitted.whole) {
        event->accept(); // refused: a character Latin-1 cannot hold, or no room
        return;
    }
    if (!admitted.madePlain.Any()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Typed as the plain form, so that it joins the typing's undo step.
    QKeyEvent plain(event->type(), event->key(), event->modifiers(), admitted.text,
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&plain);
    event->setAccepted(plain.isAccepted());
    ShowMadePlain(*this, admitted.madePlain);
}

void Latin1TextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const Admission admitted = Admitted(committed);
    if (admitted.text == committed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(admitted.text, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&changed);
    ShowMadePlain(*this, admitted.madePlain);
}

void Latin1TextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // What is pasted or dropped is one step of the edit's undo, apart from the typing around it.
    QTextCursor step = textCursor();
    step.beginEditBlock();
    InsertTyped(source->text());
    step.endEditBlock();
}

} // namespace zov::ui
