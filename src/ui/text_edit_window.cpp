/*
 * Shows a hunk's stored lines as one plain text and turns the text back into lines. Load() fills
 * the edit from the hunk's members and clears the document's modified flag; Store() collects the
 * blocks, passes them through StoredLines and gives them to StoreLines. The modified flag is what
 * remembers typing since loading, and closing, saving and UnstoredLines rely on it. The free
 * functions at the end take the edit as an argument, so a window with more than one edit can use
 * them too.
 */
#include "ui/text_edit_window.h"

#include "editing/comment_text.h"
#include "editing/undo.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/edit_spelling.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QTextBlock>

#include <algorithm>

namespace zov::ui {

TextEditWindow::TextEditWindow(Hunk& hunk, MainWindow& frame)
    : TextEditWindow(hunk, frame, new Latin1TextEdit)
{
}

// The edit arrives without a parent and is handed to this window, which then deletes it. Load()
// comes last, as it needs the edit set up.
TextEditWindow::TextEditWindow(Hunk& hunk, MainWindow& frame, Latin1TextEdit* edit)
    : HunkWindowBase(hunk, frame), edit_(edit)
{
    edit_->setParent(this);
    SetUpWindowText(*edit_, ToQt(hunk.title));
    AttachSpelling(*edit_, LineForm::Text, frame.spelling());
    setFocusProxy(edit_);
    Load();
}

void TextEditWindow::Load()
{
    edit_->setPlainText(ToQt(CommentText(hunk()->members())));
    // The caret just after the first character of the last line, which brings the end into view.
    QTextCursor caret(edit_->document()->lastBlock());
    // A block's length counts its separator, so 1 means an empty last line, and the caret then
    // stays at its start.
    if (caret.block().length() > 1)
        caret.movePosition(QTextCursor::NextCharacter);
    edit_->setTextCursor(caret);
    edit_->ensureCursorVisible();
    edit_->document()->setModified(false);
}

// The blocks are the hard lines; their text is raw, so a no-break space stays one.
std::vector<std::string> TextEditWindow::HardLines() const
{
    std::vector<std::string> hardLines;
    // An empty document still has one block, so the result holds at least one line: no text gives
    // one empty string, and "a", a blank line and "b" give three.
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        hardLines.push_back(FromQt(block.text()));
    return hardLines;
}

// Does nothing once the hunk is gone. When StoreLines reports no step, the edit keeps its own undo
// history, as the outline then has nothing that would take the typing back.
bool TextEditWindow::Store()
{
    if (!hunk() || !StoreLines(*hunk(), StoredLines(HardLines()), EditedSinceLoad(), frame()))
        return false;
    // What was typed before is the outline's to take back now.
    edit_->document()->clearUndoRedoStacks();
    return true;
}

bool TextEditWindow::CommitEdits()
{
    // The result tells whether a step was made, not whether storing failed, so it is dropped and
    // committing always succeeds.
    Store();
    return true;
}

void TextEditWindow::Reload()
{
    if (hunk())
        Load();
}

bool TextEditWindow::EditedSinceLoad() const
{
    return edit_->document()->isModified();
}

void TextEditWindow::EditsSaved()
{
    edit_->document()->setModified(false);
}

bool TextEditWindow::UnstoredLines(std::vector<std::string>& lines) const
{
    // On false `lines` is left as it was. On true it holds what Store() would hand over, without
    // touching the hunk.
    if (!hunk() || !EditedSinceLoad())
        return false;
    lines = StoredLines(HardLines());
    return true;
}

bool TextEditWindow::MayClose()
{
    if (!hunk())
        return true; // closing already
    // Text typed since it was loaded makes a change to save, even when it stores as it was.
    const bool recorded = Store();
    // Only typing that left no step needs this call; a recorded step has marked the document
    // already.
    if (EditedSinceLoad() && !recorded)
        frame().ModifiedWithoutStep();
    return true;
}

void TextEditWindow::ApplyFont(const QFont& font)
{
    edit_->setFont(font);
    edit_->update();
}

void TextEditWindow::SetCaption(std::string_view caption)
{
    HunkWindowBase::SetCaption(caption);
    edit_->setAccessibleName(ToQt(caption));
}

bool TextEditWindow::HandleCommand(int command)
{
    // The edit comes first. Undo or Redo that it declines, having no focus or no typing to act on,
    // goes on to the base class.
    return HandleTextCommand(*edit_, command) || HunkWindowBase::HandleCommand(command);
}

void TextEditWindow::ShowTextAt(std::size_t member, std::size_t offset, std::size_t length)
{
    // Member and offset count in the hunk's stored lines, so they are first turned into one
    // position in the joined text.
    if (hunk())
        SelectLoadedText(*edit_, CommentTextPosition(hunk()->members(), member, offset), length);
}

QRect TextEditWindow::EditPlace(const QSize& client) const
{
    // A client area of 200 by 100 gives an edit of 202 by 102 at (-1, -1), one pixel over on each
    // side.
    return {-1, -1, client.width() + 2, client.height() + 2};
}

void TextEditWindow::resizeEvent(QResizeEvent* event)
{
    HunkWindowBase::resizeEvent(event);
    // EditPlace is virtual, so a derived window can keep room for controls of its own.
    edit_->setGeometry(EditPlace(size()));
}

void TextEditWindow::focusInEvent(QFocusEvent* event)
{
    HunkWindowBase::focusInEvent(event);
    edit_->setFocus();
}

void SetUpWindowText(Latin1TextEdit& edit, const QString& name, bool wrapping)
{
    edit.setObjectName(QStringLiteral("control_102"));
    edit.setAccessibleName(name);
    edit.setLineWrapMode(wrapping ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit.setHorizontalScrollBarPolicy(wrapping ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.SetLimit(TextEditWindow::kTextLimit);
}

bool HandleTextCommand(Latin1TextEdit& edit, int command)
{
    switch (command) {
    case kCut:
        edit.cut();
        return true;
    case kCopy:
        edit.copy();
        return true;
    case kPaste:
        edit.paste();
        return true;
    case kDelete:
        // textCursor() returns a copy, but the copy works on the same document, so the text does
        // change. Without a selection nothing is removed, yet the command still counts as handled
        // and does not reach the window.
        edit.textCursor().removeSelectedText();
        return true;
    case kUndo:
        if (!edit.hasFocus() || !edit.document()->isUndoAvailable())
            return false;
        edit.undo();
        return true;
    case kRedo:
        if (!edit.hasFocus() || !edit.document()->isRedoAvailable())
            return false;
        edit.redo();
        return true;
    default:
        return false;
    }
}

void SelectLoadedText(Latin1TextEdit& edit, std::size_t from, std::size_t length)
{
    // The character count includes the final separator, so the last caret position is one less.
    // For "abc" the count is 4 and `last` is 3; from 2 with length 5 then selects only the "c".
    // Positions past the end would be refused by QTextCursor.
    const auto last = static_cast<std::size_t>(std::max(0, edit.document()->characterCount() - 1));
    from = std::min(from, last);
    QTextCursor caret(edit.document());
    caret.setPosition(static_cast<int>(from));
    caret.setPosition(static_cast<int>(std::min(from + length, last)), QTextCursor::KeepAnchor);
    edit.setTextCursor(caret);
    edit.ensureCursorVisible();
}

} // namespace zov::ui
