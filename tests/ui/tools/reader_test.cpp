// Read as Reader: a question revealed step by step, the way back and home, following the
// outline's changes, Titles Only, the pictures in place; and Publish as Web Page.

#include "ui/windows/editor_fixture.h"

#include "image/gif_builder.h"
#include "model/hunks.h"
#include "publish/html_page.h"
#include "publish/png_builder.h"
#include "source/source_reader.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/hot_picture_view.h"
#include "ui/publish_dialog.h"
#include "ui/reader_dock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;
using zov::test::Typed;

const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] Cellar\n"
                             "    [HINT] How do I get out?\n"
                             "      `>> Look around.\n"
                             "      `>> Try the <b>door</b> & \"window\".\n"
                             "      >> [HINT] Which door?\n"
                             "        `>> The red one.\n"
                             "        `>> Behind the barrel.\n"
                             "      `The window is stuck.\n"
                             "      `>> Push the barrel.\n"
                             "      [LINK] See the lamp\n"
                             "        Quest\n"
                             "        1 Attic\n"
                             "        0 Where is the lamp?\n"
                             "  [SUBJ] Attic\n"
                             "    [HINT] Where is the lamp?\n"
                             "      `>> Under the stairs.\n";

class Reader : public test::EditorFixture
{
protected:
    ReaderDock& Dock()
    {
        ReaderDock* dock = frame().readerDock();
        EXPECT_NE(dock, nullptr);
        return *dock;
    }
    // F5 from the focused window.
    void Read()
    {
        Key(Qt::Key_F5);
        ASSERT_TRUE(frame().readerDock());
        ASSERT_TRUE(Dock().isVisible());
        ASSERT_TRUE(Dock().isAncestorOf(Focused()));
    }
    QString Shown() { return Dock().text()->document()->toPlainText(); }
    QString Counter() { return Dock().counter()->text(); }
    using Lines = std::vector<std::string>;
    static Lines Rows(QListView& list)
    {
        Lines rows;
        for (int i = 0; i < list.model()->rowCount(); ++i)
            rows.push_back(list.model()->index(i, 0).data().toString().toStdString());
        return rows;
    }
    // Clicks the anchor whose text is `text` in the reader's view.
    void ClickAnchor(const QString& text)
    {
        QTextBrowser& browser = *Dock().text();
        const QTextCursor found = browser.document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor middle(browser.document());
        middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
        browser.ensureCursorVisible();
        QTest::mouseClick(browser.viewport(), Qt::LeftButton, {},
                          browser.cursorRect(middle).center());
    }
    Hunk& Question() { return At({0, 0}); }
    Hunk& Lamp() { return At({1, 0}); }
};

