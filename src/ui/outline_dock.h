#pragma once

#include "ui/command_ids.h"
#include "ui/outline_edits.h"

#include <QAbstractItemModel>
#include <QDockWidget>
#include <QIcon>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiSubWindow;
class QTreeView;

namespace zov {
class Document;
class Hunk;
} // namespace zov

namespace zov::ui {

class MainWindow;
class OutlineEdits;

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

    // Drag and drop: the rows dragged are hunks of this outline, siblings; a drop is asked of
    // `drops` (with `apply` false while the pointer only passes over a place), which says
    // whether the relocation (a copy for Qt::CopyAction) may be made, or makes it. The model
    // never removes rows itself (it has no removeRows): what a move changes comes back through
    // Sync, as every change does.
    using DropHandler = std::function<bool(const Relocation&, bool copy, bool apply)>;
    void SetDropHandler(DropHandler drops) { drops_ = std::move(drops); }
    // A title typed in a row.
    void SetRenameHandler(std::function<void(Hunk&, const std::string&)> renames)
    {
        renames_ = std::move(renames);
    }
    // While locked no row can be dragged.
    void SetLocked(bool locked) { locked_ = locked; }
    bool locked() const { return locked_; }

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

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
    DropHandler drops_;
    std::function<void(Hunk&, const std::string&)> renames_;
    bool locked_ = false;

    // The relocation that a drop at the place would make; false when it names no place.
    bool DropPlace(const QMimeData* data, int row, const QModelIndex& parent,
                   Relocation& relocation) const;
};

// The dock that shows the outline tree. Activating a row (Enter, a double click, which never
// folds or unfolds it) opens the hunk's window; the row of the active hunk window is the
// selected one, or in a list window the row of its selected entry. While hidden it does not
// follow the outline, and catches up when shown.
//
// The tree edits too: the list windows' commands act on its selected rows (F2 renames in place),
// rows are dragged to another place (with Ctrl held, copied) unless the outline is locked, and
// the Alt keys move them. Several rows are selected only as siblings: a selection that reaches
// into another container is narrowed to the siblings of the current row.
class OutlineDock : public QDockWidget, public CommandTarget
{
    Q_OBJECT

public:
    explicit OutlineDock(MainWindow& frame);
    ~OutlineDock() override;

    QTreeView* tree() const { return tree_; }
    OutlineModel* model() const { return model_; }

    // Shows the dock in front, the keyboard in the tree.
    void Raise();
    // The outline may have changed.
    void OutlineChanged();
    // Selects the row of the hunk that the window shows, when there is one.
    void SelectRowOf(QMdiSubWindow* window);

    // The list windows' commands, the Add commands, the moves and What Links Here, on the
    // selected rows.
    bool HandleCommand(int command) override;

    // The hunks of the selected rows, siblings in their order; the current row's alone when
    // none is selected.
    std::vector<Hunk*> SelectedHunks() const;
    // Selects the rows of the hunks, the first one current.
    void SelectHunks(const std::vector<Hunk*>& hunks);
    QAction* lockAction() const { return lock_; }
    // A drop as the tree makes it: asked (`apply` false) or made.
    bool Drop(const Relocation& relocation, bool copy, bool apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate(const QModelIndex& index);
    void CatchUp();
    // Keeps the selection among siblings.
    void Narrow();
    void ShowMenu(const QPoint& at);
    void FollowList(QMdiSubWindow* window);
    // Runs an edit of the outline: the tree follows at once, every other view soon after.
    void Edit(const std::function<void()>& edit);
    void Shifted(Shift shift);

    MainWindow& frame_;
    OutlineModel* model_;
    QTreeView* tree_;
    std::unique_ptr<OutlineEdits> edits_;
    QAction* lock_;
    QMetaObject::Connection listSelection_; // of the active list window
    bool stale_ = false;
    bool narrowing_ = false;
};

} // namespace zov::ui
