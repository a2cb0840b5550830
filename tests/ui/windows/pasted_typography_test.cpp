#include "editor_fixture.h"

#include "ui/dialogs/latin1_entry.h"
#include "ui/frame_status_bar.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

namespace zov::ui {
namespace {

class PastedTypography : public test::EditorFixture
{
protected:
    QString Said() { return frame().statusBar()->currentMessage(); }
    // The text edit of the hunk's window, the caret at its end.
    Latin1TextEdit& EditOf(Hunk& hunk)
    {
        HunkWindowBase& window = Open(hunk);
        Latin1TextEdit* edit = nullptr;
        if (auto* hint = dynamic_cast<HintWindow*>(&window))
            edit = hint->text();
        else
            edit = dynamic_cast<TextEditWindow&>(window).edit();
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        return *edit;
    }
};

// In the text of every window that has one, typed and pasted typography goes in plain, the
// frame's status bar names it, the frame's Undo (the text's own while it has typing) takes it
// back in one step with what came with it, and the hunk stores the plain form.
TEST_F(PastedTypography, EveryWindowsTextTakesItPlainAndUndoTakesItBackInOneStep)
{
    Load("[SUBJ] Root\n"
         "  [COMM] Note\n"
         "    `note\n"
         "  [CRED] Thanks\n"
         "    `thanks\n"
         "  [TEXT] Story\n"
         "    0 1\n"
         "    `story\n"
         "  [HINT] Where?\n"
         "    `>> first\n");
    const char* const stored[] = {"note \"a\"--b...", "thanks \"a\"--b...", "story \"a\"--b...",
                                  ">> first \"a\"--b..."};
    for (std::size_t i = 0; i < 4; ++i) {
        Hunk& hunk = At({i});
        SCOPED_TRACE(hunk.title);
        Latin1TextEdit& edit = EditOf(hunk);
        const QString loaded = edit.RawText();

        Type(QStringLiteral(" \u201ca\u201d"));
        EXPECT_EQ(edit.RawText(), loaded + QStringLiteral(" \"a\""));
        EXPECT_EQ(Said(), QStringLiteral("1 quote made plain"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.RawText(), loaded);

        Type(QStringLiteral(" \"a\""));
        QGuiApplication::clipboard()->setText(QStringLiteral("\u2014b\u2026"));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.RawText(), loaded + QStringLiteral(" \"a\"--b..."));
        // Said after the command, which brought the frame's status up to date.
        EXPECT_EQ(Said(), QStringLiteral("1 dash and 1 ellipsis made plain"));
        EXPECT_EQ(frame().status()->modifiedLabel()->text(), QStringLiteral("Modified"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.RawText(), loaded + QStringLiteral(" \"a\""));
        Key(Qt::Key_V, Qt::ControlModifier);

        hunk.window()->CommitEdits();
        EXPECT_EQ(hunk.members().back().text(), stored[i]);
    }
}

} // namespace
} // namespace zov::ui
