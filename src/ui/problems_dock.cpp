#include "ui/problems_dock.h"

#include "editing/link_edit.h"
#include "editing/problems.h"
#include "model/document.h"
#include "model/link_hunk.h"
#include "ui/fatal.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace zov::ui {

ProblemsDock::ProblemsDock(MainWindow& frame)
    : QDockWidget(QStringLiteral("Problems"), &frame), frame_(frame),
      entries_(new QStringListModel(this)), list_(new QListView(this)),
      emptyNote_(new QLabel(QStringLiteral("No problems."), list_->viewport())),
      reaim_(new QAction(QStringLiteral("Re-aim by Titles"), this)),
      reaimButton_(new QPushButton(reaim_->text(), this)), pending_(new QTimer(this))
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
    connect(reaim_, &QAction::changed, this,
            [this] { reaimButton_->setEnabled(reaim_->isEnabled()); });
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 0, 6, 6);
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
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ProblemsDock::FollowCurrent);
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &ProblemsDock::Refresh);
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
    pending_->stop();
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    Document& document = frame_.document();
    const std::vector<Finding> findings = CollectFindings(document);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(findings.size()));
    std::vector<Hunk*> hunks;
    hunks.reserve(findings.size());
    for (const Finding& finding : findings) {
        texts << ToQt(FindingText(finding));
        hunks.push_back(finding.hunk);
    }
    emptyNote_->setVisible(texts.isEmpty());
    const bool sameOutline = outline_ == document.outlineNumber();
    outline_ = document.outlineNumber();
    if (sameOutline && hunks == hunks_ && texts == entries_->stringList()) {
        FollowCurrent(); // the list, its selection and its scrolling stay as they are
        return;
    }
    const int current = list_->currentIndex().row();
    hunks_ = std::move(hunks);
    entries_->setStringList(texts);
    if (current >= 0 && current < entries_->rowCount())
        list_->setCurrentIndex(entries_->index(current));
    FollowCurrent();
}

LinkHunk* ProblemsDock::ReaimableLink() const
{
    Document& document = frame_.document();
    const int current = list_->currentIndex().row();
    const auto row = static_cast<std::size_t>(current);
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
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

} // namespace zov::ui
