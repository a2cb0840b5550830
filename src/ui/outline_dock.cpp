/*
 * Keeps a tree of rows in step with the document's outline and turns what the user does to the
 * rows into edits. The model holds one node for each listed hunk; Sync compares the nodes with the
 * hunks and signals just the differences, so the view keeps its selection and open branches. Drops
 * and renames leave the model through handlers that the dock sets, run as edits, and come back as
 * a Sync. Nodes point at hunks they do not own, so Live must hold before a row's hunk is used.
 * While the dock is hidden, changes just mark it stale.
 */
#include "ui/outline_dock.h"

#include "editing/kind_faces.h"
#include "editing/links_here.h"
#include "model/document.h"
#include "model/hint_hunk.h"
#include "model/text_ops.h"
#include "ui/container_window.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/fatal.h"
#include "ui/hunk_window.h"
#include "ui/kind_icon.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace zov::ui {

// One row of the tree. Model indexes carry the node's address as their internal pointer, so a node
// must stay at its address while its row exists; the unique_ptr in the parent's list sees to that
// when the list shifts or grows.
struct OutlineModel::Node
{
    Node(Hunk* shown, Node* holder, std::size_t at) : hunk(shown), parent(holder), row(at) {}
    // Without recursion: an outline may be nested thousands of levels deep.
    ~Node()
    {
        // Each node taken from the list hands its own children over before it dies, so its
        // destructor finds nothing left to do and the calls stay one level deep.
        std::vector<std::unique_ptr<Node>> pending = std::move(children);
        while (!pending.empty()) {
            std::unique_ptr<Node> next = std::move(pending.back());
            pending.pop_back();
            for (std::unique_ptr<Node>& child : next->children)
                pending.push_back(std::move(child));
            next->children.clear();
        }
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Not owned, and null in the invisible top node. After the document has taken another outline
    // this may point at a hunk that is gone, so it is followed only once Live holds.
    Hunk* hunk;
    // Null only in the top node, which stands for the invalid index and holds the root's row.
    Node* parent;
    // The node's position in parent->children, kept so that an index can be made without a search.
    // Whatever inserts, removes or moves rows must call Renumber before it ends the change, or
    // indexes made from here name the wrong row.
    std::size_t row;
    std::size_t line = 0; // what the row shows, as a hash
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

// The hunks a container's rows show: those its window lists (a hint being edited lists its own).
void ListedOf(const Hunk& hunk, std::vector<Hunk*>& listed)
{
    // The caller passes the same vector again and again to save allocations, so it is emptied
    // first; a hunk that is no container then yields no rows.
    listed.clear();
    if (!hunk.IsContainer())
        return;
    if (const auto* hint = hunk_cast<HintHunk>(&hunk); hint && hint->IsListing()) {
        listed = hint->ListedChildren();
        return;
    }
    listed.reserve(hunk.HunkCount());
    for (const Member& member : hunk.members())
        if (Hunk* child = member.hunk())
            listed.push_back(child);
}

// What DisplayLine shows (and the icon, which follows the kind name), without building it.
std::size_t LineHash(const Hunk& hunk)
{
    std::size_t hash = std::hash<std::string_view>{}(hunk.title);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15u + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<std::string_view>{}(hunk.KindName()));
    // The corners are signed. Going through the unsigned 16-bit type turns -1 into 65535 instead
    // of a value with all its upper bits set.
    for (const std::int16_t corner :
         {hunk.hotSpot.x1, hunk.hotSpot.y1, hunk.hotSpot.x2, hunk.hotSpot.y2})
        mix(static_cast<std::size_t>(static_cast<std::uint16_t>(corner)));
    return hash;
}

int Row(std::size_t row)
{
    return static_cast<int>(row);
}

} // namespace

// The top node exists before Reset runs and stays for the model's life; a reset replaces only what
// is below it.
OutlineModel::OutlineModel(Document& document, QObject* parent)
    : QAbstractItemModel(parent), document_(document),
      top_(std::make_unique<Node>(nullptr, nullptr, 0))
{
    Reset();
}

OutlineModel::~OutlineModel() = default;

// True while the rows belong to the outline now open. Both tests are needed: a new outline's root
// may be allocated at the old root's address, which only the number tells apart, and a root set or
// removed under the same number shows only in the pointer. No outline and no rows count as live
// too.
bool OutlineModel::Live() const
{
    const Hunk* shown = top_->children.empty() ? nullptr : top_->children.front()->hunk;
    return outline_ == document_.outlineNumber() && shown == document_.root.get();
}

// Throws all rows away and builds them anew. Views lose their selection and open branches by this,
// so Sync uses it only when the rows belong to another outline.
void OutlineModel::Reset()
{
    beginResetModel();
    top_->children.clear();
    outline_ = document_.outlineNumber();
    if (Hunk* root = document_.root.get())
        top_->children.push_back(MakeRows(*root, top_.get(), 0));
    endResetModel();
}

