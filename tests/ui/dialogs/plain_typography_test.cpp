// The typography of pasted and typed text goes into the dialogs' entries made plain, whichever way
// it comes, and the status bar of the frame that owns the dialog says so; the entry's own Undo
// takes it back with the typing; what Latin-1 cannot hold otherwise is refused as ever, and the
// limits count the plain form.

#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/input_dialog.h"
#include "ui/dialogs/latin1_entry.h"

#include "ui/dialogs/dialog_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zov::ui {
namespace {

using dialog_test::FindControl;

const QString kCurly = QStringLiteral("\u201cGo\u201d\u2014now\u2026");
const QString kPlain = QStringLiteral("\"Go\"--now...");
const QString kSaid = QStringLiteral("2 quotes, 1 dash and 1 ellipsis made plain");

// The text of either kind of entry.
QString TextOf(QWidget& edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(&edit))
        return line->text();
    return static_cast<Latin1TextEdit&>(edit).RawText();
}

void Clear(QWidget& edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(&edit))
        line->clear();
    else
        static_cast<Latin1TextEdit&>(edit).clear();
}

// One key per character, as a keyboard layout or a compose key brings them.
void Type(QWidget& edit, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void PasteByKey(QWidget& edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void Drop(QWidget& edit, const QString& text)
{
    QWidget* target = &edit;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&edit))
        target = area->viewport();
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

void Commit(QWidget& edit, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &event);
}

// The entry's own menu, its Paste chosen.
void PasteFromMenu(QWidget& edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit.mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(&edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
}

using Way = std::function<void(QWidget&, const QString&)>;

class PlainTypography : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame_.resize(600, 400);
        frame_.show();
        InputRequest request;
        request.form = InputForm::OneLine;
        request.caption = "Add Hint";
        request.prompt = "Title";
        request.text = "";
        title_ = std::make_unique<InputDialog>(&frame_, request);
        info_ = std::make_unique<InfoDialog>(&frame_, InfoTexts{});
    }

    // The title dialog's entry, the Info dialog's one-line field and one of its texts, each
    // shown with the keyboard in it and empty.
    std::vector<QWidget*> Edits() { return {TitleEntry(), Field(101), Field(103)}; }
    QWidget* TitleEntry() { return Ready(*title_, FindControl(*title_, 101)); }
    QWidget* Field(int number) { return Ready(*info_, FindControl(*info_, number)); }

    QWidget* Ready(QDialog& dialog, QWidget* edit)
    {
        EXPECT_NE(edit, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        Clear(*edit);
        frame_.statusBar()->clearMessage();
        return edit;
    }
    QString Said() { return frame_.statusBar()->currentMessage(); }

    QMainWindow frame_;
    std::unique_ptr<InputDialog> title_;
    std::unique_ptr<InfoDialog> info_;
};

TEST_F(PlainTypography, EveryWayInMakesItPlainAndTheOwnersStatusBarSaysSo)
{
    struct Case
    {
        const char* way;
        Way bring;
        QString said;
    };
    const Case ways[] = {
        // Each key says what it made plain: the last one, the ellipsis.
        {"typed", Type, QStringLiteral("1 ellipsis made plain")},
        {"pasted by key", PasteByKey, kSaid},
        {"dropped", Drop, kSaid},
        {"committed by an input method", Commit, kSaid},
    };
    for (QWidget* edit : Edits()) {
        for (const Case& way : ways) {
            SCOPED_TRACE(edit->objectName().toStdString() + ", " + way.way);
            Clear(*edit);
            frame_.statusBar()->clearMessage();
            way.bring(*edit, kCurly);
            EXPECT_EQ(TextOf(*edit), kPlain);
            EXPECT_EQ(Said(), way.said);
        }
    }
    // The one-line entries' own menu pastes the same way; spaces of other widths become blanks.
    for (QWidget* edit : {TitleEntry(), Field(102)}) {
        PasteFromMenu(*edit, QStringLiteral("a\u00a0b\u2009c\u202fd"));
        EXPECT_EQ(TextOf(*edit),
                  QStringLiteral("a\u00a0b c d")); // Latin-1's own no-break space stays
        EXPECT_EQ(Said(), QStringLiteral("2 spaces made plain"));
    }
    // Plain text says nothing.
    QWidget* entry = TitleEntry();
    PasteByKey(*entry, QStringLiteral("plain \xe9"));
    EXPECT_EQ(TextOf(*entry), QStringLiteral("plain \xe9"));
    EXPECT_EQ(Said(), QString());
}

