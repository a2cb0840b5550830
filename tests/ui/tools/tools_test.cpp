#include "ui/tools/model_checked_fixture.h"

#include "editing/clipboard.h"
#include "editing/error_check.h"
#include "editing/kind_faces.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/find_dialog.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/kind_icon.h"
#include "ui/latin1.h"
#include "ui/outline_dock.h"
#include "ui/problems_dock.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>

#include <fstream>
#include <random>
#include <set>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;
using zov::test::Typed;

const char* const kOutline = "[SUBJ] Quest\n"
                             "  [SUBJ] House\n"
                             "    [SUBJ] Cellar\n"
                             "      [COMM] Door\n"
                             "        `The door is locked.\n"
                             "        `Look for the LAMP first.\n"
                             "      [LINK] Back to the door\n"
                             "        Quest\n"
                             "        0 House\n"
                             "        0 Cellar\n"
                             "        0 Door\n"
                             "    [SUBJ] Garden\n"
                             "      [COMM] Lamp post\n"
                             "        `A lamp stands here.\n"
                             "  [LINK] To the cellar\n"
                             "    Quest\n"
                             "    0 House\n"
                             "    0 Cellar\n"
                             "  [SUBJ] Attic\n"
                             "    [HINT] Where is the lamp?\n"
                             "      `>> Under the stairs.\n";

class Tools : public test::ModelCheckedFixture
{
protected:
    OutlineModel& Tree() { return *frame().outlineDock()->model(); }
    QTreeView& TreeView() { return *frame().outlineDock()->tree(); }
    // Opens the outline with F6 from the focused window; a checker watches every signal of it.
    void ShowTree()
    {
        Key(Qt::Key_F6);
        ASSERT_TRUE(frame().outlineDock());
        ASSERT_TRUE(frame().outlineDock()->isVisible());
        Check(Tree());
    }

    // The tree shows the document: the root alone on top, every container's rows its listed
    // children, each row its hunk's line.
    void ExpectTreeMatches()
    {
        OutlineModel& model = Tree();
        ASSERT_EQ(model.rowCount(), document().root ? 1 : 0);
        if (!document().root)
            return;
        std::vector<std::pair<Hunk*, QModelIndex>> pending{
            {document().root.get(), model.index(0, 0)}};
        while (!pending.empty()) {
            const auto [hunk, row] = pending.back();
            pending.pop_back();
            EXPECT_EQ(model.data(row, Qt::DisplayRole).toString(), ToQt(DisplayLine(*hunk)));
            EXPECT_EQ(model.HunkAt(row), hunk);
            const auto* container = hunk_cast<SubjectHunk>(hunk);
            const std::vector<Hunk*> listed =
                container ? container->ListedChildren() : std::vector<Hunk*>();
            ASSERT_EQ(model.rowCount(row), static_cast<int>(listed.size())) << hunk->title;
            for (std::size_t i = 0; i < listed.size(); ++i)
                pending.emplace_back(listed[i], model.index(static_cast<int>(i), 0, row));
        }
    }
    // A command from the window of `from`, then the tree must match.
    void Step(Hunk& from, int command)
    {
        Open(from);
        Trigger(command);
        ExpectTreeMatches();
    }
    bool Expanded(Hunk& hunk) { return TreeView().isExpanded(Tree().IndexOf(hunk)); }
    QModelIndex CurrentRow() { return TreeView().currentIndex(); }
};

