#include "ui/container_window.h"

#include "editing/clipboard.h"
#include "editing/create.h"
#include "editing/delete.h"
#include "editing/insert.h"
#include "editing/kind_faces.h"
#include "editing/move.h"
#include "editing/promote.h"
#include "editing/rename.h"
#include "model/subject_hunk.h"
#include "model/text_ops.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <algorithm>

namespace zov::ui {

ContainerWindow::ContainerWindow(SubjectHunk& container, MainWindow& frame)
    : HunkWindowBase(container, frame), entries_(new QStringListModel(this)),
      list_(new QListView(this))
{
    list_->setObjectName(QStringLiteral("control_101"));
    list_->setAccessibleName(ToQt(container.title));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Entries all have one height: changing one never lays the whole list out again.
    list_->setUniformItemSizes(true);
    list_->installEventFilter(this);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(container.ListedCount()));
    for (Hunk* child : container.ListedChildren())
        lines << ToQt(DisplayLine(*child));
    entries_->setStringList(lines);
    list_->setModel(entries_);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OpenSelected(true); });
    setFocusProxy(list_);
}

int ContainerWindow::EntryCount() const
{
    return entries_->rowCount();
}

QString ContainerWindow::EntryText(int index) const
{
    return entries_->data(entries_->index(index), Qt::DisplayRole).toString();
}

void ContainerWindow::ApplyFont(const QFont& font)
{
    list_->setFont(font);
    list_->update();
}

void ContainerWindow::SetCaption(std::string_view caption)
{
    HunkWindowBase::SetCaption(caption);
    list_->setAccessibleName(ToQt(caption));
}

bool ContainerWindow::HandleCommand(int command)
{
    if (!hunk())
        return false;
    EditContext context = Context();
    HunkKind kind;
    if (AddCommandKind(command, kind)) {
        // Add Overlay in a HyperPNG's window alone.
        if (!AddAllowsIn(hunk()->kind(), kind))
            return false;
        AddToShownContainer(context, kind);
        return true;
    }
    switch (command) {
    case kCut:
        Cut(context);
        return true;
    case kCopy:
        Copy(context);
        return true;
    case kPaste:
        Paste(context);
        return true;
    case kDelete:
        Delete(context);
        return true;
    case kInsert:
        InsertIntoShownContainer(context);
        return true;
    case kRenameHunk:
        RenameSelected(context);
        return true;
    case kMove:
        Move(context);
        return true;
    case kPromote:
        Promote(context);
        return true;
    default:
        return HunkWindowBase::HandleCommand(command);
    }
}

void ContainerWindow::AppendEntry(std::string_view line)
{
    InsertEntry(static_cast<std::size_t>(entries_->rowCount()), line);
}

void ContainerWindow::ReplaceEntry(std::size_t index, std::string_view line)
{
    const int row = static_cast<int>(index);
    if (row < entries_->rowCount())
        entries_->setData(entries_->index(row), ToQt(line));
}

void ContainerWindow::InsertEntry(std::size_t index, std::string_view line)
{
    const int row = std::min(static_cast<int>(index), entries_->rowCount());
    entries_->insertRows(row, 1);
    entries_->setData(entries_->index(row), ToQt(line));
}

void ContainerWindow::RemoveEntry(std::size_t index)
{
    entries_->removeRows(static_cast<int>(index), 1);
}

long ContainerWindow::SelectedEntry() const
{
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ContainerWindow::SelectEntry(long index)
{
    if (index < 0 || index >= entries_->rowCount()) {
        list_->clearSelection();
        return;
    }
    list_->selectionModel()->setCurrentIndex(entries_->index(static_cast<int>(index)),
                                             QItemSelectionModel::ClearAndSelect);
}

void ContainerWindow::OpenSelected(bool clearSelection)
{
    auto* shown = hunk_cast<SubjectHunk>(hunk());
    const long selected = SelectedEntry();
    if (!shown || selected < 0)
        return;
    if (Hunk* child = shown->ListedAt(static_cast<std::size_t>(selected)))
        child->OpenWindow(frame());
    if (clearSelection)
        SelectEntry(-1);
}

int ContainerWindow::EntryAfterKey(int key) const
{
    const int count = entries_->rowCount();
    if (count == 0)
        return -1;
    const int selected = static_cast<int>(SelectedEntry());
    const int rowHeight = std::max(1, list_->sizeHintForRow(0));
    const int page = std::max(1, list_->viewport()->height() / rowHeight - 1);
    // Without a selection every movement starts at the first entry.
    const auto from = [&](int step) {
        return selected < 0 ? 0 : std::clamp(selected + step, 0, count - 1);
    };
    switch (key) {
    case Qt::Key_Up:
        return from(-1);
    case Qt::Key_Down:
        return from(1);
    case Qt::Key_PageUp:
        return from(-page);
    case Qt::Key_PageDown:
        return from(page);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return -1;
    }
}

bool ContainerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            // Without a selection the keys act on the entry that shows the focus frame: the
            // user opens what the list shows marked.
            if (SelectedEntry() < 0 && list_->currentIndex().isValid())
                SelectEntry(list_->currentIndex().row());
            OpenSelected(false);
            return true;
        }
        if (key == Qt::Key_Delete) {
            frame().Dispatch(kDelete);
            return true;
        }
        // The movement keys select the entry they reach, also when it is the current one.
        const int reached = EntryAfterKey(key);
        if (reached >= 0 && !(press->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            SelectEntry(reached);
            list_->scrollTo(entries_->index(reached));
            return true;
        }
    }
    return HunkWindowBase::eventFilter(watched, event);
}

QRect ContainerWindow::ListPlace(const QSize& client) const
{
    return {-1, -1, client.width() + 2, client.height() + 2};
}

void ContainerWindow::resizeEvent(QResizeEvent* event)
{
    HunkWindowBase::resizeEvent(event);
    list_->setGeometry(ListPlace(size()));
}

void ContainerWindow::focusInEvent(QFocusEvent* event)
{
    HunkWindowBase::focusInEvent(event);
    list_->setFocus();
}

} // namespace zov::ui
