/*
 * Shows one place of the outline as a reader meets it and lets the user walk from place to place.
 * current_ holds the hunk and how many of its hints are revealed, way_ the places Back returns to,
 * and chain_ the ancestors of the hunk last drawn. A move first calls FollowOutline, which drops
 * what no longer fits the document, then LeaveCurrent, then sets current_ and has Render draw it.
 * Render picks ShowPlace or ShowTitles and afterwards settles the buttons and the keyboard focus.
 * Drawing that can wait goes through pending_, a timer that Render stops.
 */
#include "ui/reader_dock.h"

#include "model/document.h"
#include "model/hunks.h"
#include "publish/reader_titles.h"
#include "ui/fatal.h"
#include "ui/hot_picture_view.h"
#include "ui/hunk_window.h"
#include "ui/kind_icon.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/reader_document.h"
#include "ui/reader_list.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace zov::ui {
namespace {

QToolButton* Button(const QString& text, const QString& name, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // Tab reaches the buttons; a click leaves the keyboard in the view it was in.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QListView* List(const QString& name, const QString& accessible, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may then take one row's size for the others instead of measuring a long list row by
    // row.
    list->setUniformItemSizes(true);
    return list;
}

// Where a choice of a hunk leads: a link to its target, any other hunk to itself; null when
// that is no hunk of the outline.
const Hunk* LeadsTo(const Hunk& hunk, const Document& document)
{
    // A link is followed one step, and one without a target gives null. Follow does nothing on
    // null, so such a choice can be listed without leading anywhere.
    const Hunk* to = &hunk;
    if (const auto* link = hunk_cast<LinkHunk>(&hunk))
        to = link->target;
    return to && document.InOutline(*to) ? to : nullptr;
}

} // namespace

