#pragma once

#include "editing/statistics.h"

#include <QAbstractItemModel>

#include <cstdint>
#include <vector>

namespace zov {
class Document;
class Hunk;
} // namespace zov

namespace zov::ui {

// The questions that the statistics list, in three groups, the rows of the top level: the longest
// hint ladders, the questions with a single hint and the possible spoilers. An entry's column 0
// is the question's title, its tool tip the path of titles down to it; column 1 says how many
// hints it has, or which words its title shares with its last hint. The texts are made only when
// a view asks for them, so that thousands of entries cost no more than their pointers; the
// entries touch their hunks only while the outline they were listed from is the document's.
class QuestionListsModel : public QAbstractItemModel
{
public:
    enum Group : int
    {
        kLadders,
        kOneHint,
        kSpoilers,
        kGroups
    };

    explicit QuestionListsModel(Document& document, QObject* parent = nullptr);

    // The entries anew from statistics of the document's outline as it stands now.
    void Show(const HintStatistics& stats);
    // The question of an entry; null for a group, and once the outline was replaced.
    Hunk* QuestionAt(const QModelIndex& index) const;
    int EntryCount(Group group) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool Live() const;
    QVariant GroupData(int group, int column, int role) const;
    QVariant EntryData(int group, int row, int column, int role) const;

    Document& document_;
    std::uint64_t outline_ = 0; // the document's outline number when the entries were listed
    std::vector<Ladder> ladders_;
    std::vector<Hunk*> oneHint_;
    std::vector<Spoiler> spoilers_;
};

} // namespace zov::ui
