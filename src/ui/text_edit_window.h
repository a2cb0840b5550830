#pragma once

#include "ui/hunk_window.h"

namespace zov::ui {

class Latin1TextEdit;

// The window of a comment or credit: its stored lines as one word-wrapped text (control 102),
// stored back line by line through WrapPiece when the window commits its edits. Cut, Copy,
// Paste and Delete act on the text, through the system clipboard, never on the outline; Undo and
// Redo too, while the text has typing of its own to take back or make again.
class TextEditWindow : public HunkWindowBase
{
    Q_OBJECT

public:
    // Typing and pasting stop at this many characters; text loaded from the hunk is never cut.
    static constexpr int kTextLimit = 16383;

    TextEditWindow(Hunk& hunk, MainWindow& frame);

    // Stores the text; when it was edited since loading, the document is modified. Always may.
    bool MayClose() override;
    void ApplyFont(const QFont& font) override;
    void SetCaption(std::string_view caption) override;
    // Rebuilds the hunk's lines from the text's hard lines, edited or not.
    bool CommitEdits() override;
    // The text anew from the hunk's lines.
    void Reload() override;
    // Since loading or the last save.
    bool EditedSinceLoad() const override;
    void EditsSaved() override;
    bool UnstoredLines(std::vector<std::string>& lines) const override;
    bool HandleCommand(int command) override;
    void ShowTextAt(std::size_t member, std::size_t offset, std::size_t length) override;

    Latin1TextEdit* edit() const { return edit_; }

protected:
    // For the windows built on this one that bring an edit of their own: it becomes control 102
    // and is loaded with the hunk's lines.
    TextEditWindow(Hunk& hunk, MainWindow& frame, Latin1TextEdit* edit);
    // Where the edit stands in a client area of the given size: the whole of it, the border just
    // outside.
    virtual QRect EditPlace(const QSize& client) const;
    // Makes another edit the one that storing, the question before closing and the commands
    // work on.
    void SetCurrentEdit(Latin1TextEdit* edit) { edit_ = edit; }

    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void Load();
    // Stores the text; true when that made a step that marks the document modified.
    bool Store();
    std::vector<std::string> HardLines() const;

    Latin1TextEdit* edit_;
};

// Makes `edit` the text of a hunk window: control 102, named `name` for a screen reader, with the
// vertical scroll bar always shown and typing stopping at TextEditWindow::kTextLimit. It wraps
// at its width without a horizontal scroll bar, or, not `wrapping`, scrolls sideways as needed.
void SetUpWindowText(Latin1TextEdit& edit, const QString& name, bool wrapping = true);

// Cut, Copy, Paste and Delete on the edit's text, through the system clipboard; Undo and Redo too
// while the edit has the focus and typing of its own to take back or make again. False for every
// other command: it is the window's.
bool HandleTextCommand(Latin1TextEdit& edit, int command);

// Selects `length` characters of the edit from position `from` of the text as it was loaded, and
// brings them into view; typing since may have moved the text, so the selection stays inside it.
void SelectLoadedText(Latin1TextEdit& edit, std::size_t from, std::size_t length);

} // namespace zov::ui
