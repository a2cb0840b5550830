#include "ui/hint_window.h"

#include "editing/hint_listing.h"
#include "editing/tips.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "ui/edit_spelling.h"
#include "ui/hint_text_edit.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/text_edit_window.h"

#include <QCloseEvent>
#include <QListView>
#include <QMdiSubWindow>
#include <QTextBlock>

namespace zov::ui {
namespace {

constexpr const char* kMismatch =
    "Embedded hunk references do not match.  Do you want to proceed (and risk losing data)?";

bool IsReference(const QTextBlock& line)
{
    bool startsHint = false;
    return IsReferenceLine(FromQt(line.text()), startsHint);
}

} // namespace

HintWindow::HintWindow(HintHunk& hint, MainWindow& frame)
    : ContainerWindow(hint, frame), text_(new HintTextEdit(this)),
      listing_(std::make_unique<HintListing>(hint, frame.document(), frame))
{
    SetUpWindowText(*text_, ToQt(hint.title));
    AttachSpelling(*text_, LineForm::HintText, frame.spelling());
    // A tab is no plain text, so the hint's text never needs one: Tab goes to the list.
    text_->setTabChangesFocus(true);
    text_->setPlainText(ToQt(listing_->initialText()));
    text_->moveCursor(QTextCursor::End);
    text_->document()->setModified(false);
    setFocusProxy(text_);
}

HintWindow::~HintWindow() = default;

HintHunk* HintWindow::hint() const
{
    return hunk_cast<HintHunk>(hunk());
}

void HintWindow::HunkDestroyed()
{
    listing_->Abandon();
    ContainerWindow::HunkDestroyed();
}

void HintWindow::HunkDetached()
{
    listing_->End();
    ContainerWindow::HunkDestroyed();
}

bool HintWindow::CommitEdits()
{
    // What was typed before a store that changed the hint is the outline's to take back now.
    if (hint() && !listing_->Ended() &&
        listing_->Store(FromQt(text_->RawText()), EditedSinceLoad()))
        text_->document()->clearUndoRedoStacks();
    return true;
}

void HintWindow::Reload()
{
    if (!hint() || listing_->Ended())
        return;
    text_->setPlainText(ToQt(BuildHintText(hint()->members()).text));
    text_->moveCursor(QTextCursor::End);
    text_->document()->setModified(false);
}

bool HintWindow::EditedSinceLoad() const
{
    return text_->document()->isModified();
}

void HintWindow::EditsSaved()
{
    text_->document()->setModified(false);
}

bool HintWindow::UnstoredHintText(std::string& text) const
{
    if (!hint() || listing_->Ended() || !EditedSinceLoad())
        return false;
    text = FromQt(text_->RawText());
    return true;
}

bool HintWindow::ReferencesMatch() const
{
    return CountReferenceLines(FromQt(text_->RawText())) == hint()->ListedCount();
}

bool HintWindow::GoOnDespiteMismatch()
{
    return frame().platform().MessageBox(Owner::Of(this), kMismatch, "Warning", Buttons::YesNo,
                                         Icon::Stop) == Button::Yes;
}

bool HintWindow::MayStoreEdits()
{
    // A hint taken out of the outline is not saved: nothing of it can be lost there.
    if (!hint() || listing_->Ended() || !frame().document().InOutline(*hint()) || ReferencesMatch())
        return true;
    if (!GoOnDespiteMismatch())
        return false;
    if (listing_->StoreAndDropUnplaced(FromQt(text_->RawText()), EditedSinceLoad()))
        text_->document()->clearUndoRedoStacks();
    return true;
}

bool HintWindow::MayClose()
{
    if (!hint() || listing_->Ended())
        return true; // closing already
    return ReferencesMatch() || GoOnDespiteMismatch();
}

void HintWindow::closeEvent(QCloseEvent* event)
{
    ContainerWindow::closeEvent(event);
    if (!event->isAccepted() || listing_->Ended())
        return;
    // Once the close is certain the text is stored and the members are listed again; the hunks
    // that no reference line placed leave the hint.
    // Text typed since it was loaded makes a change to save, even when it stores as it was.
    const bool recorded = listing_->StoreAndEnd(FromQt(text_->RawText()), EditedSinceLoad());
    if (EditedSinceLoad() && !recorded)
        frame().ModifiedWithoutStep();
}

void HintWindow::ApplyFont(const QFont& font)
{
    ContainerWindow::ApplyFont(font);
    text_->setFont(font);
    text_->update();
}

void HintWindow::SetCaption(std::string_view caption)
{
    ContainerWindow::SetCaption(caption);
    text_->setAccessibleName(ToQt(caption));
}

TitleDialogForm HintWindow::NewHunkForm(bool forLink) const
{
    return {TitleDialogForm::Kind::Choice, forLink};
}

bool HintWindow::HandleCommand(int command)
{
    return (text_->hasFocus() && HandleTextCommand(*text_, command)) ||
           ContainerWindow::HandleCommand(command);
}

void HintWindow::ShowTextAt(std::size_t member, std::size_t offset, std::size_t length)
{
    if (hint() && !listing_->Ended())
        SelectLoadedText(*text_, HintTextPosition(hint()->members(), member, offset), length);
}

std::size_t HintWindow::ReferencesThroughCaret() const
{
    const QTextBlock caretLine = text_->document()->findBlock(text_->textCursor().selectionEnd());
    std::size_t references = 0;
    for (QTextBlock line = text_->document()->begin(); line.isValid(); line = line.next()) {
        if (IsReference(line))
            ++references;
        if (line == caretLine)
            break;
    }
    return references;
}

void HintWindow::InsertReferenceAtCaret()
{
    const QTextBlock caretLine = text_->document()->findBlock(text_->textCursor().selectionEnd());
    QTextCursor cursor(caretLine);
    cursor.movePosition(QTextCursor::EndOfBlock);
    // A break of the program's own, without the hint mark, and never cut by the limit.
    if (caretLine.length() > 1)
        cursor.insertBlock();
    cursor.insertText(QStringLiteral("HUNK"));
    text_->setTextCursor(cursor);
    // The new hunk's step covers this store.
    listing_->StoreUnrecorded(FromQt(text_->RawText()));
    text_->document()->clearUndoRedoStacks();
}

QRect HintWindow::ListPlace(const QSize& client) const
{
    const int top = TextHeight(client.height());
    return {-1, top, client.width() + 2, client.height() - top};
}

void HintWindow::resizeEvent(QResizeEvent* event)
{
    ContainerWindow::resizeEvent(event);
    text_->setGeometry(-1, -1, width() + 2, TextHeight(height()));
}

void HintWindow::focusInEvent(QFocusEvent* event)
{
    HunkWindowBase::focusInEvent(event);
    text_->setFocus();
}

void HintWindow::showEvent(QShowEvent* event)
{
    ContainerWindow::showEvent(event);
    QMdiSubWindow* sub = subWindow();
    if (!sub || activationWatched_)
        return;
    activationWatched_ = true;
    frame().GiveTipOnce(kHintWindowTipKey, kHintWindowTip, *sub);
    // The area gives an activated window's focus back to the control that had it last: here the
    // text takes it, whenever the window does.
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                    text_->setFocus();
            });
}

bool HintWindow::focusNextPrevChild(bool)
{
    if (text_->hasFocus())
        list()->setFocus(Qt::TabFocusReason);
    else
        text_->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace zov::ui