ReaderDock::ReaderDock(MainWindow& frame)
    : QDockWidget(QStringLiteral("Read as Reader"), &frame), frame_(frame),
      back_(Button(QStringLiteral("Back"), QStringLiteral("readerBack"),
                   QStringLiteral("Back (Backspace, Alt+Left)"), this)),
      home_(Button(QStringLiteral("Home"), QStringLiteral("readerHome"),
                   QStringLiteral("Home: the root (Home)"), this)),
      next_(Button(QStringLiteral("Show Next Hint"), QStringLiteral("readerNext"),
                   QStringLiteral("Show Next Hint (Space)"), this)),
      all_(Button(QStringLiteral("Show All"), QStringLiteral("readerAll"),
                  QStringLiteral("Show All"), this)),
      counter_(new QLabel(this)),
      titlesButton_(Button(QStringLiteral("Titles Only"), QStringLiteral("readerTitlesOnly"),
                           QStringLiteral("Titles Only: every question's title, no hint"), this)),
      pages_(new QStackedWidget(this)), title_(new QLabel(this)),
      picture_(new HotPictureView(this)), text_(new QTextBrowser(this)),
      choiceList_(new ReaderList(this)),
      choices_(List(QStringLiteral("readerChoices"), QStringLiteral("Choices"), this)),
      titleList_(new ReaderList(this)),
      titles_(List(QStringLiteral("readerTitles"), QStringLiteral("Titles"), this)),
      pending_(new QTimer(this))
{
    setObjectName(QStringLiteral("readerDock"));
    setAccessibleName(QStringLiteral("Read as Reader"));
    counter_->setObjectName(QStringLiteral("readerCounter"));
    titlesButton_->setCheckable(true);
    title_->setObjectName(QStringLiteral("readerTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont heading = title_->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    title_->setFont(heading);
    picture_->setObjectName(QStringLiteral("readerPicture"));
    picture_->setAccessibleName(QStringLiteral("Picture"));
    picture_->setFocusPolicy(Qt::StrongFocus);
    text_->setObjectName(QStringLiteral("readerText"));
    text_->setAccessibleName(QStringLiteral("Reader"));
    // Left to itself the browser would try to load a clicked link as a document. With this off it
    // just emits anchorClicked, which is handled below.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    choices_->setModel(choiceList_);
    titles_->setModel(titleList_);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* way = new QHBoxLayout;
    way->addWidget(back_);
    way->addWidget(home_);
    way->addStretch();
    way->addWidget(titlesButton_);
    layout->addLayout(way);
    auto* hints = new QHBoxLayout;
    hints->addWidget(next_);
    hints->addWidget(all_);
    hints->addWidget(counter_);
    hints->addStretch();
    layout->addLayout(hints);

    auto* reading = new QWidget(pages_);
    auto* readingLayout = new QVBoxLayout(reading);
    readingLayout->setContentsMargins(0, 0, 0, 0);
    readingLayout->addWidget(title_);
    readingLayout->addWidget(picture_);
    readingLayout->addWidget(text_, 3);
    readingLayout->addWidget(choices_, 3);
    // The order of the pages matters: SetTitlesOnly and Raise choose them by number, 0 for reading
    // and 1 for the titles.
    pages_->addWidget(reading);
    pages_->addWidget(titles_);
    layout->addWidget(pages_, 1);
    setWidget(content);

    connect(back_, &QToolButton::clicked, this, &ReaderDock::Back);
    connect(home_, &QToolButton::clicked, this, &ReaderDock::Home);
    connect(next_, &QToolButton::clicked, this, &ReaderDock::ShowNextHint);
    connect(all_, &QToolButton::clicked, this, &ReaderDock::ShowAll);
    connect(titlesButton_, &QToolButton::toggled, this, &ReaderDock::SetTitlesOnly);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link such as go:3 has the scheme go and the path 3, and leads to targets_[3]. A path
        // that is no number clears ok, and a number past the end is ignored.
        bool ok = false;
        const std::size_t number = url.path().toULongLong(&ok);
        if (url.scheme() == QStringLiteral("go") && ok && number < targets_.size())
            Follow(targets_[number]);
    });
    connect(choices_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Follow(choiceList_->At(index.row())); });
    // The spot's number is an index into spotTargets_, which ShowHotPicture fills in the same
    // order as the spots it gives the picture.
    connect(picture_, &HotPictureView::SpotChosen, this, [this](int spot) {
        if (spot >= 0 && static_cast<std::size_t>(spot) < spotTargets_.size())
            Follow(spotTargets_[static_cast<std::size_t>(spot)]);
    });
    connect(titles_, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Follow(titleList_->At(index.row())); });
    // The filter sees a key before the view does; otherwise the view could use Space or Home for
    // its own scrolling or selection. The viewport below is watched for its width.
    for (QWidget* view : {static_cast<QWidget*>(text_), static_cast<QWidget*>(choices_),
                          static_cast<QWidget*>(picture_), static_cast<QWidget*>(titles_)})
        view->installEventFilter(this);
    text_->viewport()->installEventFilter(this);
    // Draws once the events of the moment are handled: after a new width, which scales the
    // pictures anew once the resizing is over, and after F5 when no command told of it.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &ReaderDock::Render);
    // A change that came while the dock was hidden left stale_ set, and it is drawn here on
    // showing. raising_ holds this back while Raise shows the dock, as Raise has not yet chosen
    // its place.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && stale_ && !raising_)
            Render();
    });
    setFocusProxy(text_);
}

ReaderDock::~ReaderDock() = default;

bool ReaderDock::titlesOnly() const
{
    return titlesButton_->isChecked();
}

const QIcon& ReaderDock::IconOf(const Hunk& hunk)
{
    // The icon follows the kind's name (a hint's says whether it embeds a hunk).
    auto found = icons_.find(hunk.KindName());
    // Looked up once for each kind name. A kind without a resource gets an empty icon, which is
    // stored as well.
    if (found == icons_.end()) {
        const QString resource = IconResource(hunk);
        found =
            icons_.emplace(hunk.KindName(), resource.isEmpty() ? QIcon() : QIcon(resource)).first;
    }
    return found->second;
}

