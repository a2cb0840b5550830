#pragma once

#include "ui/text_edit_window.h"

class QCheckBox;

namespace zov {
class TextHunk;
}

namespace zov::ui {

// The window of a text hunk: its text in a wrapping edit (control 102) or a non-wrapping one
// with horizontal scrolling, as the hunk is word-wrapped or not, above the check boxes
// "Monospaced" (202) and "Word-wrapped" (201). Each check box changes its flag at once and marks
// the document modified; Word-wrapped carries the whole text over to the other edit. Storing,
// the question before closing and the text commands work on the edit shown.
class TextWindow : public TextEditWindow
{
    Q_OBJECT

public:
    TextWindow(TextHunk& text, MainWindow& frame);

    // Both edits take the font, or the system's fixed-pitch font while the hunk is monospaced.
    void ApplyFont(const QFont& font) override;
    // The caption names both edits.
    void SetCaption(std::string_view caption) override;
    // Either edit, the one left by Word-wrapped included, was modified since loading.
    bool EditedSinceLoad() const override;
    void EditsSaved() override;
    // The check boxes, the edit shown and its text anew from the hunk.
    void Reload() override;

    Latin1TextEdit* wrappedEdit() const { return wrapped_; }
    Latin1TextEdit* unwrappedEdit() const { return unwrapped_; }

protected:
    // Above the check boxes, 30 pixels shorter than the client area.
    QRect EditPlace(const QSize& client) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TextWindow(TextHunk& text, MainWindow& frame, Latin1TextEdit* wrapped,
               Latin1TextEdit* unwrapped);
    TextHunk* text() const;
    // Makes `to` the edit shown, the one that storing and the commands work on.
    void ShowEdit(Latin1TextEdit* to);
    void MonospacedClicked(bool checked);
    void WordWrappedClicked(bool checked);

    Latin1TextEdit* wrapped_;
    Latin1TextEdit* unwrapped_;
    QCheckBox* monospaced_;
    QCheckBox* wordWrapped_;
    bool leftEdited_ = false; // the edit that Word-wrapped left had been modified
};

} // namespace zov::ui