// Walks from the root down with its own stack. A node's rows are put right before any child's hunk
// is looked into, so a row whose hunk was deleted has gone, compared by address alone, before the
// walk would follow its pointer.
void OutlineModel::Sync()
{
    if (!Live()) {
        Reset();
        return;
    }
    if (top_->children.empty())
        return;
    Node& rootNode = *top_->children.front();
    RefreshLine(rootNode);
    std::vector<Node*> pending{&rootNode};
    std::vector<Hunk*> listed;
    while (!pending.empty()) {
        Node& node = *pending.back();
        pending.pop_back();
        ListedOf(*node.hunk, listed);
        const bool same = std::equal(
            node.children.begin(), node.children.end(), listed.begin(), listed.end(),
            [](const std::unique_ptr<Node>& row, const Hunk* hunk) { return row->hunk == hunk; });
        if (!same)
            Reconcile(node, listed);
        // Rows in a closed branch are still added and removed, but their text is not checked.
        // Their old hash stays, so the first Sync after the branch opens still finds the
        // difference. Without a handler all rows count as shown.
        const bool shown = !childrenShown_ || childrenShown_(IndexOfNode(node));
        for (std::unique_ptr<Node>& child : node.children) {
            if (shown)
                RefreshLine(*child);
            if (child->hunk->IsContainer())
                pending.push_back(child.get());
        }
    }
}

// Compares the hash of the hunk's present line with the one the row last reported, and signals the
// view only when they differ, so a Sync after a command that touched nothing here repaints
// nothing.
void OutlineModel::RefreshLine(Node& node)
{
    const std::size_t line = LineHash(*node.hunk);
    if (line == node.line)
        return;
    node.line = line;
    const QModelIndex changed = IndexOfNode(node);
    emit dataChanged(changed, changed);
}

// Rows before `from` must already have the right numbers; pass the lowest position that changed.
void OutlineModel::Renumber(Node& node, std::size_t from)
{
    for (std::size_t i = from; i < node.children.size(); ++i)
        node.children[i]->row = i;
}

