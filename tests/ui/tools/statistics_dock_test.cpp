#include "ui/windows/editor_fixture.h"

#include "editing/statistics.h"
#include "ui/latin1.h"
#include "ui/question_lists_model.h"
#include "ui/statistics_dock.h"

#include <QLabel>
#include <QTreeView>
#include <QTreeWidget>

namespace zov::ui {
namespace {

const char* const kQuest = "[SUBJ] Quest\n"
                           "  [COMM] Welcome\n"
                           "    `Hello there.\n"
                           "  [SUBJ] Castle\n"
                           "    [HINT] How do I open the gate?\n"
                           "      `>> Look around.\n"
                           "      `>> The gate has a lever.\n"
                           "      `>> Pull the lever to open the gate.\n"
                           "    [HINT] Where is the key?\n"
                           "      `>> Under the mat.\n"
                           "    [GIFA] Map\n"
                           "      MAP.GIF\n"
                           "    [SUBJ] Tower\n"
                           "      [HINT] Who lives here?\n"
                           "        `>> Someone.\n"
                           "        `>> A wizard.\n"
                           "  [SUBJ] Forest\n"
                           "    [HINT] What now?\n"
                           "      `>> Wait.\n"
                           "      `>> Wait more.\n"
                           "      `>> Wait again.\n"
                           "      `>> Wait still.\n"
                           "    [LINK] To the gate\n"
                           "      Quest\n"
                           "      1 Castle\n"
                           "      0 How do I open the gate?\n"
                           "    [SOUN] Birds\n"
                           "      BIRDS.WAV\n";

using Column = std::vector<std::string>;

class Statistics : public test::EditorFixture
{
protected:
    StatisticsDock& Dock() { return *frame().statisticsDock(); }
    void Show()
    {
        Trigger(kStatistics);
        ASSERT_TRUE(frame().statisticsDock());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Dock().isVisible(); }));
    }

    Column Shown(int column)
    {
        Column values;
        QTreeWidget& figures = *Dock().figures();
        for (int i = 0; i < figures.topLevelItemCount(); ++i)
            values.push_back(FromQt(figures.topLevelItem(i)->text(column)));
        return values;
    }
    static Column Expected(Hunk& top)
    {
        Column values;
        for (const auto& [key, value] : StatisticsFigures(CollectStatistics(top)))
            values.push_back(value);
        return values;
    }
    // The whole outline's figures, and the subject's with the label naming it, once the dock
    // has caught up with what just happened.
    void ExpectFigures(Hunk& subject, const QString& path)
    {
        const QString label = QStringLiteral("Selected subject: ") + path;
        const Column whole = Expected(*document().root);
        const Column own = Expected(subject);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Dock().subjectLabel()->text() == label && Shown(1) == whole && Shown(2) == own;
        })) << "the dock did not catch up";
        EXPECT_EQ(Shown(1), whole);
        EXPECT_EQ(Shown(2), own);
        EXPECT_EQ(Dock().subjectLabel()->text(), label);
    }
    QuestionListsModel& Lists() { return *Dock().questions(); }
    QModelIndex Entry(int group, int row) { return Lists().index(row, 0, Lists().index(group, 0)); }
    // "TITLE | DETAIL" for every entry of the group.
    QStringList Group(int group)
    {
        QStringList entries;
        for (int row = 0; row < Lists().rowCount(Lists().index(group, 0)); ++row)
            entries << Entry(group, row).data().toString() + QStringLiteral(" | ") +
                           Entry(group, row).siblingAtColumn(1).data().toString();
        return entries;
    }
};

// The figures are the core query's, for the whole outline and for the subject that the current
// window selects, and follow the outline and that choice while shown, and only then.
TEST_F(Statistics, TheFiguresAreTheQuerysForTheOutlineAndTheSelectedSubject)
{
    Load(kQuest);
    Show();
    Hunk& root = *document().root;
    Hunk& castle = At({1});
    // The root's window with nothing selected: the root.
    ExpectFigures(root, QStringLiteral("Quest"));
    EXPECT_EQ(Shown(1)[1], "4"); // four questions, so the figures are no empty outline's

    // A subject selected in a list; an entry that is no subject leaves the window's own hunk.
    Click(root, 1);
    ExpectFigures(castle, QStringLiteral("Quest / Castle"));
    Click(root, 0);
    ExpectFigures(root, QStringLiteral("Quest"));
    // Another window: its hunk's nearest subject.
    Open(At({1, 3, 0}));
    ExpectFigures(At({1, 3}), QStringLiteral("Quest / Castle / Tower"));
    Open(At({2, 1}));
    ExpectFigures(At({2}), QStringLiteral("Quest / Forest"));

    // A change of the outline.
    Click(castle, 1);
    Trigger(kDelete);
    ASSERT_EQ(castle.members().size(), 3u);
    ExpectFigures(castle, QStringLiteral("Quest / Castle"));
    EXPECT_EQ(Shown(1)[5], "0"); // no question with a single hint any more

    // Hidden, it stands still; shown again, it catches up.
    const Column before = Shown(1);
    Dock().hide();
    Click(castle, 1); // the picture
    Trigger(kDelete);
    QTest::qWait(50);
    EXPECT_EQ(Shown(1), before);
    Show();
    ExpectFigures(castle, QStringLiteral("Quest / Castle"));
    EXPECT_NE(Shown(1), before);
}

TEST_F(Statistics, TheListedQuestionsAreTheWholeOutlinesAndOpenTheirWindows)
{
    Load(kQuest);
    Click(*document().root, 1); // the lists stay the whole outline's
    Show();
    ExpectFigures(At({1}), QStringLiteral("Quest / Castle"));
    EXPECT_EQ(Group(0), (QStringList{QStringLiteral("What now? | 4 hints"),
                                     QStringLiteral("How do I open the gate? | 3 hints"),
                                     QStringLiteral("Who lives here? | 2 hints"),
                                     QStringLiteral("Where is the key? | 1 hint")}));
    EXPECT_EQ(Group(1), QStringList{QStringLiteral("Where is the key? | ")});
    EXPECT_EQ(Group(2), QStringList{QStringLiteral("How do I open the gate? | open, gate")});
    EXPECT_EQ(Entry(0, 2).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Quest / Castle / Tower / Who lives here?"));
    EXPECT_EQ(Lists().index(2, 0).data().toString(), QStringLiteral("Possible spoilers (1)"));
    QTreeView& lists = *Dock().lists();

    // Enter on an entry opens its question's window; on a group, nothing.
    const std::pair<int, Hunk*> entries[] = {{0, &At({2, 0})}, {1, &At({1, 1})}, {2, &At({1, 0})}};
    for (const auto& [group, question] : entries) {
        SCOPED_TRACE(question->title);
        Dock().Raise();
        lists.setCurrentIndex(Entry(group, 0));
        Key(Qt::Key_Return);
        ASSERT_NE(question->window(), nullptr);
        EXPECT_EQ(frame().mdiArea()->currentSubWindow()->widget(),
                  dynamic_cast<QWidget*>(question->window()));
    }
    const std::size_t open = OpenWindows().size();
    Dock().Raise();
    lists.setCurrentIndex(Lists().index(1, 0));
    Key(Qt::Key_Return);
    EXPECT_EQ(OpenWindows().size(), open);
}

} // namespace
} // namespace zov::ui
