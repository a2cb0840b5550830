#pragma once

// What the outline asks of the editor's windows. The editor implements these; the core and
// its tests never see a real window.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

class Hunk;

// The form of the title dialog in which a window's Add commands ask for the new hunk's title: the
// title alone, with the choice between sibling and child, or with the choice and a hot spot.
struct TitleDialogForm
{
    enum class Kind : std::uint8_t
    {
        Plain,
        Choice,
        HotSpot,
    };
    Kind kind = Kind::Plain;
    bool childPreselected = false; // which of the two the choice marks at first
};

// The window that shows one hunk.
class HunkWindow
{
public:
    virtual ~HunkWindow() = default;

    // Restores the window to its normal size and gives it the keyboard focus.
    virtual void ShowNormalAndFocus() = 0;
    // The hunk is being destroyed: close at once, without questions and without storing
    // edits, and never touch the hunk again.
    virtual void HunkDestroyed() = 0;
    // The hunk left the outline and lives on, detached, without this window (Delete): close at
    // once, without questions and without storing edits. The hunk no longer refers to the
    // window.
    virtual void HunkDetached() { HunkDestroyed(); }
    // Stores what the window edits into its hunk.
    virtual bool CommitEdits() = 0;
    // The hunk changed under the window (undo, redo): the window shows it as it is now, and
    // what was typed there and not stored is gone.
    virtual void Reload() {}
    // Before the document is saved or the editor closes: whether the window's edits may be
    // stored as they stand. A window whose edits would lose something asks the user first;
    // false means not now, and the save or the closing stops.
    virtual bool MayStoreEdits() { return true; }
    // Whether the user changed what the window edits since it was loaded (or loaded again, or
    // saved).
    virtual bool EditedSinceLoad() const { return false; }
    // What the window holds went into the file just saved: it counts as unedited until the user
    // types in it again.
    virtual void EditsSaved() {}
    // Windows of hunks whose members are text lines only: when the user edited the text, the
    // lines that storing it would give, without storing anything. False when there are none.
    virtual bool UnstoredLines(std::vector<std::string>& /*lines*/) const { return false; }
    // Hint windows: when the user edited the text, the text as it stands (its reference lines
    // standing for the listed hunks in order), without storing anything. False when there is none.
    virtual bool UnstoredHintText(std::string& /*text*/) const { return false; }
    // Asks the window whether it may close and closes it when it may; false when it refused.
    virtual bool RequestClose() = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    // The form of the title dialog for the Add commands of this window, for Add Link or for the
    // other kinds.
    virtual TitleDialogForm NewHunkForm(bool /*forLink*/) const { return {}; }

    // List windows (containers): entry i shows the container's listed child i.
    virtual void AppendEntry(std::string_view) {}
    virtual void ReplaceEntry(std::size_t, std::string_view) {}
    virtual void InsertEntry(std::size_t, std::string_view) {}
    virtual void RemoveEntry(std::size_t) {}
    virtual long SelectedEntry() const { return -1; }
    virtual void SelectEntry(long) {}

    // Hint windows, embedding a new hunk at the caret: how many reference lines stand in the
    // lines up to the caret's, and then the new reference line after the caret's line, with the
    // text stored into the hint.
    virtual std::size_t ReferencesThroughCaret() const { return 0; }
    virtual void InsertReferenceAtCaret() {}
};

// The frame that creates hunk windows.
class WindowHost
{
public:
    virtual ~WindowHost() = default;

    // Creates the window of the hunk's kind and shows it; null when it cannot be created.
    virtual HunkWindow* CreateHunkWindow(Hunk& hunk) = 0;
    virtual bool AutoCascade() const = 0;
    virtual void CascadeHunkWindows() = 0;
    // The answer of kinds without a window of their own.
    virtual void ShowOops() = 0;
};

} // namespace zov