void ReaderDock::Raise()
{
    // Where a hidden dock stood is no place the reader comes back to.
    const bool reading = isVisible();
    raising_ = true;
    show();
    raise();
    raising_ = false;
    // This has to precede the use of way_ and current_, because a replaced outline clears the one
    // and resets the other to the root.
    FollowOutline();
    const Hunk* start = ActiveHunk();
    if (!start)
        start = frame_.document().root.get();
    // Raising the dock again on the hunk it already shows adds nothing to the way, so Back does
    // not stop twice at the same place.
    if (start && reading && start != current_.hunk)
        way_.push_back(current_);
    LeaveCurrent();
    if (start)
        current_ = {start, 1};
    if (titlesOnly()) {
        // Unchecking would emit toggled, and SetTitlesOnly would draw at once. With the signal
        // blocked the page has to be switched by hand.
        const QSignalBlocker quiet(titlesButton_);
        titlesButton_->setChecked(false);
        pages_->setCurrentIndex(0);
    }
    // F5 is a command, after which the frame tells of a change: the dock is drawn then, once,
    // and at the latest once the events of the moment are handled.
    focusOnShow_ = true;
    stale_ = true;
    pending_->start();
}

void ReaderDock::OutlineChanged()
{
    // A hidden dock just notes that it is out of date; the visibilityChanged handler draws it when
    // it appears.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    Render();
}

const Hunk* ReaderDock::ActiveHunk() const
{
    QMdiSubWindow* sub = frame_.mdiArea()->currentSubWindow();
    const auto* window = sub ? qobject_cast<HunkWindowBase*>(sub->widget()) : nullptr;
    const Hunk* hunk = window ? window->hunk() : nullptr;
    if (!hunk)
        return nullptr;
    if (const auto* container = hunk_cast<SubjectHunk>(hunk)) {
        // In a window on a container the selected entry is meant rather than the container. A
        // negative number, one past the end or an empty entry leaves the container itself.
        const long entry = window->SelectedEntry();
        if (entry >= 0 && static_cast<std::size_t>(entry) < container->ListedCount())
            if (const Hunk* selected = container->ListedAt(static_cast<std::size_t>(entry)))
                hunk = selected;
    }
    return frame_.document().InOutline(*hunk) ? hunk : nullptr;
}

QWidget* ReaderDock::ReadingView() const
{
    if (titlesOnly())
        return titles_;
    // isVisibleTo asks whether the list would show if pages_ did, so the answer also holds while
    // the dock is hidden. Where a place has both text and choices, the choices win.
    if (choices_->isVisibleTo(pages_))
        return choices_;
    return text_;
}

void ReaderDock::FollowOutline()
{
    const Document& document = frame_.document();
    // Under another outline number the stored pointers may belong to hunks that are gone, so they
    // are dropped without being looked into, and reading starts again at the root.
    if (outline_ != document.outlineNumber() || !current_.hunk) {
        outline_ = document.outlineNumber();
        way_.clear();
        chain_.clear();
        current_ = {document.root.get(), 1};
        return;
    }
    if (document.InOutline(*current_.hunk))
        return;
    // The outline is the same but the hunk has left it. chain_ runs from the parent up to the
    // root, so the first one still in the outline is the nearest: with the parent gone too, the
    // grandparent is shown.
    const auto living = std::find_if(chain_.begin(), chain_.end(),
                                     [&](const Hunk* up) { return document.InOutline(*up); });
    current_ = {living != chain_.end() ? *living : document.root.get(), 1};
}

void ReaderDock::LeaveCurrent()
{
    // Keeps the hunk being left, followed by its ancestors, for ShowPlace to select the choice
    // that leads back. It must run before current_ is overwritten, while chain_ still belongs to
    // the old hunk.
    cameFrom_.assign(1, current_.hunk);
    cameFrom_.insert(cameFrom_.end(), chain_.begin(), chain_.end());
    shownHunk_ = nullptr; // a new place starts at its top
}

void ReaderDock::Move(Place to)
{
    FollowOutline();
    // The whole place is kept, with its count of revealed hints, so Back shows a question as far
    // as it had been opened. A move to the same hunk is not recorded.
    if (current_.hunk && current_.hunk != to.hunk)
        way_.push_back(current_);
    LeaveCurrent();
    current_ = to;
    if (titlesOnly())
        titlesButton_->setChecked(false); // which shows the place
    else
        Render();
}

void ReaderDock::GoTo(const Hunk& hunk)
{
    Move({&hunk, 1});
}

