// Undo and redo through the frame: the Edit popup's commands and keys, with the windows open.

#include "editor_fixture.h"

#include "model/outline_walk.h"
#include "support/seeded_random.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/link_window.h"
#include "ui/text_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdlib>
#include <map>
#include <sstream>

namespace zov::ui {
namespace {

using zov::test::Typed;

const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] House\n"
                             "    [COMM] Door\n"
                             "      `The door is locked.\n"
                             "    [SUBJ] Cellar\n"
                             "      [COMM] Lamp\n"
                             "        `A lamp.\n"
                             "  [HINT] Where is the key?\n"
                             "    `>> Under the mat.\n"
                             "    [COMM] Mat\n"
                             "      `The mat is red.\n"
                             "  [LINK] To the lamp\n"
                             "    Quest\n"
                             "    0 House\n"
                             "    1 Cellar\n"
                             "    0 Lamp\n";

class UndoWindows : public test::EditorFixture
{
protected:
    // The document as Save writes it, without asking the windows.
    std::string Saved()
    {
        std::ostringstream out;
        WriteDocument(document(), out);
        return out.str();
    }
    // Where the frame's undo stack stands, and how many steps it holds.
    int Index() { return static_cast<int>(frame().undoStack().index()); }
    int Count() { return static_cast<int>(frame().undoStack().count()); }
    QString MenuText(int command) { return frame().action(command)->text(); }
    HintWindow& HintOf(Hunk& hint) { return dynamic_cast<HintWindow&>(Open(hint)); }
    void Close(Hunk& hunk) { dynamic_cast<HunkWindowBase&>(*hunk.window()).subWindow()->close(); }
    static std::vector<std::string> Lines(const Hunk& hunk)
    {
        std::vector<std::string> lines;
        for (const Member& member : hunk.members())
            lines.emplace_back(member.text());
        return lines;
    }
};

// The menu names the step; `modified` follows the saved state, unless a change that no step
// takes back (Copy) marked it since.
TEST_F(UndoWindows, TheMenuNamesTheStepAndModifiedFollowsTheSavedState)
{
    Load(kOutline);
    document().fileName = "quest.95a";
    EXPECT_EQ(MenuText(kUndo), QStringLiteral("&Undo\tCtrl+Z"));
    Click(*document().root, 0);
    platform_.inputs.push_back(Typed("Home", kEndOk));
    Trigger(kRenameHunk);
    EXPECT_EQ(MenuText(kUndo), QStringLiteral("&Undo Rename\tCtrl+Z"));
    EXPECT_TRUE(document().modified);

    QSignalSpy changed(&frame(), &MainWindow::OutlineChanged);
    Trigger(kUndo);
    EXPECT_EQ(At({0}).title, "House");
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(changed.count(), 1); // the docks hear of it
    EXPECT_EQ(MenuText(kRedo), QStringLiteral("&Redo Rename\tCtrl+Shift+Z"));
    Trigger(kRedo);
    EXPECT_TRUE(document().modified);

    Trigger(kSave);
    EXPECT_FALSE(document().modified);
    Trigger(kUndo);
    EXPECT_TRUE(document().modified); // the file holds the new title
    Trigger(kRedo);
    EXPECT_FALSE(document().modified);

    Click(*document().root, 0);
    Trigger(kCopy); // marks the document modified without a step
    Trigger(kUndo);
    Trigger(kRedo);
    EXPECT_TRUE(document().modified);

    // A new outline has no steps.
    platform_.buttons.push_back(Button::No);
    platform_.inputs.push_back(Typed("Other", kEndOk));
    Trigger(kNew);
    EXPECT_EQ(Count(), 0);
    Trigger(kUndo);
    EXPECT_EQ(document().root->title, "Other");
}

// In a text edit the keys take back its own typing first, then the outline's steps, which the
// window follows. Undo and Redo are greyed when neither the stack nor the focused edit has
// anything to take back or make again.
TEST_F(UndoWindows, TheKeysUndoTypingInTheEditFirstThenTheOutline)
{
    const auto offered = [this] {
        return std::string(frame().action(kUndo)->isEnabled() ? "U" : "-") +
               (frame().action(kRedo)->isEnabled() ? "R" : "-");
    };
    Load(kOutline);
    document().fileName = "quest.95a";
    Hunk& door = At({0, 0});
    TextEditWindow& window = TextWindow(door);
    EXPECT_EQ(offered(), "--");
    window.edit()->moveCursor(QTextCursor::End);
    Type(QStringLiteral(" Knock."));
    EXPECT_EQ(offered(), "U-");
    // The open Edit popup has the keyboard, and offers what the edit has to take back.
    Key(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(offered(), "U-");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    window.edit()->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked."));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(offered(), "-R");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked. Knock."));
    EXPECT_EQ(offered(), "U-");
    Open(*document().root);
    EXPECT_EQ(offered(), "--"); // the typing is the edit's, and the keyboard is elsewhere
    Open(door);

