#pragma once

#include "ui/container_window.h"

#include <memory>

namespace zov {
class HintHunk;
class HintListing;
} // namespace zov

namespace zov::ui {

class HintTextEdit;

// The window of a hint: its members as one text (control 102), in which every embedded hunk
// stands as a reference line "HUNK" or ">> HUNK", above the list of the embedded hunks (control
// 101). While the window is open the hint lists its embedded hunks on its own, the container
// commands act on that list, and the members follow the text only when the window commits its
// edits: the k-th reference line then stands for the k-th listed hunk.
//
// Tab and Shift+Tab move the focus between the text and the list. Cut, Copy, Paste and Delete
// act on the text while it has the focus, on the list otherwise; Undo and Redo act on the text
// while it has the focus and typing of its own to take back or make again.
class HintWindow : public ContainerWindow
{
    Q_OBJECT

public:
    HintWindow(HintHunk& hint, MainWindow& frame);
    ~HintWindow() override;

    void HunkDestroyed() override;
    // The hint lives on, detached: it lists its members again, without the text's edits.
    void HunkDetached() override;
    // Rebuilds the members from the text, without a question.
    bool CommitEdits() override;
    // The text anew from the members; the list stays.
    void Reload() override;
    bool EditedSinceLoad() const override;
    void EditsSaved() override;
    bool UnstoredHintText(std::string& text) const override;
    // When the reference lines do not match the listed hunks, the user is warned; Yes stores the
    // text and the listed hunks that no reference line placed leave the hint.
    bool MayStoreEdits() override;
    // The same warning; once the close is certain the text is stored, and `modified` set when
    // it was edited.
    bool MayClose() override;
    void ApplyFont(const QFont& font) override;
    void SetCaption(std::string_view caption) override;
    // The choice between sibling and child: child first for a link, sibling for the rest.
    TitleDialogForm NewHunkForm(bool forLink) const override;
    bool HandleCommand(int command) override;
    void ShowTextAt(std::size_t member, std::size_t offset, std::size_t length) override;

    std::size_t ReferencesThroughCaret() const override;
    void InsertReferenceAtCaret() override;

    HintTextEdit* text() const { return text_; }
    // The height of the text in a client area `clientHeight` high: three quarters, halves up.
    static int TextHeight(int clientHeight) { return (3 * clientHeight + 2) / 4; }

protected:
    QRect ListPlace(const QSize& client) const override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    HintHunk* hint() const;
    // As many reference lines in the text as the hint lists hunks.
    bool ReferencesMatch() const;
    // The warning about references that do not match; true when the user goes on.
    bool GoOnDespiteMismatch();

    HintTextEdit* text_;
    std::unique_ptr<HintListing> listing_;
    bool activationWatched_ = false;
};

} // namespace zov::ui
