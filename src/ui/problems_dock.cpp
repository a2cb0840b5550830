/*
 * Runs the error check over the document and keeps its findings as rows of a list, each able to
 * open the hunk it is about. OutlineChanged only marks the list stale and starts a timer; Refresh
 * does the check when that fires. The rows of entries_, hunks_ and places_ belong together by
 * index, and hunks_ holds plain pointers that are used only after the outline number and InOutline
 * have been tested. A second timer drives Suggest, which fills in suggestions word by word.
 */
#include "ui/problems_dock.h"

#include "editing/link_edit.h"
#include "editing/problems.h"
#include "model/document.h"
#include "model/link_hunk.h"
#include "proofing/misspellings.h"
#include "proofing/spell_checker.h"
#include "ui/fatal.h"
#include "ui/hunk_window.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/spelling.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zov::ui {

// emptyNote_ is built from list_ and reaimButton_ from reaim_, so these members must stay declared
// in that order.
ProblemsDock::ProblemsDock(MainWindow& frame)
    : QDockWidget(QStringLiteral("Problems"), &frame), frame_(frame),
      entries_(new QStringListModel(this)), list_(new QListView(this)),
      emptyNote_(new QLabel(QStringLiteral("No problems."), list_->viewport())),
      reaim_(new QAction(QStringLiteral("Re-aim by Titles"), this)),
      reaimButton_(new QPushButton(reaim_->text(), this)), misspeltButton_(new QToolButton(this)),
      pending_(new QTimer(this)), suggesting_(new QTimer(this))
{
    setObjectName(QStringLiteral("problemsDock"));
    setAccessibleName(QStringLiteral("Problems"));
    list_->setObjectName(QStringLiteral("problemList"));
    list_->setAccessibleName(QStringLiteral("Problems"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setModel(entries_);
    reaimButton_->setObjectName(QStringLiteral("reaimButton"));
    reaimButton_->setAutoDefault(false);
    reaim_->setEnabled(false);
    reaimButton_->setEnabled(false);
    connect(reaim_, &QAction::triggered, this, &ProblemsDock::Reaim);
    connect(reaimButton_, &QPushButton::clicked, reaim_, &QAction::trigger);
    // The action alone holds the enabled state and the button copies it here, so FollowCurrent
    // need set only the action.
    connect(reaim_, &QAction::changed, this,
            [this] { reaimButton_->setEnabled(reaim_->isEnabled()); });
    misspeltButton_->setObjectName(QStringLiteral("misspeltWordsButton"));
    misspeltButton_->setDefaultAction(frame_.action(kMisspeltWords));
    misspeltButton_->setAutoRaise(true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
    buttons->addWidget(misspeltButton_);
    buttons->addStretch();
    buttons->addWidget(reaimButton_);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    setWidget(content);
    emptyNote_->setObjectName(QStringLiteral("noProblems"));
    auto* noteLayout = new QVBoxLayout(list_->viewport());
    noteLayout->addWidget(emptyNote_, 0, Qt::AlignLeft | Qt::AlignTop);
    emptyNote_->hide(); // until the check has run
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &ProblemsDock::ShowContextMenu);
    // This must come after setModel, which gives the list a new selection model; a later setModel
    // would lose the connection.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ProblemsDock::FollowCurrent);
    // A single-shot timer of 0 fires when the events already waiting are done, and starting it
    // while it waits only restarts it: ten changes in one handler give one Refresh.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &ProblemsDock::Refresh);
    suggesting_->setSingleShot(true);
    suggesting_->setInterval(0);
    connect(suggesting_, &QTimer::timeout, this, &ProblemsDock::Suggest);
    // Rows that come into view get their suggestions.
    QScrollBar* scrolling = list_->verticalScrollBar();
    // Both signals carry integers, so the overload of start without arguments is named; start(int)
    // would take the scroll position as its interval.
    connect(scrolling, &QScrollBar::valueChanged, suggesting_, qOverload<>(&QTimer::start));
    connect(scrolling, &QScrollBar::rangeChanged, suggesting_, qOverload<>(&QTimer::start));
    // The answers of the words shown may be others now.
    Spelling& spelling = frame_.spelling();
    // With misspelt words off the list shows none, so these signals cannot alter it.
    // InProblemsChanged skips this test, as switching them off must remake the list too.
    const auto answersChanged = [this] {
        if (frame_.spelling().inProblems())
            OutlineChanged();
    };
    connect(&spelling, &Spelling::InProblemsChanged, this, &ProblemsDock::OutlineChanged);
    connect(&spelling, &Spelling::LanguageChanged, this, answersChanged);
    connect(&spelling, &Spelling::WordAccepted, this, answersChanged);
    connect(list_, &QAbstractItemView::activated, this, &ProblemsDock::Activate);
    // Shown again after changes, the list is made once the events of the moment are handled,
    // together with any change they bring.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && stale_)
            pending_->start();
    });
}