void ReaderDock::Back()
{
    FollowOutline();
    const Document& document = frame_.document();
    // Places whose hunk has left the outline are discarded on the way: with A and then B stored
    // and B gone, A is shown. If none is left, the current place stays, though a list of titles is
    // still closed.
    while (!way_.empty()) {
        const Place back = way_.back();
        way_.pop_back();
        if (document.InOutline(*back.hunk)) {
            LeaveCurrent();
            current_ = back;
            break;
        }
    }
    if (titlesOnly())
        titlesButton_->setChecked(false);
    else
        Render();
}

void ReaderDock::Home()
{
    FollowOutline();
    if (const Hunk* root = frame_.document().root.get())
        Move({root, 1});
}

void ReaderDock::ShowNextHint()
{
    // steps_ comes from the last drawing and is 0 for a place that is no question, so nothing
    // happens there.
    if (titlesOnly() || current_.revealed >= steps_)
        return;
    ++current_.revealed;
    Render();
    // Going from 1 to 2 revealed hints scrolls to step1. This must follow Render, which puts the
    // old scroll position back when the hunk is the same.
    text_->scrollToAnchor(QStringLiteral("step%1").arg(current_.revealed - 1));
}

void ReaderDock::ShowAll()
{
    if (titlesOnly() || current_.revealed >= steps_)
        return;
    // Taken before the count is overwritten, so that opening 2 of 5 to the end scrolls to step2,
    // where the new hints begin, and not to the last one.
    const std::size_t first = current_.revealed;
    current_.revealed = steps_;
    Render();
    text_->scrollToAnchor(QStringLiteral("step%1").arg(first));
}

void ReaderDock::SetTitlesOnly(bool on)
{
    // The button holds the mode. A call that differs from it sets the button, and the toggled
    // signal calls again with both equal; the rest then runs once.
    if (titlesButton_->isChecked() != on) {
        titlesButton_->setChecked(on); // comes back here through toggled
        return;
    }
    pages_->setCurrentIndex(on ? 1 : 0);
    // The keyboard is moved if it is in the pages, while a button that was used keeps it. Render
    // comes first because ReadingView depends on which views it shows.
    const bool focused = pages_->isAncestorOf(QApplication::focusWidget());
    Render();
    if (focused)
        ReadingView()->setFocus();
}

void ReaderDock::Follow(const Hunk* to)
{
    // The choices were read from the outline as it stood when they were shown.
    if (!to)
        return;
    // The numbers are compared first, so a pointer from a replaced outline is not looked into. On
    // a mismatch the dock is drawn afresh instead of moving.
    if (outline_ != frame_.document().outlineNumber() || !frame_.document().InOutline(*to)) {
        Render();
        return;
    }
    GoTo(*to);
}

void ReaderDock::Render()
{
    try {
        // Whoever asked for this drawing, it also serves a waiting timer, so the same change is
        // not drawn twice.
        pending_->stop();
        stale_ = false;
        // The keyboard stays in the dock when the view it was in goes.
        const bool focused = isAncestorOf(QApplication::focusWidget());
        FollowOutline();
        // LeaveCurrent sets shownHunk_ to null, so this is true for a redraw of the same place and
        // false after a move. Just the redraw gets the scroll position back, which is read here
        // before the new document replaces the old.
        const bool sameHunk = shownHunk_ == current_.hunk && current_.hunk;
        const int scroll = text_->verticalScrollBar()->value();
        shownHunk_ = current_.hunk;
        chain_.clear();
        if (current_.hunk)
            for (const Hunk* up = current_.hunk->parent(); up; up = up->parent())
                chain_.push_back(up);
        if (titlesOnly())
            ShowTitles();
        else
            ShowPlace(sameHunk);
        cameFrom_.clear();
        if (sameHunk && !titlesOnly())
            text_->verticalScrollBar()->setValue(scroll);
        const bool question =
            !titlesOnly() && current_.hunk && current_.hunk->kind() == HunkKind::Hint;
        const bool more = question && current_.revealed < steps_;
        next_->setEnabled(more);
        all_->setEnabled(more);
        // Outside a question the counter is empty; with 2 of 5 hints open it reads "2 of 5".
        counter_->setText(!question ? QString()
                          : steps_ == 0
                              ? QStringLiteral("No hints")
                              : QStringLiteral("%1 of %2").arg(current_.revealed).arg(steps_));
        back_->setEnabled(!way_.empty());
        // At the root Home still works from the list of titles, where it leads back to the reading
        // page.
        home_->setEnabled(current_.hunk != frame_.document().root.get() || titlesOnly());
        // A button keeps the keyboard; a view that no longer shows gives it to the one that does.
        QWidget* focus = QApplication::focusWidget();
        // The focus is asked for anew because the calls above can hide or disable the widget that
        // had it. std::exchange stands first so that the request from Raise is used up by this one
        // drawing.
        if (std::exchange(focusOnShow_, false) ||
            (focused &&
             (!isAncestorOf(focus) || (pages_->isAncestorOf(focus) && focus != ReadingView()))))
            ReadingView()->setFocus();
    } catch (const std::exception& failure) {
        // Render also runs from the timer and from signals, and Qt does not support exceptions
        // passing through its event loop.
        Fatal(failure.what());
    }
}

