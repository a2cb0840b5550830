#include "ui/hunk_window.h"

#include "editing/create.h"
#include "editing/insert.h"
#include "editing/kind_faces.h"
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
    const KindFace* face = FaceOfCommand(command);
    if (!face)
        return false;
    kind = face->kind;
    return true;
}

bool HunkWindowBase::HandleCommand(int command)
{
    if (!hunk_)
        return false;
    EditContext context = Context();
    HunkKind kind;
    if (AddCommandKind(command, kind)) {
        // Only a container's window adds what only it takes.
        if (FaceOf(kind).onlyInside)
            return false;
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
    case kAuthorsGuide:
        frame_.ShowGuide(hunk_->kind());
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