TEST_F(Tools, TheOutlineTreeFollowsEveryKindOfChangeAndKeepsWhatIsExpanded)
{
    Load(kOutline);
    ShowTree();
    EXPECT_EQ(Focused(), &TreeView());
    ExpectTreeMatches();
    Hunk& root = *document().root;
    Hunk& house = At({0});
    EXPECT_TRUE(Expanded(root));
    EXPECT_EQ(Tree().data(Tree().index(0, 0), Qt::DecorationRole).value<QIcon>().isNull(), false);
    TreeView().expand(Tree().IndexOf(house));

    platform_.inputs.push_back(Typed("Kitchen")); // added last
    Step(root, kAddSubject);
    Click(root, 0); // House
    platform_.inputs.push_back(Typed("Mansion"));
    Step(root, kRenameHunk);
    Click(root, 3); // Kitchen goes first
    platform_.hunks.push_back({kEndOk, 0});
    Step(root, kMove);
    Click(house, 0); // Cellar goes up into the root
    Step(house, kPromote);
    Click(root, 0); // Kitchen
    Step(root, kDelete);
    Click(root, 2); // Attic, pasted into the house twice
    Step(root, kCopy);
    Step(house, kPaste);
    Step(house, kPaste);
    std::ofstream("other.95a", std::ios::binary) << "[SUBJ] Inserted\n  [COMM] c\n    `t\n";
    platform_.fileNames.push_back("other.95a");
    Step(root, kInsert);
    for (const std::string& asked : Asked())
        EXPECT_FALSE(asked.starts_with("box")) << asked;
    EXPECT_TRUE(Expanded(house));
    EXPECT_TRUE(Expanded(root));

    platform_.buttons.push_back(Button::No);
    platform_.inputs.push_back(Typed("Fresh"));
    Step(root, kNew);
    EXPECT_EQ(Tree().data(Tree().index(0, 0), Qt::DisplayRole).toString(),
              QStringLiteral("SUBJ: Fresh"));
}

// Any mix of insertions, removals and moves between two looks at the outline: the rows follow in
// signals that keep every row that stays (its persistent index goes along).
// Every kind with an icon has its resource, named by the hunk's class name (a hint with embedded
// hunks has NEST_ICON), and the tree shows it on the kind's rows; a kind without one has no
// resource that would go unused.
TEST_F(Tools, EveryKindsRowShowsItsIconWhenItHasOne)
{
    Load("[SUBJ] Root\n  [NEST] Nested\n    `>> a\n    [COMM] Inside\n      `b\n");
    auto& root = static_cast<SubjectHunk&>(*document().root);
    for (std::size_t k = 0; k < kKindCount; ++k)
        if (std::unique_ptr<Hunk> hunk = MakeHunk(static_cast<HunkKind>(k)))
            root.AddChild(std::move(hunk), Placement::Child);
    ShowTree();
    std::set<std::string> seen;
    ForEachHunk(root, [&](Hunk& hunk, std::size_t) {
        SCOPED_TRACE(hunk.ClassName());
        seen.insert(hunk.ClassName());
        const QModelIndex row = Tree().IndexOf(hunk);
        ASSERT_TRUE(row.isValid());
        const bool shown = !Tree().data(row, Qt::DecorationRole).value<QIcon>().isNull();
        EXPECT_EQ(shown, FaceOf(hunk.kind()).icon);
        const QString named = QStringLiteral(":/icons/%1.png").arg(ToQt(hunk.ClassName()));
        EXPECT_EQ(QFile::exists(named), FaceOf(hunk.kind()).icon);
        EXPECT_EQ(IconResource(hunk), shown ? named : QString());
    });
    EXPECT_TRUE(seen.contains("NEST_ICON"));
}

