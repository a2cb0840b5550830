/*
 * Serves three lists of questions to Qt views as a two-level tree. Show copies the lists together
 * with the document's outline number, and QuestionAt compares that number with the current one
 * before it hands out a stored hunk pointer. The entry texts go through QuestionAt too, so after
 * the outline is replaced the rows remain, but with no text, until Show runs again.
 */
#include "ui/question_lists_model.h"

#include "editing/find.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/latin1.h"

#include <QStringList>

namespace zov::ui {
namespace {

// An index's internal id: 0 for a group, the group's number + 1 for an entry of it.
constexpr quintptr kGroupId = 0;

QString Hints(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 hint") : QStringLiteral("%1 hints").arg(count);
}

} // namespace

QuestionListsModel::QuestionListsModel(Document& document, QObject* parent)
    : QAbstractItemModel(parent), document_(document), outline_(document.outlineNumber())
{
}

void QuestionListsModel::Show(const HintStatistics& stats)
{
    // The lists and the outline number change together inside one reset, so views drop the indexes
    // they hold before row counts and pointers differ.
    beginResetModel();
    outline_ = document_.outlineNumber();
    ladders_ = stats.longestLadders;
    oneHint_ = stats.oneHint;
    spoilers_ = stats.possibleSpoilers;
    endResetModel();
}

bool QuestionListsModel::Live() const
{
    return outline_ == document_.outlineNumber();
}

int QuestionListsModel::EntryCount(Group group) const
{
    switch (group) {
    case kLadders:
        return static_cast<int>(ladders_.size());
    case kOneHint:
        return static_cast<int>(oneHint_.size());
    case kSpoilers:
        return static_cast<int>(spoilers_.size());
    case kGroups:
        break;
    }
    return 0;
}

Hunk* QuestionListsModel::QuestionAt(const QModelIndex& index) const
{
    // Live() comes before the lists are read, since after a replaced outline the stored pointers
    // must not be handed out. The row is not checked here: it relies on an index that index() made
    // since the last Show.
    if (!index.isValid() || index.internalId() == kGroupId || !Live())
        return nullptr;
    const auto row = static_cast<std::size_t>(index.row());
    switch (static_cast<int>(index.internalId() - 1)) {
    case kLadders:
        return ladders_[row].question;
    case kOneHint:
        return oneHint_[row];
    case kSpoilers:
        return spoilers_[row].question;
    default:
        return nullptr;
    }
}

QModelIndex QuestionListsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kGroupId);
    // An entry carries its group in its id: one under kSpoilers, which is 2, gets id 3, and
    // parent() turns 3 back into row 2. The added 1 keeps group 0 apart from kGroupId.
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex QuestionListsModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kGroupId)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupId);
}

int QuestionListsModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return kGroups;
    // Entries are leaves, and a group's children hang from its column 0, the column parent()
    // answers with.
    if (parent.internalId() != kGroupId || parent.column() != 0)
        return 0;
    return EntryCount(static_cast<Group>(parent.row()));
}

int QuestionListsModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant QuestionListsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == kGroupId)
        return GroupData(index.row(), index.column(), role);
    return EntryData(static_cast<int>(index.internalId() - 1), index.row(), index.column(), role);
}

QVariant QuestionListsModel::GroupData(int group, int column, int role) const
{
    if (role != Qt::DisplayRole || column != 0)
        return {};
    switch (group) {
    case kLadders:
        return QStringLiteral("Longest hint ladders");
    case kOneHint:
        return QStringLiteral("Questions with a single hint (%1)").arg(oneHint_.size());
    case kSpoilers:
        return QStringLiteral("Possible spoilers (%1)").arg(spoilers_.size());
    default:
        return {};
    }
}

QVariant QuestionListsModel::EntryData(int group, int row, int column, int role) const
{
    // Building the index again puts QuestionAt's outline check in front of each text below, so the
    // reads of ladders_ and spoilers_ by row are reached once the entry is known to be live.
    Hunk* question = QuestionAt(createIndex(row, column, static_cast<quintptr>(group) + 1));
    if (!question)
        return {};
    if (column == 0 && role == Qt::DisplayRole)
        return ToQt(question->title);
    if (column == 0 && role == Qt::ToolTipRole)
        return ToQt(TitlePath(*question));
    if (column != 1 || role != Qt::DisplayRole)
        return {};
    const auto at = static_cast<std::size_t>(row);
    if (group == kLadders)
        return Hints(ladders_[at].hints);
    if (group == kSpoilers) {
        QStringList words;
        for (const std::string& word : spoilers_[at].words)
            words << ToQt(word);
        return words.join(QStringLiteral(", "));
    }
    return {};
}

} // namespace zov::ui