TEST_F(PlainTypography, TheEntrysUndoTakesThePlainFormBackWithTheTypingInOneStep)
{
    for (QWidget* edit : Edits()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // Typed among other typing: one step, and nothing of the plain form is left behind.
        Type(*edit, QStringLiteral("say \u201chi\u2014"));
        ASSERT_EQ(TextOf(*edit), QStringLiteral("say \"hi--"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(TextOf(*edit), QString());

        // Pasted after typing: Undo takes back the paste alone, Redo brings back the plain form.
        Type(*edit, QStringLiteral("ab "));
        PasteByKey(*edit, QStringLiteral("\u2018c\u2019 \u2026"));
        ASSERT_EQ(TextOf(*edit), QStringLiteral("ab 'c' ..."));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(TextOf(*edit), QStringLiteral("ab "));
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->redo();
        else
            static_cast<Latin1TextEdit*>(edit)->redo();
        EXPECT_EQ(TextOf(*edit), QStringLiteral("ab 'c' ..."));
    }
}

TEST_F(PlainTypography, WhatIsNoTypographyIsRefusedAsBefore)
{
    const QString mixed = QStringLiteral("\u201ca\u20ac\u201d");
    // A one-line entry refuses the whole paste, and a typed key, as before.
    for (QWidget* edit : {TitleEntry(), Field(101)}) {
        Type(*edit, QStringLiteral("x\u20ac"));
        PasteByKey(*edit, mixed);
        Drop(*edit, mixed);
        EXPECT_EQ(TextOf(*edit), QStringLiteral("x"));
        EXPECT_EQ(Said(), QString());
    }
    // A text leaves out what it cannot hold, and takes the rest made plain.
    QWidget* text = Field(104);
    Type(*text, QStringLiteral("x\u20ac"));
    PasteByKey(*text, mixed);
    EXPECT_EQ(TextOf(*text), QStringLiteral("x\"a\""));
    EXPECT_EQ(Said(), QStringLiteral("2 quotes made plain"));
}

TEST_F(PlainTypography, TheLimitsCountThePlainFormAndNeverCutIt)
{
    // The title entry takes 78 characters: with two left, an ellipsis (three) is refused whole
    // when typed, and a paste stops before it.
    auto* entry = static_cast<QLineEdit*>(TitleEntry());
    ASSERT_EQ(entry->maxLength(), 78);
    entry->setText(QString(76, u'a'));
    Type(*entry, QStringLiteral("\u2026"));
    EXPECT_EQ(entry->text(), QString(76, u'a'));
    EXPECT_EQ(Said(), QString());
    PasteByKey(*entry, QStringLiteral("-\u2026"));
    EXPECT_EQ(entry->text(), QString(76, u'a') + u'-');
    EXPECT_EQ(Said(), QString()); // nothing that went in was made plain

    // So in a text with a limit: an em dash fits in two, the rest is cut.
    Latin1TextEdit text;
    text.SetLimit(10);
    text.show();
    text.setPlainText(QStringLiteral("12345678"));
    text.moveCursor(QTextCursor::End);
    EXPECT_FALSE(text.InsertTyped(QStringLiteral("\u2014\u2026")));
    EXPECT_EQ(text.RawText(), QStringLiteral("12345678--"));
    Type(text, QStringLiteral("\u2019"));
    EXPECT_EQ(text.Length(), 10);
}

TEST(AdmitLatin1, MakesTypographyPlainLeavesOutTheRestAndStopsAtTheRoom)
{
    struct Case
    {
        const char* what;
        QString text;
        int room;
        QString admitted;
        bool whole;
        bool foreign;
    };
    const Case cases[] = {
        {"plain Latin-1", QStringLiteral("caf\xe9"), 10, QStringLiteral("caf\xe9"), true, false},
        {"typography", QStringLiteral("\u201ca\u201d\u2013b"), 10, QStringLiteral("\"a\"-b"), true,
         false},
        {"another character", QStringLiteral("a\u20acb"), 10, QStringLiteral("ab"), false, true},
        {"cut at the room", QStringLiteral("abcd"), 2, QStringLiteral("ab"), false, false},
        {"a plain form whole or not at all", QStringLiteral("a\u2026"), 3, QStringLiteral("a"),
         false, false},
        {"a plain form that just fits", QStringLiteral("a\u2026"), 4, QStringLiteral("a..."), true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Admission admitted = AdmitLatin1(c.text, c.room);
        EXPECT_EQ(admitted.text, c.admitted);
        EXPECT_EQ(admitted.whole, c.whole);
        EXPECT_EQ(admitted.foreign, c.foreign);
    }
    // The counts are those of what went in.
    EXPECT_EQ(AdmitLatin1(QStringLiteral("\u201c\u2014\u2026"), 3).madePlain,
              (PlainCounts{.quotes = 1, .dashes = 1}));
}

} // namespace
} // namespace zov::ui