TEST(OutlineModel, RowsThatStayKeepTheirIdentityThroughAnyReordering)
{
    const auto previous = qInstallMessageHandler(test::ModelCheckFailures);
    Document document;
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    auto& root = static_cast<SubjectHunk&>(*document.root);
    int made = 0;
    const auto add = [&](std::size_t at) {
        auto hunk = std::make_unique<SubjectHunk>();
        hunk->title = std::to_string(made++);
        root.InsertListed(at, std::move(hunk));
    };
    for (int i = 0; i < 12; ++i)
        add(root.ListedCount());
    OutlineModel model(document);
    QAbstractItemModelTester checker(&model,
                                     QAbstractItemModelTester::FailureReportingMode::Warning);
    std::mt19937 random(7);
    const auto below = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const QModelIndex top = model.index(0, 0);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<QPersistentModelIndex, Hunk*>> rows;
        for (int r = 0; r < model.rowCount(top); ++r)
            rows.emplace_back(model.index(r, 0, top), root.ListedAt(static_cast<std::size_t>(r)));
        for (std::size_t change = below(4); change-- > 0;) {
            const std::size_t count = root.ListedCount();
            switch (below(3)) {
            case 0:
                add(below(count + 1));
                break;
            case 1:
                if (count > 0)
                    document.KeepDetached(root.ReleaseListed(below(count)));
                break;
            default:
                if (count > 1)
                    root.MoveListed(below(count), below(count));
                break;
            }
        }
        model.Sync();
        ASSERT_EQ(model.rowCount(top), static_cast<int>(root.ListedCount()));
        for (std::size_t r = 0; r < root.ListedCount(); ++r)
            EXPECT_EQ(model.HunkAt(model.index(static_cast<int>(r), 0, top)), root.ListedAt(r));
        for (const auto& [row, hunk] : rows)
            EXPECT_EQ(row.isValid() ? model.HunkAt(row) : nullptr,
                      document.InOutline(*hunk) ? hunk : nullptr);
    }
    qInstallMessageHandler(previous);
}

TEST_F(Tools, ARowOpensItsWindowAndTheActiveWindowsRowIsTheSelectedOne)
{
    Load(kOutline);
    ShowTree();
    EXPECT_EQ(CurrentRow(), Tree().IndexOf(*document().root));

    // A row deep inside, its parents collapsed: the window opens and its row stays selected.
    Hunk& door = At({0, 0, 0});
    TreeView().setCurrentIndex(Tree().IndexOf(door));
    Key(Qt::Key_Return);
    ASSERT_NE(door.window(), nullptr);
    EXPECT_TRUE(TextWindow(door).isAncestorOf(Focused()));
    EXPECT_EQ(CurrentRow(), Tree().IndexOf(door));

    // Another window comes forward: its row is selected, the rows above it expanded.
    Hunk& garden = At({0, 1});
    Open(garden);
    EXPECT_EQ(CurrentRow(), Tree().IndexOf(garden));
    EXPECT_TRUE(Expanded(At({0})));

    // A new hunk's window comes forward before its row is there: the row is selected once it is.
    platform_.inputs.push_back(Typed("Shed"));
    Trigger(kAddSubject);
    Hunk& shed = At({0, 1, 1});
    ASSERT_EQ(shed.title, "Shed");
    ASSERT_NE(shed.window(), nullptr);
    EXPECT_EQ(CurrentRow(), Tree().IndexOf(shed));

    // What Links Here from the tree asks about the current row.
    Key(Qt::Key_F6);
    TreeView().setCurrentIndex(Tree().IndexOf(door));
    platform_.hunks.push_back({kEndOk, 0});
    Trigger(kWhatLinksHere);
    EXPECT_EQ(platform_.hunkRequests.back().entries,
              (std::vector<std::string>{"Quest / House / Cellar / Back to the door"}));
    EXPECT_NE(At({0, 0, 1}).window(), nullptr);
}

TEST_F(Tools, AWindowsButtonTellsOfItsChangeOnceItIsDone)
{
    Load(kOutline);
    auto& link = static_cast<LinkHunk&>(At({1}));
    HunkWindowBase& window = Open(link);
    QSignalSpy changed(&frame(), &MainWindow::OutlineChanged);
    platform_.hunks.push_back({kEndOk, 3}); // the door
    window.findChild<QPushButton*>(QStringLiteral("control_103"))->click();
    EXPECT_EQ(changed.count(), 0); // not before the change is whole
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }));
    EXPECT_EQ(link.target, &At({0, 0, 0}));
}

