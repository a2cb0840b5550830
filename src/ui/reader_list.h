#pragma once

#include <QAbstractListModel>
#include <QIcon>
#include <QString>

#include <vector>

namespace zov {
class Hunk;
}

namespace zov::ui {

// The rows of one of the reader's lists (a subject's choices, the titles), each with its text,
// its icon and the hunk it leads to; a row that leads nowhere is shown disabled. The rows keep
// their texts: drawing them touches no hunk.
class ReaderList : public QAbstractListModel
{
public:
    struct Row
    {
        QString text;
        QIcon icon;
        const Hunk* to = nullptr;
    };

    using QAbstractListModel::QAbstractListModel;

    void Set(std::vector<Row> rows);
    // The hunk a row leads to; null for none.
    const Hunk* At(int row) const;
    // The first row that leads to the hunk; -1 for none.
    int RowOf(const Hunk* hunk) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<Row> rows_;
};

} // namespace zov::ui
