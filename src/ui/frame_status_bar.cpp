/*
 * Keeps the labels and the findings button at the foot of the frame in step with the document.
 * Update reads the path and the unsaved state directly, while the findings are counted only when a
 * single-shot timer runs out, because a count walks the whole document. OutlineChanged and the
 * hiding of the Problems dock start that timer; showing the dock stops it. A tip is tied to one
 * window and shown or hidden as the active window changes.
 */
#include "ui/frame_status_bar.h"

#include "editing/problems.h"
#include "model/document.h"
#include "ui/command_ids.h"
#include "ui/fatal.h"
#include "ui/main_window.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolButton>

namespace zov::ui {
namespace {

QString ShownPath(const std::string& path)
{
    // The path holds bytes in the file system's encoding, so it is decoded as a file name.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

QString ProblemCount(std::size_t findings)
{
    if (findings == 0)
        return QStringLiteral("No problems");
    return findings == 1 ? QStringLiteral("1 problem")
                         : QStringLiteral("%1 problems").arg(findings);
}

FrameStatusBar::FrameStatusBar(MainWindow& frame)
    : QStatusBar(&frame), frame_(frame), path_(new QLabel(this)), modified_(new QLabel(this)),
      problems_(new QToolButton(this)), pendingCount_(new QTimer(this))
{
    setObjectName(QStringLiteral("statusBar"));
    path_->setObjectName(QStringLiteral("documentPath"));
    path_->setTextFormat(Qt::PlainText);
    modified_->setObjectName(QStringLiteral("modifiedState"));
    problems_->setObjectName(QStringLiteral("problemCount"));
    problems_->setAutoRaise(true);
    // A click leaves the keyboard where it was, in the hunk window.
    problems_->setFocusPolicy(Qt::NoFocus);
    problems_->setToolTip(QStringLiteral("Show the problems"));
    problems_->hide();
    // A temporary message covers widgets added this way, so "Saved" hides the path while the two
    // permanent widgets stay in sight.
    addWidget(path_, 1);
    addPermanentWidget(modified_);
    addPermanentWidget(problems_);
    pendingCount_->setSingleShot(true);
    // The count waits until the changes pause and the frame is drawn: a drop or a burst of
    // typing on a large outline costs one check, after the user sees the change.
    pendingCount_->setInterval(kCountDelayMs);
    connect(pendingCount_, &QTimer::timeout, this, &FrameStatusBar::CountProblems);
    connect(problems_, &QToolButton::clicked, this, [this] { frame_.Dispatch(kProblems); });
}

void FrameStatusBar::Update()
{
    const Document& document = frame_.document();
    if (!document.root)
        path_->clear();
    else if (document.fileName.empty())
        path_->setText(QStringLiteral("Untitled"));
    else
        path_->setText(ShownPath(document.fileName));
    const bool unsaved = frame_.commands().HoldsUnsavedChanges();
    modified_->setText(unsaved ? QStringLiteral("Modified") : QString());
    // Nothing claims a save that the outline has changed since; other news stays its while.
    if (unsaved && currentMessage() == savedMessage_)
        clearMessage();
}

void FrameStatusBar::OutlineChanged()
{
    Update();
    // Starting a running timer begins its wait anew: with changes at 0, 100 and 200 ms the count
    // runs once, at about 450 ms.
    if (!dockShown_)
        pendingCount_->start();
}

void FrameStatusBar::ProblemsDockVisible(bool visible)
{
    dockShown_ = visible;
    if (visible) {
        pendingCount_->stop();
        problems_->hide();
    } else {
        // The button stays hidden until CountProblems has a fresh number for it.
        pendingCount_->start();
    }
}

void FrameStatusBar::ShowSaved(const std::string& path)
{
    // Kept so that Update can tell this message from other news by comparing the text.
    savedMessage_ = QStringLiteral("Saved ") + ShownPath(path);
    showMessage(savedMessage_, kSavedShownMs);
}

void FrameStatusBar::ShowTip(QMdiSubWindow& window, const QString& tip)
{
    // The label and its connection are made once, with the first tip; later tips reuse both.
    if (!tip_) {
        tip_ = new QLabel(this);
        tip_->setObjectName(QStringLiteral("tip"));
        tip_->setTextFormat(Qt::PlainText);
        tip_->setContentsMargins(0, 0, 24, 0); // apart from the path beside it
        insertWidget(0, tip_);
        connect(frame_.mdiArea(), &QMdiArea::subWindowActivated, this,
                &FrameStatusBar::FollowActiveWindow);
    }
    tip_->setText(tip);
    tipWindow_ = &window;
    // The signal tells only of later activations, so the window active now is checked here.
    FollowActiveWindow(frame_.mdiArea()->currentSubWindow());
}

void FrameStatusBar::FollowActiveWindow(QMdiSubWindow* active)
{
    // With no active window and a closed tip window both pointers are null and would compare
    // equal, hence the first test.
    tip_->setVisible(tipWindow_ && active == tipWindow_);
}

void FrameStatusBar::CountProblems()
{
    Document& document = frame_.document();
    if (dockShown_ || !document.root) {
        problems_->hide();
        return;
    }
    std::size_t findings = 0;
    try {
        ForEachFinding(document, [&findings](const Finding&) { ++findings; });
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
    problems_->setText(ProblemCount(findings));
    problems_->show();
}

} // namespace zov::ui
