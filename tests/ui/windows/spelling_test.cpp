// Spelling in the editor, with Debian's en_US dictionary: the words each kind of edit underlines
// as the author types, the context menu of a misspelt word, the language menu, the problems
// list's misspelt words, and an editor without any dictionary.

#include "editor_fixture.h"

#include "editing/settings_file.h"
#include "editing/spelling_settings.h"
#include "proofing/hunspell_dictionary.h"
#include "support/files.h"
#include "ui/edit_spelling.h"
#include "ui/hint_text_edit.h"
#include "ui/hint_window.h"
#include "ui/problems_dock.h"
#include "ui/spelling.h"
#include "ui/spelling_underline.h"
#include "ui/text_window.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <cstdlib>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;

const char* const kQuest = "[SUBJ] Quest\n"
                           "  [COMM] Note\n"
                           "    `Teh lamp is here, isn't it? Type LOOK or N at MAP.GIF in the 3rd\n"
                           "    `room of the caf\xE9 with frotz.\n"
                           "  [CRED] Thanks\n"
                           "    `Thnaks to Jon and to everyone who played.\n"
                           "  [TEXT] Story\n"
                           "    0 0\n"
                           "    `Walk nroth, then east to c:\\zov\\map.gif.\n"
                           "  [HINT] Where is the lamp?\n"
                           "    `>> Look undr the stairs.\n"
                           "    >> [COMM] Aside\n"
                           "      `x\n"
                           "    `>> It is behnd the frotz.\n";

// A dictionary of a few words of its own, in a folder that the editor searches first.
class Dictionaries
{
public:
    Dictionaries() : folder_("zov-dictionaries")
    {
        zov::test::Put(folder_ / "xx_XX.aff", "SET ISO8859-1\n");
        zov::test::Put(folder_ / "xx_XX.dic", "4\nlamp\nthe\nfrotz\nundr\n");
    }
    ~Dictionaries() { ::unsetenv(std::string(kDictionaryPathVariable).c_str()); }
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;

    // The editor searches these folders alone.
    void Search(const std::vector<std::string>& folders)
    {
        std::string path;
        for (const std::string& folder : folders)
            path += (path.empty() ? "" : ":") + folder;
        ::setenv(std::string(kDictionaryPathVariable).c_str(), path.c_str(), 1);
    }
    std::string path() const { return folder_.path().string(); }

private:
    zov::test::TestFolder folder_;
};

class Proofing : public test::EditorFixture
{
protected:
    // The personal word list beside ZOV.INI starts empty, and nothing is left of it.
    void SetUp() override
    {
        fs::remove(WordListPath(SettingsFile::DefaultPath()));
        EditorFixture::SetUp();
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        fs::remove(WordListPath(SettingsFile::DefaultPath()));
    }

