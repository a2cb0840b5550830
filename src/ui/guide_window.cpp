/*
 * Shows HTML pages from the program's resources in a separate window with Contents, Back and
 * Forward. Every page request ends in GuideBrowser::loadResource, which accepts only what
 * IsGuidePage accepts and fills in the key table on the page of keys. Clicked links reach Follow,
 * which makes them absolute and applies the same test before changing the source. The resources
 * must be registered before the first page is asked for, since IsGuidePage checks that the file
 * exists.
 */
#include "ui/guide_window.h"

#include "ui/guide_keys.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// The pages live in this static library: their resource must be registered by hand.
static void RegisterGuidePages()
{
    // The macro declares a function of the global namespace and so cannot be used inside zov::ui.
    Q_INIT_RESOURCE(guide);
}

namespace zov::ui {
namespace {

// The page of keys holds this mark where the keys in effect go.
constexpr QLatin1StringView kKeyTableMark("<!-- the keys in effect -->");

QString KeysPage()
{
    return QStringLiteral("/guide/keys.html");
}

QUrl Page(const QString& name)
{
    return QUrl(QStringLiteral("qrc:/guide/") + name + QStringLiteral(".html"));
}

} // namespace

GuideBrowser::GuideBrowser(MainWindow& frame, QWidget* parent) : QTextBrowser(parent), frame_(frame)
{
    setObjectName(QStringLiteral("guidePage"));
    setAccessibleName(QStringLiteral("Author's Guide"));
    // Links are followed here, never handed to another program.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With openLinks off the browser still emits anchorClicked but does not move by itself; Follow
    // does that.
    connect(this, &QTextBrowser::anchorClicked, this, &GuideBrowser::Follow);
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name)
{
    // The pages alone: nothing from a disk or a network, not even a picture.
    if ((type != QTextDocument::HtmlResource && type != QTextDocument::UnknownResource) ||
        !GuideWindow::IsGuidePage(name))
        return {};
    // The url's path turns into a resource file name: "qrc:/guide/index.html" is opened as
    // ":/guide/index.html".
    QFile page(QLatin1Char(':') + name.path());
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(page.readAll());
    if (name.path() == KeysPage()) {
        const QString state = frame_.keySet() == KeySet::Standard
                                  ? QStringLiteral("<p>Standard Keys is on.</p>")
                                  : QStringLiteral("<p>Standard Keys is off.</p>");
        // The table is put in at each load and not kept, so a reload is enough to bring it up to
        // date.
        html.replace(kKeyTableMark, state + KeyTableHtml(frame_.commandTable(), frame_.keySet()));
    }
    return html;
}

void GuideBrowser::Follow(const QUrl& link)
{
    // Links may be relative: on "qrc:/guide/index.html" the link "keys.html" becomes
    // "qrc:/guide/keys.html".
    const QUrl target = source().resolved(link);
    if (GuideWindow::IsGuidePage(target))
        setSource(target, QTextDocument::HtmlResource);
}

GuideWindow::GuideWindow(MainWindow& frame)
    : QWidget(&frame, Qt::Window), browser_(new GuideBrowser(frame, this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)),
      forward_(new QPushButton(QStringLiteral("&Forward"), this))
{
    // Comes before ShowPage at the end of the constructor, which could find no page otherwise.
    RegisterGuidePages();
    setObjectName(QStringLiteral("authorsGuide"));
    setWindowTitle(QStringLiteral("Author's Guide"));
    setAccessibleName(QStringLiteral("Author's Guide"));

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("guideContents"));
    back_->setObjectName(QStringLiteral("guideBack"));
    forward_->setObjectName(QStringLiteral("guideForward"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    // There is no history yet; the browser's signals connected below switch both buttons from here
    // on.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(contents, &QPushButton::clicked, this, [this] { ShowPage(std::nullopt); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    ShowPage(std::nullopt);
}

QUrl GuideWindow::PageOf(std::optional<HunkKind> kind)
{
    if (kind) {
        // The kind's name is the page's file name; a kind without such a file falls through to the
        // index.
        const QUrl page = Page(ToQt(FactsOf(*kind).name));
        if (IsGuidePage(page))
            return page;
    }
    return Page(QStringLiteral("index"));
}

bool GuideWindow::IsGuidePage(const QUrl& url)
{
    // path() leaves out the fragment, so a link to a place within a page passes the test as the
    // page does.
    const QString path = url.path();
    return url.scheme() == QStringLiteral("qrc") && url.host().isEmpty() &&
           path.startsWith(QStringLiteral("/guide/")) && path.endsWith(QStringLiteral(".html")) &&
           QFile::exists(QLatin1Char(':') + path);
}

void GuideWindow::Raise()
{
    // Only the first showing places the window, so a later one leaves it where the user moved it.
    if (!placed_) {
        placed_ = true;
        PlaceBesideFrame();
    }
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

// To the right of the frame where the screen has room, else at the screen's right edge: the
// guide leaves as much of the hunk windows in sight as it can.
void GuideWindow::PlaceBesideFrame()
{
    const QWidget* frame = parentWidget();
    const QRect outer = frame->frameGeometry();
    const QRect screen = frame->screen()->availableGeometry();
    // On a screen from 0 to 1919 with a guide 520 wide, a frame ending at 1199 puts the guide at
    // 1200, and one ending at 1699 puts it at 1400, over the frame's right part.
    const int x = std::min(outer.right() + 1, screen.right() + 1 - frameGeometry().width());
    // The left and top edges win, so on a screen narrower than the guide its left side stays in
    // sight.
    move(std::max(x, screen.left()), std::max(outer.top(), screen.top()));
}

void GuideWindow::ShowPage(std::optional<HunkKind> kind)
{
    browser_->setSource(PageOf(kind), QTextDocument::HtmlResource);
}

void GuideWindow::KeysChanged()
{
    // Other pages hold no keys, and the page of keys is built anew whenever it is loaded, so
    // nothing else needs a refresh.
    if (browser_->source().path() == KeysPage())
        browser_->reload();
}

} // namespace zov::ui
