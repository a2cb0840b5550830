#include "ui/windows/editor_fixture.h"

#include "editing/kind_faces.h"
#include "editing/tips.h"
#include "ui/command_ids.h"
#include "ui/frame_status_bar.h"
#include "ui/guide_keys.h"
#include "ui/guide_window.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>

#include <set>

namespace zov::ui {
namespace {

namespace fs = std::filesystem;

class Guide : public test::EditorFixture
{
protected:
    GuideWindow* Shown()
    {
        GuideWindow* guide = frame().guide();
        EXPECT_TRUE(guide && guide->isVisible());
        return guide;
    }
    QString Page() { return Shown() ? Shown()->browser()->source().path() : QString(); }
    QString Text() { return Shown()->browser()->document()->toPlainText(); }
    // The guide took the keyboard: back to the frame, into the hunk's window.
    void BackTo(Hunk& hunk)
    {
        QApplication::setActiveWindow(&frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        Open(hunk);
    }
};

void CollectWindowed(Hunk& hunk, std::vector<Hunk*>& out)
{
    if (hunk.facts().window != WindowKind::None)
        out.push_back(&hunk);
    for (const Member& member : hunk.members())
        if (Hunk* child = member.hunk())
            CollectWindowed(*child, out);
}

// Help opens the guide at its contents, by the menu and by F1; F1 in a hunk window opens it at
// the page of the window's kind, a nested hint's the hint's, from its list as from its text.
TEST_F(Guide, OpensFromHelpAndByF1AtThePageOfTheWindowsKind)
{
    Trigger(kAuthorsGuide);
    EXPECT_EQ(Page(), QStringLiteral("/guide/index.html"));
    EXPECT_EQ(Shown()->browser()->documentTitle(), QStringLiteral("Author's Guide"));
    EXPECT_EQ(Shown()->windowTitle(), QStringLiteral("Author's Guide"));
    Shown()->close();

    Load(zov::test::Slurp(fs::path(ZOV_TEST_DATA_DIR) / "every_kind.95a"));
    std::vector<Hunk*> windowed;
    CollectWindowed(*document().root, windowed);
    std::set<HunkKind> kinds;
    for (Hunk* hunk : windowed) {
        SCOPED_TRACE(hunk->title);
        kinds.insert(hunk->kind());
        BackTo(*hunk);
        Key(Qt::Key_F1);
        EXPECT_EQ(Page(), QStringLiteral("/guide/%1.html").arg(ToQt(hunk->facts().name)));
        EXPECT_FALSE(Shown()->browser()->documentTitle().isEmpty());
        if (hunk->kind() == HunkKind::Hint) {
            BackTo(*hunk);
            Key(Qt::Key_Tab); // to the list of the embedded hunks
            Shown()->ShowPage(std::nullopt);
            Key(Qt::Key_F1);
            EXPECT_EQ(Page(), QStringLiteral("/guide/hint.html"));
        }
    }
    // Every kind whose window the user opens was there.
    for (const KindFace& face : kKindFaces) {
        if (face.command != 0 && FactsOf(face.kind).window != WindowKind::None) {
            EXPECT_TRUE(kinds.count(face.kind)) << FactsOf(face.kind).name;
        }
    }
}

// The pages are in the program: every page is reached from the contents, every link leads to
// a page or a place in one, nothing names another scheme or runs a script, and the browser
// loads nothing else and follows no other link.
TEST_F(Guide, ThePagesAreBundledAndLinkOnlyToEachOther)
{
    Trigger(kAuthorsGuide);
    GuideBrowser& browser = *Shown()->browser();
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    std::set<QString> reached;
    std::vector<QUrl> waiting{GuideWindow::PageOf(std::nullopt)};
    while (!waiting.empty()) {
        const QUrl page = waiting.back();
        waiting.pop_back();
        if (!reached.insert(page.path()).second)
            continue;
        QFile file(QLatin1Char(':') + page.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        SCOPED_TRACE(page.path().toStdString());
        EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QStringLiteral("://")));
        EXPECT_FALSE(html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            const QUrl target = page.resolved(QUrl(match.captured(1)));
            EXPECT_TRUE(GuideWindow::IsGuidePage(target)) << match.captured(1).toStdString();
            waiting.push_back(target.adjusted(QUrl::RemoveFragment));
        }
    }
    std::set<QString> bundled;
    for (const QString& name :
         QDir(QStringLiteral(":/guide")).entryList({QStringLiteral("*.html")}))
        bundled.insert(QStringLiteral("/guide/") + name);
    EXPECT_EQ(reached, bundled);
    for (const KindFace& face : kKindFaces) {
        if (face.command != 0) {
            EXPECT_NE(GuideWindow::PageOf(face.kind), GuideWindow::PageOf(std::nullopt))
                << FactsOf(face.kind).name;
        }
    }