    Trigger(kSave); // stores the text: a step
    EXPECT_EQ(Lines(door), std::vector<std::string>{"The door is locked. Knock."});
    EXPECT_EQ(offered(), "U-");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(door), std::vector<std::string>{"The door is locked."});
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked."));
    EXPECT_EQ(offered(), "-R");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked. Knock."));

    // Typing not stored yet is stored first, as a step of its own, and that is what Undo from
    // another window takes back.
    window.edit()->moveCursor(QTextCursor::End);
    Type(QStringLiteral(" Again."));
    Open(*document().root);
    Trigger(kUndo);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked. Knock."));
    Trigger(kRedo);
    EXPECT_EQ(window.edit()->toPlainText(), QStringLiteral("The door is locked. Knock. Again."));
    EXPECT_EQ(Lines(door), std::vector<std::string>{"The door is locked. Knock. Again."});
}

// A hunk embedded at the caret leaves the text and the list again on Undo and comes back, the
// same hunk, on Redo; a Delete in the list is taken back without touching the text.
TEST_F(UndoWindows, AHintWindowFollowsItsSteps)
{
    Load(kOutline);
    const std::string before = Saved();
    Hunk& hint = At({1});
    HintWindow& window = HintOf(hint);
    const QString text = window.text()->RawText();
    window.text()->moveCursor(QTextCursor::Start);
    platform_.inputs.push_back(Typed("Pot", kEndChild));
    Trigger(kAddComment);
    Hunk* pot = At({1}).members().at(1).hunk();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(window.text()->RawText(), QStringLiteral(">> Under the mat.\nHUNK\nHUNK\n"));
    ASSERT_NE(pot->window(), nullptr);

    Trigger(kUndo);
    EXPECT_EQ(pot->window(), nullptr);
    EXPECT_EQ(window.text()->RawText(), text);
    EXPECT_EQ(window.EntryCount(), 1);
    EXPECT_EQ(Saved(), before);
    Trigger(kRedo);
    EXPECT_EQ(At({1}).members().at(1).hunk(), pot);
    EXPECT_EQ(window.text()->RawText(), QStringLiteral(">> Under the mat.\nHUNK\nHUNK\n"));

    const QString embedded = window.text()->RawText();
    Hunk* mat = static_cast<HintHunk&>(hint).ListedAt(1);
    HintOf(hint).list()->setFocus();
    window.SelectEntry(1);
    Trigger(kDelete);
    EXPECT_EQ(window.EntryCount(), 1);
    Trigger(kUndo);
    EXPECT_EQ(window.EntryCount(), 2);
    EXPECT_EQ(static_cast<HintHunk&>(hint).ListedAt(1), mat);
    EXPECT_EQ(window.text()->RawText(), embedded);
}

// The windows of a text hunk and of a link show what Undo and Redo put back: the check box and
// the edit that Word-wrapped chose, the link's target.
TEST_F(UndoWindows, TextAndLinkWindowsShowWhatUndoPutsBack)
{
    Load(std::string(kOutline) + "  [TEXT] Walkthrough\n    0 0\n    `Walk north.\n");
    auto& text = dynamic_cast<ui::TextWindow&>(Open(At({3})));
    QCheckBox* wrapped = text.findChild<QCheckBox*>(QStringLiteral("control_201"));
    QTest::mouseClick(wrapped, Qt::LeftButton);
    ASSERT_EQ(text.edit(), text.wrappedEdit());
    Trigger(kUndo);
    EXPECT_FALSE(wrapped->isChecked());
    EXPECT_EQ(text.edit(), text.unwrappedEdit());
    EXPECT_TRUE(text.unwrappedEdit()->isVisible());
    EXPECT_FALSE(text.wrappedEdit()->isVisible());
    EXPECT_EQ(text.edit()->RawText(), QStringLiteral("Walk north."));
    Trigger(kRedo);
    EXPECT_TRUE(wrapped->isChecked());
    EXPECT_EQ(text.edit(), text.wrappedEdit());

    auto& link = dynamic_cast<LinkWindow&>(Open(At({2})));
    platform_.hunks.push_back({kEndOk, 0});
    QTest::mouseClick(link.findChild<QPushButton*>(QStringLiteral("control_103")), Qt::LeftButton);
    EXPECT_EQ(link.targetText()->text(), QStringLiteral("This hunk links to:\nQuest\n"));
    Trigger(kUndo);
    EXPECT_EQ(link.targetText()->text(),
              QStringLiteral("This hunk links to:\nQuest\nHouse\nCellar\nLamp\n"));
}

