/*
 * Runs a modeless search and replace over the document's outline and lists the hits. The buttons
 * read the fields through TakeQuery, and Run then fills found_ and the list model together from
 * query_, so that a row of the list is the index of its hit. Hits are tied to the outline number
 * noted with them, which Activate and Replace compare before they use one. The message and the
 * refusals of a replacement survive later runs only while the step to undo is still the one noted
 * after that replacement.
 */
#include "ui/find_dialog.h"

#include "editing/kind_faces.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/dialogs/latin1_entry.h"
#include "ui/dialogs/mnemonic_choice.h"
#include "ui/fatal.h"
#include "ui/find_hits.h"
#include "ui/hunk_window.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QTimer>

#include <map>
#include <tuple>

namespace zov::ui {
namespace {

// A title hit carries kTitle in place of a member index. The refusal stays empty here; Run fills
// it in.
HitRow RowOf(const FindHit& hit)
{
    return {ToQt(hit.excerpt), static_cast<int>(hit.excerptAt), static_cast<int>(hit.length),
            ToQt(hit.path),    hit.member == FindHit::kTitle,   {}};
}

// A push button that its mnemonic clicks at once, the keyboard staying where it was: Qt's
// buttons show the pressed look for a moment and click only then.
class PromptButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override
    {
        // An ambiguous mnemonic, one that several widgets claim, goes to Qt's handling, which
        // moves the focus instead of clicking.
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            click();
            return true;
        }
        return QPushButton::event(event);
    }
};

using HitKey = std::tuple<const Hunk*, std::size_t, std::size_t>;
// Identifies a hit across two searches, so that Run can match new hits with earlier refusals; a
// tuple has the ordering that the map needs.
HitKey KeyOf(const FindHit& hit)
{
    return {hit.hunk, hit.member, hit.offset};
}

// `one` is shown as it stands, while `many` must hold a %1 for the number: 1 gives "1 hit", 3
// gives "3 hits".
QString Count(std::size_t count, const char* one, const char* many)
{
    return count == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(count);
}

} // namespace