// Only the rows between the unchanged ones at either end take part: removed rows go first, then
// the rows that stay but changed places move (as few as the longest run already in order allows),
// then the new rows come in. A single Add, Delete, Move or Paste costs one signal.
void OutlineModel::Reconcile(Node& node, const std::vector<Hunk*>& listed)
{
    // Every step below changes the list between its begin and end signals, as Qt demands, and
    // renumbers before the end signal, because views ask for indexes as soon as they hear it.
    auto& rows = node.children;
    const QModelIndex parent = IndexOfNode(node);
    std::size_t head = 0;
    while (head < rows.size() && head < listed.size() && rows[head]->hunk == listed[head])
        ++head;
    // The tail may not reach into the head: from rows A A to the list A, the head takes one row
    // and the tail none, which leaves one row to remove.
    std::size_t tail = 0;
    while (tail < rows.size() - head && tail < listed.size() - head &&
           rows[rows.size() - 1 - tail]->hunk == listed[listed.size() - 1 - tail])
        ++tail;
    const std::size_t wantedEnd = listed.size() - tail;
    // The common case of a single moved row is settled here without the maps and piles below.
    if (MovedOne(node, listed, head, tail))
        return;
    std::unordered_map<const Hunk*, std::size_t> wanted; // where each listed hunk goes
    wanted.reserve(wantedEnd - head);
    for (std::size_t i = head; i < wantedEnd; ++i)
        wanted.emplace(listed[i], i);

    // Rows whose hunk is listed no more, in runs from the end.
    for (std::size_t i = rows.size() - tail; i > head;) {
        // Going from the end keeps the positions still to be visited valid. With rows A B C D and
        // the list A D, the head and the tail are 1 each, i starts at 3, and B and C go in one
        // signal for rows 1 to 2.
        if (wanted.contains(rows[i - 1]->hunk)) {
            --i;
            continue;
        }
        const std::size_t last = i - 1;
        std::size_t first = last;
        while (first > head && !wanted.contains(rows[first - 1]->hunk))
            --first;
        beginRemoveRows(parent, Row(first), Row(last));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(first),
                   rows.begin() + static_cast<std::ptrdiff_t>(last + 1));
        Renumber(node, first);
        endRemoveRows();
        i = first;
    }

    // The rows that stay: those on the longest run already in order keep their places, the
    // others move, in the order of their new places, each just after the last placed row before
    // it.
    const std::size_t staying = rows.size() - tail - head;
    // goal[k] is the place in the list that the k-th remaining row must reach. Every remaining row
    // is in `wanted` by now, so `at` finds it.
    std::vector<std::size_t> goal(staying);
    for (std::size_t k = 0; k < staying; ++k)
        goal[k] = wanted.at(rows[head + k]->hunk);
    // Example: rows A B C D, list D B A C. The goals are 2 1 3 0 and the piles end with D and C on
    // top; going back from C through `previous` gives C and B, which stay. D and A are the rows to
    // move.
    std::vector<std::size_t> runEnd; // patience piles: the index of each pile's top
    // The value `staying` is one past the last index and means that a row has none before it,
    // which ends the walk back along the run.
    std::vector<std::size_t> previous(staying, staying);
    for (std::size_t k = 0; k < staying; ++k) {
        const auto pile =
            std::lower_bound(runEnd.begin(), runEnd.end(), goal[k],
                             [&](std::size_t top, std::size_t value) { return goal[top] < value; });
        if (pile != runEnd.begin())
            previous[k] = *(pile - 1);
        if (pile == runEnd.end())
            runEnd.push_back(k);
        else
            *pile = k;
    }
    std::unordered_set<const Node*> placed;
    for (std::size_t k = runEnd.empty() ? staying : runEnd.back(); k < staying; k = previous[k])
        placed.insert(rows[head + k].get());
    if (placed.size() < staying) {
        std::vector<std::pair<std::size_t, Node*>> moving;
        for (std::size_t k = 0; k < staying; ++k)
            if (!placed.contains(rows[head + k].get()))
                moving.emplace_back(goal[k], rows[head + k].get());
        // Sorted by goal, so that when a row is placed, the moved rows that belong before it
        // already stand there.
        std::sort(moving.begin(), moving.end());
        for (const auto& [place, mover] : moving) {
            // In the example D has goal 0, finds no placed row before it and goes to 0, giving D A
            // B C. A has goal 2 and goes after B, to destination 3, giving D B A C.
            std::size_t destination = head;
            for (std::size_t r = head; r < rows.size() - tail; ++r)
                if (placed.contains(rows[r].get()) && wanted.at(rows[r]->hunk) < place)
                    destination = r + 1;
            const std::size_t from = mover->row;
            placed.insert(mover);
            // The row already stands there. beginMoveRows refuses a move to the row's own place or
            // the one just after it, so neither signal may be sent.
            if (destination == from || destination == from + 1)
                continue;
            beginMoveRows(parent, Row(from), Row(from), parent, Row(destination));
            std::unique_ptr<Node> taken = std::move(rows[from]);
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from));
            // Qt counts the destination before the row is taken out, the vector after. Moving A
            // from 1 to destination 3 therefore inserts it at 2.
            const std::size_t to = destination > from ? destination - 1 : destination;
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(to), std::move(taken));
            Renumber(node, std::min(from, to));
            endMoveRows();
        }
    }

    // The new hunks, in runs.
    std::size_t row = head;
    // By now the old rows stand in list order, so one pass over both finds the gaps. Rows A B and
    // the list A X Y B leave i at 1 with no old row to match; X and Y form one run and are
    // announced as rows 1 to 2.
    for (std::size_t i = head; i < wantedEnd;) {
        if (row < rows.size() - tail && rows[row]->hunk == listed[i]) {
            ++row;
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < wantedEnd && !(row < rows.size() - tail && rows[row]->hunk == listed[i]))
            ++i;
        const std::size_t count = i - first;
        beginInsertRows(parent, Row(row), Row(row + count - 1));
        // MakeRows brings a new container's whole subtree with it, so the view hears of one
        // insertion for the run and none for what lies deeper.
        for (std::size_t k = 0; k < count; ++k)
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(row + k),
                        MakeRows(*listed[first + k], &node, row + k));
        Renumber(node, row);
        endInsertRows();
        row += count;
    }
}