// A pasted hunk that no reference line placed leaves the hint when its window closes; with the
// window open again, Undo brings it back into the list, and a second Undo takes the paste back.
TEST_F(UndoWindows, AHunkThatLeftWithAClosedHintWindowComesBackIntoAnotherOne)
{
    Load(kOutline);
    const std::string before = Saved();
    Click(At({0}), 0);
    Trigger(kCopy);
    Hunk& hint = At({1});
    HintOf(hint).list()->setFocus();
    Trigger(kPaste);
    Hunk* pasted = static_cast<HintHunk&>(hint).ListedAt(1);
    ASSERT_EQ(pasted->title, "Door");
    platform_.buttons.push_back(Button::Yes); // the references do not match
    Close(hint);
    EXPECT_EQ(pasted->parent(), nullptr);
    EXPECT_EQ(Saved(), before);

    HintWindow& window = HintOf(hint);
    Trigger(kUndo);
    ASSERT_EQ(window.EntryCount(), 2);
    EXPECT_EQ(static_cast<HintHunk&>(hint).ListedAt(1), pasted);
    EXPECT_EQ(window.text()->RawText(), QStringLiteral(">> Under the mat.\nHUNK\n"));
    Trigger(kUndo);
    EXPECT_EQ(window.EntryCount(), 1);
    EXPECT_EQ(Saved(), before);
    Trigger(kRedo);
    EXPECT_EQ(static_cast<HintHunk&>(hint).ListedAt(1), pasted);
}

// What the windows of a deleted hunk and of its subtree hold is stored first, so that Undo brings
// the hunk back as the user last saw it; the outline without it is the same either way.
TEST_F(UndoWindows, TypingInTheWindowsOfADeletedHunkComesBackWithIt)
{
    Load(kOutline);
    Hunk& hint = At({1});
    Hunk& mat = At({1, 1});
    HintWindow& window = HintOf(hint);
    window.text()->moveCursor(QTextCursor::Start);
    window.text()->moveCursor(QTextCursor::EndOfBlock);
    Type(QStringLiteral(" Really."));
    TextWindow(mat).edit()->moveCursor(QTextCursor::End);
    Type(QStringLiteral(" Very."));
    Click(*document().root, 1);
    Trigger(kDelete);
    EXPECT_EQ(hint.window(), nullptr);
    const std::string without = Saved();
    EXPECT_EQ(without.find("Where is the key?"), std::string::npos);

    Trigger(kUndo);
    EXPECT_EQ(&At({1}), &hint);
    EXPECT_EQ(Lines(hint).front(), ">> Under the mat. Really.");
    EXPECT_EQ(Lines(mat), (std::vector<std::string>{"The mat is red. Very."}));
    Trigger(kRedo);
    EXPECT_EQ(Saved(), without);
}

// Deleting a hunk that a link leads to asks first; Undo brings that very hunk back to its place
// for the link.
TEST_F(UndoWindows, ADeletedLinkTargetAsksAndComesBack)
{
    Load(kOutline);
    Hunk* lamp = &At({0, 1, 0});
    Click(At({0, 1}), 0);
    platform_.buttons.push_back(Button::Yes);
    Trigger(kDelete);
    ASSERT_EQ(Asked().back(), "box Delete: 1 link leads into \"Lamp\" and would lose its "
                              "target. Delete it all the same? (window) [stop]");
    Trigger(kUndo);
    EXPECT_EQ(&At({0, 1, 0}), lamp);
    EXPECT_EQ(static_cast<LinkHunk&>(At({2})).target, lamp);
}

