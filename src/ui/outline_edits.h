#pragma once

// What the outline tree's commands do to the hunks of its selected rows: the list windows' own
// operations (Delete, Cut, Copy, Paste, Rename, the Add commands), each on the row as the entry
// of its container's list, whether that list is open or not, so that a command in the tree makes
// the very step its list-window twin makes; and the moves that only the tree has (a drop, the Alt
// keys). Commands on several rows (siblings, in their order) are one step together.

#include "editing/relocate.h"

#include <string>
#include <vector>

namespace zov {
class Hunk;
class SubjectHunk;
} // namespace zov

namespace zov::ui {

class MainWindow;

enum class Shift : std::uint8_t
{
    Up,   // before the sibling above
    Down, // after the sibling below
    Out,  // siblings of their parent, just after it
    In,   // the last children of the sibling above
};

class OutlineEdits
{
public:
    explicit OutlineEdits(MainWindow& frame) : frame_(frame) {}

    // Each row in turn as Delete in its container's list, the last first: the question when
    // links lead into one, and No keeps that one.
    void Delete(const std::vector<Hunk*>& rows);
    // The hunk clipboard holds one hunk: with several rows, a message says so and nothing changes.
    void Cut(const std::vector<Hunk*>& rows);
    void Copy(const std::vector<Hunk*>& rows);
    // Into the container whose list holds the row (the root's own list for the root), at its end.
    void Paste(Hunk& row);
    // The title dialog, as Rename in the container's list (in the root's window for the root).
    void RenameAsked(Hunk& row);
    // A title typed in the row itself: 78 characters at most, as the dialog takes.
    void Rename(Hunk& row, const std::string& title);
    // The Add command as the row's own window has it: the window opens and handles it.
    void Add(Hunk& row, int command);
    // Whether the kind has a title the user may change (a blank has none).
    static bool Titled(const Hunk& hunk);

    // The relocation of the rows for the key; none (no hunks) when there is nowhere to go.
    static Relocation Shifted(const std::vector<Hunk*>& rows, Shift shift);
    // A move, or with `copy` a copy, of the rows; false when refused or nothing changes.
    bool Relocate(const Relocation& relocation, bool copy);
    RelocationCheck CheckDrop(const Relocation& relocation, bool copy) const;

private:
    MainWindow& frame_;
};

} // namespace zov::ui