TEST_F(Tools, DeleteAndCutInAWindowAskWhenLinksLeadIntoTheHunk)
{
    Load(kOutline);
    const std::string before = Outline();
    Hunk& house = At({0});
    Click(house, 0); // Cellar: the link to it and the one to its door
    platform_.buttons.push_back(Button::No);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Asked(),
              (std::vector<std::string>{"box Delete: 1 link leads into \"Cellar\" and would lose "
                                        "its target. Delete it all the same? (window) [stop]"}));
    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(document().modified);

    platform_.buttons.push_back(Button::Yes);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Asked().back().substr(0, 50), "box Cut: 1 link leads into \"Cellar\" and would lose");
    EXPECT_TRUE(fs::exists(kHunkClipboard));
    EXPECT_EQ(static_cast<SubjectHunk&>(house).ListedCount(), 1u);
    EXPECT_TRUE(document().modified);
}

TEST_F(Tools, TheProblemsListIsTheCheckOfEveryHunkAndFollowsTheOutline)
{
    std::string source = "[SUBJ] Root\n"
                         "  [COMM] \n"
                         "    `no title\n"
                         "  [SUBJ] Empty\n"
                         "  [COMM] Caf\xe9\n"
                         "    `na\xefve\n"
                         "  [HINT] Fine\n"
                         "    `>> h\n"
                         "  [COMM] Short\n"
                         "    `one line\n"
                         "  [COMM] Long\n";
    for (int i = 0; i < 11; ++i)
        source += "    `line\n";
    std::ofstream("problems.95a", std::ios::binary) << source;
    QProcess check;
    check.start(QStringLiteral(ZOVSRC_PATH),
                {QStringLiteral("check"), QStringLiteral("--all"), QStringLiteral("problems.95a")});
    ASSERT_TRUE(check.waitForFinished(10000));
    QStringList expected = QString::fromLatin1(check.readAllStandardOutput()).split(u'\n');
    expected.removeAll(QString());
    ASSERT_GT(expected.size(), 1);
    expected.removeLast(); // the outcome
    expected.replaceInStrings(QRegularExpression(QStringLiteral("^problems\\.95a:\\d+: ")),
                              QString());
    ASSERT_EQ(expected.size(), 5) << expected.join(u'\n').toStdString();

    Load(source);
    Key(Qt::Key_F8);
    ProblemsDock* problems = frame().problemsDock();
    ASSERT_TRUE(problems);
    EXPECT_EQ(Focused(), problems->list());
    // Made once the events of the moment are handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems->Entries() == expected; }))
        << problems->Entries().join(u'\n').toStdString();

    // Named, the comment has no problem left; the list follows once the events are handled.
    Hunk& root = *document().root;
    Click(root, 0);
    platform_.inputs.push_back(Typed("Named"));
    Trigger(kRenameHunk);
    expected.removeFirst();
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems->Entries() == expected; }))
        << problems->Entries().join(u'\n').toStdString();

    // A window that stores its text as it closes: the list hears of it after the close.
    Hunk& shortOne = At({4});
    TextWindow(shortOne);
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Return);
    TextWindow(shortOne).subWindow()->close();
    expected.insert(3, QStringLiteral("COMM \"Short\": ") +
                           QString::fromLatin1(RuleMessage(Rule::TooManyLines)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems->Entries() == expected; }))
        << problems->Entries().join(u'\n').toStdString();

    // An entry opens its hunk's window.
    Key(Qt::Key_F8);
    problems->list()->setCurrentIndex(problems->list()->model()->index(0, 0));
    Key(Qt::Key_Return);
    EXPECT_NE(At({1}).window(), nullptr); // Empty
}

