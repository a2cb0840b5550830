/*
 * Exercises a dialog of six text fields, numbered 101 to 106, that is filled from an InfoTexts and
 * gives one back through Texts(). FieldText reads what a field shows, whichever kind of editor it
 * is, while the scripts type into fields and end the dialog inside Exec. Long texts are cut at two
 * points: when the dialog opens, and more tightly when OK is clicked. Leaving by Escape or the
 * close box gives back the texts passed in.
 */
#include "ui/dialogs/info_dialog.h"
#include "ui/latin1.h"

#include "ui/dialogs/dialog_driver.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace zov::ui {
namespace {

using dialog_test::Click;
using dialog_test::Exec;
using dialog_test::FindControl;
using dialog_test::PressKey;

InfoTexts Defaults()
{
    return {"Pellarin",
            "Generic Publisher",
            "This file is copyright 1994 by Pellarin.",
            "You need a ZOV reader for your system.",
            "",
            ""};
}

// Tries the one-line editor first and the multi-line one when that lookup gives null. A number
// that fits neither records a failure without stopping the test, and the empty string is returned.
QString FieldText(const QDialog& dialog, int number)
{
    if (auto* line = FindControl<QLineEdit>(dialog, number))
        return line->text();
    if (auto* text = FindControl<QPlainTextEdit>(dialog, number))
        return text->toPlainText();
    ADD_FAILURE() << "no field " << number;
    return {};
}

QWidget* Field(const QDialog& dialog, int number)
{
    return FindControl(dialog, number);
}

TEST(InfoDialogTest, ShowsTheSixTextsInTheirFields)
{
    // Six different texts, so two fields filled in the wrong order would be noticed.
    const InfoTexts texts{"A", "P", "C", "N", "AN", "GN"};
    InfoDialog dialog(nullptr, texts);
    const char* expected[] = {"A", "P", "C", "N", "AN", "GN"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FieldText(dialog, 101 + i), QString::fromLatin1(expected[i])) << 101 + i;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("[Info] Hunk Data"));
    EXPECT_EQ(dialog.font().pointSize(), 9);
}

TEST(InfoDialogTest, FieldsRefuseWhatLatin1CannotHold)
{
    InfoDialog dialog(nullptr, Defaults());
    const int end = Exec(dialog, [](QDialog& d) {
        // One field of each kind: 101 has one line, 103 has several.
        for (int number : {101, 103}) {
            QWidget* field = Field(d, number);
            field->setFocus();
            // The first character exists in Latin-1 and is accepted, the second does not and is
            // refused. They are sent as the text of an unknown key, since the result depends on
            // the text and not on a key code.
            for (const char16_t* typed : {u"\u00E9", u"\u20AC"})
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUtf16(typed),
                                    Qt::NoModifier);
        }
        Click(d, 1);
    });
    ASSERT_EQ(end, kEndOk);
    // The accepted character stands in front because typing began at the start of the text.
    EXPECT_EQ(dialog.Texts().author, "\xE9Pellarin");
    EXPECT_EQ(dialog.Texts().copyright, "\xE9This file is copyright 1994 by Pellarin.");
}

