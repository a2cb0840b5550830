#include "ui/main_window.h"

#include "editing/app_settings.h"
#include "editing/key_settings.h"
#include "editing/kind_faces.h"
#include "editing/recent_files.h"
#include "editing/tips.h"
#include "model/document.h"
#include "model/hunk.h"
#include "ui/display_font.h"
#include "ui/fatal.h"
#include "ui/find_dialog.h"
#include "ui/frame_layout.h"
#include "ui/frame_status_bar.h"
#include "ui/guide_window.h"
#include "ui/hunk_window.h"
#include "ui/kind_icon.h"
#include "ui/latin1.h"
#include "ui/outline_dock.h"
#include "ui/problems_dock.h"
#include "ui/publish_dialog.h"
#include "ui/reader_dock.h"
#include "ui/spelling.h"
#include "ui/statistics_dock.h"
#include "ui/undo_actions.h"
#include "ui/window_factory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <type_traits>

// The icons live in this static library: their resource must be registered by hand.
static void RegisterIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace zov::ui {
namespace {

// The rows of the "&Add" popup: the kinds with an Add command, in the order of their table.
std::vector<CommandRow> AddRows()
{
    std::vector<CommandRow> rows;
    for (const KindFace& face : kKindFaces) {
        if (face.command == 0)
            continue;
        if (face.startsGroup)
            rows.push_back({});
        rows.push_back(
            {face.command, face.menuText, face.key, {}, KeyUse::Shortcut, face.standardKey});
    }
    return rows;
}

} // namespace

MainWindow::MainWindow(Document& document, Platform& platform, Settings& settings)
    : document_(document), platform_(platform), settings_(settings),
      commands_(document, platform, settings, *this), changed_(new QTimer(this)),
      status_(new FrameStatusBar(*this)), spelling_(new Spelling(platform, settings, this)),
      undo_(document), mdi_(new QMdiArea(this))
{
    RegisterIcons();
    setObjectName(QStringLiteral("TComp"));
    setWindowTitle(QStringLiteral("ZOV Source Editor"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/A_COMPILER_ICON.png")));
    mdi_->setObjectName(QStringLiteral("mdiClient"));
    mdi_->setAccessibleName(QStringLiteral("Hunk windows"));
    setCentralWidget(mdi_.get());
    setStatusBar(status_);
    keys_ = ReadStandardKeys(settings_) ? KeySet::Standard : KeySet::Classic;
    BuildMenus();

    // The settings, read once before any hunk window exists.
    autoCascade_ = ReadAutoCascade(settings_);
    fontRecord_ = ReadDisplayFont(settings_);
    displayFont_ = MakeDisplayFont(fontRecord_);
    action(kAutoCascade)->setChecked(autoCascade_);
    action(kMisspeltWords)->setChecked(spelling_->inProblems());
    changed_->setSingleShot(true);
    changed_->setInterval(0);
    connect(changed_, &QTimer::timeout, this, &MainWindow::OutlineChanged);
    undoActions_ = std::make_unique<UndoActions>(undo_, *action(kUndo), *action(kRedo), *this);
    undo_.changed = [this] { undoActions_->Show(); };
    connect(this, &MainWindow::OutlineChanged, status_, &FrameStatusBar::OutlineChanged);
    status_->OutlineChanged();
    QApplication::instance()->installEventFilter(this);
}

// What the frame owns goes by itself, in the order of its members (see main_window.h).
MainWindow::~MainWindow()
{
    closing_ = true;
    // The hunk windows that go with the frame may still store their text: the actions no longer
    // follow the stack.
    undo_.changed = nullptr;
}

template <class Tool, class Made>
void MainWindow::ShowTool(std::unique_ptr<Tool>& tool, Qt::DockWidgetArea area, Made made)
{
    if (!tool) {
        tool = std::make_unique<Tool>(*this);
        if constexpr (std::is_base_of_v<QDockWidget, Tool>) {
            addDockWidget(area, tool.get());
            // Where the dock stood when the frame last closed, if it was kept.
            restoreDockWidget(tool.get());
        }
        connect(this, &MainWindow::OutlineChanged, tool.get(), &Tool::OutlineChanged);
        made(*tool);
    }
    tool->Raise();
}

// The menu bar. The window list follows the last item of "&Window", which stays at position 3;
// Compile, Output Name and 88a Header have their own popup after it, then come the tools, and
// Help is last.
std::vector<CommandPopup> MainWindow::MakeCommandTable()
{
    return {
        {"&File",
         {{kNew, "&New", {}, [this] { commands_.New(); }, KeyUse::Shortcut, "Ctrl+N"},
          {kOpen, "&Open...", {}, [this] { commands_.Open(); }, KeyUse::Shortcut, "Ctrl+O"},
          {kSave, "&Save", {}, [this] { commands_.Save(); }, KeyUse::Shortcut, "Ctrl+S"},
          {kSaveAs, "Save &as...", {}, [this] { commands_.SaveAs(); }},
          {kRenameFile, "&Rename", {}, [this] { commands_.RenameFile(); }},
          {},
          {kInsert, "&Insert..."},
          {},
          {kErrorCheck, "&Error Check", {}, [this] { commands_.ErrorCheck(); }},
          {kInfoHunk, "I&nfo Hunk...", {}, [this] { commands_.InfoHunk(); }},
          {},
          {kExit, "E&xit", {}, [this] { close(); }}}},
        {"&Edit",
         {{kCut, "Cu&t", "Ctrl+X"},
          {kCopy, "&Copy", "Ctrl+C"},
          {kPaste, "&Paste", "Ctrl+V"},
          // The list windows take Del themselves: a text edit needs it.
          {kDelete, "&Delete", "Del", {}, KeyUse::Shown},
          {},
          {kRenameHunk, "&Rename..."},
          {kMove, "&Move..."},
          {kPromote, "Prom&ote"},
          {},
          {kUndo, "&Undo", "Ctrl+Z", [this] { Undo(); }},
          {kRedo, "&Redo", "Ctrl+Shift+Z", [this] { Redo(); }}}},
        {"&Add", AddRows()},
        {"&Window",
         {{kCascade, "&Cascade", {}, [this] { mdi_->cascadeSubWindows(); }},
          {kTile, "&Tile", {}, [this] { mdi_->tileSubWindows(); }},
          {kArrangeIcons, "Arrange &Icons", {}, [this] { ArrangeIcons(); }},
          {kCloseAll, "Close &All", {}, [this] { CloseAllHunkWindows(); }},
          {},
          {kShowRoot, "Show &Root", {}, [this] { commands_.ShowRoot(); }},
          {},
          {kAutoCascade, "A&uto Cascade", {}, [this] { ToggleAutoCascade(); }},
          {kSetFont, "Set &Font...", {}, [this] { SetFont(); }}}},
        {"&Compile",
         {{kCompile, "&Compile", "F9", [] {}}, // performs no action
          {},
          {kOutputName, "&Output Name...", {}, [this] { commands_.OutputName(); }},
          {kHeaderName, "88a &Header...", {}, [this] { commands_.HeaderName(); }}}},
        {"&Tools",
         {{kWhatLinksHere, "What &Links Here"},
          {kOutline, "&Outline", "F6", [this] { ShowTool(outlineDock_, Qt::LeftDockWidgetArea); }},
          {kProblems, "&Problems", "F8",
           [this] {
               ShowTool(problemsDock_, Qt::BottomDockWidgetArea, [this](ProblemsDock& dock) {
                   connect(&dock, &QDockWidget::visibilityChanged, status_,
                           &FrameStatusBar::ProblemsDockVisible);
               });
           }},
          {kFind, "&Find...", "Ctrl+F",
           [this] {
               // From a text edit of the frame's, what is selected there is the text to find.
               const QWidget* focus = QApplication::focusWidget();
               const QString seed =
                   focus && focus->window() == this ? FindDialog::SelectedText(focus) : QString();
               ShowTool(findDialog_, Qt::NoDockWidgetArea);
               findDialog_->Raise(seed);
           }},
          {},
          {kReadAsReader, "&Read as Reader", "F5",
           [this] { ShowTool(readerDock_, Qt::RightDockWidgetArea); }},
          {kPublish, "&Publish as Web Page...", {}, [this] { PublishAsWebPage(*this); }},
          {},
          {kStatistics,
           "&Statistics",
           {},
           [this] { ShowTool(statisticsDock_, Qt::RightDockWidgetArea); }},
          Submenu(
              kSpelling, "Sp&elling",
              {Submenu(kSpellingLanguage, "&Language"),
               {kMisspeltWords, "Show &Misspelt Words", {}, [this] { ToggleMisspeltWords(); }}}),
          {},
          {kStandardKeys, "Standard &Keys", {}, [this] { ToggleStandardKeys(); }}}},
        {"&Help",
         {{kAuthorsGuide, "&Author's Guide", "F1", [this] { ShowGuide(std::nullopt); }},
          {kVersion, "&Version...", {}, [this] { commands_.Version(); }}}},
    };
}

void MainWindow::BuildMenus()
{
    menus_ = MakeCommandTable();
    menuBar()->setObjectName(QStringLiteral("MENU_1"));
    // One bar for every popup, "&Help" last: the arrow keys go from popup to popup and a screen
    // reader finds them all.
    int position = 0;
    for (const CommandPopup& popup : menus_) {
        QMenu* menu = menuBar()->addMenu(ToQt(popup.title));
        menu->setObjectName(QStringLiteral("menu%1").arg(position++));
        AddMenuRows(menu, popup.rows);
        if (popup.title == "&Window")
            windowMenu_ = menu;
        else if (popup.title == "&File")
            fileMenu_ = menu;
    }
    ApplyKeys();
    action(kAutoCascade)->setCheckable(true);
    action(kMisspeltWords)->setCheckable(true);
    action(kStandardKeys)->setCheckable(true);
    action(kStandardKeys)->setChecked(keys_ == KeySet::Standard);
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::FillWindowMenu);
    connect(fileMenu_, &QMenu::aboutToShow, this, &MainWindow::FillRecentFiles);
    QMenu* languages = QMenu::menuInAction(action(kSpellingLanguage));
    connect(languages, &QMenu::aboutToShow, this,
            [this, languages] { FillLanguageMenu(*languages, *spelling_); });
}

// One action per row, named "action<number>"; a submenu's action is its menu's.
void MainWindow::AddMenuRows(QMenu* menu, const std::vector<CommandRow>& rows)
{
    for (const CommandRow& row : rows) {
        if (row.command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (row.submenu) {
            QMenu* submenu = menu->addMenu(QString());
            action = submenu->menuAction();
            AddMenuRows(submenu, row.rows);
        } else {
            action = menu->addAction(QString());
            const int command = row.command;
            connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
        }
        action->setObjectName(QStringLiteral("action%1").arg(row.command));
        actions_[row.command] = action;
    }
}

void MainWindow::ApplyKeys()
{
    accelerators_.clear();
    for (const CommandPopup& popup : menus_) {
        ForEachCommandRow(popup.rows, [this](const CommandRow& row) {
            QAction* shown = action(row.command);
            if (!shown)
                return;
            shown->setText(MenuText(row, keys_));
            QKeySequence key;
            if (const std::string_view inEffect = KeyIn(row, keys_);
                !inEffect.empty() && row.keyUse == KeyUse::Shortcut) {
                key = QKeySequence(ToQt(inEffect));
                accelerators_.push_back(key);
            }
            shown->setShortcut(key);
        });
    }
    // Undo and Redo name their steps beside the key.
    if (undoActions_)
        undoActions_->Show();
}

std::string_view MainWindow::KeyOf(int command) const
{
    std::string_view key;
    for (const CommandPopup& popup : menus_)
        ForEachCommandRow(popup.rows, [&](const CommandRow& row) {
            if (row.command == command && key.empty())
                key = KeyIn(row, keys_);
        });
    return key;
}

void MainWindow::ToggleStandardKeys()
{
    keys_ = keys_ == KeySet::Standard ? KeySet::Classic : KeySet::Standard;
    WriteStandardKeys(settings_, keys_ == KeySet::Standard);
    ApplyKeys();
    action(kStandardKeys)->setChecked(keys_ == KeySet::Standard);
    if (guide_)
        guide_->KeysChanged();
}

void MainWindow::ShowGuide(std::optional<HunkKind> kind)
{
    ShowTool(guide_, Qt::NoDockWidgetArea);
    guide_->ShowPage(kind);
}

void MainWindow::GiveTipOnce(std::string_view key, std::string_view tip, QMdiSubWindow& window)
{
    if (zov::GiveTipOnce(settings_, key))
        status_->ShowTip(window, ToQt(tip));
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
    const CommandRow* found = nullptr;
    for (const CommandPopup& popup : menus_)
        ForEachCommandRow(popup.rows, [&](const CommandRow& row) {
            if (!found && row.command == command)
                found = &row;
        });
    if (!found || !found->run)
        return false;
    found->run();
    return true;
}

void MainWindow::Record(std::unique_ptr<Step> step)
{
    undo_.Record(std::move(step));
}

void MainWindow::ModifiedWithoutStep()
{
    undo_.ModifiedWithoutStep();
}

void MainWindow::Saved()
{
    undo_.Saved();
    status_->ShowSaved(document_.fileName);
}

bool MainWindow::FollowOutline()
{
    return undo_.FollowOutline();
}

void MainWindow::Undo()
{
    undo_.Undo();
}

void MainWindow::Redo()
{
    undo_.Redo();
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
    if (FollowOutline())
        NoteOutlineChanged();
    Hunk& hunk = *window->hunk();
    // Current, not active: while a dialog is up no window is active.
    window->SetCameFrom(mdi_->currentSubWindow());
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(ToQt(hunk.ClassName()));
    sub->setWindowTitle(ToQt(hunk.title));
    if (const QString icon = IconResource(hunk); !icon.isEmpty())
        sub->setWindowIcon(QIcon(icon));
    connect(sub, &QObject::destroyed, this, [this] {
        if (autoCascade_ && !closing_)
            mdi_->cascadeSubWindows();
    });
    // What the window's buttons change (a target, a file name) reaches the tools too.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &MainWindow::NoteOutlineChanged);
    // Typing that makes a text edited, and a store or a reload that makes it unedited again.
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        connect(edit->document(), &QTextDocument::modificationChanged, status_,
                &FrameStatusBar::Update);
        undoActions_->Watch(*edit);
    }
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

// The problems list shows the misspelt words, or no longer; turned on, it is shown.
void MainWindow::ToggleMisspeltWords()
{
    spelling_->SetInProblems(!spelling_->inProblems());
    action(kMisspeltWords)->setChecked(spelling_->inProblems());
    if (spelling_->inProblems())
        HandleCommand(kProblems);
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
    SaveFrameLayout(*this, settings_);
    event->accept();
}

} // namespace zov::ui