QStringList ProblemsDock::Entries() const
{
    return entries_->stringList();
}

void ProblemsDock::Raise()
{
    show();
    raise();
    list_->setFocus();
}

void ProblemsDock::OutlineChanged()
{
    stale_ = true;
    if (isVisible())
        pending_->start();
}

void ProblemsDock::Refresh()
{
    // A direct call, such as Activate's, does the work of a run still waiting.
    pending_->stop();
    // The dock may have been hidden after the timer was started; the mark then brings the check
    // back when it is shown.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Document& document = frame_.document();
    Spelling& spelling = frame_.spelling();
    SpellChecker* checker = spelling.inProblems() ? spelling.Checker() : nullptr;
    QStringList texts;
    std::vector<Hunk*> hunks;
    std::vector<Place> places;
    ForEachProblem(
        document, checker,
        [&](const Finding& finding) {
            texts << ToQt(FindingText(finding));
            hunks.push_back(finding.hunk);
            // The npos member tells Activate that there is no text to select.
            places.push_back({std::string::npos, 0, 0, {}});
        },
        [&](const Misspelling& word) {
            // Null means that the suggestions are not at hand. The row then appears without them
            // and its Place keeps the word, which is what marks it as waiting for Suggest.
            const std::vector<std::string>* known = checker->KnownSuggestions(word.word);
            texts << ToQt(known ? SpellingFindingText(word, *checker)
                                : "SPELL \"" + word.hunk->title +
                                      "\": " + MisspeltWordText(word.word, {}));
            hunks.push_back(word.hunk);
            places.push_back(
                {word.member, word.offset, word.word.size(), known ? std::string() : word.word});
        });
    emptyNote_->setVisible(texts.isEmpty());
    // Compared before outline_ is overwritten. The pointers alone would not do, since hunks of a
    // new outline may lie at the addresses of old ones.
    const bool sameOutline = outline_ == document.outlineNumber();
    outline_ = document.outlineNumber();
    places_ = std::move(places);
    if (std::any_of(places_.begin(), places_.end(),
                    [](const Place& place) { return !place.word.empty(); }))
        suggesting_->start();
    // Setting the strings resets the model and with it the current row, so equal rows are left
    // alone. FollowCurrent still runs, as whether a link can be re-aimed may change while the
    // texts do not.
    if (sameOutline && hunks == hunks_ && texts == entries_->stringList()) {
        FollowCurrent(); // the list, its selection and its scrolling stay as they are
        return;
    }
    const int current = list_->currentIndex().row();
    // hunks_ has to be new before a row is made current, because that runs FollowCurrent at once,
    // which looks the row up there.
    hunks_ = std::move(hunks);
    entries_->setStringList(texts);
    // The old row number is taken up again only if it still exists: with row 4 current and 3
    // entries left, no row becomes current.
    if (current >= 0 && current < entries_->rowCount())
        list_->setCurrentIndex(entries_->index(current));
    FollowCurrent();
}

LinkHunk* ProblemsDock::ReaimableLink() const
{
    Document& document = frame_.document();
    const int current = list_->currentIndex().row();
    const auto row = static_cast<std::size_t>(current);
    // The order matters: the outline number is tested before a pointer is followed, and the row is
    // known to be in range before hunks_ is indexed.
    if (outline_ != document.outlineNumber() || current < 0 || row >= hunks_.size() ||
        !document.InOutline(*hunks_[row]))
        return nullptr;
    auto* link = hunk_cast<LinkHunk>(hunks_[row]);
    return link && ReaimTarget(document, *link) ? link : nullptr;
}

