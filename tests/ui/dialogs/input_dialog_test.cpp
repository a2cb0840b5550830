/*
 * Drives an input dialog through its four forms and checks the end code, text and hot spot it
 * answers with. Request supplies a common starting point that the tests vary by form, flag,
 * capacity or text; scripts then work on numbered controls inside Exec, and Answer() is read
 * afterwards. The entry is control 101, the hot spot numbers are 102 to 105, and the Sibling and
 * Child buttons are 201 and 202. Conversion between Qt's text and one-byte strings is checked as
 * well.
 */
#include "ui/dialogs/input_dialog.h"
#include "ui/latin1.h"

#include "ui/dialogs/dialog_driver.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

namespace zov::ui {
namespace {

using dialog_test::Click;
using dialog_test::Exec;
using dialog_test::FindControl;
using dialog_test::PressKey;

// The capacity counts the terminating zero, so 79 leaves room for 78 characters. childPreselected
// matters only to the forms that have the Sibling and Child buttons.
InputRequest Request(InputForm form, bool childPreselected = false)
{
    InputRequest request;
    request.form = form;
    request.caption = "Add Hint";
    request.prompt = "Enter a title for the new hint in \"Dragons\"";
    request.text = "New Hint";
    request.capacity = 79;
    request.childPreselected = childPreselected;
    return request;
}

void ClickRadio(QDialog& dialog, int number)
{
    auto* radio = FindControl<QRadioButton>(dialog, number);
    // A fatal assertion is possible here because the helper returns void; it leaves the helper
    // before the null pointer is used.
    ASSERT_NE(radio, nullptr);
    // On the indicator: the button takes clicks on its indicator and text only.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

TEST(InputDialogTest, EndCodesOfEveryForm)
{
    using Script = std::function<void(QDialog&)>;
    const Script ok = [](QDialog& d) { Click(d, 1); };
    const Script cancel = [](QDialog& d) { Click(d, 2); };
    const Script escape = [](QDialog& d) { PressKey(d, Qt::Key_Escape); };
    const Script enter = [](QDialog& d) { PressKey(d, Qt::Key_Return); };
    struct Case
    {
        const char* what;
        InputForm form;
        bool childPreselected;
        Script script;
        int expected;
    };
    // OneLine ends with the ordinary OK code and Plain with kEndChild whatever the flag says.
    // Choice and HotSpot end with the code of the marked button, so the flag decides when the user
    // changes nothing.
    const Case cases[] = {
        {"one-line OK", InputForm::OneLine, false, ok, kEndOk},
        {"one-line Enter", InputForm::OneLine, false, enter, kEndOk},
        {"plain OK gives Child, never 1", InputForm::Plain, false, ok, kEndChild},
        {"plain OK with the child flag", InputForm::Plain, true, ok, kEndChild},
        {"plain Enter", InputForm::Plain, false, enter, kEndChild},
        {"choice unchanged: Sibling", InputForm::Choice, false, ok, kEndSibling},
        {"choice unchanged, Child preselected", InputForm::Choice, true, ok, kEndChild},
        {"choice, Child clicked", InputForm::Choice, false,
         [](QDialog& d) {
             // Sibling is marked at opening, so kEndChild can come only from this click.
             ClickRadio(d, 202);
             Click(d, 1);
         },
         kEndChild},
        {"hot spot, Sibling by its mnemonic", InputForm::HotSpot, true,
         [](QDialog& d) {
             // The case opens with Child marked, so kEndSibling proves that the mnemonic took
             // effect.
             PressKey(d, Qt::Key_S, Qt::AltModifier);
             auto* sibling = FindControl<QRadioButton>(d, 201);
             // A button's reaction to its mnemonic may finish after the key event has returned, so
             // events are processed until the mark has moved. Enter follows only then; the next
             // test covers Enter without this wait.
             EXPECT_TRUE(QTest::qWaitFor([sibling] { return sibling->isChecked(); }));
             PressKey(d, Qt::Key_Return);
         },
         kEndSibling},
        {"hot spot unchanged, Child preselected", InputForm::HotSpot, true, ok, kEndChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputDialog dialog(nullptr, Request(c.form, c.childPreselected));
        EXPECT_EQ(Exec(dialog, c.script), c.expected);
        // The return value of the run and the stored answer have to agree.
        EXPECT_EQ(dialog.Answer().endCode, c.expected);
    }
    const InputForm forms[] = {InputForm::OneLine, InputForm::Plain, InputForm::Choice,
                               InputForm::HotSpot};
    // Four forms with two ways of cancelling make eight dialogs. All have the child flag set, so a
    // choice that leaked into the result would show up as a code other than kEndCancel.
    for (const InputForm form : forms) {
        for (const Script& script : {cancel, escape}) {
            SCOPED_TRACE(static_cast<int>(form));
            InputDialog dialog(nullptr, Request(form, true));
            EXPECT_EQ(Exec(dialog, script), kEndCancel);
            EXPECT_EQ(dialog.Answer().endCode, kEndCancel);
        }
    }
}

// A mnemonic followed at once by Enter, the events queued back to back with nothing handled in
// between, ends the dialog with the mnemonic's choice.
TEST(InputDialogTest, AMnemonicThenEnterAtOnceEndsWithTheMnemonicsChoice)
{
    struct Case
    {
        InputForm form;
        bool childPreselected;
        Qt::Key mnemonic;
        int expected;
    };
    // Each mnemonic picks the button that is not marked at opening. If Enter overtook the
    // mnemonic, the dialog would end with the other code.
    const Case cases[] = {
        {InputForm::Choice, false, Qt::Key_C, kEndChild},
        {InputForm::Choice, true, Qt::Key_S, kEndSibling},
        {InputForm::HotSpot, false, Qt::Key_C, kEndChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        InputDialog dialog(nullptr, Request(c.form, c.childPreselected));
        const int code = Exec(dialog, [&c](QDialog& d) {
            // Fetched once, before any key is handled, so all four events go to the same widget
            // even if the mnemonic moves the focus.
            QWidget* focus = dialog_test::Focused(d);
            const auto post = [focus](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers with,
                                      const QString& text = {}) {
                // The event queue takes ownership of a posted event and deletes it, so the event
                // must come from new and must not be deleted here. Posting only queues it: the
                // script has returned before the dialog sees the first key.
                QApplication::postEvent(focus, new QKeyEvent(type, key, with, text));
            };
            // The key codes of letters equal their capital characters, so Key_C gives "C" and then
            // "c", the text that goes with the key when Shift is not held.
            const QString letter = QString(QChar(c.mnemonic)).toLower();
            post(QEvent::KeyPress, c.mnemonic, Qt::AltModifier, letter);
            post(QEvent::KeyRelease, c.mnemonic, Qt::AltModifier, letter);
            post(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            post(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        });
        EXPECT_EQ(code, c.expected);
    }
}

TEST(InputDialogTest, ChildFlagDecidesWhichButtonIsMarkedAtOpening)
{
    for (const bool child : {false, true}) {
        InputDialog dialog(nullptr, Request(InputForm::Choice, child));
        EXPECT_EQ(FindControl<QRadioButton>(dialog, 202)->isChecked(), child);
        EXPECT_EQ(FindControl<QRadioButton>(dialog, 201)->isChecked(), !child);
    }
    // The plain form has neither the two buttons nor the first hot spot field, even with the child
    // flag set.
    InputDialog plain(nullptr, Request(InputForm::Plain, true));
    EXPECT_EQ(FindControl(plain, 201), nullptr);
    EXPECT_EQ(FindControl(plain, 202), nullptr);
    EXPECT_EQ(FindControl(plain, 102), nullptr);
}

TEST(InputDialogTest, EntryTakesAtMostCapacityLessOneCharacters)
{
    struct Case
    {
        std::size_t capacity;
        std::string initial;
        std::string shown;
        std::string afterTyping; // "12345" typed at the end of the shown text
    };
    // With capacity 4, "12345" typed into an empty entry stops at "123", while an entry already
    // showing "abc" takes nothing more. With 79, the 8 characters of "New Hint" and the 5 typed
    // ones all fit.
    const Case cases[] = {
        {4, "", "", "123"},          // the overlay target: three characters
        {4, "abcdef", "abc", "abc"}, // an initial text longer than the buffer is cut
        {79, "New Hint", "New Hint", "New Hint12345"},
        {1, "x", "", ""}, // room for the terminating zero only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        InputRequest request = Request(InputForm::Plain);
        request.capacity = c.capacity;
        request.text = c.initial;
        InputDialog dialog(nullptr, request);
        auto* entry = FindControl<QLineEdit>(dialog, 101);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(FromQt(entry->text()), c.shown);
        const int code = Exec(dialog, [entry](QDialog& d) {
            // Moves the cursor to the end and drops any selection; otherwise the typing could
            // replace the shown text instead of extending it.
            entry->end(false);
            QTest::keyClicks(entry, QStringLiteral("12345"));
            Click(d, 1);
        });
        EXPECT_EQ(code, kEndChild);
        EXPECT_EQ(dialog.Answer().text, c.afterTyping);
    }
}

TEST(InputDialogTest, TypingReplacesTheOfferedTitle)
{
    // The entry has the focus with its text selected, so a new title is simply typed.
    InputDialog dialog(nullptr, Request(InputForm::Choice));
    Exec(dialog, [](QDialog& d) {
        // Typed into whatever has the focus rather than into control 101, so the test also fails
        // if the entry does not start with the focus.
        QTest::keyClicks(dialog_test::Focused(d), QStringLiteral("Where is the key?"));
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Answer().text, "Where is the key?");
    EXPECT_EQ(dialog.Answer().endCode, kEndSibling);
}

TEST(InputDialogTest, CancelKeepsTheCallersText)
{
    InputDialog dialog(nullptr, Request(InputForm::HotSpot));
    Exec(dialog, [](QDialog& d) {
        QTest::keyClicks(FindControl(d, 101), QStringLiteral("changed"));
        // A hot spot number is typed too, since the answer after Escape must hold a zero hot spot
        // as well as the old text.
        QTest::keyClicks(FindControl(d, 102), QStringLiteral("7"));
        PressKey(d, Qt::Key_Escape);
    });
    const InputAnswer answer = dialog.Answer();
    EXPECT_EQ(answer.endCode, kEndCancel);
    EXPECT_EQ(answer.text, "New Hint");
    EXPECT_TRUE(answer.hotSpot.IsZero());
}

TEST(InputDialogTest, HotSpotFieldsReadAsSixteenBitNumbers)
{
    struct Case
    {
        const char* text;
        std::int16_t value;
    };
    // Blanks around a number are ignored, but a sign, an inner blank or a letter makes the whole
    // field 0. Values up to 65535 are kept as sixteen bits and read as signed: 32768 becomes 32768
    // - 65536 = -32768, and 65535 becomes -1. Anything larger gives 0 and does not wrap, as 999999
    // shows: its low sixteen bits would be 16959.
    const Case cases[] = {
        {"", 0},           {"-5", 0},     {"0", 0},     {"17", 17},    {" 320 ", 320},
        {"007", 7},        {"+5", 0},     {"12a", 0},   {"1 2", 0},    {"32767", 32767},
        {"32768", -32768}, {"65535", -1}, {"65536", 0}, {"999999", 0}, {"x", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadHotSpotField(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';

    // Typed into the dialog: X1 left empty, Y1 -5, X2 and Y2 numbers.
    InputDialog dialog(nullptr, Request(InputForm::HotSpot));
    const int code = Exec(dialog, [](QDialog& d) {
        QTest::keyClicks(FindControl(d, 103), QStringLiteral("-5"));
        QTest::keyClicks(FindControl(d, 104), QStringLiteral("320"));
        QTest::keyClicks(FindControl(d, 105), QStringLiteral("65535"));
        Click(d, 1);
    });
    EXPECT_EQ(code, kEndSibling);
    // The members follow fields 102 to 105: the empty field and "-5" both give 0, 320 stays, and
    // 65535 turns into -1.
    EXPECT_EQ(dialog.Answer().hotSpot, (HotSpot{0, 0, 320, -1}));
    EXPECT_EQ(dialog.Answer().text, "New Hint");
}

TEST(InputDialogTest, HotSpotFieldsStartEmpty)
{
    InputDialog dialog(nullptr, Request(InputForm::HotSpot));
    // The fields open empty and do not show a "0", although an empty field reads as 0.
    for (int number = 102; number <= 105; ++number) {
        auto* field = FindControl<QLineEdit>(dialog, number);
        ASSERT_NE(field, nullptr) << number;
        EXPECT_TRUE(field->text().isEmpty()) << number;
    }
}

TEST(InputDialogTest, TextsAboveAsciiSurviveTheRoundTrip)
{
    // Every byte from 1 to 255 crosses to Qt and back unchanged.
    std::string bytes;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int b = 1; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(FromQt(ToQt(bytes)), bytes);

    InputRequest request = Request(InputForm::Plain);
    request.caption = "Caf\xE9 \xBB\xFF";
    request.prompt = "Titel f\xFCr \"\xC4rger\"";
    request.text = "\xC0 la \xE9t\xE9";
    InputDialog dialog(nullptr, request);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Caf\u00E9 \u00BB\u00FF"));
    EXPECT_EQ(FindControl<QLabel>(dialog, 100)->text(),
              QStringLiteral("Titel f\u00FCr \"\u00C4rger\""));
    Exec(dialog, [](QDialog& d) {
        auto* entry = FindControl<QLineEdit>(d, 101);
        // Puts the cursor behind the offered title so that the next characters are appended to it.
        entry->end(false);
        QTest::keyClicks(entry, QStringLiteral(" \u00DF"));
        // A character that Latin-1 cannot hold is refused, typed or pasted.
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QStringLiteral("\u20AC"),
                            Qt::NoModifier);
        // The insertion is refused as a whole: the "x" would fit Latin-1, but it is missing from
        // the expected text too.
        entry->insert(QStringLiteral("x\u20AC"));
        Click(d, 1);
    });
    EXPECT_EQ(dialog.Answer().text, "\xC0 la \xE9t\xE9 \xDF");
}

} // namespace
} // namespace zov::ui