    // The words the edit underlines, in order, as each line is underlined when painted.
    static QStringList Underlined(Latin1TextEdit& edit)
    {
        EditSpelling* spelling = SpellingOf(edit);
        EXPECT_TRUE(spelling);
        QStringList words;
        for (QTextBlock block = edit.document()->begin(); spelling && block.isValid();
             block = block.next())
            for (const WordSpan& word : spelling->underline().MisspeltIn(block))
                words << block.text().mid(static_cast<qsizetype>(word.offset),
                                          static_cast<qsizetype>(word.length));
        return words;
    }
    // Whether the edit, painted now, shows a red wave under the word at `position`.
    static bool Waved(Latin1TextEdit& edit, int position, int length)
    {
        const QImage shot = edit.viewport()->grab().toImage();
        QTextCursor at(edit.document());
        at.setPosition(position);
        const QRect start = edit.cursorRect(at);
        at.setPosition(position + length);
        const QRect end = edit.cursorRect(at);
        EXPECT_EQ(start.top(), end.top()) << "the word takes one row";
        for (int y = start.center().y(); y <= start.bottom() + 1; ++y)
            for (int x = start.left() + 1; x < end.left(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                    return true;
            }
        return false;
    }
    Latin1TextEdit& EditOf(Hunk& hunk) { return *TextWindow(hunk).edit(); }
    HintTextEdit& HintEditOf(Hunk& hint) { return *dynamic_cast<HintWindow&>(Open(hint)).text(); }

    // The context menu of the edit at the word beginning at `position` (the mouse's), open.
    static QMenu* MenuAt(Latin1TextEdit& edit, int position)
    {
        QTextCursor at(edit.document());
        at.setPosition(position + 1);
        const QPoint point = edit.cursorRect(at).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                                edit.viewport()->mapToGlobal(point));
        QApplication::sendEvent(edit.viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu);
        return menu;
    }
    static QStringList Entries(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* entry : menu.actions())
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return texts;
    }
    void Choose(QMenu& menu, const QString& text)
    {
        for (QAction* entry : menu.actions())
            if (entry->text() == text) {
                entry->trigger();
                Close(menu);
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    // The offscreen platform leaves no window active once a popup is gone: the frame is made
    // active again, as a desktop makes it.
    void Close(QMenu& menu)
    {
        menu.close();
        QApplication::processEvents();
        frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    static int PositionOf(Latin1TextEdit& edit, const QString& word)
    {
        return static_cast<int>(edit.RawText().indexOf(word));
    }
    QMenu& LanguageMenu()
    {
        QMenu* menu = QMenu::menuInAction(frame().action(kSpellingLanguage));
        EXPECT_TRUE(menu);
        emit menu->aboutToShow();
        return *menu;
    }
};

TEST_F(Proofing, EveryKindOfEditUnderlinesItsMisspeltProseAsTheAuthorTypes)
{
    Load(kQuest);
    struct Case
    {
        std::size_t member;
        QStringList underlined;
    };
    // Never capitals, numbers, file names, "isn't", the hint marks or the reference line; the
    // accented word whole.
    const Case cases[] = {
        {0, {QStringLiteral("Teh"), QStringLiteral("caf\u00E9"), QStringLiteral("frotz")}},
        {1, {QStringLiteral("Thnaks")}},
        {2, {QStringLiteral("nroth")}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.member);
        EXPECT_EQ(Underlined(EditOf(At({each.member}))), each.underlined);
    }
    HintTextEdit& hint = HintEditOf(At({3}));
    EXPECT_EQ(hint.RawText(),
              QStringLiteral(">> Look undr the stairs.\n>> HUNK\n>> It is behnd the "
                             "frotz."));
    EXPECT_EQ(Underlined(hint), (QStringList{QStringLiteral("undr"), QStringLiteral("behnd"),
                                             QStringLiteral("frotz")}));

    // Typed, a word is underlined within its keystrokes; mended, it is not.
    Type(QStringLiteral(" A wrod"));
    EXPECT_EQ(Underlined(hint).last(), QStringLiteral("wrod"));
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Backspace);
    Type(QStringLiteral("ord"));
    EXPECT_EQ(Underlined(hint).last(), QStringLiteral("frotz"));

    // The text window's other edit, which Word-wrapped shows, underlines the same.
    auto& story = dynamic_cast<ui::TextWindow&>(TextWindow(At({2})));
    QTest::mouseClick(story.findChild<QCheckBox*>(QStringLiteral("control_201")), Qt::LeftButton);
    ASSERT_EQ(story.edit(), story.wrappedEdit());
    EXPECT_EQ(Underlined(*story.wrappedEdit()), QStringList{QStringLiteral("nroth")});
}

// The wave is drawn under the word in view, in a hint of 20,000 lines too, and follows a change
// at once.
TEST_F(Proofing, TheWaveStandsUnderTheMisspeltWordAndFollowsTheText)
{
    std::string source = "[SUBJ] Quest\n  [HINT] Long\n";
    for (int i = 0; i < 20000; ++i)
        source +=
            i == 10000 ? "    `>> Take the train.\n" : "    `>> Look under the mat, wiht care.\n";
    Load(source);
    HintTextEdit& hint = HintEditOf(At({0}));
    const QTextBlock last = hint.document()->lastBlock();
    const auto at = [](const QTextBlock& line, const char16_t* word) {
        return line.position() + static_cast<int>(line.text().indexOf(QStringView(word)));
    };
    EXPECT_TRUE(Waved(hint, at(last, u"wiht"), 4));
    EXPECT_FALSE(Waved(hint, at(last, u"Look"), 4));
    EXPECT_FALSE(Waved(hint, at(last, u"care"), 4));

    // So long a text takes no typing, but it takes deleting.
    QTextCursor caret(hint.document()->findBlockByNumber(10000));
    caret.movePosition(QTextCursor::EndOfBlock);
    caret.movePosition(QTextCursor::Left);
    hint.setTextCursor(caret);
    const int train = caret.block().position() + 12;
    EXPECT_FALSE(Waved(hint, train, 5));
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(Waved(hint, train, 4));      // trai
    EXPECT_FALSE(Waved(hint, train - 9, 4)); // Take
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Waved(hint, train, 5));
}