void ReaderDock::ShowPlace(bool again)
{
    const Document& document = frame_.document();
    targets_.clear();
    spotTargets_.clear();
    steps_ = 0;
    laidOutWidth_ = 0;
    auto* shown = new QTextDocument(text_);
    shown->setDefaultFont(text_->font());
    pictures_.Begin(std::filesystem::path(document.fileName).parent_path());
    // The room for pictures: a viewport of 500 with a margin of 4 leaves 500 - 8 - 4 = 488. A
    // viewport not yet laid out counts as 200, which keeps the width positive.
    const int width = std::max(200, text_->viewport()->width()) -
                      2 * static_cast<int>(shown->documentMargin()) - 4;
    ReaderDocument out(*shown, pictures_, width);
    ReaderChoices choices(document);
    std::vector<ReaderList::Row> rows;
    bool text = true;
    bool hotPicture = false;
    const Hunk* hunk = current_.hunk;
    title_->setText(hunk ? ShownTitle(hunk->title) : QString());
    if (!hunk) {
        text = false;
    } else if (hunk->kind() == HunkKind::Hint) {
        steps_ = WriteQuestion(out, *hunk, current_.revealed, choices);
        // Edits can take hints away: 3 revealed with 2 left becomes 2. With no hints the count
        // stays 1 while steps_ is 0; the inner max keeps the upper bound from falling below the
        // lower, which std::clamp requires.
        current_.revealed =
            std::clamp<std::size_t>(current_.revealed, 1, std::max<std::size_t>(steps_, 1));
    } else {
        // view_ must be filled before ShowHotPicture, which takes the picture's file, overlays and
        // spots from it.
        ReadHunk(*hunk, view_);
        if (view_.kind == ReaderKind::Subject || view_.kind == ReaderKind::HotPicture) {
            text = false;
            rows.reserve(view_.pieces.size());
            for (const ReaderPiece& piece : view_.pieces) {
                if (!piece.hunk) {
                    out.Text(piece.text);
                    text = true;
                    continue;
                }
                rows.push_back({ShownTitle(piece.hunk->title), IconOf(*piece.hunk),
                                LeadsTo(*piece.hunk, document)});
            }
            hotPicture = view_.kind == ReaderKind::HotPicture;
            if (hotPicture)
                ShowHotPicture();
        } else {
            WriteMet(out, view_, choices);
        }
    }
    // A width is noted just when there are pictures, since plain text wraps by itself. At 0 the
    // event filter ignores a new width.
    if (out.HasPictures())
        laidOutWidth_ = text_->viewport()->width();
    targets_ = std::move(choices.hunks);
    text_->setDocument(shown); // the one before was the browser's child: it goes
    // Read before Set replaces the rows, as the list may lose its current row then.
    const int current = choices_->currentIndex().row();
    choiceList_->Set(std::move(rows));
    // The choice that leads where the reader comes from, the same one again after a change, or
    // the first: Enter takes it, the arrows go on from it.
    int row = again ? std::min(current, choiceList_->rowCount() - 1) : -1;
    // A redraw keeps its row, cut to the list's length: row 4 of a list now 3 long becomes 2.
    // After a move the nearest hunk left behind that is listed wins, so going from a question
    // straight to its grandparent selects the parent.
    for (std::size_t i = 0; row < 0 && i < cameFrom_.size(); ++i)
        row = choiceList_->RowOf(cameFrom_[i]);
    if (row < 0 && choiceList_->rowCount() > 0)
        row = 0;
    if (row >= 0)
        choices_->setCurrentIndex(choiceList_->index(row));
    const bool listed = hunk && (hunk->kind() == HunkKind::Subject || hotPicture);
    picture_->setVisible(hotPicture);
    text_->setVisible(text);
    choices_->setVisible(listed);
}