TEST_F(Reader, AQuestionRevealsItsHintsOneStepAtATimeAndTheWayLeadsBack)
{
    Load(kOutline);
    Click(At({0}), 0); // the question, selected in the cellar's list
    Read();
    EXPECT_EQ(Dock().shown(), &Question());
    EXPECT_FALSE(Dock().backButton()->isEnabled()); // the reader starts here
    EXPECT_EQ(Dock().title()->text(), QStringLiteral("How do I get out?"));
    EXPECT_EQ(Counter(), QStringLiteral("1 of 5"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Look around.")));
    EXPECT_FALSE(Shown().contains(QStringLiteral("Try the")));

    Key(Qt::Key_Space);
    EXPECT_EQ(Counter(), QStringLiteral("2 of 5"));
    // What the file says shows as typed.
    EXPECT_TRUE(Shown().contains(QStringLiteral("Try the <b>door</b> & \"window\".")));
    QTest::mouseClick(Dock().nextButton(), Qt::LeftButton);
    // The nested question with its first hint, and the rest of the hint that holds it.
    EXPECT_EQ(Counter(), QStringLiteral("3 of 5"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Which door?\nHint 1\nThe red one.")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("The window is stuck.")));
    EXPECT_FALSE(Shown().contains(QStringLiteral("Behind the barrel.")));
    EXPECT_FALSE(Shown().contains(QStringLiteral("Push the barrel.")));
    QTest::mouseClick(Dock().allButton(), Qt::LeftButton);
    EXPECT_EQ(Counter(), QStringLiteral("5 of 5"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Behind the barrel.")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Push the barrel.")));
    EXPECT_FALSE(Dock().nextButton()->isEnabled());
    EXPECT_FALSE(Dock().allButton()->isEnabled());

    // A link in a hint goes to its target; the way back keeps the step the reader was at.
    ClickAnchor(QStringLiteral("See the lamp"));
    EXPECT_EQ(Dock().shown(), &Lamp());
    EXPECT_EQ(Counter(), QStringLiteral("1 of 1"));
    Dock().text()->setFocus();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Dock().shown(), &Question());
    EXPECT_EQ(Counter(), QStringLiteral("5 of 5"));

    // Home shows the root's children as choices; Alt+Left comes back from there.
    Key(Qt::Key_Home);
    EXPECT_EQ(Dock().shown(), document().root.get());
    EXPECT_EQ(Counter(), QString());
    EXPECT_FALSE(Dock().text()->isVisible());
    EXPECT_EQ(Rows(*Dock().choices()), (Lines{"Cellar", "Attic"}));
    EXPECT_EQ(Focused(), Dock().choices());
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Dock().shown(), &Question());
    Key(Qt::Key_Home);
    Dock().choices()->setCurrentIndex(Dock().choices()->model()->index(1, 0));
    Key(Qt::Key_Return);
    EXPECT_EQ(Dock().shown(), &At({1}));
    EXPECT_EQ(Rows(*Dock().choices()), Lines{"Where is the lamp?"});
    Key(Qt::Key_Backspace); // the choice the reader came from is the current one
    EXPECT_EQ(Dock().choices()->currentIndex().row(), 1);

    // The keys are the dock's only: in a text edit they type.
    Dock().GoTo(Lamp());
    Open(Lamp());
    Key(Qt::Key_Space);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Home);
    EXPECT_EQ(Dock().shown(), &Lamp());
}

TEST_F(Reader, ItFollowsEveryChangeAtTheSameStepAndLeavesAHunkThatLeftForItsAncestor)
{
    Load(kOutline);
    Click(At({0}), 0);
    Read();
    Key(Qt::Key_Space);
    ASSERT_EQ(Counter(), QStringLiteral("2 of 5"));

    Click(At({0}), 0);
    platform_.inputs.push_back(Typed("How do I leave?"));
    Trigger(kRenameHunk);
    EXPECT_EQ(Dock().shown(), &Question());
    EXPECT_EQ(Dock().title()->text(), QStringLiteral("How do I leave?"));
    EXPECT_EQ(Counter(), QStringLiteral("2 of 5"));

    // A hint added in the question's window, stored as the window closes.
    Open(Question());
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Return);
    Type(QStringLiteral("Or wait.")); // after the Return, the window begins a hint
    Trigger(kCloseAll);
    EXPECT_EQ(Dock().shown(), &Question());
    EXPECT_EQ(Counter(), QStringLiteral("2 of 6"));
    QTest::mouseClick(Dock().allButton(), Qt::LeftButton);
    EXPECT_TRUE(Shown().endsWith(QStringLiteral("Hint 5\nOr wait."))) << Shown().toStdString();

    // The hunk shown leaves the outline: its nearest ancestor still in it comes instead, and
    // after Undo it stays there.
    Hunk& cellar = At({0});
    Click(*document().root, 0);
    Trigger(kDelete);
    EXPECT_EQ(Dock().shown(), document().root.get());
    EXPECT_EQ(Rows(*Dock().choices()), Lines{"Attic"});
    Open(*document().root);
    Trigger(kUndo);
    EXPECT_TRUE(document().InOutline(cellar));
    EXPECT_EQ(Dock().shown(), document().root.get());
    EXPECT_EQ(Rows(*Dock().choices()), (Lines{"Cellar", "Attic"}));

    // A new outline: its root, and no way back into the old one; right after F5 too.
    Click(At({1}), 0);
    Key(Qt::Key_F5);
    EXPECT_EQ(Dock().shown(), &Lamp());
    EXPECT_TRUE(Dock().backButton()->isEnabled());
    platform_.buttons.push_back(Button::No); // not saved
    platform_.inputs.push_back(Typed("Fresh"));
    Trigger(kNew);
    EXPECT_EQ(Dock().shown(), document().root.get());
    EXPECT_EQ(Dock().title()->text(), QStringLiteral("Fresh"));
    EXPECT_FALSE(Dock().backButton()->isEnabled());

    // While hidden it waits, and shows the outline as it stands once shown again.
    Dock().hide();
    platform_.inputs.push_back(Typed("Later"));
    Open(*document().root);
    Trigger(kAddSubject);
    Dock().show();
    EXPECT_EQ(Rows(*Dock().choices()), Lines{"Later"});
}

