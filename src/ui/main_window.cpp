#include "ui/main_window.h"

#include "editing/app_settings.h"
#include "editing/recent_files.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/display_font.h"
#include "ui/fatal.h"
#include "ui/find_dialog.h"
#include "ui/frame_status_bar.h"
#include "ui/hunk_window.h"
#include "ui/latin1.h"
#include "ui/outline_dock.h"
#include "ui/problems_dock.h"
#include "ui/window_factory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>

#include <algorithm>

// The icons live in this static library: their resource must be registered by hand.
static void RegisterIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace zov::ui {
namespace {

struct MenuItem
{
    int command; // 0: a separator
    const char* text;
    const char* key;
};

struct Popup
{
    const char* title;
    std::vector<MenuItem> items;
};

// Find's key, which a text edit keeps: it has no use for it.
const QKeySequence& FindKey()
{
    static const QKeySequence key(QStringLiteral("Ctrl+F"));
    return key;
}

bool IsTextEdit(const QWidget* widget)
{
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QLineEdit*>(widget);
}

// The menu bar. The window list follows the last item of "&Window", which stays at position 3;
// Compile, Output Name and 88a Header have their own popup after it, then come the tools, and
// Help is last.
const std::vector<Popup>& MenuBar()
{
    static const std::vector<Popup> popups = {
        {"&File",
         {{kNew, "&New", nullptr},
          {kOpen, "&Open...", nullptr},
          {kSave, "&Save", nullptr},
          {kSaveAs, "Save &as...", nullptr},
          {kRenameFile, "&Rename", nullptr},
          {0, nullptr, nullptr},
          {kInsert, "&Insert...", nullptr},
          {0, nullptr, nullptr},
          {kErrorCheck, "&Error Check", nullptr},
          {kInfoHunk, "I&nfo Hunk...", nullptr},
          {0, nullptr, nullptr},
          {kExit, "E&xit", nullptr}}},
        {"&Edit",
         {{kCut, "Cu&t\tCtrl+X", "Ctrl+X"},
          {kCopy, "&Copy\tCtrl+C", "Ctrl+C"},
          {kPaste, "&Paste\tCtrl+V", "Ctrl+V"},
          {kDelete, "&Delete\tDel", nullptr},
          {0, nullptr, nullptr},
          {kRenameHunk, "&Rename...", nullptr},
          {kMove, "&Move...", nullptr},
          {kPromote, "Prom&ote", nullptr},
          {0, nullptr, nullptr},
          {kUndo, "&Undo\tCtrl+Z", "Ctrl+Z"},
          {kRedo, "&Redo\tCtrl+Shift+Z", "Ctrl+Shift+Z"}}},
        {"&Add",
         {{kAddSubject, "&Subject...\tCtrl+S", "Ctrl+S"},
          {kAddComment, "C&omment...\tCtrl+O", "Ctrl+O"},
          {kAddCredit, "C&redit...\tCtrl+R", "Ctrl+R"},
          {kAddHint, "Hi&nt...\tCtrl+N", "Ctrl+N"},
          {kAddGifa, "&GIFa...\tCtrl+G", "Ctrl+G"},
          {0, nullptr, nullptr},
          {kAddBlank, "&Blank...\tCtrl+B", "Ctrl+B"},
          {kAddHyperPng, "H&yperPNG...\tCtrl+Y", "Ctrl+Y"},
          {kAddLink, "&Link...\tCtrl+L", "Ctrl+L"},
          {kAddOverlay, "Ov&erlay...\tCtrl+E", "Ctrl+E"},
          {kAddSound, "Soun&d...\tCtrl+D", "Ctrl+D"},
          {kAddText, "&Text...\tCtrl+T", "Ctrl+T"}}},
        {"&Window",
         {{kCascade, "&Cascade", nullptr},
          {kTile, "&Tile", nullptr},
          {kArrangeIcons, "Arrange &Icons", nullptr},
          {kCloseAll, "Close &All", nullptr},
          {0, nullptr, nullptr},
          {kShowRoot, "Show &Root", nullptr},
          {0, nullptr, nullptr},
          {kAutoCascade, "A&uto Cascade", nullptr},
          {kSetFont, "Set &Font...", nullptr}}},
        {"&Compile",
         {{kCompile, "&Compile\tF9", "F9"},
          {0, nullptr, nullptr},
          {kOutputName, "&Output Name...", nullptr},
          {kHeaderName, "88a &Header...", nullptr}}},
        {"&Tools",
         {{kWhatLinksHere, "What &Links Here", nullptr},
          {kOutline, "&Outline\tF6", "F6"},
          {kProblems, "&Problems\tF8", "F8"},
          {kFind, "&Find...\tCtrl+F", "Ctrl+F"}}},
        {"&Help", {{kVersion, "&Version...", nullptr}}},
    };
    return popups;
}

// While a step is undone or redone.
class Stepping
{
public:
    explicit Stepping(bool& on) : on_(on) { on_ = true; }
    ~Stepping() { on_ = false; }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;

private:
    bool& on_;
};

// One step of the outline on the undo stack. The change is made when the step is recorded: the
// push's redo does nothing.
class StepCommand : public QUndoCommand
{
public:
    StepCommand(std::unique_ptr<Step> step, Document& document)
        : QUndoCommand(ToQt(step->Text())), step_(std::move(step)), document_(document)
    {
    }
    const Step& step() const { return *step_; }
    void undo() override { step_->Undo(document_); }
    void redo() override
    {
        if (made_)
            step_->Redo(document_);
        made_ = true;
    }

private:
    std::unique_ptr<Step> step_;
    Document& document_;
    bool made_ = false;
};

} // namespace

MainWindow::MainWindow(Document& document, Platform& platform, Settings& settings)
    : document_(document), platform_(platform), settings_(settings),
      commands_(document, platform, settings, *this), mdi_(new QMdiArea(this)),
      changed_(new QTimer(this)), status_(new FrameStatusBar(*this)), undo_(new QUndoStack(this))
{
    RegisterIcons();
    setObjectName(QStringLiteral("TComp"));
    setWindowTitle(QStringLiteral("ZOV Source Editor"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/A_COMPILER_ICON.png")));
    mdi_->setObjectName(QStringLiteral("mdiClient"));
    mdi_->setAccessibleName(QStringLiteral("Hunk windows"));
    setCentralWidget(mdi_);
    setStatusBar(status_);
    BuildMenus();

    // The settings, read once before any hunk window exists.
    autoCascade_ = ReadAutoCascade(settings_);
    fontRecord_ = ReadDisplayFont(settings_);
    displayFont_ = MakeDisplayFont(fontRecord_);
    action(kAutoCascade)->setChecked(autoCascade_);
    changed_->setSingleShot(true);
    changed_->setInterval(0);
    connect(changed_, &QTimer::timeout, this, &MainWindow::OutlineChanged);
    undoOutline_ = document_.outlineNumber();
    connect(undo_, &QUndoStack::indexChanged, this, &MainWindow::ShowUndoTexts);
    connect(this, &MainWindow::OutlineChanged, status_, &FrameStatusBar::OutlineChanged);
    status_->OutlineChanged();
    QApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    closing_ = true;
    // The tools go first: they follow the hunk windows, which go next.
    delete findDialog_;
    delete problemsDock_;
    delete outlineDock_;
    // The hunk windows go while the frame is whole: the handler of each one's destruction reads
    // the frame, which QWidget's teardown of the children would outlive. The area takes every
    // window along, those closed but not deleted yet too.
    delete takeCentralWidget();
    // The undo stack tells of its last change while the frame is whole.
    delete undo_;
}

void MainWindow::BuildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MENU_1"));
    // One bar for every popup, "&Help" last: the arrow keys go from popup to popup and a screen
    // reader finds them all.
    int position = 0;
    for (const Popup& popup : MenuBar()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(popup.title));
        menu->setObjectName(QStringLiteral("menu%1").arg(position++));
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromLatin1(item.text));
            action->setObjectName(QStringLiteral("action%1").arg(item.command));
            if (item.key) {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
                accelerators_.push_back(action->shortcut());
            }
            const int command = item.command;
            connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
            actions_[command] = action;
        }
        if (popup.title == std::string_view("&Window"))
            windowMenu_ = menu;
        else if (popup.title == std::string_view("&File"))
            fileMenu_ = menu;
    }
    action(kAutoCascade)->setCheckable(true);
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::FillWindowMenu);
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentFiles);
}

