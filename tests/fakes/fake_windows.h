/*
 * Stands in for the outline's windows and their host, so that a test can read back what was asked
 * of them. The host makes and keeps the windows and lends each a reference to its own log, so
 * logged calls to the host and to its windows stand in one list, in the order they came. A test
 * steers the answers through public fields, such as a refusal to close, and then looks at the log,
 * the entries or the undo stack that the host feeds.
 */
#pragma once

// A window host and windows that record what the outline asks of them.

#include "editing/frame.h"
#include "editing/undo_stack.h"
#include "model/hunk.h"
#include "model/window_host.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zov::test {

// A null `hunk` marks a window as closed. Methods that log the title read it through `hunk`, so
// they may be called only while it is set.
class FakeWindow : public HunkWindow
{
public:
    explicit FakeWindow(Hunk& shown, std::vector<std::string>& log) : hunk(&shown), log_(log) {}
    ~FakeWindow() override
    {
        // A window that is still open takes leave of its hunk, which must therefore still be alive
        // here. After a close, or once the hunk has gone, the pointer is null and nothing is
        // called.
        if (hunk)
            hunk->ForgetWindow(*this);
    }

    void ShowNormalAndFocus() override { log_.push_back("show " + hunk->title); }
    void HunkDestroyed() override
    {
        // The title is read before the pointer is cleared. Clearing it keeps the destructor from
        // calling into a hunk that no longer exists.
        log_.push_back("destroyed " + hunk->title);
        hunk = nullptr;
    }
    void HunkDetached() override
    {
        log_.push_back("discard " + hunk->title);
        hunk = nullptr;
    }
    bool CommitEdits() override
    {
        log_.push_back("commit " + hunk->title);
        return true;
    }
    void Reload() override { log_.push_back("reload " + hunk->title); }
    bool MayStoreEdits() override
    {
        log_.push_back("may store " + hunk->title);
        return !refuseStore;
    }
    bool EditedSinceLoad() const override { return edited; }
    void EditsSaved() override { edited = false; }
    bool UnstoredLines(std::vector<std::string>& lines) const override
    {
        // With nothing set, the caller's lines stay as they were and the answer is false. A set
        // but empty list still answers true, so a text erased in the window differs from one left
        // untouched.
        if (unstored)
            lines = *unstored;
        return unstored.has_value();
    }
    bool UnstoredHintText(std::string& text) const override
    {
        if (unstoredHint)
            text = *unstoredHint;
        return unstoredHint.has_value();
    }
    bool RequestClose() override
    {
        // Logged before the refusal is looked at, so a refused close shows in the log too, and the
        // window keeps its hunk.
        log_.push_back("close " + hunk->title);
        if (refuseClose)
            return false;
        hunk->ForgetWindow(*this);
        hunk = nullptr;
        return true;
    }
    void SetCaption(std::string_view caption) override
    {
        log_.push_back("caption " + std::string(caption));
    }
    TitleDialogForm NewHunkForm(bool forLink) const override { return forLink ? linkForm : form; }
    void AppendEntry(std::string_view line) override { entries.emplace_back(line); }
    void ReplaceEntry(std::size_t index, std::string_view line) override
    {
        // An index past the end throws std::out_of_range, which fails the test instead of passing
        // unnoticed.
        entries.at(index) = line;
    }
    long SelectedEntry() const override { return selected; }
    void SelectEntry(long index) override { selected = index; }
    void InsertEntry(std::size_t index, std::string_view line) override
    {
        // An index equal to the number of entries appends; a larger one is not allowed. `selected`
        // does not follow the entries, here or on removal: a test sees only what SelectEntry or
        // the test itself put there.
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), std::string(line));
    }
    void RemoveEntry(std::size_t index) override
    {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::size_t ReferencesThroughCaret() const override { return referencesThroughCaret; }
    void InsertReferenceAtCaret() override { log_.push_back("embed at caret"); }

    Hunk* hunk;
    std::vector<std::string> entries;
    long selected = -1;
    std::size_t referencesThroughCaret = 0;
    bool refuseClose = false;
    bool refuseStore = false; // of MayStoreEdits
    TitleDialogForm form;     // of the Add commands
    TitleDialogForm linkForm; // of Add Link
    bool edited = false;
    std::optional<std::vector<std::string>> unstored; // text typed and not stored
    std::optional<std::string> unstoredHint;          // a hint window's text, typed and not stored

private:
    std::vector<std::string>& log_;
};

class FakeHost : public Frame
{
public:
    explicit FakeHost(Document& document) : undo(document) {}

    HunkWindow* CreateHunkWindow(Hunk& hunk) override
    {
        log.push_back("create " + hunk.title);
        // Held by pointer, so the address handed out stays good when the vector grows.
        windows.push_back(std::make_unique<FakeWindow>(hunk, log));
        return windows.back().get();
    }
    bool AutoCascade() const override { return autoCascade; }
    void CascadeHunkWindows() override { log.push_back("cascade"); }
    void ShowOops() override { log.push_back("Oops"); }
    void Record(std::unique_ptr<Step> step) override
    {
        ++recorded;
        undo.Record(std::move(step));
    }
    void ModifiedWithoutStep() override { undo.ModifiedWithoutStep(); }
    void Saved() override { undo.Saved(); }
    std::vector<HunkWindow*> HunkWindows() override
    {
        std::vector<HunkWindow*> open;
        // Closed windows stay in `windows` for a test to look at and are left out here. With three
        // created and the second closed, the first and the third come back, in that order.
        for (auto& window : windows)
            if (window->hunk)
                open.push_back(window.get());
        return open;
    }

    bool autoCascade = false;
    UndoStack undo;   // the steps recorded
    int recorded = 0; // how many were
    std::vector<std::string> log;
    // Declared after `log` so that the windows, which hold a reference to it, are destroyed first.
    std::vector<std::unique_ptr<FakeWindow>> windows;
};

} // namespace zov::test
