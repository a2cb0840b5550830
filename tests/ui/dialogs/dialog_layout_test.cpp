// What every dialog shares: its size in dialog units of its font, its title bar, controls that
// stay inside the dialog without covering each other, texts that fit, and a name for each
// control that a screen reader can say.

#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/error_dialog.h"
#include "ui/dialogs/hunk_dialog.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/input_dialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zov::ui {
namespace {

// One dialog with the looks expected of it. The tests go through all of them and build each anew
// through make, so nothing done to a dialog carries over to the next test.
struct Template
{
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    // Both the font the dialog must report and the one whose dialog units turn the size below into
    // pixels.
    QFont font;
    QSize units;
    bool closeBox;
};

// Texts as the editor passes them: the overlay target's prompt in the one-line form, a new
// hunk's prompt with a short container title in the others.
InputRequest Input(InputForm form)
{
    InputRequest request;
    request.form = form;
    if (form == InputForm::OneLine) {
        request.caption = "Change Target";
        request.prompt = "Enter the X coordinate of the target.";
        // Only this form sets a capacity; the others keep the default of InputRequest.
        request.capacity = 4;
    } else {
        request.caption = "Create HyperPNG";
        request.prompt = "Enter a title for the [hyperPNG] hunk to be placed inside \"Dragons\"";
        request.text = "New HyperPNG";
    }
    return request;
}

// Builds the list at each call and not as a static table, because Qt wants its application object
// to exist before fonts are used.
std::vector<Template> Templates()
{
    // Gives back a factory for the form. The inner lambda copies form, since it is called long
    // after the outer one has returned.
    const auto input = [](InputForm form) {
        return [form] { return std::make_unique<InputDialog>(nullptr, Input(form)); };
    };
    HunkRequest hunks;
    hunks.caption = "Move Hunk";
    hunks.prompt = "Select the new location for the hunk \"Dragons\".  It will be placed after "
                   "the selected item.";
    hunks.entries = {"<top of list>", "Dragons", "Keys"};
    const InfoTexts info{"Pellarin", "Generic Publisher", "Copyright 1994", "Read me", "", ""};
    // The factories hold copies of hunks and info, as both locals are gone by the time a test
    // calls make. The same number of units means different pixels from one row to another: the
    // info dialog has a font of its own size and the about dialog uses the application's.
    return {
        {"one-line", input(InputForm::OneLine), DialogFont(), {180, 64}, false},
        {"plain", input(InputForm::Plain), DialogFont(), {180, 84}, false},
        {"choice", input(InputForm::Choice), DialogFont(), {180, 108}, false},
        {"hot spot", input(InputForm::HotSpot), DialogFont(), {180, 156}, false},
        {"hunk",
         [hunks] { return std::make_unique<HunkDialog>(nullptr, hunks); },
         DialogFont(),
         {225, 141},
         true},
        {"info",
         [info] { return std::make_unique<InfoDialog>(nullptr, info); },
         DialogFont(9),
         {196, 222},
         true},
        {"error",
         [] {
             return std::make_unique<ErrorDialog>(
                 nullptr, "The Dragon's Lair",
                 "The title of this hunk is longer than 78 characters.  Shorten it before the "
                 "file is compiled.");
         },
         DialogFont(),
         {219, 118},
         true},
        {"about",
         [] { return std::make_unique<AboutDialog>(nullptr, 23); },
         QApplication::font(),
         {178, 83},
         true},
    };
}

// The controls of a dialog: its own children and those of its group boxes, not the parts
// that make up a list or an edit.
QList<QWidget*> Controls(QWidget& parent)
{
    QList<QWidget*> controls;
    // Looking at direct children alone keeps out the inner widgets of lists and edits, such as a
    // viewport or scroll bars.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls.append(child);
        // A group box is listed itself and then its contents, through a call on the box, so a box
        // within a box would be covered too.
        if (auto* group = qobject_cast<QGroupBox*>(child))
            controls.append(Controls(*group));
    }
    return controls;
}