QAction* MainWindow::action(int command) const
{
    auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

// The titles of the open hunk windows, after the menu's own items.
void MainWindow::FillWindowMenu()
{
    for (QAction* old : windowListActions_) {
        windowMenu_->removeAction(old);
        old->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions_.push_back(windowMenu_->addSeparator());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        QAction* entry =
            windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(sub == mdi_->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub] { mdi_->setActiveSubWindow(sub); });
        windowListActions_.push_back(entry);
    }
}

// The recent files as the settings hold them now (another editor may have changed them), before
// "E&xit" with a separator.
void MainWindow::FillRecentFiles()
{
    for (QAction* old : recentFileActions_) {
        fileMenu_->removeAction(old);
        old->deleteLater();
    }
    recentFileActions_.clear();
    const std::vector<std::string> files = ReadRecentFiles(settings_);
    QAction* exit = action(kExit);
    for (std::size_t i = 0; i < files.size(); ++i) {
        QString shown = QFile::decodeName(QByteArray::fromStdString(files[i]));
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown), fileMenu_);
        entry->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        fileMenu_->insertAction(exit, entry);
        const std::string path = files[i];
        connect(entry, &QAction::triggered, this,
                [this, path] { RunCommand([this, &path] { commands_.OpenRecent(path); }); });
        recentFileActions_.push_back(entry);
    }
    if (!files.empty())
        recentFileActions_.push_back(fileMenu_->insertSeparator(exit));
}

