/*
 * Counts the outline and shows its figures beside those of one subject, with lists of questions
 * below. Signals from the windows and reports of a changed outline start a zero-interval timer,
 * which calls Refresh: ShowWhole recounts when the outline has changed, then ShowSubject fills the
 * last column for whatever SelectedSubject finds. While the dock is hidden Refresh does nothing;
 * becoming visible starts the timer again.
 */
#include "ui/statistics_dock.h"

#include "editing/find.h"
#include "editing/statistics.h"
#include "model/document.h"
#include "model/hunk.h"
#include "model/subject_hunk.h"
#include "ui/container_window.h"
#include "ui/fatal.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/question_lists_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace zov::ui {
namespace {

// What the rows of the figures say, by the figures' stable names.
struct FigureLabel
{
    std::string_view key;
    const char* label;
};

constexpr FigureLabel kFigureLabels[] = {
    {"subjects", "Subjects"},
    {"questions", "Questions"},
    {"hints-least", "Hints per question, least"},
    {"hints-median", "Hints per question, median"},
    {"hints-most", "Hints per question, most"},
    {"one-hint-questions", "Questions with a single hint"},
    {"words", "Words"},
    {"pictures", "Pictures"},
    {"links", "Links"},
    {"sounds", "Sounds"},
    {"possible-spoilers", "Possible spoilers"},
};

QString FigureLabelOf(std::string_view key)
{
    for (const FigureLabel& row : kFigureLabels)
        if (row.key == key)
            return QString::fromLatin1(row.label);
    return ToQt(key); // a figure without a label of its own yet
}

// Starts with the hunk itself, so a subject is its own nearest one; null when the hunk is null or
// nothing above it is a subject.
Hunk* NearestSubject(Hunk* hunk)
{
    while (hunk && hunk->kind() != HunkKind::Subject)
        hunk = hunk->parent();
    return hunk;
}

} // namespace

StatisticsDock::StatisticsDock(MainWindow& frame)
    : QDockWidget(QStringLiteral("Statistics"), &frame), frame_(frame),
      subjectLabel_(new QLabel(this)), figures_(new QTreeWidget(this)),
      questions_(new QuestionListsModel(frame.document(), this)), lists_(new QTreeView(this)),
      spoilerNote_(new QLabel(QStringLiteral("Possible spoilers: questions whose title shares a "
                                             "word of four or more letters with their last hint"),
                              this)),
      pending_(new QTimer(this))
{
    // QMainWindow tells docks apart by object name when it saves and restores their layout.
    setObjectName(QStringLiteral("statisticsDock"));
    setAccessibleName(QStringLiteral("Statistics"));
    subjectLabel_->setObjectName(QStringLiteral("selectedSubject"));
    subjectLabel_->setTextFormat(Qt::PlainText);
    subjectLabel_->setWordWrap(true);
    subjectLabel_->setContentsMargins(4, 4, 4, 0);

    figures_->setObjectName(QStringLiteral("statisticsFigures"));
    figures_->setAccessibleName(QStringLiteral("Figures"));
    figures_->setRootIsDecorated(false);
    figures_->setSelectionMode(QAbstractItemView::NoSelection);
    figures_->setFocusPolicy(Qt::NoFocus);
    figures_->setHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Whole outline"),
                               QStringLiteral("Selected subject")});
    // Empty statistics give the rows their number and order. ShowWhole and ShowSubject later fill
    // them by position alone, so StatisticsFigures must return the same keys in the same order
    // each time.
    for (const auto& [key, value] : StatisticsFigures(HintStatistics{})) {
        auto* row = new QTreeWidgetItem(figures_, {FigureLabelOf(key)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Every label and value whole: the dock is at least as wide as the figures.
    int width = 2 * figures_->frameWidth();
    for (int column = 0; column < 3; ++column) {
        figures_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        figures_->resizeColumnToContents(column);
        width += figures_->columnWidth(column);
    }
    figures_->header()->setStretchLastSection(false);
    // The value columns are still empty and were measured by their headings; four more average
    // characters leave some room for longer contents.
    figures_->setMinimumWidth(width + figures_->fontMetrics().averageCharWidth() * 4);
    // As tall as its rows, so that the lists get the rest.
    figures_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figures_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Needs the rows made above, since the height is taken from the first. With a header of 24, 11
    // rows of 20 and a frame of 1, the whole is 24 + 220 + 2 = 246.
    const int rowHeight = figures_->sizeHintForRow(0);
    figures_->setFixedHeight(figures_->header()->sizeHint().height() +
                             rowHeight * figures_->topLevelItemCount() +
                             2 * figures_->frameWidth());

    lists_->setObjectName(QStringLiteral("statisticsLists"));
    lists_->setAccessibleName(QStringLiteral("Questions"));
    lists_->setModel(questions_);
    lists_->setHeaderHidden(true);
    lists_->setUniformRowHeights(true);
    lists_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lists_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lists_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lists_->header()->setStretchLastSection(false);
    ShowGroups();
    // What the user folds stays folded when the lists are made again.
    connect(lists_, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            folded_[static_cast<std::size_t>(index.row())] = true;
    });
    connect(lists_, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            folded_[static_cast<std::size_t>(index.row())] = false;
    });
    spoilerNote_->setObjectName(QStringLiteral("spoilerNote"));
    spoilerNote_->setWordWrap(true);
    spoilerNote_->setContentsMargins(4, 0, 4, 4);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(subjectLabel_);
    layout->addWidget(figures_);
    layout->addWidget(lists_, 1);
    layout->addWidget(spoilerNote_);
    setWidget(content);

    pending_->setSingleShot(true);
    // However many changes come in one burst, each start merely restarts the one timer, so they
    // end in a single Refresh.
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &StatisticsDock::Refresh);
    connect(lists_, &QAbstractItemView::activated, this, &StatisticsDock::Activate);
    connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this,
            &StatisticsDock::FollowCurrentWindow);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            pending_->start();
    });
    // subWindowActivated reports only later changes, so a window already current is picked up
    // here.
    FollowCurrentWindow();
}