void ProblemsDock::FollowCurrent()
{
    reaim_->setEnabled(ReaimableLink() != nullptr);
}

void ProblemsDock::Reaim()
{
    // Looked up again, as the outline may have changed since the action was enabled.
    LinkHunk* link = ReaimableLink();
    if (!link)
        return;
    try {
        if (ReaimByTitles(*link, frame_.document(), frame_))
            frame_.NoteOutlineChanged();
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

void ProblemsDock::ShowContextMenu(const QPoint& at)
{
    const QModelIndex index = list_->indexAt(at);
    if (!index.isValid())
        return;
    // A change of the current row runs FollowCurrent at once, so the action tested next already
    // speaks of the row clicked.
    list_->setCurrentIndex(index);
    if (!reaim_->isEnabled())
        return; // only such a finding has anything to offer
    QMenu menu(this);
    menu.addAction(reaim_);
    menu.setActiveAction(reaim_); // so that Enter takes it at once
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void ProblemsDock::Activate(const QModelIndex& index)
{
    Document& document = frame_.document();
    const auto row = static_cast<std::size_t>(index.row());
    // An entry of a replaced outline, or of a hunk that left the outline, opens nothing: the
    // list is made again instead.
    if (outline_ != document.outlineNumber() || row >= hunks_.size() ||
        !document.InOutline(*hunks_[row])) {
        Refresh();
        return;
    }
    try {
        hunks_[row]->OpenWindow(frame_);
        const Place& place = places_[row];
        // An entry without a place in the text, or with its word in the title, needs no more than
        // the opened window.
        if (place.member == std::string::npos || place.member == Misspelling::kTitle)
            return;
        frame_.activateWindow();
        if (auto* window = dynamic_cast<HunkWindowBase*>(hunks_[row]->window()))
            window->ShowTextAt(place.member, place.offset, place.length);
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

void ProblemsDock::Suggest()
{
    SpellChecker* checker = frame_.spelling().Checker();
    // The outline may have been replaced since the timer was started; its rows are then left to
    // the next Refresh.
    if (!checker || outline_ != frame_.document().outlineNumber())
        return;
    // Only the rows in view: a list of many thousand words asks no more than the user reads.
    const int first = list_->indexAt(QPoint(0, 0)).row();
    int last = list_->indexAt(QPoint(0, list_->viewport()->height() - 1)).row();
    if (first < 0 || static_cast<std::size_t>(first) >= places_.size())
        return;
    // Below the last row indexAt gives -1, so a list shorter than its view ends at its last entry:
    // with 5 rows, last becomes 4.
    if (last < 0 || static_cast<std::size_t>(last) >= places_.size())
        last = static_cast<int>(places_.size()) - 1;
    const auto end = places_.begin() + last + 1;
    const auto waiting = std::find_if(places_.begin() + first, end,
                                      [](const Place& place) { return !place.word.empty(); });
    if (waiting == end)
        return;
    // A copy, because the loop below clears the word that waiting points at and still has to
    // compare the rows after it.
    const std::string word = waiting->word;
    const std::string suggested = MisspeltWordText(word, checker->Suggestions(word));
    // Every entry of the word shows them at once.
    for (std::size_t row = 0; row < places_.size(); ++row) {
        if (places_[row].word != word)
            continue;
        places_[row].word.clear();
        const QModelIndex index = entries_->index(static_cast<int>(row));
        const QString text = entries_->data(index).toString();
        // Text up to the last colon, space and quote is kept, without the quote, and the rest
        // replaced, so SPELL "Intro": "wrod" keeps SPELL "Intro": and gets the word with its
        // suggestions. The last match is taken because a title may contain the same characters.
        entries_->setData(index, text.left(text.lastIndexOf(QStringLiteral(": \"")) + 2) +
                                     ToQt(suggested));
    }
    // Starting over lets input be handled between two words; the chain ends once no row in view is
    // waiting.
    suggesting_->start();
}

} // namespace zov::ui