void MainWindow::Dispatch(int command)
{
    RunCommand([this, command] { Offer(command); });
}

void MainWindow::RunCommand(const std::function<void()>& run)
{
    try {
        // What the bar said of the last save is old news once another command runs.
        status_->clearMessage();
        FollowOutline();
        run();
        FollowOutline();
        emit OutlineChanged();
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
}

bool MainWindow::Offer(int command)
{
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        if (auto* target = dynamic_cast<CommandTarget*>(at); target && target != this) {
            if (target->HandleCommand(command))
                return true;
        }
    }
    return HandleCommand(command);
}

void MainWindow::NoteOutlineChanged()
{
    changed_->start();
}

bool MainWindow::HandleCommand(int command)
{
    switch (command) {
    case kNew:
        commands_.New();
        return true;
    case kOpen:
        commands_.Open();
        return true;
    case kSave:
        commands_.Save();
        return true;
    case kSaveAs:
        commands_.SaveAs();
        return true;
    case kRenameFile:
        commands_.RenameFile();
        return true;
    case kShowRoot:
        commands_.ShowRoot();
        return true;
    case kErrorCheck:
        commands_.ErrorCheck();
        return true;
    case kInfoHunk:
        commands_.InfoHunk();
        return true;
    case kOutputName:
        commands_.OutputName();
        return true;
    case kHeaderName:
        commands_.HeaderName();
        return true;
    case kVersion:
        commands_.Version();
        return true;
    case kCompile:
        return true; // performs no action
    case kAutoCascade:
        ToggleAutoCascade();
        return true;
    case kSetFont:
        SetFont();
        return true;
    case kCascade:
        mdi_->cascadeSubWindows();
        return true;
    case kTile:
        mdi_->tileSubWindows();
        return true;
    case kArrangeIcons:
        ArrangeIcons();
        return true;
    case kCloseAll:
        CloseAllHunkWindows();
        return true;
    case kExit:
        close();
        return true;
    case kOutline:
        ShowOutline();
        return true;
    case kProblems:
        ShowProblems();
        return true;
    case kFind:
        ShowFind();
        return true;
    case kUndo:
        Undo();
        return true;
    case kRedo:
        Redo();
        return true;
    default:
        return false;
    }
}

void MainWindow::ShowOutline()
{
    if (!outlineDock_) {
        outlineDock_ = new OutlineDock(*this);
        addDockWidget(Qt::LeftDockWidgetArea, outlineDock_);
        connect(this, &MainWindow::OutlineChanged, outlineDock_, &OutlineDock::OutlineChanged);
    }
    outlineDock_->show();
    outlineDock_->raise();
    outlineDock_->tree()->setFocus();
}

