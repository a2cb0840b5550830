/*
 * Holds the hits as a flat list and draws each one on two lines. The model's data gives plain text
 * for display, accessibility and tool tips, while the delegate goes past it to the row itself,
 * because it needs the hit's position to set it in bold. The delegate's two methods must agree on
 * the layout: two font heights with one pixel above and below.
 */
#include "ui/find_hits.h"

#include <QApplication>
#include <QPainter>

namespace zov::ui {
namespace {

constexpr int kMargin = 4;

} // namespace

void HitsModel::SetRows(std::vector<HitRow> rows)
{
    if (rows == rows_)
        return;
    // The whole list is swapped within one reset, so views never see a mix of old and new rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int HitsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows have no children in a flat list.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HitsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HitRow& row = Row(index.row());
    QString text = row.path;
    if (!row.title)
        text += QStringLiteral(": ") + row.excerpt;
    if (!row.refusal.isEmpty())
        text += QStringLiteral(" (not replaced: %1)").arg(row.refusal);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text;
    case Qt::ToolTipRole:
        return row.refusal.isEmpty() ? row.path
                                     : row.path + QStringLiteral("\nNot replaced: ") + row.refusal;
    default:
        return {};
    }
}

void HitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // With the text cleared the style draws only the background, selection and focus; the text
    // follows in two fonts, which the style would not do.
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

    // Through another model, such as a proxy, the rows cannot be reached and only the background
    // is drawn.
    const auto* model = qobject_cast<const HitsModel*>(index.model());
    if (!model)
        return;
    const HitRow& row = model->Row(index.row());
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const QColor ink =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);

    painter->save();
    const QRect area = option.rect.adjusted(kMargin, 1, -kMargin, -1);
    const QFontMetrics metrics(option.font);
    const int lineHeight = metrics.height();
    QFont bold = option.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);

    // The first line: what comes before the hit, the hit, what follows; the hit always shows,
    // the words after it give way first, then those before it.
    const QString prefix = row.title ? QStringLiteral("Title: ") : QString();
    QString before = prefix + row.excerpt.left(row.at);
    const QString hit = row.excerpt.mid(row.at, row.length);
    QString after = row.excerpt.mid(row.at + row.length);
    const int hitWidth = boldMetrics.horizontalAdvance(hit);
    // In an area 300 wide with a hit of 60, 240 remain. If the text before takes 200, the text
    // after is cut to at most 40. If it takes 260, nothing is left for the text after, and the
    // text before is itself cut to 240. A hit wider than the area makes the room negative, hence
    // the std::max calls.
    int room = area.width() - hitWidth;
    const int beforeWidth = metrics.horizontalAdvance(before);
    after = metrics.elidedText(after, Qt::ElideRight, std::max(0, room - beforeWidth));
    room -= metrics.horizontalAdvance(after);
    before = metrics.elidedText(before, Qt::ElideLeft, std::max(0, room));
    int x = area.left();
    const QRect first(area.left(), area.top(), area.width(), lineHeight);
    painter->setPen(ink);
    painter->setFont(option.font);
    painter->drawText(first.adjusted(x - area.left(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      before);
    // Advances by the width of the shortened text, so that the three pieces join without a gap.
    x += metrics.horizontalAdvance(before);
    painter->setFont(bold);
    painter->drawText(first.adjusted(x - area.left(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      hit);
    x += hitWidth;
    painter->setFont(option.font);
    painter->drawText(first.adjusted(x - area.left(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      after);

    // The second line: the path, its start cut where it is long, then the reason of a refusal;
    // the path keeps at least half the line, so that its last titles always show.
    QRect second(area.left(), area.top() + lineHeight, area.width(), lineHeight);
    const QString reason =
        row.refusal.isEmpty() ? QString() : QStringLiteral("Not replaced: %1.").arg(row.refusal);
    constexpr int kSpace = 12;
    int pathRoom = second.width();
    if (!reason.isEmpty())
        pathRoom =
            std::min(metrics.horizontalAdvance(row.path),
                     std::max(second.width() / 2,
                              second.width() - kSpace - boldMetrics.horizontalAdvance(reason)));
    const QString path = metrics.elidedText(row.path, Qt::ElideLeft, std::max(0, pathRoom));
    // On a selected row the dimmer colour could be hard to read against the highlight, so the path
    // uses the same ink as the rest.
    painter->setPen(selected ? ink : option.palette.color(group, QPalette::PlaceholderText));
    painter->drawText(second, Qt::AlignLeft | Qt::AlignVCenter, path);
    if (!reason.isEmpty()) {
        // Starts behind the path as drawn, so the reason gets whatever a short path leaves; in the
        // example above that is 300 - 150 - 12 = 138, and the reason is cut to it.
        second.setLeft(second.left() + metrics.horizontalAdvance(path) + kSpace);
        painter->setPen(ink);
        painter->setFont(bold);
        painter->drawText(
            second, Qt::AlignLeft | Qt::AlignVCenter,
            boldMetrics.elidedText(reason, Qt::ElideRight, std::max(0, second.width())));
    }
    painter->restore();
}

QSize HitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Matches the margins in paint: a font 16 high gives 2 * 16 + 2 = 34.
    return {option.rect.width(), 2 * QFontMetrics(option.font).height() + 2};
}

} // namespace zov::ui
