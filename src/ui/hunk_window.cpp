#include "ui/hunk_window.h"

#include "model/hunk.h"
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

bool HunkWindowBase::HandleCommand(int)
{
    return false;
}

void HunkWindowBase::closeEvent(QCloseEvent* event)
{
    if (!asked_ && !MayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // From now on the hunk has no window, though Qt deletes this one only later: opening the
    // hunk again at once makes a new one, and the hunk may go without telling this one.
    if (hunk_)
        hunk_->ForgetWindow(*this);
    hunk_ = nullptr;
}

QWidget* WidgetOf(HunkWindow* window)
{
    return dynamic_cast<HunkWindowBase*>(window);
}

} // namespace zov::ui