void MainWindow::ShowProblems()
{
    if (!problemsDock_) {
        problemsDock_ = new ProblemsDock(*this);
        addDockWidget(Qt::BottomDockWidgetArea, problemsDock_);
        connect(this, &MainWindow::OutlineChanged, problemsDock_, &ProblemsDock::OutlineChanged);
        connect(problemsDock_, &QDockWidget::visibilityChanged, status_,
                &FrameStatusBar::ProblemsDockVisible);
    }
    problemsDock_->show();
    problemsDock_->raise();
    problemsDock_->list()->setFocus();
}

void MainWindow::ShowFind()
{
    if (!findDialog_) {
        findDialog_ = new FindDialog(*this);
        connect(this, &MainWindow::OutlineChanged, findDialog_, &FindDialog::OutlineChanged);
    }
    findDialog_->Raise();
}

void MainWindow::Record(std::unique_ptr<Step> step)
{
    // A step made while another is undone or redone would break the order of the stack; none
    // is (windows load their hunks again without storing).
    if (!step || stepping_)
        return;
    FollowOutline();
    const bool wasClean = undo_->isClean();
    const bool marksModified = step->MarksModified();
    undo_->push(new StepCommand(std::move(step), document_));
    if (!marksModified && wasClean)
        undo_->setClean();
    FollowUndoStack();
}

void MainWindow::ModifiedWithoutStep()
{
    modifiedOutsideSteps_ = true;
}

void MainWindow::Saved()
{
    FollowOutline();
    undo_->setClean();
    modifiedOutsideSteps_ = false;
    status_->ShowSaved(document_.fileName);
}

void MainWindow::FollowOutline()
{
    if (document_.outlineNumber() == undoOutline_)
        return;
    // The old steps refer to hunks that are gone.
    undo_->clear();
    undoOutline_ = document_.outlineNumber();
    modifiedOutsideSteps_ = document_.modified;
}

void MainWindow::FollowUndoStack()
{
    document_.modified = !undo_->isClean() || modifiedOutsideSteps_;
}

void MainWindow::Undo()
{
    FollowOutline();
    if (!undo_->canUndo())
        return;
    // What the windows that the step loads again hold and have not stored becomes a step of its
    // own first, and that step is the one taken back.
    StoreEditsBefore(static_cast<const StepCommand*>(undo_->command(undo_->index() - 1))->step());
    {
        Stepping stepping(stepping_);
        undo_->undo();
    }
    FollowUndoStack();
}

void MainWindow::Redo()
{
    FollowOutline();
    if (!undo_->canRedo())
        return;
    // Storing what was typed in the windows the step loads again is a change that leaves
    // nothing to redo.
    StoreEditsBefore(static_cast<const StepCommand*>(undo_->command(undo_->index()))->step());
    if (!undo_->canRedo())
        return;
    {
        Stepping stepping(stepping_);
        undo_->redo();
    }
    FollowUndoStack();
}

// "&Undo Delete", "&Redo Move": the step that the command takes back or makes again.
void MainWindow::ShowUndoTexts()
{
    const auto text = [](const char* verb, const QString& step, const char* key) {
        QString shown = QString::fromLatin1(verb);
        if (!step.isEmpty())
            shown += QLatin1Char(' ') + step;
        return shown + QLatin1Char('\t') + QString::fromLatin1(key);
    };
    action(kUndo)->setText(text("&Undo", undo_->undoText(), "Ctrl+Z"));
    action(kRedo)->setText(text("&Redo", undo_->redoText(), "Ctrl+Shift+Z"));
}

HunkWindow* MainWindow::CreateHunkWindow(Hunk& hunk)
{
    HunkWindowBase* window = windowMaker_ ? windowMaker_(hunk, *this) : MakeHunkWindow(hunk, *this);
    if (!window)
        return nullptr;
    AddHunkWindow(window);
    return window;
}

