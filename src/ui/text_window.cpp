/*
 * Keeps two edits for one text hunk, a wrapping and a non-wrapping one, and shows one at a time.
 * The base class loads, stores and runs commands on whichever edit ShowEdit made current. A click
 * on a check box writes the hunk's flag first and then changes the view; Reload goes the other way
 * and brings boxes, edit and text in line with the hunk. As an edit filled by a switch starts
 * unmodified, leftEdited_ carries the fact that something was typed before.
 */
#include "ui/text_window.h"

#include "editing/text_flags.h"
#include "model/document.h"
#include "model/text_hunk.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/edit_spelling.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QFontDatabase>

namespace zov::ui {

// Both edits are made here because the base constructor already needs one of them, before this
// class's own members exist.
TextWindow::TextWindow(TextHunk& text, MainWindow& frame)
    : TextWindow(text, frame, new Latin1TextEdit, new Latin1TextEdit)
{
}

TextWindow::TextWindow(TextHunk& text, MainWindow& frame, Latin1TextEdit* wrapped,
                       Latin1TextEdit* unwrapped)
    : TextEditWindow(text, frame, text.wordWrapped ? wrapped : unwrapped), wrapped_(wrapped),
      unwrapped_(unwrapped), monospaced_(new QCheckBox(QStringLiteral("Monospaced"), this)),
      wordWrapped_(new QCheckBox(QStringLiteral("Word-wrapped"), this))
{
    // Both edits have the number 102; the one that does not wrap has a name of its own.
    for (Latin1TextEdit* edit : {wrapped_, unwrapped_}) {
        edit->setParent(this);
        // The base constructor set up the shown edit as wrapping, whichever it is; this gives each
        // edit its proper mode.
        SetUpWindowText(*edit, accessibleName(), edit == wrapped_);
        AttachSpelling(*edit, LineForm::Text, frame.spelling());
    }
    // Has to follow SetUpWindowText, which gives both edits the same object name.
    unwrapped_->setObjectName(QStringLiteral("unwrappedText"));
    (text.wordWrapped ? unwrapped_ : wrapped_)->hide();

    Number(monospaced_, 202);
    Number(wordWrapped_, 201);
    monospaced_->setChecked(text.monospaced != 0);
    wordWrapped_->setChecked(text.wordWrapped != 0);
    // `clicked` comes from the user's action and not from setChecked, so Reload can set the boxes
    // without writing the flags back to the hunk.
    connect(monospaced_, &QCheckBox::clicked, this, &TextWindow::MonospacedClicked);
    connect(wordWrapped_, &QCheckBox::clicked, this, &TextWindow::WordWrappedClicked);
}

// Null once the hunk is gone, so the callers test it before use.
TextHunk* TextWindow::text() const
{
    return hunk_cast<TextHunk>(hunk());
}

void TextWindow::ApplyFont(const QFont& font)
{
    const TextHunk* shown = text();
    const QFont used =
        shown && shown->monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : font;
    for (Latin1TextEdit* edit : {wrapped_, unwrapped_}) {
        edit->setFont(used);
        edit->update();
    }
}

void TextWindow::SetCaption(std::string_view caption)
{
    TextEditWindow::SetCaption(caption);
    for (Latin1TextEdit* edit : {wrapped_, unwrapped_})
        edit->setAccessibleName(accessibleName());
}

bool TextWindow::EditedSinceLoad() const
{
    return leftEdited_ || TextEditWindow::EditedSinceLoad();
}

void TextWindow::EditsSaved()
{
    leftEdited_ = false;
    TextEditWindow::EditsSaved();
}

void TextWindow::MonospacedClicked(bool checked)
{
    TextHunk* shown = text();
    if (!shown)
        return;
    SetMonospaced(*shown, checked, frame().document(), frame());
    // Passing the display font lets ApplyFont choose: it is replaced by the fixed-pitch one while
    // the flag is set and comes back when the flag is cleared.
    ApplyFont(frame().displayFont());
}

void TextWindow::WordWrappedClicked(bool checked)
{
    TextHunk* shown = text();
    if (!shown)
        return;
    SetWordWrapped(*shown, checked, frame().document(), frame());
    Latin1TextEdit* from = edit();
    Latin1TextEdit* to = checked ? wrapped_ : unwrapped_;
    if (to == from)
        return;
    // The earlier value is kept: after typing in the wrapping edit and switching twice, neither
    // edit's own flag tells of the typing any more, but this one does.
    leftEdited_ = leftEdited_ || from->document()->isModified();
    // The whole text, however long: the limit is the typing's.
    to->setPlainText(from->RawText());
    to->document()->setModified(false);
    QTextCursor caret = to->textCursor();
    // Both edits now hold the same characters, so the position means the same place in each.
    caret.setPosition(from->textCursor().position());
    to->setTextCursor(caret);
    ShowEdit(to);
    to->setFocus();
}

// The old edit is read before SetCurrentEdit replaces it, as it could not be found for hiding
// afterwards.
void TextWindow::ShowEdit(Latin1TextEdit* to)
{
    Latin1TextEdit* from = edit();
    SetCurrentEdit(to);
    setFocusProxy(to);
    if (from != to)
        from->hide();
    to->show();
}

void TextWindow::Reload()
{
    TextHunk* shown = text();
    if (!shown)
        return;
    monospaced_->setChecked(shown->monospaced != 0);
    wordWrapped_->setChecked(shown->wordWrapped != 0);
    Latin1TextEdit* wanted = shown->wordWrapped ? wrapped_ : unwrapped_;
    if (wanted != edit()) {
        // Asked before the switch, because hiding an edit takes the focus from it.
        const bool focused = edit()->hasFocus();
        edit()->clear();
        ShowEdit(wanted);
        if (focused)
            wanted->setFocus();
    }
    leftEdited_ = false;
    // Loads into the current edit, so the wanted one must have been made current above.
    TextEditWindow::Reload();
    ApplyFont(frame().displayFont());
}

QRect TextWindow::EditPlace(const QSize& client) const
{
    // In a client area 200 high the edit is 170 high from -1 and ends at row 168; the check boxes
    // begin at 175.
    return {-1, -1, client.width() + 2, client.height() - 30};
}

void TextWindow::resizeEvent(QResizeEvent* event)
{
    TextEditWindow::resizeEvent(event);
    const QRect place = EditPlace(size());
    // The hidden edit is placed as well, so it has the right size when a switch shows it.
    wrapped_->setGeometry(place);
    unwrapped_->setGeometry(place);
    monospaced_->setGeometry(10, height() - 25, 175, 20);
    wordWrapped_->setGeometry(200, height() - 25, 175, 20);
}

} // namespace zov::ui