TEST_F(Proofing, TheContextMenuMendsTheWordOrAcceptsItEverywhere)
{
    Load(kQuest);
    Latin1TextEdit& note = EditOf(At({0}));
    HintTextEdit& hint = HintEditOf(At({3}));
    Latin1TextEdit& thanks = EditOf(At({1}));
    Key(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral(" Jon's wrod."));

    // Up to six suggestions first, then the two commands, above the edit's own entries.
    QMenu* menu = MenuAt(thanks, PositionOf(thanks, QStringLiteral("wrod")));
    ASSERT_TRUE(menu);
    const QStringList entries = Entries(*menu);
    const qsizetype add = entries.indexOf(QStringLiteral("Add to Dictionary"));
    ASSERT_GE(add, 2);
    EXPECT_LE(add, 7);
    EXPECT_EQ(entries.first(), QStringLiteral("word"));
    EXPECT_EQ(entries[add - 1], QStringLiteral("-"));
    EXPECT_EQ(entries[add + 1], QStringLiteral("Ignore All"));
    EXPECT_EQ(entries[add + 2], QStringLiteral("-"));
    EXPECT_TRUE(entries[add + 3].startsWith(QStringLiteral("&Undo")));

    // The suggestion replaces the word, and one Undo takes it back.
    Choose(*menu, QStringLiteral("word"));
    EXPECT_TRUE(thanks.RawText().endsWith(QStringLiteral("Jon's word.")));
    EXPECT_EQ(Underlined(thanks), QStringList{QStringLiteral("Thnaks")});
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(thanks.RawText().endsWith(QStringLiteral("Jon's wrod.")));

    // A word that is right has the edit's own menu alone.
    menu = MenuAt(thanks, PositionOf(thanks, QStringLiteral("everyone")));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(Entries(*menu).first().startsWith(QStringLiteral("&Undo")));
    Close(*menu);

    // Ignore All clears the word in every edit at once, with a capital too, for this session.
    Key(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral(" Frotz"));
    EXPECT_TRUE(thanks.RawText().endsWith(QStringLiteral("wrod. Frotz")));
    menu = MenuAt(note, PositionOf(note, QStringLiteral("frotz")));
    ASSERT_TRUE(menu);
    Choose(*menu, QStringLiteral("Ignore All"));
    EXPECT_EQ(Underlined(note), (QStringList{QStringLiteral("Teh"), QStringLiteral("caf\u00E9")}));
    EXPECT_EQ(Underlined(hint), (QStringList{QStringLiteral("undr"), QStringLiteral("behnd")}));
    EXPECT_EQ(Underlined(thanks), (QStringList{QStringLiteral("Thnaks"), QStringLiteral("wrod")}));

    // Add to Dictionary from the keyboard's menu, at the caret: the word list beside ZOV.INI
    // keeps it, and so does the next editor.
    QTextCursor caret(hint.document());
    caret.setPosition(PositionOf(hint, QStringLiteral("behnd")) + 2);
    hint.setTextCursor(caret);
    const QPoint at = hint.cursorRect().center();
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, at, hint.viewport()->mapToGlobal(at));
    QApplication::sendEvent(&hint, &keyboard);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    Choose(*menu, QStringLiteral("Add to Dictionary"));
    EXPECT_EQ(Underlined(hint), QStringList{QStringLiteral("undr")});
    const fs::path words = WordListPath(SettingsFile::DefaultPath());
    EXPECT_EQ(zov::test::Slurp(words), "behnd\n");

    Start();
    Load(kQuest);
    EXPECT_EQ(Underlined(HintEditOf(At({3}))),
              (QStringList{QStringLiteral("undr"), QStringLiteral("frotz")}));
    EXPECT_TRUE(Asked().empty());
}

// A word list that holds a line that is no word is said to be damaged, once, and never written
// over: its words count, and a word added stays for the session.
TEST_F(Proofing, ADamagedWordListIsToldAboutAndKeptAsItIs)
{
    const std::string path = WordListPath(SettingsFile::DefaultPath());
    zov::test::Put(path, "frotz\ntwo words\n");
    Start();
    Load(kQuest);
    Latin1TextEdit& note = EditOf(At({0}));
    QApplication::processEvents();
    EXPECT_EQ(Asked(), std::vector<std::string>{"box Spelling: " + path +
                                                ":2: not a word (the line is left out) [info]"});
    EXPECT_EQ(Underlined(note), (QStringList{QStringLiteral("Teh"), QStringLiteral("caf\u00E9")}));

    QMenu* menu = MenuAt(note, PositionOf(note, QStringLiteral("Teh")));
    ASSERT_TRUE(menu);
    Choose(*menu, QStringLiteral("Add to Dictionary"));
    QApplication::processEvents();
    EXPECT_EQ(Asked().back(), "box Spelling: \"Teh\" is right for this session only: " + path +
                                  ":2: not a word: the word list is kept as it is [info]");
    EXPECT_EQ(Underlined(note), QStringList{QStringLiteral("caf\u00E9")});
    EXPECT_EQ(zov::test::Slurp(path), "frotz\ntwo words\n");
}