TEST_F(Reader, TitlesOnlyListsEverySubjectAndQuestionWithoutAnyHint)
{
    Load(kOutline);
    Read();
    QTest::mouseClick(Dock().titlesButton(), Qt::LeftButton);
    ASSERT_TRUE(Dock().titlesOnly());
    EXPECT_TRUE(Dock().titles()->isVisible());
    EXPECT_EQ(Rows(*Dock().titles()), (Lines{"Quest", "    Cellar", "        How do I get out?",
                                             "    Attic", "        Where is the lamp?"}));
    EXPECT_FALSE(Dock().nextButton()->isEnabled());

    Click(At({1}), 0);
    platform_.inputs.push_back(Typed("Where is the <lamp>?"));
    Trigger(kRenameHunk);
    EXPECT_EQ(Rows(*Dock().titles()).back(), "        Where is the <lamp>?");

    // A title chosen is read from there.
    Dock().titles()->setFocus();
    Dock().titles()->setCurrentIndex(Dock().titles()->model()->index(2, 0));
    Key(Qt::Key_Return);
    EXPECT_FALSE(Dock().titlesOnly());
    EXPECT_EQ(Dock().shown(), &Question());
    EXPECT_EQ(Counter(), QStringLiteral("1 of 5"));
}

TEST_F(Reader, PicturesStandInPlaceAndAHotSpotIsAChoice)
{
    fs::create_directories(folder_ / "pics");
    zov::test::WriteFileBytes(folder_ / "pics" / "Map.gif", zov::test::BuildStripedGif(20, 10));
    zov::test::WriteFileBytes(folder_ / "Room.png", zov::test::BuildPng(40, 30));
    zov::test::WriteFileBytes(folder_ / "Flag.png", zov::test::BuildPng(4, 4));
    Load("[SUBJ] Quest\n"
         "  [HINT] Where?\n"
         "    `>> Look at the map.\n"
         "    [GIFA] Map\n"
         "      C:\\ZOV\\PICS\\MAP.GIF\n"
         "    [GIFA] Lost\n"
         "      C:\\ZOV\\GONE.GIF\n"
         "  [HYPE] Room\n"
         "    C:\\ART\\ROOM.PNG\n"
         "    [OVER] Flag\n"
         "      2 3\n"
         "      FLAG.PNG\n"
         "    [COMM] Door [(10, 5), (19, 24)]\n"
         "      `A door.\n"
         "  [HYPE] Dark room\n"
         "    DARK.PNG\n");
    document().fileName = (folder_ / "quest.95a").string();
    Read();

    Dock().GoTo(At({0}));
    QTextDocument& shown = *Dock().text()->document();
    EXPECT_TRUE(Shown().contains(QStringLiteral("Picture \"C:\\ZOV\\GONE.GIF\" not found")));
    QTextImageFormat image;
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                image = fragment.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    // Grown by a whole factor to the width there is.
    const int factor = static_cast<int>(image.width()) / 20;
    EXPECT_GE(factor, 1);
    EXPECT_EQ(image.width(), 20 * factor);
    EXPECT_EQ(image.height(), 10 * factor);
    EXPECT_LE(image.width(), Dock().text()->viewport()->width());
    EXPECT_FALSE(
        shown.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().isNull());

    Dock().GoTo(At({1}));
    HotPictureView& picture = *Dock().picture();
    ASSERT_TRUE(picture.isVisible());
    EXPECT_TRUE(picture.problem().isEmpty());
    ASSERT_EQ(picture.spots().size(), 1u);
    EXPECT_EQ(picture.spots()[0].title, QStringLiteral("Door"));
    EXPECT_EQ(Rows(*Dock().choices()), (Lines{"Flag", "Door"}));
    const QRectF place = picture.PictureRect();
    const double scale = place.width() / 40;
    const QPointF door(place.left() + 15 * scale, place.top() + 15 * scale);
    EXPECT_EQ(picture.SpotAt(QPointF(place.left() + 5 * scale, place.top() + 15 * scale)), -1);
    QTest::mouseClick(&picture, Qt::LeftButton, {}, door.toPoint());
    EXPECT_EQ(Dock().shown(), &At({1, 1}));
    EXPECT_TRUE(Shown().contains(QStringLiteral("A door.")));

    Dock().GoTo(At({2}));
    EXPECT_EQ(Dock().picture()->problem(), QStringLiteral("Picture \"DARK.PNG\" not found"));
}

