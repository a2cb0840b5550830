// The HyperPNG window's list and Add commands, and the text window's two check boxes, driven
// through menus, keys and clicks.

#include "editor_fixture.h"

#include "ui/button_strip.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/hyper_png_window.h"
#include "ui/text_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

namespace zov::ui {
namespace {

using zov::test::Typed;

class PictureAndTextWindows : public test::EditorFixture
{
};

// Text lines among a HyperPNG's members are not listed and keep their places; the commands
// address the selected hunk; every Add asks for a hot spot, and the new hunk is a child whatever
// the choice.
TEST_F(PictureAndTextWindows, AHyperPngListsItsHunksAndEveryAddMakesAChild)
{
    Load("[SUBJ] Root\n"
         "  [HYPE] Picture\n"
         "    C:\\P.PNG\n"
         "    `first line\n"
         "    [COMM] A\n"
         "      `a\n"
         "    `between\n"
         "    [COMM] B\n"
         "      `b\n"
         "    `last line\n");
    Hunk& picture = At({0});
    auto& window = dynamic_cast<HyperPngWindow&>(Open(picture));
    EXPECT_EQ(window.EntryCount(), 2);
    EXPECT_EQ(window.EntryText(1), QStringLiteral("COMM: B"));

    Click(picture, 1);
    platform_.hunks = {{kEndOk, 0}}; // to the top
    Trigger(kMove);
    EXPECT_EQ(platform_.hunkRequests.back().entries,
              (std::vector<std::string>{"<top of list>", "A", "B"}));
    Click(picture, 1);
    Trigger(kDelete);
    EXPECT_EQ(Outline(), "SUBJ 'Root'\n"
                         "  HYPE 'Picture' {C:\\P.PNG}\n"
                         "    |first line\n"
                         "    COMM 'B'\n"
                         "      |b\n"
                         "    |between\n"
                         "    |last line\n");

    struct Row
    {
        const char* name;
        int command;
        std::vector<InputAnswer> titles;
        std::vector<HunkAnswer> destinations;
        const char* entry; // the new last entry
    };
    const HotSpot spot{10, 20, 110, 70};
    const Row rows[] = {
        {"comment, Sibling chosen",
         kAddComment,
         {Typed("Note", kEndSibling, spot)},
         {},
         "COMM: Note [(10, 20), (110, 70)]"},
        {"overlay",
         kAddOverlay,
         {Typed("Flag", kEndChild, spot)},
         {},
         "OVER: Flag [(10, 20), (110, 70)]"},
        {"link",
         kAddLink,
         {Typed("See", kEndSibling, spot)},
         {{kEndOk, 0}},
         "LINK: See [(10, 20), (110, 70)]"},
        {"blank, asked nothing", kAddBlank, {}, {}, "BLAN: -"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open(picture);
        platform_.inputRequests.clear();
        platform_.inputs.assign(row.titles.begin(), row.titles.end());
        platform_.hunks.assign(row.destinations.begin(), row.destinations.end());
        Trigger(row.command);
        EXPECT_EQ(window.EntryText(window.EntryCount() - 1), QString::fromLatin1(row.entry));
        EXPECT_EQ(platform_.inputRequests.size(), row.titles.size());
        for (const InputRequest& asked : platform_.inputRequests) {
            EXPECT_EQ(asked.form, InputForm::HotSpot);
            EXPECT_TRUE(asked.childPreselected);
        }
    }
    EXPECT_EQ(picture.members().back().hunk()->title, "-");
    EXPECT_EQ(std::string(picture.members()[3].text()), "last line");

    // Browse for another picture.
    Open(picture);
    document().modified = false;
    platform_.fileNames = {"/pictures/MAP.PNG"};
    QTest::mouseClick(window.strip()->browseButton(), Qt::LeftButton);
    EXPECT_EQ(static_cast<HyperPngHunk&>(picture).pictureFile, "/pictures/MAP.PNG");
    EXPECT_EQ(window.strip()->fileNameText()->text(), QStringLiteral("/pictures/MAP.PNG"));
    EXPECT_EQ(platform_.fileRequests.back().filters.front().second, "*.PNG");
    EXPECT_TRUE(document().modified);
}

// The check boxes change the flags at once and mark the document modified; Word-wrapped carries
// the whole text over, and the window counts as edited when either edit was.
TEST_F(PictureAndTextWindows, TheTextWindowsCheckBoxesSwitchFontAndEdit)
{
    std::string source = "[SUBJ] Root\n  [TEXT] Text\n    1 0\n";
    std::string shown;
    for (int i = 0; i < 400; ++i) {
        source += "    `" + std::string(50, 'a' + static_cast<char>(i % 26)) + "\\\n";
        shown += std::string(50, 'a' + static_cast<char>(i % 26)) + " ";
    }
    source += "    `\xa0" + std::string(40, 'e') + "\n";
    shown += "\xa0" + std::string(40, 'e');
    Load(source);
    auto& text = static_cast<TextHunk&>(At({0}));
    auto& window = dynamic_cast<ui::TextWindow&>(Open(text));
    QCheckBox* monospaced = window.findChild<QCheckBox*>(QStringLiteral("control_202"));
    QCheckBox* wrapped = window.findChild<QCheckBox*>(QStringLiteral("control_201"));
    ASSERT_TRUE(monospaced && wrapped);
    EXPECT_EQ(monospaced->text(), QStringLiteral("Monospaced"));
    EXPECT_EQ(wrapped->text(), QStringLiteral("Word-wrapped"));
    EXPECT_TRUE(monospaced->isChecked());
    EXPECT_FALSE(wrapped->isChecked());
    // Not wrapped: the edit without wrapping, with the whole text, and the fixed-pitch font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    EXPECT_EQ(window.edit(), window.unwrappedEdit());
    EXPECT_TRUE(window.unwrappedEdit()->isVisible());
    EXPECT_FALSE(window.wrappedEdit()->isVisible());
    EXPECT_EQ(window.edit()->RawText(), QString::fromLatin1(shown.c_str()));
    EXPECT_EQ(window.wrappedEdit()->font(), fixed);
    EXPECT_EQ(window.unwrappedEdit()->font(), fixed);
    EXPECT_EQ(Focused(), window.unwrappedEdit());

    // Set Font leaves them fixed-pitch; Monospaced off gives both the display font.
    platform_.fonts = {FontRecord{20, 400, 0, "DejaVu Sans"}};
    Trigger(kSetFont);
    EXPECT_EQ(window.unwrappedEdit()->font(), fixed);
    QTest::mouseClick(monospaced, Qt::LeftButton);
    EXPECT_EQ(text.monospaced, 0);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(window.wrappedEdit()->font(), frame().displayFont());
    EXPECT_EQ(window.unwrappedEdit()->font(), frame().displayFont());

    // Word-wrapped twice: the text goes over and back unchanged, and unedited.
    document().modified = false;
    QTest::mouseClick(wrapped, Qt::LeftButton);
    EXPECT_EQ(text.wordWrapped, 1);
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(window.edit(), window.wrappedEdit());
    EXPECT_TRUE(window.wrappedEdit()->isVisible());
    EXPECT_FALSE(window.unwrappedEdit()->isVisible());
    EXPECT_EQ(window.edit()->RawText(), QString::fromLatin1(shown.c_str()));
    EXPECT_EQ(Focused(), window.wrappedEdit());
    QTest::mouseClick(wrapped, Qt::LeftButton);
    EXPECT_EQ(text.wordWrapped, 0);
    EXPECT_EQ(window.edit(), window.unwrappedEdit());
    EXPECT_EQ(window.edit()->RawText(), QString::fromLatin1(shown.c_str()));
    EXPECT_FALSE(window.EditedSinceLoad());

    // Typing stops at the limit, which the loaded text passes; emptied through the Delete
    // command, which acts on the edit shown, and carried over, the text is still edited.
    Type(QStringLiteral("x"));
    EXPECT_FALSE(window.EditedSinceLoad());
    window.edit()->selectAll();
    Trigger(kDelete);
    EXPECT_TRUE(window.unwrappedEdit()->RawText().isEmpty());
    QTest::mouseClick(wrapped, Qt::LeftButton);
    EXPECT_TRUE(window.EditedSinceLoad());
    Type(QStringLiteral("x"));
    document().modified = false;
    window.subWindow()->close();
    EXPECT_TRUE(document().modified);
    EXPECT_EQ(Outline(), "SUBJ 'Root'\n  TEXT 'Text' {0 1}\n    |x\n");
}

} // namespace
} // namespace zov::ui
