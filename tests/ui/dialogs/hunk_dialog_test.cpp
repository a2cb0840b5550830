/*
 * Runs a list dialog with scripted input and checks the answer it leaves: an end code and the
 * zero-based row of the chosen entry. Request builds the input, List fetches the list widget, and
 * the scripts act on the dialog while Exec runs it. Answer() is read once Exec has returned. A
 * selection of -1 means no row, either because nothing was selected or because the dialog was
 * cancelled.
 */
#include "ui/dialogs/hunk_dialog.h"
#include "ui/latin1.h"

#include "ui/dialogs/dialog_driver.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <string>

namespace zov::ui {
namespace {

using dialog_test::Click;
using dialog_test::Exec;
using dialog_test::FindControl;
using dialog_test::PressKey;

// Entries are named "Entry 0", "Entry 1" and so on, so the number in a name equals its row. An
// initialSelection of -1 asks for no selected row.
HunkRequest Request(int entryCount, int initialSelection)
{
    HunkRequest request;
    request.caption = "Move Hunk";
    request.prompt = "Select the new location for the hunk \"Keys\".  It will be placed after "
                     "the selected item.";
    for (int i = 0; i < entryCount; ++i)
        request.entries.push_back("Entry " + std::to_string(i));
    request.initialSelection = initialSelection;
    return request;
}

QListWidget* List(const QDialog& dialog)
{
    return FindControl<QListWidget>(dialog, 102);
}

TEST(HunkDialogTest, OkWithoutSelectionGivesMinusOne)
{
    HunkDialog dialog(nullptr, Request(5, -1));
    EXPECT_TRUE(List(dialog)->selectedItems().isEmpty());
    // Showing the dialog and giving the list the focus does not select anything either.
    EXPECT_EQ(Exec(dialog,
                   [](QDialog& d) {
                       List(d)->setFocus();
                       Click(d, 1);
                   }),
              kEndOk);
    EXPECT_EQ(dialog.Answer().endCode, kEndOk);
    EXPECT_EQ(dialog.Answer().selection, -1);
}

TEST(HunkDialogTest, InitialSelectionIsSelectedAndInView)
{
    // Row 150 of 200 is far from the top, so it can only be in view if the dialog scrolled to it.
    HunkDialog dialog(nullptr, Request(200, 150));
    const int code = Exec(dialog, [](QDialog& d) {
        QListWidget* list = List(d);
        // Leaves the lambda before front() could be called on an empty list.
        ASSERT_EQ(list->selectedItems().size(), 1);
        QListWidgetItem* item = list->selectedItems().front();
        EXPECT_EQ(list->row(item), 150);
        // visualItemRect gives viewport coordinates, hence the comparison with the viewport's own
        // rectangle.
        EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(item)));
        PressKey(d, Qt::Key_Return);
    });
    EXPECT_EQ(code, kEndOk);
    EXPECT_EQ(dialog.Answer().selection, 150);
}

TEST(HunkDialogTest, ChoosingByKeysClickAndDoubleClick)
{
    using Script = std::function<void(QDialog&)>;
    // The point is in viewport coordinates, so the mouse events below go to the viewport and not
    // to the list widget. It is worked out while the script runs, when the list has been laid out.
    const auto itemCentre = [](QDialog& d, int row) {
        return List(d)->visualItemRect(List(d)->item(row)).center();
    };
    struct Case
    {
        const char* what;
        int initial;
        Script script;
        int code;
        int selection;
    };
    const Case cases[] = {
        {"double click on an entry", -1,
         [&](QDialog& d) {
             // A double click begins with the press of a single click.
             QTest::mouseClick(List(d)->viewport(), Qt::LeftButton, {}, itemCentre(d, 3));
             QTest::mouseDClick(List(d)->viewport(), Qt::LeftButton, {}, itemCentre(d, 3));
         },
         kEndOk, 3},
        {"click, then OK", 0,
         [&](QDialog& d) {
             QTest::mouseClick(List(d)->viewport(), Qt::LeftButton, {}, itemCentre(d, 2));
             Click(d, 1);
         },
         kEndOk, 2},
        {"arrow keys in the list, then Enter", 1,
         [](QDialog& d) {
             // Starting at row 1, two presses of Down go to 2 and then 3, the row Enter confirms.
             List(d)->setFocus();
             QTest::keyClick(List(d), Qt::Key_Down);
             QTest::keyClick(List(d), Qt::Key_Down);
             PressKey(d, Qt::Key_Return);
         },
         kEndOk, 3},
        {"Cancel after a new selection", 1,
         [&](QDialog& d) {
             // Row 4 is selected when Cancel is clicked, yet the answer is -1: neither the new row
             // nor the initial row 1 survives.
             QTest::mouseClick(List(d)->viewport(), Qt::LeftButton, {}, itemCentre(d, 4));
             Click(d, 2);
         },
         kEndCancel, -1},
        {"Escape", 2, [](QDialog& d) { PressKey(d, Qt::Key_Escape); }, kEndCancel, -1},
        {"close box", 2, [](QDialog& d) { d.close(); }, kEndCancel, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HunkDialog dialog(nullptr, Request(6, c.initial));
        EXPECT_EQ(Exec(dialog, c.script), c.code);
        EXPECT_EQ(dialog.Answer().endCode, c.code);
        EXPECT_EQ(dialog.Answer().selection, c.selection);
    }
}

TEST(HunkDialogTest, EntriesKeepTheirOrderAndIndentation)
{
    HunkRequest request;
    request.caption = "Assign Hunk Link";
    request.prompt = "Select the destination for the link.";
    // Unsorted, indented and with "Apple" in two forms, so sorting, trimming or merging the
    // entries would fail the comparison.
    request.entries = {"Zebra", "    Apple",
                       "        M\xFC"
                       "hle",
                       "Apple"};
    HunkDialog dialog(nullptr, request);
    QListWidget* list = List(dialog);
    // Stops the test on a wrong count, which keeps the loop's index within request.entries.
    ASSERT_EQ(list->count(), 4);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(FromQt(list->item(i)->text()), request.entries[static_cast<std::size_t>(i)]);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Assign Hunk Link"));
    EXPECT_EQ(FindControl<QLabel>(dialog, 101)->text(),
              QStringLiteral("Select the destination for the link."));
}

} // namespace
} // namespace zov::ui
