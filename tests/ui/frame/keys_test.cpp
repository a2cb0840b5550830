#include "ui/windows/editor_fixture.h"

#include "editing/kind_faces.h"
#include "ui/command_ids.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QAction>

#include <map>

namespace zov::ui {
namespace {

using zov::test::Typed;

class Keys : public test::EditorFixture
{
protected:
    struct Shown
    {
        QString text;
        QKeySequence shortcut;
        bool operator==(const Shown&) const = default;
    };
    // Every command's menu text and shortcut as the actions hold them now.
    std::map<int, Shown> Actions()
    {
        std::map<int, Shown> shown;
        for (const CommandPopup& popup : frame().commandTable())
            for (const CommandRow& row : popup.rows)
                if (row.command != 0)
                    shown[row.command] = {frame().action(row.command)->text(),
                                          frame().action(row.command)->shortcut()};
        return shown;
    }
    // No two commands share a key in effect, whether the frame or the windows take it.
    void ExpectNoSharedKey()
    {
        std::map<QKeySequence, int> owners;
        for (const CommandPopup& popup : frame().commandTable())
            for (const CommandRow& row : popup.rows) {
                const std::string_view key = frame().KeyOf(row.command);
                if (row.command == 0 || key.empty())
                    continue;
                const QKeySequence sequence(ToQt(key));
                EXPECT_FALSE(sequence.isEmpty()) << key;
                const auto [at, fresh] = owners.emplace(sequence, row.command);
                EXPECT_TRUE(fresh) << key << " of " << row.command << " and " << at->second;
            }
    }
    QAction* StandardKeys() { return frame().action(kStandardKeys); }
};

// Standard Keys moves exactly the keys it names, at once in the menus and on the actions, both
// ways; no key is ever shared; the choice is kept in [Keys] and comes back at the next start.
TEST_F(Keys, TheToggleChangesItsKeysAtOnceBothWaysAndIsKeptForTheNextStart)
{
    const std::map<int, Shown> classic = Actions();
    EXPECT_FALSE(StandardKeys()->isChecked());
    EXPECT_TRUE(StandardKeys()->isCheckable());
    ExpectNoSharedKey();

    std::map<int, const char*> moved = {{kNew, "Ctrl+N"}, {kOpen, "Ctrl+O"}, {kSave, "Ctrl+S"}};
    for (const KindFace& face : kKindFaces)
        if (face.command != 0)
            moved[face.command] = nullptr; // Ctrl+Shift+ the letter it had
    Trigger(kStandardKeys);
    EXPECT_TRUE(StandardKeys()->isChecked());
    EXPECT_EQ(settings_.sections["Keys"], (std::vector<SettingsEntry>{{"Standard", "On"}}));
    ExpectNoSharedKey();
    const auto expectStandard = [&] {
        for (const auto& [command, now] : Actions()) {
            SCOPED_TRACE(now.text.toStdString());
            const Shown& before = classic.at(command);
            auto found = moved.find(command);
            if (found == moved.end()) {
                EXPECT_EQ(now, before);
                continue;
            }
            QString key = QString::fromLatin1(found->second ? found->second : "");
            if (!found->second)
                key = before.shortcut.toString().replace(QStringLiteral("Ctrl+"),
                                                         QStringLiteral("Ctrl+Shift+"));
            EXPECT_EQ(now.shortcut, QKeySequence(key));
            EXPECT_EQ(now.text,
                      before.text.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + key);
        }
    };
    expectStandard();
    EXPECT_EQ(frame().action(kAddSubject)->text(), QStringLiteral("&Subject...\tCtrl+Shift+S"));
    EXPECT_EQ(frame().action(kSave)->text(), QStringLiteral("&Save\tCtrl+S"));

    Trigger(kStandardKeys);
    EXPECT_FALSE(StandardKeys()->isChecked());
    EXPECT_EQ(Actions(), classic);
    EXPECT_EQ(settings_.sections["Keys"], (std::vector<SettingsEntry>{{"Standard", "Off"}}));

    Trigger(kStandardKeys);
    Start();
    EXPECT_TRUE(StandardKeys()->isChecked());
    expectStandard();
}

// The keys in effect reach their commands from a hunk window's list and from a hint's text,
// whose edit would otherwise take some of them.
TEST_F(Keys, TheKeysInEffectReachTheirCommands)
{
    Load("[SUBJ] Root\n"
         "  [HINT] Hint\n"
         "    `>> a\n");
    struct Row
    {
        bool standard;
        bool inHintText;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* asked; // the first question the command asks
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Row rows[] = {
        {false, false, Qt::Key_S, ctrl, "input Create Subject"},
        {false, false, Qt::Key_N, ctrl, "input Create Hint"},
        {false, true, Qt::Key_O, ctrl, "input Create Comment"},
        {true, false, Qt::Key_S, ctrl, "save file"},
        {true, false, Qt::Key_O, ctrl, "open file"},
        {true, false, Qt::Key_N, ctrl, "input Create New File"},
        {true, false, Qt::Key_S, ctrlShift, "input Create Subject"},
        {true, true, Qt::Key_N, ctrlShift, "input Create Hint"},
        {true, true, Qt::Key_T, ctrlShift, "input Create Text"},
        {true, true, Qt::Key_S, ctrl, "save file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        if (StandardKeys()->isChecked() != row.standard)
            Trigger(kStandardKeys);
        Open(row.inHintText ? At({0}) : *document().root);
        platform_.log.clear();
        Key(row.key, row.modifiers); // every question is cancelled
        ASSERT_FALSE(Asked().empty());
        EXPECT_EQ(Asked().front(), row.asked);
    }
}

// The undo texts name their step beside the key in effect, also once the keys were applied anew.
TEST_F(Keys, UndoAndRedoStillNameTheirStepsAfterTheToggle)
{
    Load("[SUBJ] Root\n"
         "  [COMM] Note\n"
         "    `text\n");
    Click(*document().root, 0);
    platform_.inputs.push_back(Typed("Renamed", kEndOk));
    Trigger(kRenameHunk);
    Trigger(kStandardKeys);
    EXPECT_EQ(frame().action(kUndo)->text(), QStringLiteral("&Undo Rename\tCtrl+Z"));
    Trigger(kUndo);
    Trigger(kStandardKeys);
    EXPECT_EQ(frame().action(kRedo)->text(), QStringLiteral("&Redo Rename\tCtrl+Shift+Z"));
    EXPECT_EQ(frame().action(kUndo)->text(), QStringLiteral("&Undo\tCtrl+Z"));
}

} // namespace
} // namespace zov::ui