// One row went from one end of the changed stretch to the other, as Move and MoveListed do:
// found with no more than a comparison of the two stretches.
bool OutlineModel::MovedOne(Node& node, const std::vector<Hunk*>& listed, std::size_t head,
                            std::size_t tail)
{
    auto& rows = node.children;
    const std::size_t end = rows.size() - tail;
    // A move keeps the number of rows, so different lengths rule it out, and a stretch of fewer
    // than two rows has nothing to change places with.
    if (end != listed.size() - tail || end - head < 2)
        return false;
    const auto same = [&](std::size_t rowsFrom, std::size_t listedFrom, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
            if (rows[rowsFrom + k]->hunk != listed[listedFrom + k])
                return false;
        return true;
    };
    const std::size_t others = end - head - 1;
    const QModelIndex parent = IndexOfNode(node);
    // The first row went to the end: rows A B C D, list B C D A. A matches the last entry, and B C
    // D match the entries from the head on. The destination is `end`, the position after the last
    // row, as beginMoveRows counts it before the move.
    if (rows[head]->hunk == listed[end - 1] && same(head + 1, head, others)) {
        beginMoveRows(parent, Row(head), Row(head), parent, Row(end));
        std::rotate(rows.begin() + static_cast<std::ptrdiff_t>(head),
                    rows.begin() + static_cast<std::ptrdiff_t>(head + 1),
                    rows.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (rows[end - 1]->hunk == listed[head] && same(head, head + 1, others)) {
        beginMoveRows(parent, Row(end - 1), Row(end - 1), parent, Row(head));
        std::rotate(rows.begin() + static_cast<std::ptrdiff_t>(head),
                    rows.begin() + static_cast<std::ptrdiff_t>(end - 1),
                    rows.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
        return false;
    }
    Renumber(node, head);
    endMoveRows();
    return true;
}

// Builds the row of a hunk and all rows below it without telling the views; the caller must be
// inside a reset or an insertion. It uses its own stack in place of recursion, for the same deep
// outlines as the node's destructor.
std::unique_ptr<OutlineModel::Node> OutlineModel::MakeRows(Hunk& hunk, Node* parent,
                                                           std::size_t row)
{
    auto top = std::make_unique<Node>(&hunk, parent, row);
    top->line = LineHash(hunk);
    std::vector<Node*> pending{top.get()};
    std::vector<Hunk*> listed;
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        ListedOf(*node->hunk, listed);
        node->children.reserve(listed.size());
        for (Hunk* child : listed) {
            // The number of children so far is the new row's position, so the nodes are numbered
            // right from the start. The pointer put on the stack survives the move into the list,
            // since only the unique_ptr moves.
            auto childNode = std::make_unique<Node>(child, node, node->children.size());
            childNode->line = LineHash(*child);
            if (child->IsContainer())
                pending.push_back(childNode.get());
            node->children.push_back(std::move(childNode));
        }
    }
    return top;
}

// The top node becomes the invalid index, which is how Qt names the parent of top-level rows.
QModelIndex OutlineModel::IndexOfNode(Node& node) const
{
    if (&node == top_.get())
        return {};
    return createIndex(Row(node.row), 0, &node);
}

OutlineModel::Node* OutlineModel::NodeOf(const QModelIndex& index)
{
    return static_cast<Node*>(index.internalPointer());
}

// Finds a row by going up from the hunk to the root and then down through the nodes along that
// path. It yields an invalid index when the rows are out of date, when the hunk hangs under
// another root, or when some hunk on the path has no row yet.
QModelIndex OutlineModel::IndexOf(const Hunk& hunk) const
{
    if (!Live() || top_->children.empty())
        return {};
    std::vector<const Hunk*> chain; // from the hunk up to the root
    for (const Hunk* at = &hunk; at; at = at->parent())
        chain.push_back(at);
    Node* node = top_->children.front().get();
    if (chain.back() != node->hunk)
        return {};
    // The root is matched already, so the walk starts with the entry before the last. For the root
    // itself the chain has one entry, the loop does not run, and the root's row is the answer.
    for (std::size_t k = chain.size() - 1; k-- > 0;) {
        const Hunk* wanted = chain[k];
        std::size_t at = 0;
        const auto* container = hunk_cast<SubjectHunk>(node->hunk);
        // The container's own count gives a quick guess at the row. It is taken only if the node
        // there really holds the hunk, since the rows may lag behind the outline or follow a
        // hint's own listing; otherwise all the children are searched.
        if (!container || !container->ListedIndexOf(*wanted, at) || at >= node->children.size() ||
            node->children[at]->hunk != wanted) {
            const auto found =
                std::find_if(node->children.begin(), node->children.end(),
                             [&](const std::unique_ptr<Node>& row) { return row->hunk == wanted; });
            if (found == node->children.end())
                return {};
            at = static_cast<std::size_t>(found - node->children.begin());
        }
        node = node->children[at].get();
    }
    return IndexOfNode(*node);
}

// The way for the rest of the code to get from a row to its hunk: null for an invalid index and
// for rows of a replaced outline, so callers must test the result.
Hunk* OutlineModel::HunkAt(const QModelIndex& index) const
{
    return index.isValid() && Live() ? NodeOf(index)->hunk : nullptr;
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* holder = parent.isValid() ? NodeOf(parent) : top_.get();
    if (column != 0 || row < 0 || static_cast<std::size_t>(row) >= holder->children.size())
        return {};
    return createIndex(row, 0, holder->children[static_cast<std::size_t>(row)].get());
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    Node* holder = NodeOf(child)->parent;
    return holder ? IndexOfNode(*holder) : QModelIndex();
}

// By Qt's convention just the first column has children; views that ask for another column must
// get 0.
int OutlineModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const Node* holder = parent.isValid() ? NodeOf(parent) : top_.get();
    return Row(holder->children.size());
}

int OutlineModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool OutlineModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

namespace {

constexpr auto kRowsFormat = "application/x-zov-outline-rows";

// The dragged rows' hunks, for drops in this editor only; with the outline they belong to.
class DraggedRows : public QMimeData
{
public:
    DraggedRows(std::vector<Hunk*> hunks, std::uint64_t outline)
        : hunks_(std::move(hunks)), outline_(outline)
    {
        // The data itself is empty: the format's name lets the model's mimeTypes match, while the
        // hunks travel in the object and are found by dynamic_cast. A drag from another program
        // has no such object and is turned down.
        setData(QString::fromLatin1(kRowsFormat), QByteArray());
    }
    const std::vector<Hunk*>& hunks() const { return hunks_; }
    std::uint64_t outline() const { return outline_; }

private:
    std::vector<Hunk*> hunks_;
    std::uint64_t outline_;
};

} // namespace

Qt::ItemFlags OutlineModel::flags(const QModelIndex& index) const
{
    Hunk* hunk = HunkAt(index);
    if (!hunk)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The root has no parent to be taken out of, so it cannot be dragged.
    if (hunk->parent() && !locked_)
        flags |= Qt::ItemIsDragEnabled;
    if (hunk->IsContainer())
        flags |= Qt::ItemIsDropEnabled;
    if (OutlineEdits::Titled(*hunk))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The title is not written here. The handler makes the edit, and the Sync after it reports the
// row's new text through dataChanged.
bool OutlineModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Hunk* hunk = HunkAt(index);
    if (role != Qt::EditRole || !hunk || !renames_)
        return false;
    renames_(*hunk, FromQt(value.toString()));
    return true;
}

Qt::DropActions OutlineModel::supportedDragActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions OutlineModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList OutlineModel::mimeTypes() const
{
    return {QString::fromLatin1(kRowsFormat)};
}

QMimeData* OutlineModel::mimeData(const QModelIndexList& indexes) const
{
    QModelIndexList rows = indexes;
    // Comparing row numbers alone gives the outline's order only among siblings; the dock's Narrow
    // keeps the selection to one parent.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<Hunk*> hunks;
    for (const QModelIndex& row : rows)
        if (Hunk* hunk = HunkAt(row); hunk && (hunks.empty() || hunks.back() != hunk))
            hunks.push_back(hunk);
    return new DraggedRows(std::move(hunks), outline_);
}

// Turns a drop position into a container and a place among its listed children. The outline number
// carried by the drag is compared with the model's, so hunk pointers from an outline replaced
// during the drag are not used. A drop between rows 2 and 3 arrives as row 3; one on the container
// itself arrives as -1.
bool OutlineModel::DropPlace(const QMimeData* data, int row, const QModelIndex& parent,
                             Relocation& relocation) const
{
    const auto* dragged = dynamic_cast<const DraggedRows*>(data);
    auto* to = hunk_cast<SubjectHunk>(HunkAt(parent));
    if (!dragged || !to || dragged->outline() != outline_ || !Live())
        return false;
    relocation.hunks = dragged->hunks();
    relocation.to = to;
    // On the row itself: after its last child.
    relocation.index = row < 0 ? to->ListedCount() : static_cast<std::size_t>(row);
    return true;
}

// Runs the same checks as dropMimeData, but asks the handler with `apply` false, so hovering over
// a row changes nothing.
bool OutlineModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) const
{
    Relocation relocation;
    return (action == Qt::MoveAction || action == Qt::CopyAction) && drops_ &&
           DropPlace(data, row, parent, relocation) &&
           drops_(relocation, action == Qt::CopyAction, false);
}