TEST_F(Proofing, TheLanguageMenuListsWhatIsInstalledAndKeepsTheChoice)
{
    Dictionaries dictionaries;
    dictionaries.Search({dictionaries.path(), std::string(kDictionaryFolder)});
    Load(kQuest);
    HintTextEdit& hint = HintEditOf(At({3}));
    ASSERT_EQ(Underlined(hint).size(), 3);

    QMenu& languages = LanguageMenu();
    EXPECT_EQ(Entries(languages), (QStringList{QStringLiteral("en_US"), QStringLiteral("xx_XX")}));
    EXPECT_TRUE(languages.actions()[0]->isChecked());
    EXPECT_FALSE(languages.actions()[1]->isChecked());

    // Chosen, the language checks every open edit again and stays in ZOV.INI.
    languages.actions()[1]->trigger();
    EXPECT_EQ(Underlined(hint),
              (QStringList{QStringLiteral("Look"), QStringLiteral("stairs"), QStringLiteral("It"),
                           QStringLiteral("is"), QStringLiteral("behnd")}));
    EXPECT_EQ(settings_.sections["Spelling"],
              (std::vector<SettingsEntry>{{std::string(kLanguageKey), "xx_XX"}}));

    Start();
    Load(kQuest);
    EXPECT_EQ(Underlined(EditOf(At({1}))).size(), 8); // "Thnaks to Jon and to everyone who played"
    QMenu& again = LanguageMenu();
    EXPECT_FALSE(again.actions()[0]->isChecked());
    EXPECT_TRUE(again.actions()[1]->isChecked());
    EXPECT_TRUE(Asked().empty());
}

TEST_F(Proofing, WithoutADictionarySpellingSaysSoOnceAndTheEditorWorksOn)
{
    Dictionaries dictionaries;
    const zov::test::TestFolder empty("zov-no-dictionaries");
    dictionaries.Search({empty.path().string()});
    Load(kQuest);
    Latin1TextEdit& note = EditOf(At({0}));
    QApplication::processEvents();
    const std::vector<std::string> said = {
        "box Spelling: Spelling is off: no dictionary for 'en_US' in " + empty.path().string() +
        ". Debian's hunspell-* packages install dictionaries; Tools > Spelling > Language lists "
        "those installed. [info]"};
    EXPECT_EQ(Asked(), said);

    Key(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral(" wrod"));
    EXPECT_TRUE(Underlined(note).isEmpty());
    QMenu* menu = MenuAt(note, PositionOf(note, QStringLiteral("wrod")));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(Entries(*menu).first().startsWith(QStringLiteral("&Undo")));
    Close(*menu);
    EXPECT_EQ(Entries(LanguageMenu()), QStringList{QStringLiteral("No dictionary installed")});
    frame().action(kMisspeltWords)->trigger();
    ASSERT_TRUE(frame().problemsDock());
    const QStringList accent = {QStringLiteral(
        "COMM \"Note\": This hunk contains non-ASCII text.  Do not use control characters or "
        "foreign accent marks in the hunk text.")};
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame().problemsDock()->Entries() == accent; }))
        << frame().problemsDock()->Entries().join(u'\n').toStdString();

    HintEditOf(At({3}));
    QApplication::processEvents();
    EXPECT_EQ(Asked(), said);
    TextWindow(At({0})).subWindow()->close();
    EXPECT_NE(Outline().find("|room of the caf\xE9 with frotz. wrod\n"), std::string::npos)
        << Outline();
}