TEST(InfoDialogTest, OkCutsWhatWasTyped)
{
    // Typing is not limited; the cut happens on OK: 77 characters of the one-line fields,
    // 1023 of the multi-line ones.
    const QString hundred = QString(100, u'a');
    const QString long1100 = QString(1100, u'b');
    InfoDialog dialog(nullptr, InfoTexts{});
    const int code = Exec(dialog, [&](QDialog& d) {
        QTest::keyClicks(Field(d, 101), hundred);
        EXPECT_EQ(FieldText(d, 101).size(), 100);
        // Exactly the limit, so nothing of it may be lost. The 1023 characters of field 105 below
        // test the same edge for the multi-line fields.
        QTest::keyClicks(Field(d, 102), QString(77, u'p'));
        FindControl<QPlainTextEdit>(d, 103)->setPlainText(long1100);
        QTest::keyClicks(Field(d, 104), QStringLiteral("Two"));
        // Return in a multi-line field adds a line break, which comes back as a single "\n".
        QTest::keyClick(Field(d, 104), Qt::Key_Return);
        QTest::keyClicks(Field(d, 104), QStringLiteral("lines"));
        FindControl<QPlainTextEdit>(d, 105)->setPlainText(QString(1023, u'c'));
        Click(d, 1);
    });
    EXPECT_EQ(code, kEndOk);
    const InfoTexts texts = dialog.Texts();
    // 100 characters were typed and 77 remain.
    EXPECT_EQ(texts.author, std::string(77, 'a'));
    EXPECT_EQ(texts.publisher, std::string(77, 'p'));
    EXPECT_EQ(texts.copyright, std::string(1023, 'b'));
    EXPECT_EQ(texts.notice, "Two\nlines");
    EXPECT_EQ(texts.authorNote, std::string(1023, 'c'));
    EXPECT_EQ(texts.gameNote, "");
}

TEST(InfoDialogTest, TextsLongerThanTheBuffersAreShownCut)
{
    InfoTexts texts = Defaults();
    texts.author = std::string(90, 'x');
    texts.gameNote = std::string(3000, 'g');
    texts.notice = "R\xE9sum\xE9";
    InfoDialog dialog(nullptr, texts);
    // The author goes from 90 characters to 79 at opening and to 77 on OK; the game note goes from
    // 3000 to 2049 and then to 1023. The two limits differ, so both stages are checked.
    EXPECT_EQ(FieldText(dialog, 101), QString(79, u'x'));
    EXPECT_EQ(FieldText(dialog, 106), QString(2049, u'g'));
    EXPECT_EQ(FieldText(dialog, 104), QStringLiteral("R\u00E9sum\u00E9"));
    // Confirmed unchanged, each comes back as much as OK takes of it.
    EXPECT_EQ(Exec(dialog, [](QDialog& d) { Click(d, 1); }), kEndOk);
    EXPECT_EQ(dialog.Texts().author, std::string(77, 'x'));
    EXPECT_EQ(dialog.Texts().gameNote, std::string(1023, 'g'));
    EXPECT_EQ(dialog.Texts().notice, "R\xE9sum\xE9");
    EXPECT_EQ(dialog.Texts().publisher, "Generic Publisher");
}

TEST(InfoDialogTest, EscapeAndCloseBoxLeaveTheTexts)
{
    using Script = std::function<void(QDialog&)>;
    const Script scripts[] = {
        [](QDialog& d) { PressKey(d, Qt::Key_Escape); },
        [](QDialog& d) { d.close(); },
    };
    for (const Script& script : scripts) {
        InfoDialog dialog(nullptr, Defaults());
        const int code = Exec(dialog, [&](QDialog& d) {
            // Changes the field first, so that there is something for the dialog to discard.
            QTest::keyClicks(Field(d, 101), QStringLiteral(" and friends"));
            script(d);
        });
        EXPECT_EQ(code, kEndCancel);
        EXPECT_EQ(dialog.Texts().author, "Pellarin");
    }
}

TEST(InfoDialogTest, OkIsNotTheDefaultButton)
{
    InfoDialog dialog(nullptr, Defaults());
    const int code = Exec(dialog, [](QDialog& d) {
        auto* ok = FindControl<QPushButton>(d, 1);
        EXPECT_FALSE(ok->isDefault());
        // Enter in a line field does not end the dialog; in a multi-line one it breaks the line.
        QWidget* author = Field(d, 101);
        author->setFocus();
        QTest::keyClick(author, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        QWidget* notice = Field(d, 104);
        // Ctrl+End moves to the end of the text, so the line break lands after the last character,
        // as the final check expects.
        QTest::keyClick(notice, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(notice, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        Click(d, 1);
    });
    EXPECT_EQ(code, kEndOk);
    EXPECT_EQ(dialog.Texts().notice, "You need a ZOV reader for your system.\n");
}

} // namespace
} // namespace zov::ui