bool OutlineModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent)
{
    Relocation relocation;
    return (action == Qt::MoveAction || action == Qt::CopyAction) && drops_ &&
           DropPlace(data, row, parent, relocation) &&
           drops_(relocation, action == Qt::CopyAction, true);
}

// Icons are made once per class name and kept, because the view asks for them at each repaint.
// Kinds without an icon share one empty icon, which is static so that a reference to it can be
// returned.
const QIcon& OutlineModel::IconOf(const Hunk& hunk) const
{
    static const QIcon none;
    if (!FaceOf(hunk.kind()).icon)
        return none;
    const std::string name = hunk.ClassName();
    auto found = icons_.find(name);
    if (found == icons_.end())
        found = icons_.emplace(name, QIcon(IconResource(hunk))).first;
    return found->second;
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const
{
    // Rows of a replaced outline show nothing until the next Sync: their hunks are gone.
    if (!index.isValid() || !Live())
        return {};
    const Hunk& hunk = *NodeOf(index)->hunk;
    switch (role) {
    case Qt::DisplayRole:
        return ToQt(DisplayLine(hunk));
    case Qt::EditRole:
        return ToQt(hunk.title);
    case Qt::DecorationRole:
        return IconOf(hunk);
    default:
        return {};
    }
}

namespace {

// The tree's own moves, with the keys it takes for them.
constexpr std::pair<int, std::string_view> kShifts[] = {
    {kMoveUp, "Move U&p\tAlt+Up"},
    {kMoveDown, "Move Do&wn\tAlt+Down"},
    {kOutdent, "Outd&ent\tAlt+Left"},
    {kIndent, "&Indent\tAlt+Right"},
};

// The title typed in a row: as many characters as the title dialog takes, Latin-1 only.
class TitleDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt's default editor for a text value is a line edit; an editor of another type is passed
        // on without the limits.
        if (auto* field = qobject_cast<QLineEdit*>(editor)) {
            field->setMaxLength(78);
            AcceptLatin1Only(*field);
        }
        return editor;
    }
};

} // namespace