void MainWindow::AddHunkWindow(HunkWindowBase* window)
{
    // The root's window of an outline just read: the stack starts over before anything can be
    // done in it, and the tools hear of it when no command read it (the command line, a
    // recovery copy).
    if (document_.outlineNumber() != undoOutline_)
        NoteOutlineChanged();
    FollowOutline();
    Hunk& hunk = *window->hunk();
    // Current, not active: while a dialog is up no window is active.
    window->SetCameFrom(mdi_->currentSubWindow());
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(ToQt(hunk.ClassName()));
    sub->setWindowTitle(ToQt(hunk.title));
    if (hunk.facts().hasIcon)
        sub->setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(sub->objectName())));
    connect(sub, &QObject::destroyed, this, [this] {
        if (autoCascade_ && !closing_)
            mdi_->cascadeSubWindows();
    });
    // What the window's buttons change (a target, a file name) reaches the tools too.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::NoteOutlineChanged);
    // Typing that makes a text edited, and a store or a reload that makes it unedited again.
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
        connect(edit->document(), &QTextDocument::modificationChanged, status_,
                &FrameStatusBar::Update);
    window->ApplyFont(displayFont_);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    window->setFocus();
}

void MainWindow::HunkWindowClosing(HunkWindowBase& window)
{
    QMdiSubWindow* sub = window.subWindow();
    QMdiSubWindow* back = window.cameFrom();
    if (closing_ || !sub || !back || back == sub || sub != mdi_->currentSubWindow())
        return;
    // Made current before the area sees the window go, the area leaves it so instead of
    // choosing the next window in its own order.
    if (auto* open = qobject_cast<HunkWindowBase*>(back->widget()); open && open->hunk())
        mdi_->setActiveSubWindow(back);
}

void MainWindow::CascadeHunkWindows()
{
    mdi_->cascadeSubWindows();
}

void MainWindow::ShowOops()
{
    platform_.MessageBox(Owner::Frame(), "Oops", "Oops", Buttons::Ok, Icon::None);
}

void MainWindow::ShowRecoveryProblem(const std::string& reason)
{
    if (!recoveryProblem_) {
        if (reason.empty())
            return;
        recoveryProblem_ = new QLabel(this);
        recoveryProblem_->setObjectName(QStringLiteral("recoveryProblem"));
        statusBar()->addPermanentWidget(recoveryProblem_);
    }
    recoveryProblem_->setText(QStringLiteral("No recovery copy: ") + ToQt(reason));
    recoveryProblem_->setVisible(!reason.empty());
}

std::vector<HunkWindow*> MainWindow::HunkWindows()
{
    std::vector<HunkWindow*> windows;
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* window = qobject_cast<HunkWindowBase*>(sub->widget()); window && window->hunk())
            windows.push_back(window);
    return windows;
}

bool MainWindow::CloseAllHunkWindows()
{
    std::vector<HunkWindowBase*> windows; // those not closed already
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* window = qobject_cast<HunkWindowBase*>(sub->widget()); window && window->hunk())
            windows.push_back(window);
    for (HunkWindowBase* window : windows)
        if (!window->MayClose())
            return false;
    for (HunkWindowBase* window : windows)
        window->CloseAsked();
    return true;
}

void MainWindow::ToggleAutoCascade()
{
    autoCascade_ = !autoCascade_;
    WriteAutoCascade(settings_, autoCascade_);
    action(kAutoCascade)->setChecked(autoCascade_);
}

void MainWindow::SetFont()
{
    ChooseDisplayFont(platform_, settings_, fontRecord_);
    // OK or Cancel, every window gets the record's font.
    displayFont_ = MakeDisplayFont(fontRecord_);
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (auto* window = qobject_cast<HunkWindowBase*>(sub->widget()))
            window->ApplyFont(displayFont_);
}

// The minimised hunk windows in a row along the bottom of the area.
void MainWindow::ArrangeIcons()
{
    int x = 0;
    const int bottom = mdi_->viewport()->height();
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > mdi_->viewport()->width())
            x = 0;
        sub->move(x, bottom - size.height());
        x += size.width();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A focused control may claim a key before the shortcuts see it (a text edit takes Ctrl+Y as
    // its Redo). The accelerator table applies to every window of the frame first, so the
    // control does not hear of its keys; Cut, Copy and Paste still reach a text edit, through
    // its window's commands.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (widget && widget->window() == this) {
            // Find's key stays with a text edit, where it does nothing.
            if (pressed == FindKey() && IsTextEdit(widget)) {
                event->accept();
                return true;
            }
            if (std::find(accelerators_.begin(), accelerators_.end(), pressed) !=
                accelerators_.end())
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    status_->clearMessage();
    bool may = false;
    try {
        may = commands_.MayClose();
    } catch (const std::exception& failure) {
        Fatal(failure.what());
    }
    if (!may) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
}

} // namespace zov::ui