TEST_F(Proofing, TheProblemsListShowsTheMisspeltWordsInOutlineOrderWhenAsked)
{
    Load("[SUBJ] Qest\n"
         "  [COMM] \n"
         "    `Read only wrod for wrod.\n"
         "  [HINT] Where is the lamp?\n"
         "    `>> Look undr the stairs.\n"
         "    >> [COMM] Aside\n"
         "      `x\n"
         "    `>> It is behnd the lamp.\n"
         "[INFO] -\n"
         "  `copyright=Thiss is mine.\n");
    Key(Qt::Key_F8);
    ProblemsDock& problems = *frame().problemsDock();
    const QString untitled = QStringLiteral(
        "COMM \"\": This hunk has no title.  Please use the rename function to assign one to it.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems.Entries() == QStringList{untitled}; }));
    QToolButton* button = problems.misspeltWordsButton();
    EXPECT_EQ(button->defaultAction(), frame().action(kMisspeltWords));
    EXPECT_FALSE(button->isChecked());

    // Each hunk's words right after its own findings, once each; suggestions as they come.
    QTest::mouseClick(button, Qt::LeftButton);
    const QStringList expected = {
        QStringLiteral("SPELL \"Qest\": \"Qest\" (Est, Nest, Rest, Test, Lest, Gest)"),
        untitled,
        QStringLiteral("SPELL \"\": \"wrod\" (word, rod, trod, wood, prod, w rod)"),
        QStringLiteral("SPELL \"Where is the lamp?\": \"undr\" (under, undo, sundry)"),
        QStringLiteral("SPELL \"Where is the lamp?\": \"behnd\" (bend, behind)"),
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems.Entries() == expected; }))
        << problems.Entries().join(u'\n').toStdString();
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(settings_.sections["Spelling"],
              (std::vector<SettingsEntry>{{std::string(kInProblemsKey), "On"}}));

    // Activated, a word's entry opens the window with the word selected.
    problems.list()->setCurrentIndex(problems.list()->model()->index(4, 0));
    QTest::keyClick(problems.list(), Qt::Key_Return);
    ASSERT_NE(At({1}).window(), nullptr);
    EXPECT_EQ(HintEditOf(At({1})).textCursor().selectedText(), QStringLiteral("behnd"));

    // A word accepted leaves the list; the choice lasts into the next editor.
    Latin1TextEdit& hint = HintEditOf(At({1}));
    QMenu* menu = MenuAt(hint, PositionOf(hint, QStringLiteral("undr")));
    ASSERT_TRUE(menu);
    Choose(*menu, QStringLiteral("Ignore All"));
    const QStringList ignored = {expected[0], expected[1], expected[2], expected[4]};
    EXPECT_TRUE(QTest::qWaitFor([&] { return problems.Entries() == ignored; }));
    Start();
    Load("[SUBJ] Qest\n  [COMM] Fine\n    `All is well.\n");
    EXPECT_TRUE(frame().action(kMisspeltWords)->isChecked());
    Key(Qt::Key_F8);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frame().problemsDock()->Entries() == expected.mid(0, 1); }));
}

// Suggestions cost the dictionary most: the list asks for those of the rows in view alone, and
// for the others as they come into view.
TEST_F(Proofing, TheProblemsListSuggestsForTheRowsInView)
{
    const char* const words[] = {"lamp",   "door",   "stairs", "cellar", "barrel", "candle",
                                 "bridge", "water",  "north",  "east",   "brass",  "window",
                                 "garden", "castle", "tower",  "river",  "forest", "mountain",
                                 "knife",  "rope",   "torch",  "ladder", "chest",  "mirror"};
    std::string source = "[SUBJ] Quest\n  [COMM] Typos\n";
    for (const char* word : words)
        source += std::string("    `") + word + "x\n";
    Load(source);
    frame().action(kMisspeltWords)->trigger();
    ProblemsDock& problems = *frame().problemsDock();
    QListView& list = *problems.list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return problems.Entries().size() == 25; }));
    const auto suggested = [&](int row) {
        return problems.Entries()[row].endsWith(QLatin1Char(')'));
    };
    const int last = list.indexAt(QPoint(0, list.viewport()->height() - 1)).row();
    ASSERT_GT(last, 0);
    ASSERT_LT(last, 20) << "the list shows fewer rows than it holds";
    EXPECT_TRUE(QTest::qWaitFor([&] { return suggested(last); }));
    for (int turn = 0; turn < 50; ++turn) // a word's suggestions take one turn of the events
        QApplication::processEvents();
    EXPECT_FALSE(suggested(24));
    list.scrollToBottom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return suggested(24); }));
    EXPECT_TRUE(
        problems.Entries()[24].startsWith(QStringLiteral("SPELL \"Typos\": \"mirrorx\" (mirror")))
        << problems.Entries()[24].toStdString();
}

} // namespace
} // namespace zov::ui
