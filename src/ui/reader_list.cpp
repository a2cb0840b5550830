/*
 * Serves rows to a Qt view as a flat model that is replaced whole, never row by row. Set exchanges
 * the rows, after which the view asks rowCount, data and flags for what to draw. At and RowOf
 * translate between row numbers and hunks.
 */
#include "ui/reader_list.h"

#include <algorithm>

namespace zov::ui {

void ReaderList::Set(std::vector<Row> rows)
{
    // A reset makes the view drop its selection and current row, so a row to be selected has to be
    // set after this call.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const Hunk* ReaderList::At(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < rows_.size()
               ? rows_[static_cast<std::size_t>(row)].to
               : nullptr;
}

int ReaderList::RowOf(const Hunk* hunk) const
{
    // Compares addresses only, so the hunk sought may be one that no longer exists.
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.to == hunk; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int ReaderList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ReaderList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.text;
    case Qt::ToolTipRole: // a long title is cut off in a narrow dock
        return row.text.trimmed();
    case Qt::DecorationRole:
        return row.icon;
    default:
        return {};
    }
}

Qt::ItemFlags ReaderList::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return At(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace zov::ui