// A seeded run of random commands through the windows, Undo and Redo among them: after every
// Undo and Redo the outline is what it was at that point of the stack, nothing changes without
// a step, and at the end undoing everything gives the first text back, redoing everything the
// last.
TEST_F(UndoWindows, ARandomThousandCommandsThroughTheWindows)
{
    zov::test::SeededRandom random(77);
    SCOPED_TRACE(random.Trace());
    const auto below = [&](std::size_t n) { return random.Below(n); };
    settings_.values["Cascade"] = "Off";
    Start();
    Load(kOutline);
    document().fileName = "quest.95a";

    // The outline at each index of the stack, as far as it is known.
    std::map<int, std::string> texts{{0, Saved()}};
    // After commands that began at index `before`: steps made since replaced those above it.
    const auto remember = [&](int before) {
        if (Index() != before)
            for (auto at = texts.upper_bound(before); at != texts.end();)
                at = texts.erase(at);
        texts[Index()] = Saved();
    };
    for (int n = 0; n < 1000; ++n) {
        std::vector<Hunk*> all;
        std::vector<Hunk*> containers;
        std::vector<Hunk*> texted;
        ForEachHunk(*document().root, [&](Hunk& hunk, std::size_t) {
            all.push_back(&hunk);
            if (hunk.IsContainer())
                containers.push_back(&hunk);
            if (hunk.facts().plainText || hunk.kind() == HunkKind::Hint)
                texted.push_back(&hunk);
        });
        platform_ = test::ScriptedPlatform();
        platform_.buttons.assign(8, Button::Yes);
        const int index = Index();
        const std::size_t op = below(16);
        if (op >= 13) {
            // Every edit stored first, so that the step taken back is the stack's own.
            Trigger(kSave);
            remember(index);
            const int stored = Index();
            Trigger(op == 15 ? kRedo : kUndo);
            const int expected = op == 15 ? std::min(stored + 1, Count()) : std::max(stored - 1, 0);
            ASSERT_EQ(Index(), expected) << "command " << n;
            if (auto known = texts.find(Index()); known != texts.end()) {
                ASSERT_EQ(Saved(), known->second) << "command " << n;
            }
            texts[Index()] = Saved();
            continue;
        }
        Hunk& container = *containers[below(containers.size())];
        ContainerWindow& window = ListWindow(container);
        const auto count = static_cast<std::size_t>(window.EntryCount());
        window.SelectEntry(count == 0 || below(6) == 0 ? -1 : static_cast<long>(below(count)));
        if (auto* hint = dynamic_cast<HintWindow*>(&window); hint && below(2))
            hint->list()->setFocus();
        const std::string title = "T" + std::to_string(n);
        switch (op) {
        case 0:
        case 1: {
            static const int adds[] = {kAddSubject,  kAddComment, kAddHint, kAddBlank,
                                       kAddHyperPng, kAddLink,    kAddText};
            platform_.hunks.push_back({kEndOk, static_cast<std::int16_t>(below(all.size()))});
            platform_.inputs.push_back(Typed(title, below(3) ? kEndChild : kEndSibling));
            Trigger(adds[below(std::size(adds))]);
            break;
        }
        case 2:
            platform_.inputs.push_back(Typed(title, kEndOk));
            Trigger(kRenameHunk);
            break;
        case 3:
            platform_.hunks.push_back({kEndOk, static_cast<std::int16_t>(below(count + 1))});
            Trigger(kMove);
            break;
        case 4:
            Trigger(kPromote);
            break;
        case 5:
            Trigger(kDelete);
            break;
        case 6:
            Trigger(kCut);
            break;
        case 7:
            Trigger(kPaste);
            break;
        case 8:
            Trigger(kCopy);
            break;
        case 9:
        case 10: {
            if (texted.empty())
                break;
            HunkWindowBase& typing = Open(*texted[below(texted.size())]);
            if (auto* hint = dynamic_cast<HintWindow*>(&typing)) {
                hint->text()->setFocus();
                hint->text()->moveCursor(below(2) ? QTextCursor::End : QTextCursor::Start);
                Type(QStringLiteral("a"));
                if (below(2))
                    Key(Qt::Key_Return);
                if (below(3) == 0)
                    Type(QStringLiteral("HUNK"));
            } else {
                Type(QString::fromLatin1(title.c_str()));
            }
            break;
        }
        case 11:
            Close(container);
            break;
        default:
            if (below(2))
                Trigger(kCloseAll);
            else
                Trigger(kSave);
            break;
        }
        // Only a step changes the outline.
        if (auto known = texts.find(index); Index() == index && known != texts.end()) {
            ASSERT_EQ(Saved(), known->second) << "command " << n << " (" << op << ")";
        }
        remember(index);
    }
    platform_ = test::ScriptedPlatform();
    platform_.buttons.assign(100, Button::Yes);
    const int last = Index();
    Trigger(kCloseAll);
    remember(last);
    const int top = Count(); // what the last commands undid is there to redo
    ASSERT_GT(top, 150);
    while (frame().undoStack().ToUndo()) {
        Trigger(kUndo);
        if (auto known = texts.find(Index()); known != texts.end()) {
            ASSERT_EQ(Saved(), known->second) << "undone to " << Index();
        }
    }
    EXPECT_EQ(Saved(), texts[0]);
    while (frame().undoStack().ToRedo()) {
        Trigger(kRedo);
        if (auto known = texts.find(Index()); known != texts.end()) {
            ASSERT_EQ(Saved(), known->second) << "redone to " << Index();
        }
    }
    EXPECT_EQ(Index(), top);
}

} // namespace
} // namespace zov::ui
