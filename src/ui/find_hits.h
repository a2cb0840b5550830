#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <vector>

namespace zov::ui {

// One row of Find's hits: the excerpt of the line with the hit, the path of titles down to the
// hunk, and why a replacement was refused, if it was.
struct HitRow
{
    QString excerpt;
    int at = 0; // the hit in the excerpt
    int length = 0;
    QString path;
    bool title = false;
    QString refusal;
    bool operator==(const HitRow&) const = default;
};

// The hits as a list: the display text says "PATH: EXCERPT" (a title's hit the path alone), and
// " (not replaced: REASON)" after a refused one; the delegate draws the rest from the rows.
class HitsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the rows; nothing happens (and the current row stays) when they are the same.
    void SetRows(std::vector<HitRow> rows);
    const HitRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<HitRow> rows_;
};

// Two lines for each hit: the excerpt with the hit in bold, cut where it does not fit; under it
// the path, cut at its start so that the last titles always show, then the reason of a refusal.
class HitDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace zov::ui
