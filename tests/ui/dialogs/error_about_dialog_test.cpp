/*
 * Builds two dialogs without a parent and checks what their controls show and which end code they
 * finish with. Exec takes a dialog and a script; the script ends the dialog by a click on a
 * numbered control, a key or a close. Controls are found by number too, so the numbers used here
 * have to match those the dialogs give them.
 */
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/error_dialog.h"

#include "editing/platform.h"
#include "ui/dialogs/dialog_driver.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zov::ui {
namespace {

using dialog_test::Click;
using dialog_test::Exec;
using dialog_test::FindControl;
using dialog_test::PressKey;

TEST(ErrorDialogTest, EndsWithTheButtonPressed)
{
    using Script = std::function<void(QDialog&)>;
    struct Case
    {
        const char* what;
        Script script;
        int code;
    };
    // Enter must act like button 1, while Escape and the close box must act like button 2.
    const Case cases[] = {
        {"Show it to me now!", [](QDialog& d) { Click(d, 1); }, kEndOk},
        {"Enter takes the default", [](QDialog& d) { PressKey(d, Qt::Key_Return); }, kEndOk},
        {"I'll find it later", [](QDialog& d) { Click(d, 2); }, kEndCancel},
        {"Escape", [](QDialog& d) { PressKey(d, Qt::Key_Escape); }, kEndCancel},
        {"close box", [](QDialog& d) { d.close(); }, kEndCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorDialog dialog(nullptr, "Dragons", "This hunk has no content.");
        EXPECT_EQ(Exec(dialog, c.script), c.code);
    }
}

TEST(ErrorDialogTest, ShowsTitleAndExplanationAsPlainText)
{
    // A hunk title is shown as it is, markup and ampersands included.
    ErrorDialog dialog(nullptr, "<b>Q&A</b> \xA7 1", "Title contains \"<\" & other things.");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Compilation Error!"));
    auto* title = FindControl<QLabel>(dialog, 101);
    auto* text = FindControl<QLabel>(dialog, 102);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(text, nullptr);
    // The byte A7 has to arrive as U+00A7, one character for one byte.
    EXPECT_EQ(title->text(), QStringLiteral("<b>Q&A</b> \u00A7 1"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // Tested as a bit because the alignment value can carry a vertical flag as well.
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(text->text(), QStringLiteral("Title contains \"<\" & other things."));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_TRUE(text->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(FindControl<QPushButton>(dialog, 1)->isDefault());
    EXPECT_EQ(FindControl<QPushButton>(dialog, 2)->text(), QStringLiteral("I'll find it later"));
}

TEST(AboutDialogTest, ShowsTheReleaseAndEndsWithOk)
{
    AboutDialog dialog(nullptr, 23);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About this Program"));
    EXPECT_EQ(FindControl<QLabel>(dialog, 101)->text(), QStringLiteral("Version 3.00, Rel. 23"));
    // Release 0 is still printed, not left out.
    EXPECT_EQ(VersionLine(0), QStringLiteral("Version 3.00, Rel. 0"));
    EXPECT_EQ(Exec(dialog, [](QDialog& d) { Click(d, 1); }), kEndOk);
}

} // namespace
} // namespace zov::ui