Hunk* StatisticsDock::SelectedSubject() const
{
    Document& document = frame_.document();
    if (!document.root)
        return nullptr;
    // currentSubWindow still names the last window when the focus has gone to another top-level
    // window, such as this dock while it floats.
    QMdiSubWindow* sub = frame_.mdiArea()->currentSubWindow();
    auto* window = sub ? qobject_cast<HunkWindowBase*>(sub->widget()) : nullptr;
    Hunk* hunk = window ? window->hunk() : nullptr;
    // A window whose hunk is not in the outline counts like no window at all: the root is the
    // subject.
    if (!hunk || !document.InOutline(*hunk))
        return document.root.get();
    if (auto* list = qobject_cast<ContainerWindow*>(window)) {
        // Only an entry that is itself a subject wins. With a question selected, or nothing, the
        // search goes up from the window's own hunk instead.
        const long selected = list->SelectedEntry();
        auto* container = hunk_cast<SubjectHunk>(hunk);
        if (container && selected >= 0 &&
            static_cast<std::size_t>(selected) < container->ListedCount())
            if (Hunk* entry = container->ListedAt(static_cast<std::size_t>(selected));
                entry && entry->kind() == HunkKind::Subject)
                return entry;
    }
    Hunk* subject = NearestSubject(hunk);
    return subject ? subject : document.root.get();
}

// The selection of the current window's list chooses the subject too.
void StatisticsDock::FollowCurrentWindow()
{
    // Drops the previous list's connection, so that selections in a window left behind no longer
    // start a refresh. On the first call the handle is empty and disconnect does nothing.
    disconnect(selectionWatch_);
    QMdiSubWindow* sub = frame_.mdiArea()->currentSubWindow();
    if (auto* list = sub ? qobject_cast<ContainerWindow*>(sub->widget()) : nullptr)
        selectionWatch_ =
            connect(list->list()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                    &StatisticsDock::SubjectMayHaveChanged);
    SubjectMayHaveChanged();
}

void StatisticsDock::SubjectMayHaveChanged()
{
    if (isVisible())
        pending_->start();
}

void StatisticsDock::OutlineChanged()
{
    // Set even while hidden: the first Refresh after the dock is shown then counts again, whatever
    // the outline number says.
    stale_ = true;
    if (isVisible())
        pending_->start();
}

