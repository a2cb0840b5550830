#include "ui/hunk_window.h"

#include "editing/create.h"
#include "editing/insert.h"
#include "editing/links_here.h"
#include "editing/media_files.h"
#include "editing/rename.h"
#include "model/hunk.h"
#include "ui/button_strip.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zov::ui {

HunkWindowBase::HunkWindowBase(Hunk& hunk, MainWindow& frame) : hunk_(&hunk), frame_(frame)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAccessibleName(ToQt(hunk.title));
}

HunkWindowBase::~HunkWindowBase()
{
    if (hunk_)
        hunk_->ForgetWindow(*this);
}

QMdiSubWindow* HunkWindowBase::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void HunkWindowBase::ShowNormalAndFocus()
{
    if (QMdiSubWindow* sub = subWindow()) {
        sub->showNormal();
        frame_.mdiArea()->setActiveSubWindow(sub);
    }
    setFocus();
}

void HunkWindowBase::HunkDestroyed()
{
    hunk_ = nullptr;
    asked_ = true;
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

bool HunkWindowBase::RequestClose()
{
    QMdiSubWindow* sub = subWindow();
    return sub ? sub->close() : close();
}

void HunkWindowBase::CloseAsked()
{
    asked_ = true;
    RequestClose();
}

void HunkWindowBase::SetCaption(std::string_view caption)
{
    const QString text = ToQt(caption);
    setWindowTitle(text);
    setAccessibleName(text);
    if (QMdiSubWindow* sub = subWindow())
        sub->setWindowTitle(text);
}

void HunkWindowBase::ApplyFont(const QFont&) {}

EditContext HunkWindowBase::Context()
{
    return {frame_.document(), frame_.platform(), frame_, *this, *hunk_};
}

bool HunkWindowBase::BrowseForNamedFile(ButtonStrip& strip)
{
    if (!hunk_ ||
        !BrowseForFile(*hunk_, frame_.document(), frame_.platform(), Owner::Of(this), frame_))
        return false;
    if (hunk_)
        strip.ShowFileOf(*hunk_);
    return true;
}

bool AddCommandKind(int command, HunkKind& kind)
{
    switch (command) {
    case kAddSubject:
        kind = HunkKind::Subject;
        return true;
    case kAddComment:
        kind = HunkKind::Comment;
        return true;
    case kAddCredit:
        kind = HunkKind::Credit;
        return true;
    case kAddHint:
        kind = HunkKind::Hint;
        return true;
    case kAddGifa:
        kind = HunkKind::Gifa;
        return true;
    case kAddBlank:
        kind = HunkKind::Blank;
        return true;
    case kAddHyperPng:
        kind = HunkKind::HyperPng;
        return true;
    case kAddLink:
        kind = HunkKind::Link;
        return true;
    case kAddSound:
        kind = HunkKind::Sound;
        return true;
    case kAddText:
        kind = HunkKind::Text;
        return true;
    default:
        return false;
    }
}

bool HunkWindowBase::HandleCommand(int command)
{
    if (!hunk_)
        return false;
    EditContext context = Context();
    HunkKind kind;
    if (AddCommandKind(command, kind)) {
        AddBesideShown(context, kind);
        return true;
    }
    switch (command) {
    case kInsert:
        InsertBesideShown(context);
        return true;
    case kRenameHunk:
        RenameShown(context);
        return true;
    case kWhatLinksHere:
        WhatLinksHere(context);
        return true;
    default:
        return false;
    }
}

void HunkWindowBase::closeEvent(QCloseEvent* event)
{
    if (!asked_ && !MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The user closed it (a deleted or replaced hunk's window goes without a word).
    if (hunk_)
        frame_.HunkWindowClosing(*this);
    // From now on the hunk has no window, though Qt deletes this one only later: opening the
    // hunk again at once makes a new one, and the hunk may go without telling this one.
    if (hunk_)
        hunk_->ForgetWindow(*this);
    hunk_ = nullptr;
    // What the window stored on its way reaches the tools.
    frame_.NoteOutlineChanged();
}

QWidget* WidgetOf(HunkWindow* window)
{
    return dynamic_cast<HunkWindowBase*>(window);
}

} // namespace zov::ui