void ReaderDock::ShowHotPicture()
{
    const ReaderPicture picture = pictures_.Get(view_.file, PictureFormat::Png);
    // Without the picture there are no spots either, and spotTargets_ stays empty; the entries in
    // the list of choices still lead on.
    if (picture.image.isNull()) {
        picture_->ShowProblem(picture.problem);
        return;
    }
    std::vector<HotPictureView::Overlay> overlays;
    for (const OverlayPlacement& placed : view_.overlays) {
        // An overlay that cannot be shown says so in its own entry.
        const ReaderPicture overlay =
            pictures_.Get(placed.overlay->pictureFile, PictureFormat::Png);
        if (!overlay.image.isNull())
            overlays.push_back({overlay.image, QPoint(placed.x, placed.y)});
    }
    std::vector<HotPictureView::Spot> spots;
    spots.reserve(view_.spots.size());
    for (const HotSpotChoice& spot : view_.spots) {
        // A QRect made from two corners includes both: left 10 and right 19 give a width of 10.
        spots.push_back({QRect(QPoint(spot.left, spot.top), QPoint(spot.right, spot.bottom)),
                         ShownTitle(spot.child->title)});
        spotTargets_.push_back(LeadsTo(*spot.child, frame_.document()));
    }
    picture_->Show(picture.image, std::move(overlays), std::move(spots));
}

void ReaderDock::ShowTitles()
{
    steps_ = 0;
    std::vector<ReaderList::Row> rows;
    if (const Hunk* root = frame_.document().root.get()) {
        const std::vector<ReaderTitle> titles = QuestionTitles(*root);
        rows.reserve(titles.size());
        // Four spaces for each level show the depth, so a title at depth 2 is indented by 8. The
        // row leads to the listed hunk itself.
        for (const ReaderTitle& title : titles)
            rows.push_back({QString(static_cast<qsizetype>(4 * title.depth), QLatin1Char(' ')) +
                                ShownTitle(title.hunk->title),
                            IconOf(*title.hunk), title.hunk});
    }
    const int keep = titles_->currentIndex().row();
    titleList_->Set(std::move(rows));
    // The entry of the place shown, or of its nearest ancestor listed.
    int row = titleList_->RowOf(current_.hunk);
    for (std::size_t i = 0; row < 0 && i < chain_.size(); ++i)
        row = titleList_->RowOf(chain_[i]);
    if (titles_->hasFocus() && keep >= 0 && keep < titleList_->rowCount())
        row = keep; // the user's own choice of row stays while the list has the focus
    if (row >= 0) {
        const QModelIndex index = titleList_->index(row);
        titles_->setCurrentIndex(index);
        titles_->scrollTo(index);
    }
}

bool ReaderDock::HandleKey(const QKeyEvent& key)
{
    // Keys of the numeric keypad carry a modifier of their own; without it Home there works like
    // the other Home.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        // With nothing left to reveal, false lets the view have the Space for its own use.
        if (titlesOnly() || current_.revealed >= steps_)
            return false;
        ShowNextHint();
        return true;
    }
    if ((key.key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) ||
        (key.key() == Qt::Key_Left && modifiers == Qt::AltModifier)) {
        // The key counts as handled even when there is no place to go back to, so the view never
        // gets it.
        Back();
        return true;
    }
    if (key.key() == Qt::Key_Home && modifiers == Qt::NoModifier) {
        Home();
        return true;
    }
    return false;
}

bool ReaderDock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != text_->viewport())
        return HandleKey(*static_cast<QKeyEvent*>(event));
    // A change of height alone needs no new layout. Several resizes in a row restart the same
    // timer and end in one drawing.
    if (event->type() == QEvent::Resize && watched == text_->viewport() && laidOutWidth_ > 0 &&
        text_->viewport()->width() != laidOutWidth_)
        pending_->start();
    return QDockWidget::eventFilter(watched, event);
}

} // namespace zov::ui