void StatisticsDock::Raise()
{
    show();
    raise();
    lists_->setFocus();
    pending_->start();
}

void StatisticsDock::Refresh()
{
    pending_->stop();
    if (!isVisible())
        return;
    // Qt does not support exceptions leaving a slot, and the timer calls this one, so a failure is
    // caught here.
    try {
        Hunk* subject = SelectedSubject();
        const bool wholeChanged = stale_ || outline_ != frame_.document().outlineNumber();
        if (wholeChanged)
            ShowWhole();
        // The whole comes first because ShowSubject copies column 1 for the root. After a change
        // of the outline the same subject is counted again too, since its figures may differ.
        // shownSubject_ is only compared, never followed.
        if (wholeChanged || subject != shownSubject_)
            ShowSubject(subject);
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

void StatisticsDock::ShowWhole()
{
    Document& document = frame_.document();
    stale_ = false;
    outline_ = document.outlineNumber();
    const HintStatistics stats =
        document.root ? CollectStatistics(*document.root) : HintStatistics{};
    const auto figures = StatisticsFigures(stats);
    for (int i = 0; i < figures_->topLevelItemCount() && i < static_cast<int>(figures.size()); ++i)
        figures_->topLevelItem(i)->setText(1, ToQt(figures[static_cast<std::size_t>(i)].second));

    // The lists anew, the current entry kept where it stood.
    const QModelIndex current = lists_->currentIndex();
    // For the third entry of group 1, group is row 1 and row is 2; for a group's title, row is -1.
    const QModelIndex group = current.parent().isValid() ? current.parent() : current;
    const int row = current.parent().isValid() ? current.row() : -1;
    questions_->Show(stats);
    ShowGroups();
    if (group.isValid()) {
        // An index keeps its row number after the model has changed, so group still tells the
        // place. If the group now has two entries, row 2 is gone and the group's title becomes
        // current.
        QModelIndex back = questions_->index(group.row(), 0);
        if (row >= 0 && row < questions_->rowCount(back))
            back = questions_->index(row, 0, back);
        lists_->setCurrentIndex(back);
    }
}

// The groups' titles across both columns, each unfolded unless the user folded it.
void StatisticsDock::ShowGroups()
{
    for (int group = 0; group < QuestionListsModel::kGroups; ++group) {
        lists_->setFirstColumnSpanned(group, {}, true);
        // Folding or unfolding here can emit the signals connected in the constructor, but they
        // write back the value just read.
        lists_->setExpanded(questions_->index(group, 0), !folded_[static_cast<std::size_t>(group)]);
    }
}

void StatisticsDock::ShowSubject(Hunk* subject)
{
    shownSubject_ = subject;
    HintStatistics stats;
    if (subject && subject != frame_.document().root.get())
        stats = CollectStatistics(*subject);
    // Without an outline subject and root are both null, so whole is true and column 2 repeats
    // column 1.
    const bool whole = subject == frame_.document().root.get();
    const auto figures = StatisticsFigures(stats);
    for (int i = 0; i < figures_->topLevelItemCount() && i < static_cast<int>(figures.size());
         ++i) {
        QTreeWidgetItem* row = figures_->topLevelItem(i);
        // The root's figures are the whole outline's.
        row->setText(2, whole ? row->text(1) : ToQt(figures[static_cast<std::size_t>(i)].second));
    }
    subjectLabel_->setText(subject
                               ? QStringLiteral("Selected subject: ") + ToQt(TitlePath(*subject))
                               : QStringLiteral("No outline"));
}

void StatisticsDock::Activate(const QModelIndex& index)
{
    if (!index.parent().isValid())
        return; // a group
    Hunk* question = questions_->QuestionAt(index);
    // An entry of a replaced outline, or of a hunk that left it, opens nothing: the lists are
    // made again instead.
    if (!question || !frame_.document().InOutline(*question)) {
        // The outline number may be unchanged, so stale_ forces the recount. The index belongs to
        // the old lists and must not be used after Refresh.
        stale_ = true;
        Refresh();
        return;
    }
    try {
        question->OpenWindow(frame_);
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

} // namespace zov::ui