TEST_F(Tools, LinksThatLeadNowhereOrElsewhereStayInTheProblemsListUntilChanged)
{
    const fs::path data = fs::path(ZOV_TEST_DATA_DIR) / "links";
    Load(zov::test::Slurp(data / "aimed.95a"));
    Key(Qt::Key_F8);
    ProblemsDock* problems = frame().problemsDock();
    ASSERT_TRUE(problems);
    const auto shows = [&](const QStringList& expected) {
        return QTest::qWaitFor([&] { return problems->Entries() == expected; });
    };
    const QString mat = QStringLiteral("LINK \"See the mat\": the link leads nowhere.");
    const QString pot = QStringLiteral("LINK \"See the pot\": the link leads nowhere.");

    // Deleted after the question, the hint takes both targets along; Undo brings them back.
    Hunk& hint = At({0});
    Click(*document().root, 0);
    platform_.buttons.push_back(Button::Yes);
    Trigger(kDelete);
    EXPECT_EQ(platform_.defaultButtons, std::vector<Button>{Button::No});
    EXPECT_FALSE(document().InOutline(hint));
    EXPECT_TRUE(shows({mat, pot})) << problems->Entries().join(u'\n').toStdString();
    Trigger(kUndo);
    EXPECT_TRUE(shows({})) << problems->Entries().join(u'\n').toStdString();

    // One line more above the targets: the pot's link reaches the mat.
    Load(zov::test::Slurp(data / "line_inserted.95a"));
    const QString potReachesMat =
        QStringLiteral("LINK \"See the pot\": written to reach \"Quest / Where is the key? / "
                       "Pot\", reaches \"Quest / Where is the key? / Mat\".");
    ASSERT_TRUE(shows({mat, potReachesMat})) << problems->Entries().join(u'\n').toStdString();
    QListView* list = problems->list();
    QPushButton* reaim = problems->reaimButton();
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_FALSE(reaim->isEnabled()); // nowhere has no titles to follow
    list->setCurrentIndex(list->model()->index(1, 0));
    EXPECT_TRUE(reaim->isEnabled());
    EXPECT_EQ(reaim->text(), QStringLiteral("Re-aim by Titles"));

    auto& toPot = static_cast<LinkHunk&>(At({2}));
    Hunk& matHunk = At({0, 2});
    Hunk& potHunk = At({0, 3});
    QTest::mouseClick(reaim, Qt::LeftButton);
    EXPECT_EQ(toPot.target, &potHunk);
    EXPECT_TRUE(document().modified);
    EXPECT_TRUE(shows({mat}));
    EXPECT_FALSE(reaim->isEnabled());
    EXPECT_TRUE(frame().action(kUndo)->text().startsWith(QStringLiteral("&Undo Re-aim by Titles")));
    Trigger(kUndo);
    EXPECT_EQ(toPot.target, &matHunk);
    ASSERT_TRUE(shows({mat, potReachesMat}));

    // The finding's context menu offers the same.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Re-aim by Titles"));
        menu->setActiveAction(menu->actions().front());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    emit list->customContextMenuRequested(list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(toPot.target, &potHunk);
    EXPECT_TRUE(shows({mat}));
    Trigger(kUndo);
    ASSERT_TRUE(shows({mat, potReachesMat}));

    // Enter opens the link's window, as for every finding.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_NE(toPot.window(), nullptr);
    EXPECT_EQ(toPot.target, &matHunk);
}

TEST_F(Tools, FindListsTheHitsAndOpensTheWindowAtOne)
{
    Load(kOutline);
    Key(Qt::Key_F, Qt::ControlModifier);
    FindDialog* find = frame().findDialog();
    ASSERT_TRUE(find);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == find->textField(); }));
    Type(QStringLiteral("lamp"));
    Key(Qt::Key_Return);
    EXPECT_EQ(
        find->HitTexts(),
        (QStringList{QStringLiteral("Quest / House / Cellar / Door: Look for the LAMP first."),
                     QStringLiteral("Quest / House / Garden / Lamp post: A lamp stands here.")}));
    // The titles too, with the mnemonic of "In titles".
    Key(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(find->titlesBox()->isChecked());
    Key(Qt::Key_Return);
    EXPECT_EQ(
        find->HitTexts(),
        (QStringList{QStringLiteral("Quest / House / Cellar / Door: Look for the LAMP first."),
                     QStringLiteral("Quest / House / Garden / Lamp post"),
                     QStringLiteral("Quest / House / Garden / Lamp post: A lamp stands here."),
                     QStringLiteral("Quest / Attic / Where is the lamp?")}));
    EXPECT_EQ(find->status()->text(), QStringLiteral("4 hits"));

    find->kindBox()->setCurrentIndex(find->kindBox()->findText(QStringLiteral("Comment")));
    find->caseBox()->setChecked(true);
    find->textField()->setText(QStringLiteral("LAMP"));
    find->findButton()->click();
    ASSERT_EQ(find->HitTexts(), QStringList{QStringLiteral(
                                    "Quest / House / Cellar / Door: Look for the LAMP first.")});

    // The hit opens the comment's window with the found text selected.
    find->hitList()->setCurrentIndex(find->hitList()->model()->index(0, 0));
    QTest::keyClick(find->hitList(), Qt::Key_Return);
    Hunk& door = At({0, 0, 0});
    ASSERT_NE(door.window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const QTextCursor caret = TextWindow(door).edit()->textCursor();
    EXPECT_EQ(caret.selectedText(), QStringLiteral("LAMP"));
    EXPECT_EQ(caret.selectionStart(), 33); // "The door is locked.\nLook for the "
    // The dialog stands beside the window, off the hit.
    const QMdiSubWindow* doorWindow = TextWindow(door).subWindow();
    EXPECT_FALSE(find->frameGeometry().intersects(
        QRect(doorWindow->mapToGlobal(QPoint(0, 0)), doorWindow->size())));

    // Ctrl+F in a text edit opens Find with what is selected there as the text to find.
    find->hide();
    TextWindow(door).edit()->setFocus();
    QTextCursor word = TextWindow(door).edit()->textCursor();
    word.setPosition(4);
    word.setPosition(8, QTextCursor::KeepAnchor);
    TextWindow(door).edit()->setTextCursor(word);
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->textField()->text(), QStringLiteral("door"));
    EXPECT_EQ(find->textField()->selectedText(), QStringLiteral("door"));
    EXPECT_FALSE(TextWindow(door).edit()->document()->isModified());
    // In the dialog, the key goes back to the text to find.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == find->textField(); }));
    Key(Qt::Key_Tab);
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Focused(), find->textField());
    EXPECT_EQ(find->textField()->selectedText(), QStringLiteral("door"));

    // A hit in a hint's text line is selected in the hint's text.
    find->show();
    find->kindBox()->setCurrentIndex(find->kindBox()->findText(QStringLiteral("Any kind")));
    find->textField()->setText(QStringLiteral("stairs"));
    find->findButton()->click();
    ASSERT_EQ(find->HitTexts(), QStringList{QStringLiteral(
                                    "Quest / Attic / Where is the lamp?: >> Under the stairs.")});
    find->hitList()->setCurrentIndex(find->hitList()->model()->index(0, 0));
    QTest::keyClick(find->hitList(), Qt::Key_Return);
    Hunk& hint = At({2, 0});
    ASSERT_NE(hint.window(), nullptr);
    const QTextCursor hit = dynamic_cast<HintWindow&>(Open(hint)).text()->textCursor();
    EXPECT_EQ(hit.selectedText(), QStringLiteral("stairs"));
    EXPECT_EQ(hit.selectionStart(), 13); // ">> Under the "
}

