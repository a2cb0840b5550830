#include "ui/container_window.h"

#include "model/subject_hunk.h"
#include "model/text_ops.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QKeyEvent>
#include <QListWidget>

namespace zov::ui {

ContainerWindow::ContainerWindow(SubjectHunk& container, MainWindow& frame)
    : HunkWindowBase(container, frame), list_(new QListWidget(this))
{
    list_->setObjectName(QStringLiteral("control_101"));
    list_->setAccessibleName(ToQt(container.title));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    for (Hunk* child : container.ListedChildren())
        list_->addItem(ToQt(DisplayLine(*child)));
    list_->setCurrentRow(-1);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(true); });
    setFocusProxy(list_);
}

SubjectHunk* ContainerWindow::container() const
{
    return hunk_cast<SubjectHunk>(hunk());
}

void ContainerWindow::ApplyFont(const QFont& font)
{
    list_->setFont(font);
    list_->update();
}

void ContainerWindow::AppendEntry(std::string_view line)
{
    list_->addItem(ToQt(line));
}

void ContainerWindow::ReplaceEntry(std::size_t index, std::string_view line)
{
    if (QListWidgetItem* item = list_->item(static_cast<int>(index)))
        item->setText(ToQt(line));
}

void ContainerWindow::InsertEntry(std::size_t index, std::string_view line)
{
    list_->insertItem(static_cast<int>(index), ToQt(line));
}

void ContainerWindow::RemoveEntry(std::size_t index)
{
    delete list_->takeItem(static_cast<int>(index));
}

long ContainerWindow::SelectedEntry() const
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void ContainerWindow::SelectEntry(long index)
{
    if (index < 0 || index >= list_->count()) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
        return;
    }
    list_->setCurrentRow(static_cast<int>(index));
}

void ContainerWindow::OpenSelected(bool clearSelection)
{
    SubjectHunk* shown = container();
    const long selected = SelectedEntry();
    if (!shown || selected < 0)
        return;
    if (Hunk* child = shown->ListedAt(static_cast<std::size_t>(selected)))
        child->OpenWindow(frame());
    if (clearSelection)
        SelectEntry(-1);
}

bool ContainerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OpenSelected(false);
            return true;
        }
        if (key == Qt::Key_Delete) {
            frame().Dispatch(kDelete);
            return true;
        }
    }
    return HunkWindowBase::eventFilter(watched, event);
}

void ContainerWindow::resizeEvent(QResizeEvent* event)
{
    HunkWindowBase::resizeEvent(event);
    // The border lies just outside the visible client area.
    list_->setGeometry(-1, -1, width() + 2, height() + 2);
}

void ContainerWindow::focusInEvent(QFocusEvent* event)
{
    HunkWindowBase::focusInEvent(event);
    list_->setFocus();
}

} // namespace zov::ui