TEST(DialogLayoutTest, FixedSizeInDialogUnitsAndTitleBar)
{
    for (const Template& t : Templates()) {
        SCOPED_TRACE(t.name);
        const std::unique_ptr<QDialog> dialog = t.make();
        const QSize expected = DialogUnits(t.font).Size(t.units.width(), t.units.height());
        // Equal minimum and maximum are what makes the size fixed. The dialog is not shown in this
        // test, so its constructor must have set both.
        EXPECT_EQ(dialog->minimumSize(), expected);
        EXPECT_EQ(dialog->maximumSize(), expected);
        EXPECT_EQ(dialog->font(), t.font);
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), t.closeBox);
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        // exec() would make a dialog modal by itself, but nothing here calls it, so the dialog
        // must have asked for it.
        EXPECT_TRUE(dialog->isModal());
    }
}

TEST(DialogLayoutTest, ControlsStayInsideAndApart)
{
    for (const Template& t : Templates()) {
        SCOPED_TRACE(t.name);
        const std::unique_ptr<QDialog> dialog = t.make();
        // Showing settles pending layouts and the fonts of the controls, so the geometry and text
        // widths measured below are those the user sees.
        dialog->show();
        for (QWidget* control : Controls(*dialog)) {
            const QString name = control->objectName() + QLatin1Char(' ') +
                                 QString::fromLatin1(control->metaObject()->className());
            SCOPED_TRACE(name.toStdString());
            // A control's geometry is given in its parent's coordinates, where the parent's rect
            // starts at (0, 0), so the two can be compared directly.
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
            for (QWidget* other : Controls(*dialog)) {
                // Only controls of one parent are compared: geometries under different parents
                // have different origins, and a group box is meant to cover its own contents.
                if (other != control && other->parentWidget() == control->parentWidget()) {
                    // Controls may touch: a rectangle ending at x = 9 and one starting at x = 10
                    // do not intersect.
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << other->objectName().toStdString();
                }
            }
            // The texts fit their controls in the dialog's font.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().isEmpty()) {
                // A wrapping label is bound by its width, so what can overflow is the height; a
                // single line can only be too wide.
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height());
                } else {
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                              label->contentsRect().width());
                }
            }
            // Comes before the general button case because a radio button is a QAbstractButton as
            // well. Its size hint includes the round mark, which the text's width alone would
            // miss.
            if (qobject_cast<QRadioButton*>(control)) {
                EXPECT_LE(control->sizeHint().width(), control->width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                // The 8 pixels leave room for the button's frame on both sides.
                EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()) + 8,
                          button->width());
            }
        }
    }
}

TEST(DialogLayoutTest, ControlsHaveNumbersAndReadableNames)
{
    for (const Template& t : Templates()) {
        SCOPED_TRACE(t.name);
        const std::unique_ptr<QDialog> dialog = t.make();
        QSet<QString> numbers;
        for (QWidget* control : Controls(*dialog)) {
            const QString number = control->objectName();
            // A control without a number is allowed, but it still needs a spoken name below.
            if (!number.isEmpty()) {
                EXPECT_TRUE(number.startsWith(QStringLiteral("control_"))) << number.toStdString();
                // FindControl looks a control up by this name and gets a single result, so a
                // number used twice would hide one of the two.
                EXPECT_FALSE(numbers.contains(number)) << number.toStdString();
                numbers.insert(number);
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            // Fatal, as the next line goes through the pointer. The interface belongs to Qt's own
            // cache and is not deleted here.
            ASSERT_NE(accessible, nullptr);
            const QString spoken = accessible->text(QAccessible::Name);
            EXPECT_FALSE(spoken.isEmpty())
                << number.toStdString() << ' ' << control->metaObject()->className();
            // For a button, "&" marks the mnemonic and "&&" stands for a real ampersand. A name
            // such as "&Close" fails, "Close" passes, and so does a name holding "&&".
            EXPECT_FALSE(spoken.contains(u'&') && !spoken.contains(QStringLiteral("&&")) &&
                         qobject_cast<QAbstractButton*>(control))
                << "a mnemonic mark is read aloud: " << spoken.toStdString();
        }
        EXPECT_TRUE(numbers.contains(QStringLiteral("control_1")));
        EXPECT_FALSE(dialog->windowTitle().isEmpty());
    }
}

} // namespace
} // namespace zov::ui