TEST_F(Tools, ReplaceKeepsWhatWasTypedIsOneStepAndListsWhatItRefused)
{
    Load(kOutline);
    // Typed into the hint's window and not stored.
    Hunk& hint = At({2, 0});
    auto& window = dynamic_cast<HintWindow&>(Open(hint));
    window.text()->moveCursor(QTextCursor::End);
    Type(QStringLiteral(" Bring the lamp."));
    const auto hintText = [&] { return window.text()->toPlainText(); };

    Key(Qt::Key_F, Qt::ControlModifier);
    FindDialog* find = frame().findDialog();
    ASSERT_TRUE(find);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == find->textField(); }));
    Type(QStringLiteral("lamp"));
    // What was typed is looked in.
    Key(Qt::Key_Return);
    EXPECT_TRUE(find->HitTexts().contains(QStringLiteral(
        "Quest / Attic / Where is the lamp?: >> Under the stairs. Bring the lamp.")));
    Key(Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(Focused(), find->replacementField());
    Type(QStringLiteral("lantern"));
    Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(find->status()->text(), QStringLiteral("3 replaced"));
    EXPECT_EQ(hintText(), QStringLiteral(">> Under the stairs. Bring the lantern."));
    EXPECT_EQ(At({0, 0, 0}).members()[1].text(), "Look for the lantern first.");
    EXPECT_EQ(At({0}).title, "House"); // titles only when asked for

    // One step takes every replacement back; what was typed stays.
    EXPECT_TRUE(frame().action(kUndo)->text().startsWith(QStringLiteral("&Undo Replace All")));
    Trigger(kUndo);
    EXPECT_EQ(hintText(), QStringLiteral(">> Under the stairs. Bring the lamp."));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return find->status()->text() == QStringLiteral("3 hits"); }));
    EXPECT_EQ(At({0, 0, 0}).members()[1].text(), "Look for the LAMP first.");
    EXPECT_EQ(At({0, 1, 0}).members()[0].text(), "A lamp stands here.");

    // Replace: the first press finds, each press then replaces the current hit and goes on to
    // the next.
    find->textField()->setText(QStringLiteral("the"));
    find->replacementField()->setText(QStringLiteral("a"));
    find->replaceButton()->click();
    ASSERT_EQ(find->HitTexts().size(), 4);
    EXPECT_EQ(find->hitList()->currentIndex().row(), 0);
    find->hitList()->setCurrentIndex(find->hitList()->model()->index(2, 0));
    find->replaceButton()->click();
    EXPECT_EQ(hintText(), QStringLiteral(">> Under a stairs. Bring the lamp."));
    EXPECT_EQ(find->status()->text(), QStringLiteral("1 replaced; 3 hits"));
    EXPECT_EQ(find->hitList()->currentIndex().row(), 2);
    EXPECT_TRUE(frame().action(kUndo)->text().startsWith(QStringLiteral("&Undo Replace")));

    // A title past its limit is refused, and the hit says why.
    find->titlesBox()->setChecked(true);
    find->textField()->setText(QStringLiteral("Where"));
    find->replacementField()->setText(QString(70, u'x'));
    find->replaceAllButton()->click();
    EXPECT_EQ(find->status()->text(), QStringLiteral("0 replaced, 1 refused; 1 hit"));
    EXPECT_EQ(find->HitTexts(),
              QStringList{QStringLiteral(
                  "Quest / Attic / Where is the lamp? (not replaced: title over 78 characters)")});
    EXPECT_EQ(hint.title, "Where is the lamp?");

    // A title that is replaced shows anew in its container's list, and in the path of every hit.
    find->textField()->setText(QStringLiteral("Attic"));
    find->replacementField()->setText(QStringLiteral("Loft"));
    find->replaceAllButton()->click();
    EXPECT_EQ(At({2}).title, "Loft");
    ExpectListsMatch();
    find->textField()->setText(QStringLiteral("stairs"));
    find->findButton()->click();
    EXPECT_EQ(find->HitTexts(),
              QStringList{QStringLiteral("Quest / Loft / Where is the lamp?: >> Under a stairs. "
                                         "Bring the lamp.")});
}

} // namespace
} // namespace zov::ui