    EXPECT_FALSE(browser
                     .loadResource(QTextDocument::HtmlResource,
                                   QUrl::fromLocalFile(QStringLiteral("/etc/hostname")))
                     .isValid());
    EXPECT_FALSE(browser
                     .loadResource(QTextDocument::ImageResource,
                                   QUrl(QStringLiteral("qrc:/icons/SUBJ_ICON.png")))
                     .isValid());
    emit browser.anchorClicked(QUrl(QStringLiteral("http://example.com/")));
    EXPECT_EQ(Page(), QStringLiteral("/guide/index.html"));
    emit browser.anchorClicked(QUrl(QStringLiteral("keys.html")));
    EXPECT_EQ(Page(), QStringLiteral("/guide/keys.html"));
}

// The page of keys names every command that has a key in effect, from the command table, and
// says the new keys as soon as Standard Keys changes them.
TEST_F(Guide, ThePageOfKeysListsTheKeysInEffectAndFollowsTheToggle)
{
    Trigger(kAuthorsGuide);
    Shown()->browser()->setSource(QUrl(QStringLiteral("qrc:/guide/keys.html")));
    const auto expectKeysInEffect = [this] {
        const QString text = Text();
        std::size_t listed = 0;
        for (const CommandPopup& popup : frame().commandTable())
            for (const CommandRow& row : popup.rows) {
                const std::string_view key = frame().KeyOf(row.command);
                if (row.command == 0 || key.empty())
                    continue;
                const QString entry = CommandName(row.text) + QLatin1Char('\n') + ToQt(key);
                EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
                ++listed;
            }
        EXPECT_GT(listed, 20u);
    };
    expectKeysInEffect();
    EXPECT_TRUE(Text().contains(QStringLiteral("Subject\nCtrl+S")));
    EXPECT_FALSE(Text().contains(QStringLiteral("Save\nCtrl+S")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Author's Guide\nF1")));

    Trigger(kStandardKeys);
    expectKeysInEffect();
    EXPECT_TRUE(Text().contains(QStringLiteral("Subject\nCtrl+Shift+S")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Save\nCtrl+S")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Standard Keys is on.")));
    Trigger(kStandardKeys);
    EXPECT_TRUE(Text().contains(QStringLiteral("Subject\nCtrl+S")));
}

TEST(GuideKeys, ACommandIsNamedWithoutItsMnemonicAndDots)
{
    EXPECT_EQ(CommandName("Save &as..."), QStringLiteral("Save as"));
    EXPECT_EQ(CommandName("&Author's Guide"), QStringLiteral("Author's Guide"));
    EXPECT_EQ(CommandName("Fish && &Chips"), QStringLiteral("Fish & Chips"));
    EXPECT_EQ(CommandName("Trailing&"), QStringLiteral("Trailing"));
}

// The first hint window a user opens shows the tip at the foot of the frame while it is the
// active window; no later one does, in this run or the next.
TEST_F(Guide, TheFirstHintWindowShowsTheTipOnceForGood)
{
    Load("[SUBJ] Root\n"
         "  [HINT] First\n"
         "    `>> a\n"
         "  [HINT] Second\n"
         "    `>> b\n");
    EXPECT_EQ(frame().status()->tipLabel(), nullptr);
    Open(At({0}));
    QLabel* tip = frame().status()->tipLabel();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(),
              QStringLiteral("Each line that begins with >> is a hint the reader reveals in turn"));
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(settings_.sections["Tips"], (std::vector<SettingsEntry>{{"HintWindow", "Shown"}}));
    Type(QStringLiteral("typing")); // the tip stays while the user writes
    EXPECT_TRUE(tip->isVisible());
    Open(*document().root);
    EXPECT_FALSE(tip->isVisible());
    Open(At({0}));
    EXPECT_TRUE(tip->isVisible());
    Open(At({1}));
    EXPECT_FALSE(tip->isVisible());

    Start();
    Load("[SUBJ] Root\n"
         "  [HINT] First\n"
         "    `>> a\n");
    Open(At({0}));
    EXPECT_EQ(frame().status()->tipLabel(), nullptr);
}

} // namespace
} // namespace zov::ui