// The order matters in places: the tree must have its model before the selection is connected,
// because setModel gives it a new selection model, and the handlers lead back into the dock's Edit
// and Drop.
OutlineDock::OutlineDock(MainWindow& frame)
    : QDockWidget(QStringLiteral("Outline"), &frame), frame_(frame),
      model_(new OutlineModel(frame.document(), this)), tree_(new QTreeView(this)),
      edits_(std::make_unique<OutlineEdits>(frame)),
      lock_(new QAction(QStringLiteral("Lock Outline"), this))
{
    setObjectName(QStringLiteral("outlineDock"));
    setAccessibleName(QStringLiteral("Outline"));
    tree_->setObjectName(QStringLiteral("outlineTree"));
    tree_->setAccessibleName(QStringLiteral("Outline"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    // Only the platform's edit key starts a rename, which leaves the double click free to open a
    // hunk.
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setItemDelegate(new TitleDelegate(tree_));
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click opens the row's window; without this line it would fold or unfold the branch
    // as well.
    tree_->setExpandsOnDoubleClick(false);
    tree_->setDragEnabled(true);
    tree_->setAcceptDrops(true);
    tree_->setDropIndicatorShown(true);
    tree_->setDragDropMode(QAbstractItemView::DragDrop);
    tree_->setDefaultDropAction(Qt::MoveAction);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->installEventFilter(this);
    tree_->setModel(model_);
    model_->SetChildrenShown([this](const QModelIndex& row) { return tree_->isExpanded(row); });
    model_->SetDropHandler([this](const Relocation& relocation, bool copy, bool apply) {
        return Drop(relocation, copy, apply);
    });
    model_->SetRenameHandler([this](Hunk& hunk, const std::string& title) {
        Edit([&] { edits_->Rename(hunk, title); });
    });
    setWidget(tree_);
    lock_->setObjectName(QStringLiteral("lockOutline"));
    lock_->setCheckable(true);
    // Locking stops drags at both ends: the model withdraws the drag flag from its rows, and the
    // tree no longer starts a drag.
    connect(lock_, &QAction::toggled, this, [this](bool locked) {
        model_->SetLocked(locked);
        tree_->setDragEnabled(!locked);
    });
    const auto expandRoot = [this] { tree_->expand(model_->index(0, 0)); };
    // Called once by hand, since the model filled itself before the tree was attached. After a
    // later reset the tree has closed all branches; its own slot was connected first, so it runs
    // before this one opens the root again.
    expandRoot();
    connect(model_, &QAbstractItemModel::modelReset, this, expandRoot);
    connect(tree_, &QAbstractItemView::activated, this, &OutlineDock::Activate);
    connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OutlineDock::Narrow);
    connect(tree_, &QWidget::customContextMenuRequested, this, &OutlineDock::ShowMenu);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            CatchUp();
    });
    connect(frame.mdiArea(), &QMdiArea::subWindowActivated, this, &OutlineDock::FollowList);
}

OutlineDock::~OutlineDock() = default;

void OutlineDock::Raise()
{
    show();
    raise();
    tree_->setFocus();
}

// A hidden dock does no walking at all; CatchUp does the work once when it is shown, however many
// changes came in between.
void OutlineDock::OutlineChanged()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    model_->Sync();
    // A window opened by the change (a new hunk's) came forward before its row was there. The
    // user's own choice of row stays while the tree has the focus.
    if (!tree_->hasFocus())
        SelectRowOf(frame_.mdiArea()->activeSubWindow());
}

void OutlineDock::CatchUp()
{
    if (stale_) {
        stale_ = false;
        model_->Sync();
    }
    SelectRowOf(frame_.mdiArea()->activeSubWindow());
}

// Follows the active window, and when that is a list window also the selection inside it. `window`
// is null when no window is active.
void OutlineDock::FollowList(QMdiSubWindow* window)
{
    // Drops the link to the list of the window that was active before, or its selection would
    // still move the tree's. The first time there is no link and nothing happens.
    disconnect(listSelection_);
    SelectRowOf(window);
    const auto* list = window ? qobject_cast<ContainerWindow*>(window->widget()) : nullptr;
    if (!list)
        return;
    listSelection_ = connect(list->list()->selectionModel(), &QItemSelectionModel::selectionChanged,
                             this, [this, window] {
                                 // When the user is working in the tree, the row chosen there must
                                 // not be taken away by a list that changes in response.
                                 if (!tree_->hasFocus())
                                     SelectRowOf(window);
                             });
}

void OutlineDock::SelectRowOf(QMdiSubWindow* window)
{
    if (!window || !isVisible())
        return;
    const auto* shown = qobject_cast<HunkWindowBase*>(window->widget());
    if (!shown || !shown->hunk())
        return;
    // A list window's selected entry, else the window's own hunk.
    const Hunk* hunk = shown->hunk();
    if (const auto* list = qobject_cast<const ContainerWindow*>(shown))
        if (const long entry = list->SelectedEntry(); entry >= 0)
            if (const auto* container = hunk_cast<SubjectHunk>(hunk))
                if (const Hunk* child = container->ListedAt(static_cast<std::size_t>(entry)))
                    hunk = child;
    const QModelIndex row = model_->IndexOf(*hunk);
    if (!row.isValid()) {
        // The hunk has no row, so no row may look as if it stood for the active window.
        tree_->clearSelection();
        return;
    }
    tree_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    // scrollTo also opens closed branches above the row.
    tree_->scrollTo(row);
}