FindDialog::FindDialog(MainWindow& frame)
    : QDialog(&frame), frame_(frame), text_(new QLineEdit(this)), replacement_(new QLineEdit(this)),
      kind_(new QComboBox(this)),
      matchCase_(new MnemonicChoice<QCheckBox>(QStringLiteral("Match &case"), this)),
      inTitles_(new MnemonicChoice<QCheckBox>(QStringLiteral("In &titles"), this)),
      find_(new PromptButton(QStringLiteral("&Find"), this)),
      replace_(new PromptButton(QStringLiteral("&Replace"), this)),
      replaceAll_(new PromptButton(QStringLiteral("Replace &All"), this)),
      list_(new QListView(this)), hits_(new HitsModel(this)), status_(new QLabel(this)),
      pending_(new QTimer(this))
{
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Find"));
    setAccessibleName(QStringLiteral("Find"));
    setModal(false);

    auto* textLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    textLabel->setBuddy(text_);
    text_->setObjectName(QStringLiteral("findText"));
    text_->setAccessibleName(QStringLiteral("Find what"));
    AcceptLatin1Only(*text_);
    auto* replacementLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replacementLabel->setBuddy(replacement_);
    replacement_->setObjectName(QStringLiteral("replaceText"));
    replacement_->setAccessibleName(QStringLiteral("Replace with"));
    AcceptLatin1Only(*replacement_);
    auto* kindLabel = new QLabel(QStringLiteral("&Kind:"), this);
    kindLabel->setBuddy(kind_);
    kind_->setObjectName(QStringLiteral("findKind"));
    kind_->setAccessibleName(QStringLiteral("Kind"));
    // -1 stands for no restriction; TakeQuery turns a negative value into an empty optional.
    kind_->addItem(QStringLiteral("Any kind"), -1);
    // The kinds that the user adds, as the Add menu lists them.
    for (const KindFace& face : kKindFaces)
        if (!face.findLabel.empty())
            kind_->addItem(ToQt(face.findLabel), static_cast<int>(face.kind));
    matchCase_->setObjectName(QStringLiteral("matchCase"));
    inTitles_->setObjectName(QStringLiteral("inTitles"));
    find_->setObjectName(QStringLiteral("findButton"));
    find_->setDefault(true);
    replace_->setObjectName(QStringLiteral("replaceButton"));
    replaceAll_->setObjectName(QStringLiteral("replaceAllButton"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    auto* hitsLabel = new QLabel(QStringLiteral("&Hits:"), this);
    hitsLabel->setBuddy(list_);
    list_->setObjectName(QStringLiteral("findHits"));
    list_->setAccessibleName(QStringLiteral("Hits"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one row for all, which holds because the delegate's height depends on
    // the font and not on the row.
    list_->setUniformItemSizes(true);
    list_->setModel(hits_);
    list_->setItemDelegate(new HitDelegate(list_));
    status_->setObjectName(QStringLiteral("findStatus"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(matchCase_);
    choices->addWidget(inTitles_);
    choices->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(textLabel, 0, 0);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(find_, 0, 2);
    layout->addWidget(replacementLabel, 1, 0);
    layout->addWidget(replacement_, 1, 1);
    layout->addWidget(replace_, 1, 2);
    layout->addWidget(kindLabel, 2, 0);
    layout->addWidget(kind_, 2, 1);
    layout->addWidget(replaceAll_, 2, 2);
    layout->addLayout(choices, 3, 1);
    layout->addWidget(close, 3, 2);
    layout->addWidget(hitsLabel, 4, 0, 1, 3);
    layout->addWidget(list_, 5, 0, 1, 3);
    layout->addWidget(status_, 6, 0, 1, 3);
    resize(520, 400);

    pending_->setSingleShot(true);
    // With no delay the timer fires once control is back in the event loop, so several outline
    // changes in one go lead to a single run.
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &FindDialog::Run);
    connect(find_, &QPushButton::clicked, this, &FindDialog::Search);
    connect(replace_, &QPushButton::clicked, this, &FindDialog::Replace);
    connect(replaceAll_, &QPushButton::clicked, this, &FindDialog::ReplaceAll);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(list_, &QAbstractItemView::activated, this, &FindDialog::Activate);
    // Find's key in the dialog too: back to the text to find, selected.
    addAction(frame.action(kFind));
}

QStringList FindDialog::HitTexts() const
{
    QStringList texts;
    for (int row = 0; row < hits_->rowCount(); ++row)
        texts << hits_->index(row).data().toString();
    return texts;
}

QString FindDialog::SelectedText(const QWidget* widget)
{
    QString text;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        text = line->selectedText();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        text = plain->textCursor().selectedText();
    else if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        text = rich->textCursor().selectedText();
    // A search looks within one line.
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) {
        // The text edits' cursors give a paragraph separator where a line breaks, not a newline. A
        // selection of two lines thus yields the first, and one that starts with a break yields
        // nothing.
        return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n';
    });
    return text.left(static_cast<qsizetype>(end - text.begin()));
}

void FindDialog::Raise(const QString& seed)
{
    show();
    raise();
    activateWindow();
    if (!seed.isEmpty())
        text_->setText(seed);
    text_->setFocus();
    text_->selectAll();
}

bool FindDialog::TakeQuery()
{
    FindQuery query;
    query.text = FromQt(text_->text());
    query.matchCase = matchCase_->isChecked();
    query.inTitles = inTitles_->isChecked();
    const int kind = kind_->currentData().toInt();
    query.kind = kind < 0 ? std::nullopt : std::optional(static_cast<HunkKind>(kind));
    // Must be compared before query_ is overwritten below. The first call reports a change in any
    // case, as there is no earlier query to match.
    const bool changed = !searched_ || query.text != query_.text ||
                         query.matchCase != query_.matchCase || query.inTitles != query_.inTitles ||
                         query.kind != query_.kind;
    query_ = std::move(query);
    searched_ = true;
    return changed;
}

void FindDialog::Search()
{
    // The result is ignored: Find searches again even when the fields are unchanged.
    TakeQuery();
    refused_.clear();
    replaced_.clear();
    // The windows' typing is part of the text looked in, and the hits' places count in it.
    frame_.RunCommand([this] { StoreTypedText(frame_.document()); });
    Run();
}

void FindDialog::OutlineChanged()
{
    // Before the first search there is no query to repeat, and a hidden dialog has no list to keep
    // up.
    if (searched_ && isVisible())
        pending_->start();
}

void FindDialog::Run()
{
    // A run that is still waiting would only repeat this one.
    pending_->stop();
    Document& document = frame_.document();
    // What the last replacement said holds until the outline changes otherwise (a new outline
    // starts with no steps).
    if (!replaced_.isEmpty() && frame_.undoStack().ToUndo() != replacedBy_) {
        // After an Undo or a further command another step is on top, and the old refusals may no
        // longer apply.
        replaced_.clear();
        refused_.clear();
    }
    found_.clear();
    if (document.root)
        found_ = FindInOutline(*document.root, query_);
    // Noted together with the hits, whose hunk pointers belong to this outline.
    outline_ = document.outlineNumber();

    // Points into refused_, which stays untouched until the map is gone.
    std::map<HitKey, const RefusedHit*> refused;
    for (const RefusedHit& refusal : refused_)
        refused.emplace(KeyOf(refusal.hit), &refusal);
    std::vector<HitRow> rows;
    rows.reserve(found_.size());
    for (const FindHit& hit : found_) {
        rows.push_back(RowOf(hit));
        // A reason reappears only on a hit in the same hunk and member at the same offset; one
        // that has moved is listed without it.
        if (const auto at = refused.find(KeyOf(hit)); at != refused.end())
            rows.back().refusal = ToQt(RefusalText(at->second->reason));
    }
    hits_->SetRows(std::move(rows));

    // With a replacement done and four hits left this reads "1 replaced; 4 hits"; with none left,
    // just "1 replaced". "Not found." needs a text to find and no replacement message, and an
    // empty query leaves the line blank.
    QString said;
    if (!found_.empty())
        said = Count(found_.size(), "1 hit", "%1 hits");
    else if (!query_.text.empty() && replaced_.isEmpty())
        said = QStringLiteral("Not found.");
    if (!replaced_.isEmpty())
        said = said.isEmpty() ? replaced_ : replaced_ + QStringLiteral("; ") + said;
    status_->setText(said);
}

void FindDialog::Activate(const QModelIndex& index)
{
    Document& document = frame_.document();
    // The order of the tests below matters: the hit's hunk is touched only once the outline number
    // matches and the row is in range.
    const auto row = static_cast<std::size_t>(index.row());
    // A hit of a replaced outline, or in a hunk that left the outline, opens nothing: the
    // search runs again instead.
    if (outline_ != document.outlineNumber() || row >= found_.size() ||
        !document.InOutline(*found_[row].hunk)) {
        Run();
        return;
    }
    // A copy, so that it stays valid if a run refills found_ in the meantime.
    const FindHit hit = found_[row];
    try {
        hit.hunk->OpenWindow(frame_);
        frame_.activateWindow();
        // Null when the hunk has no window or one of another type; there is then no text to show
        // and nothing to move away from.
        auto* window = dynamic_cast<HunkWindowBase*>(hit.hunk->window());
        if (!window)
            return;
        // A title has no place in the window's text, so opening the window is all that is done for
        // it.
        if (hit.member != FindHit::kTitle)
            window->ShowTextAt(hit.member, hit.offset, hit.length);
        if (QMdiSubWindow* sub = window->subWindow())
            KeepBeside(*sub);
    } catch (const std::exception& failure) {
        // Sends the failure to the handler rather than straight up through Qt's signal call.
        Fatal(failure.what());
    }
}

void FindDialog::Replace()
{
    Document& document = frame_.document();
    // A new text to find, or a list of another outline: the first press finds.
    if (TakeQuery() || outline_ != document.outlineNumber()) {
        refused_.clear();
        replaced_.clear();
        Run();
        // Makes the first hit current, so that the next press replaces it.
        if (!found_.empty())
            list_->setCurrentIndex(hits_->index(0));
        return;
    }
    if (found_.empty()) {
        Run();
        return;
    }
    // Without a current row the first hit is taken, and a row beyond the hits is brought back to
    // the last one.
    int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : 0;
    row = std::min(row, static_cast<int>(found_.size()) - 1);
    const FindHit hit = found_[static_cast<std::size_t>(row)];
    ReplaceOutcome outcome;
    frame_.RunCommand(
        [&] { outcome = ReplaceOne(document, query_, hit, FromQt(replacement_->text()), frame_); });
    refused_ = outcome.refused;
    // Read after the command and before Run, which would otherwise see a different step and clear
    // the message at once.
    replacedBy_ = frame_.undoStack().ToUndo();
    if (outcome.replaced > 0)
        replaced_ = QStringLiteral("1 replaced");
    else if (!refused_.empty())
        replaced_ =
            QStringLiteral("Not replaced: %1").arg(ToQt(RefusalText(refused_.front().reason)));
    else
        replaced_.clear();
    Run();
    // The next hit: where the replaced one was, after a refused one.
    if (outcome.replaced == 0 && !refused_.empty())
        ++row;
    // Replacing row 2 moves the former row 3 into its place, unless the new text matches too, so
    // the row stays. A refused hit is still listed, so row 3 is next; on the last row the minimum
    // keeps it there.
    if (!found_.empty())
        list_->setCurrentIndex(hits_->index(std::min(row, static_cast<int>(found_.size()) - 1)));
}

void FindDialog::ReplaceAll()
{
    // Unlike Replace, this acts on the first press: the query goes straight to the replacement,
    // and found_ is not consulted.
    TakeQuery();
    ReplaceOutcome outcome;
    frame_.RunCommand([&] {
        // Qualified because the member function of the same name hides the free one.
        outcome = zov::ReplaceAll(frame_.document(), query_, FromQt(replacement_->text()), frame_);
    });
    refused_ = outcome.refused;
    replacedBy_ = frame_.undoStack().ToUndo();
    replaced_ = QStringLiteral("%1 replaced").arg(outcome.replaced);
    // Three replaced and one refused hit that is still found read "3 replaced, 1 refused; 1 hit"
    // once Run has added the count.
    if (!refused_.empty())
        replaced_ += QStringLiteral(", %1 refused").arg(refused_.size());
    Run();
}

void FindDialog::KeepBeside(const QWidget& window)
{
    // Built from global coordinates, since the window may be a child whose own geometry is
    // relative to its parent; the dialog's frame is global already.
    const QRect target(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect mine = frameGeometry();
    if (!mine.intersects(target))
        return;
    const QRect room = (window.screen() ? window.screen() : screen())->availableGeometry();
    constexpr int kGap = 8;
    const QPoint places[] = {
        {target.right() + kGap, mine.top()},                // right of the window
        {target.left() - kGap - mine.width(), mine.top()},  // left of it
        {mine.left(), target.bottom() + kGap},              // below it
        {mine.left(), target.top() - kGap - mine.height()}, // above it
    };
    // The first place that keeps the dialog on the screen and off the window; else the one where
    // it covers the least of it.
    QPoint best = mine.topLeft();
    qint64 least = -1;
    // Clamping can push a place back over the window, so the overlap is measured afterwards. With
    // a screen from 0 to 1919, a dialog 520 wide and a window ending at 1600, the right-hand place
    // moves from 1608 to 1399 and overlaps again. The inner std::max keeps the bounds in order for
    // a dialog larger than the screen, which then sits at the top left.
    for (QPoint place : places) {
        place.setX(
            std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - mine.width())));
        place.setY(
            std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() - mine.height())));
        const QRect covered = QRect(place, mine.size()).intersected(target);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        // -1 means that no place has been tried, so the first is taken in any case; on a tie the
        // earlier place stays.
        if (least < 0 || area < least) {
            least = area;
            best = place;
        }
        if (area == 0)
            break;
    }
    // move places the frame's corner, which matches the frame geometry measured above.
    move(best);
}

} // namespace zov::ui