// The dialog's script runs once it shows; it is closed after.
void WithPublishDialog(const std::function<void(PublishDialog&)>& script)
{
    QTimer::singleShot(0, [script] {
        auto* dialog = qobject_cast<PublishDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        script(*dialog);
        dialog->reject();
    });
}

TEST_F(Reader, PublishWritesWhatSaveWouldWriteAndStoresNothing)
{
    Load("[SUBJ] Quest\n"
         "  [COMM] Note\n"
         "    `As stored.\n"
         "  [GIFA] Lost map\n"
         "    C:\\ZOV\\GONE.GIF\n");
    document().fileName = (folder_ / "quest.95a").string();
    TextEditWindow& note = TextWindow(At({0}));
    note.edit()->selectAll();
    Type(QStringLiteral("Typed, not stored."));
    Open(*document().root);

    QString result;
    WithPublishDialog([&](PublishDialog& dialog) {
        EXPECT_EQ(dialog.fileField()->text().toStdString(), (folder_ / "quest.html").string());
        dialog.reviewCopy()->setChecked(true);
        QTest::mouseClick(dialog.publishButton(), Qt::LeftButton);
        result = dialog.result()->toPlainText();
    });
    Trigger(kPublish);
    const std::string page = zov::test::Slurp((folder_ / "quest.html").string());
    EXPECT_NE(page.find("Typed, not stored."), std::string::npos) << page;
    EXPECT_EQ(page.find("As stored."), std::string::npos);
    // Nothing was stored.
    EXPECT_EQ(At({0}).members().size(), 1u);
    EXPECT_EQ(At({0}).members()[0].text(), "As stored.");
    EXPECT_TRUE(note.EditedSinceLoad());

    // The page is the one of the file Save writes, and the missing picture is named at its line
    // there.
    Trigger(kSave);
    Document saved;
    ReadDocumentFile(saved, document().fileName);
    std::ostringstream expected;
    WritePage(saved, expected, {true, folder_});
    EXPECT_EQ(page, expected.str());
    const std::string source = zov::test::Slurp(document().fileName);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(
                source.begin(),
                source.begin() + static_cast<std::ptrdiff_t>(source.find("C:\\ZOV\\GONE")), '\n'));
    EXPECT_EQ(result.toStdString(), "Written: " + (folder_ / "quest.html").string() + "\n" +
                                        document().fileName + ":" + std::to_string(line) +
                                        ": picture \"C:\\ZOV\\GONE.GIF\" not found\n");

    // A page that cannot be written, or would be written over the source file, says why and
    // changes no file.
    for (const fs::path& refused : {folder_ / "no" / "p.html", fs::path("quest.95a")}) {
        WithPublishDialog([&](PublishDialog& dialog) {
            dialog.fileField()->setText(QString::fromStdString(refused.string()));
            QTest::mouseClick(dialog.publishButton(), Qt::LeftButton);
            result = dialog.result()->toPlainText();
        });
        Trigger(kPublish);
        EXPECT_TRUE(result.startsWith(QStringLiteral("The page was not written: ")))
            << result.toStdString();
    }
    EXPECT_FALSE(fs::exists(folder_ / "no"));
    EXPECT_EQ(zov::test::Slurp(document().fileName), source);
}

} // namespace
} // namespace zov::ui