void OutlineDock::Activate(const QModelIndex& index)
{
    // The outline may have changed since the row was drawn: its hunk counts only if the row is
    // still there once the tree is up to date.
    const QPersistentModelIndex row(index);
    // A persistent index follows its row through the insertions and moves that Sync signals, and
    // becomes invalid if the row is removed or the model is reset; HunkAt then gives null and
    // nothing opens.
    try {
        model_->Sync();
        if (Hunk* hunk = model_->HunkAt(row))
            hunk->OpenWindow(frame_);
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

// Keeps the selection among the siblings of the current row, because the edits take hunks of one
// parent. If Shift is used to select from a row into another branch, the rows of that branch are
// deselected again.
void OutlineDock::Narrow()
{
    if (narrowing_)
        return;
    const QModelIndex current = tree_->currentIndex();
    QItemSelection away;
    for (const QModelIndex& row : tree_->selectionModel()->selectedRows())
        if (row.parent() != current.parent())
            away.select(row, row);
    if (away.isEmpty())
        return;
    // Deselecting emits selectionChanged, which calls this method again; the flag ends that inner
    // call at once.
    narrowing_ = true;
    tree_->selectionModel()->select(away, QItemSelectionModel::Deselect);
    narrowing_ = false;
}

// The selected rows' hunks in outline order, or the current row's when nothing is selected. Rows
// under another parent than the current row's are left out, which makes sorting by row number
// enough.
std::vector<Hunk*> OutlineDock::SelectedHunks() const
{
    QModelIndexList rows = tree_->selectionModel()->selectedRows();
    if (rows.isEmpty() && tree_->currentIndex().isValid())
        rows.push_back(tree_->currentIndex());
    const QModelIndex parent =
        tree_->currentIndex().isValid() ? tree_->currentIndex().parent() : rows.value(0).parent();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<Hunk*> hunks;
    for (const QModelIndex& row : rows)
        if (Hunk* hunk = model_->HunkAt(row); hunk && row.parent() == parent)
            hunks.push_back(hunk);
    return hunks;
}

// Hunks without a row are skipped, and if none has one the selection stays as it is. The rows must
// be up to date, so callers Sync first.
void OutlineDock::SelectHunks(const std::vector<Hunk*>& hunks)
{
    QItemSelection rows;
    QModelIndex first;
    for (const Hunk* hunk : hunks)
        if (const QModelIndex row = model_->IndexOf(*hunk); row.isValid()) {
            rows.select(row, row);
            if (!first.isValid())
                first = row;
        }
    if (!first.isValid())
        return;
    // The current row is set before the selection. The select call triggers Narrow, which measures
    // against the current row's parent; with the old current row still in place it would deselect
    // the rows just chosen.
    tree_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    tree_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    tree_->scrollTo(first);
}

// The way in for edits that do not come through the frame's Dispatch: drops, renames in a row and
// the context menu. The dock's own rows are brought up to date at once, so the caller can select
// them; the other tools hear of the change through the frame.
void OutlineDock::Edit(const std::function<void()>& edit)
{
    try {
        edit();
        model_->Sync();
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
    frame_.NoteOutlineChanged();
}

bool OutlineDock::Drop(const Relocation& relocation, bool copy, bool apply)
{
    if (!apply)
        return edits_->CheckDrop(relocation, copy) == RelocationCheck::Allowed;
    // Counted before the edit, because the number of copies made is known only from how much the
    // container has grown.
    const std::size_t before = relocation.to->ListedCount();
    bool made = false;
    Edit([&] { made = edits_->Relocate(relocation, copy); });
    if (!made)
        return false;
    if (!copy) {
        SelectHunks(relocation.hunks);
        return true;
    }
    // The copies stand where the drop put them.
    const std::size_t added = relocation.to->ListedCount() - before;
    std::vector<Hunk*> copies;
    for (std::size_t k = 0; k < added; ++k)
        copies.push_back(relocation.to->ListedAt(std::min(relocation.index, before) + k));
    SelectHunks(copies);
    return true;
}

// Moves the selected rows one step among their siblings, or out of or into a container, and keeps
// them selected. An empty relocation means there is nowhere to go. It does not use Edit, since
// HandleCommand is reached through Dispatch or through Edit, and those tell the other tools.
void OutlineDock::Shifted(Shift shift)
{
    const std::vector<Hunk*> hunks = SelectedHunks();
    const Relocation relocation = OutlineEdits::Shifted(hunks, shift);
    if (relocation.hunks.empty() || !edits_->Relocate(relocation, false))
        return;
    // The rows must be in their new places before IndexOf can find them for the two calls below.
    model_->Sync();
    // Where they went shows them.
    tree_->expand(model_->IndexOf(*relocation.to));
    SelectHunks(hunks);
}

bool OutlineDock::eventFilter(QObject* watched, QEvent* event)
{
    // A title being typed in a row has the keys to itself: its field hears of them, not the tree.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        // Only these three modifiers are compared, so the keypad flag that arrow keys carry on
        // some platforms does not spoil the match.
        const Qt::KeyboardModifiers modifiers =
            press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        int command = 0;
        if (modifiers == Qt::AltModifier) {
            switch (press->key()) {
            case Qt::Key_Up:
                command = kMoveUp;
                break;
            case Qt::Key_Down:
                command = kMoveDown;
                break;
            case Qt::Key_Left:
                command = kOutdent;
                break;
            case Qt::Key_Right:
                command = kIndent;
                break;
            default:
                break;
            }
        } else if (modifiers == Qt::NoModifier && press->key() == Qt::Key_Delete) {
            command = kDelete;
        }
        if (command != 0) {
            // The key is sent as a command by the frame's usual route and then swallowed; passed
            // on, Alt+Up would also reach the tree's own key handling.
            frame_.Dispatch(command);
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void OutlineDock::ShowMenu(const QPoint& at)
{
    const std::vector<Hunk*> hunks = SelectedHunks();
    QMenu menu(this);
    // The frame's own texts and keys; each runs here, on the rows, wherever the focus went.
    const auto run = [this](int command) { Edit([&] { HandleCommand(command); }); };
    const auto add = [&](QMenu& into, int command) {
        // A command for which the frame has no action gets no entry. The entry takes over the
        // action's object name, so it is found by the same name in both menus.
        if (const QAction* shown = frame_.action(command))
            into.addAction(shown->text(), this, [run, command] { run(command); })
                ->setObjectName(shown->objectName());
    };
    if (!hunks.empty()) {
        menu.addAction(QStringLiteral("&Open\tEnter"), this,
                       [this] { Activate(tree_->currentIndex()); })
            ->setObjectName(QStringLiteral("openRow"));
        menu.addSeparator();
        for (const int command : {kCut, kCopy, kPaste, kDelete})
            add(menu, command);
        menu.addSeparator();
        add(menu, kRenameHunk);
        for (const auto& shift : kShifts) {
            const int command = shift.first;
            menu.addAction(ToQt(shift.second), this, [run, command] { run(command); })
                ->setObjectName(QStringLiteral("action%1").arg(command));
        }
        menu.addSeparator();
        // The Add commands that the hunk's own window has.
        QMenu* adds = menu.addMenu(QStringLiteral("&Add"));
        adds->setObjectName(QStringLiteral("addRows"));
        // The topmost selected row decides which Add commands appear, and HandleCommand adds to
        // that same row.
        const Hunk& row = *hunks.front();
        for (const KindFace& face : kKindFaces) {
            if (face.command == 0)
                continue;
            // Kinds that exist only inside certain containers are offered just when this row is a
            // container that allows them.
            if (face.onlyInside && !(row.IsContainer() && AddAllowsIn(row.kind(), face.kind)))
                continue;
            if (face.startsGroup)
                adds->addSeparator();
            add(*adds, face.command);
        }
        menu.addSeparator();
        add(menu, kWhatLinksHere);
        menu.addSeparator();
    }
    // The lock belongs to the dock, so it keeps its state when this menu is destroyed. It is the
    // one entry shown when no row is selected.
    menu.addAction(lock_);
    menu.exec(tree_->viewport()->mapToGlobal(at));
}

// Answers whether the command was taken, not whether it changed anything: true also comes back
// when an edit found nothing to do. False lets the command go on to the next taker.
bool OutlineDock::HandleCommand(int command)
{
    // The title being typed in a row takes the clipboard's keys.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        field && tree_->isAncestorOf(field)) {
        switch (command) {
        case kCut:
            field->cut();
            return true;
        case kCopy:
            field->copy();
            return true;
        case kPaste:
            field->paste();
            return true;
        default:
            // Other commands are refused while a title is being typed, so that none of them acts
            // on the row behind the field.
            return false;
        }
    }
    // The selection is read only after this, so rows of hunks deleted in the meantime have left it
    // and their pointers are not handed to the edits.
    model_->Sync();
    const std::vector<Hunk*> hunks = SelectedHunks();
    if (hunks.empty())
        return false;
    // Commands for a single hunk act on the topmost selected row, which need not be the tree's
    // current one.
    Hunk& current = *hunks.front();
    if (FaceOfCommand(command)) {
        edits_->Add(current, command);
        return true;
    }
    switch (command) {
    case kWhatLinksHere:
        ShowLinksInto(current, frame_.document(), frame_.platform(), frame_, Owner::Frame());
        return true;
    case kCut:
        edits_->Cut(hunks);
        return true;
    case kCopy:
        edits_->Copy(hunks);
        return true;
    case kPaste:
        edits_->Paste(current);
        return true;
    case kDelete:
        edits_->Delete(hunks);
        return true;
    case kRenameHunk:
        edits_->RenameAsked(current);
        return true;
    case kMoveUp:
        Shifted(Shift::Up);
        return true;
    case kMoveDown:
        Shifted(Shift::Down);
        return true;
    case kOutdent:
        Shifted(Shift::Out);
        return true;
    case kIndent:
        Shifted(Shift::In);
        return true;
    default:
        return false;
    }
}

} // namespace zov::ui
