#pragma once

#include "ui/command_ids.h"

#include <QAbstractItemModel>
#include <QDockWidget>
#include <QIcon>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMdiSubWindow;
class QTreeView;

namespace zov {
class Document;
class Hunk;
} // namespace zov

namespace zov::ui {

class MainWindow;

// The whole outline as a tree: the root is the one top-level row, every container's rows are its
// listed children, each row shows the hunk's DisplayLine and its kind's icon.
//
// The model keeps a record of its rows of its own, so that a view may paint at any time: it
// touches the hunks only while the outline they belong to is the document's. Sync brings the
// record up to date with the outline through row signals (inserted, removed, moved, changed), so
// that a view keeps its expanded rows and its selection; a new outline resets the model.
class OutlineModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit OutlineModel(Document& document, QObject* parent = nullptr);
    ~OutlineModel() override;

    void Sync();
    // Which rows' children a view shows (those of expanded rows): Sync compares the lines of
    // those rows only, and a view asks for the others' lines anew when it shows them. Without
    // it, every line is compared.
    void SetChildrenShown(std::function<bool(const QModelIndex& row)> shown)
    {
        childrenShown_ = std::move(shown);
    }
    // The row of the hunk; invalid when it is not in the outline as last synced.
    QModelIndex IndexOf(const Hunk& hunk) const;
    // The hunk of a row; null when the outline was replaced since the last Sync.
    Hunk* HunkAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Node;

    bool Live() const;
    void Reset();
    // The rows of a whole subtree, the hunk's own on top.
    static std::unique_ptr<Node> MakeRows(Hunk& hunk, Node* parent, std::size_t row);
    // Makes the rows of the container's children match the listed hunks.
    void Reconcile(Node& node, const std::vector<Hunk*>& listed);
    bool MovedOne(Node& node, const std::vector<Hunk*>& listed, std::size_t head, std::size_t tail);
    void Renumber(Node& node, std::size_t from);
    void RefreshLine(Node& node);
    QModelIndex IndexOfNode(Node& node) const;
    static Node* NodeOf(const QModelIndex& index);
    const QIcon& IconOf(const Hunk& hunk) const;

    Document& document_;
    std::unique_ptr<Node> top_; // holds the root's row
    std::uint64_t outline_ = 0; // the document's outline number at the last Sync
    mutable std::map<std::string, QIcon> icons_;
    std::function<bool(const QModelIndex&)> childrenShown_;
};

// The dock that shows the outline tree. Activating a row opens the hunk's window; the row of the
// active hunk window is the selected one. While hidden it does not follow the outline, and
// catches up when shown.
class OutlineDock : public QDockWidget, public CommandTarget
{
    Q_OBJECT

public:
    explicit OutlineDock(MainWindow& frame);

    QTreeView* tree() const { return tree_; }
    OutlineModel* model() const { return model_; }

    // Shows the dock in front, the keyboard in the tree.
    void Raise();
    // The outline may have changed.
    void OutlineChanged();
    // Selects the row of the hunk that the window shows, when there is one.
    void SelectRowOf(QMdiSubWindow* window);

    // What Links Here for the current row.
    bool HandleCommand(int command) override;

private:
    void Activate(const QModelIndex& index);
    void CatchUp();

    MainWindow& frame_;
    OutlineModel* model_;
    QTreeView* tree_;
    bool stale_ = false;
};

} // namespace zov::ui
