/*
 * Runs the editor from start-up to its end, tying one document to the frame, the crash backup and
 * the recovery copy. RunEditor builds the objects, hooks up the failure handlers, offers recovery
 * ahead of the command-line file and then runs the event loop. A failure goes to Fail or
 * FailAfterSignal, which write the backup and leave through _Exit, so that no destructor runs. An
 * ordinary return destroys the Editor instead, and with it goes the recovery copy.
 */
#include "editor.h"

#include "app/zovedit/editor_application.h"
#include "app/zovedit/runtime_error_hook.h"
#include "editing/recent_files.h"
#include "editing/settings_file.h"
#include "source/source_error.h"
#include "source/source_reader.h"
#include "ui/fatal.h"
#include "ui/frame_layout.h"
#include "ui/qt_platform.h"

#include <QAction>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace zov::app {

std::string RecoveryFolder()
{
    return std::filesystem::path(SettingsFile::DefaultPath()).parent_path().string();
}

// Members are built in the order the class declares them: document_ stands before frame_ and
// backup_, which are handed references to it, and is destroyed after them.
Editor::Editor(Platform& platform, Settings& settings, std::string backupPath,
               const std::string& recoveryFolder)
    : platform_(platform), settings_(settings),
      frame_(std::make_unique<ui::MainWindow>(document_, platform, settings)),
      backup_(document_, platform, std::move(backupPath)),
      recovery_(recoveryFolder, {}, [](const std::string& line) {
          std::fprintf(stderr, "zovedit: %s\n", line.c_str());
          std::fflush(stderr);
      })
{
    // recovery_ may already have a problem once it is built; asking now spares the user a minute's
    // wait for the first tick.
    ShowRecoveryProblem();
    recoveryTimer_.setInterval(kRecoveryInterval);
    QObject::connect(&recoveryTimer_, &QTimer::timeout, frame_.get(), [this] {
        // Caught inside the slot, so that the exception does not have to pass through Qt's signal
        // code.
        try {
            KeepRecoveryCopy();
        } catch (const std::exception& failure) {
            ui::Fatal(failure.what());
        }
    });
    recoveryTimer_.start();
    // Right after a save the copy goes (or holds what could not be saved), so that a crash in
    // the next minute offers no copy of work that a file already holds.
    for (int command : {ui::kSave, ui::kSaveAs})
        QObject::connect(frame_->action(command), &QAction::triggered, frame_.get(),
                         [this] { KeepRecoveryCopy(); });
}

Editor::~Editor()
{
    recoveryTimer_.stop();
    recovery_.Remove();
}

bool Editor::OfferRecovery()
{
    return zov::OfferRecovery(recovery_, document_, platform_, *frame_);
}

void Editor::KeepRecoveryCopy()
{
    recovery_.Update(document_);
    ShowRecoveryProblem();
}

// Only a change is told: the same reason on ten ticks gives one line on standard error. An empty
// reason clears what the frame shows and prints nothing, and a reason that returns after that is
// printed again.
void Editor::ShowRecoveryProblem()
{
    const std::string& problem = recovery_.problem();
    if (problem == recoveryProblem_)
        return;
    recoveryProblem_ = problem;
    if (!problem.empty())
        std::fprintf(stderr, "zovedit: no recovery copy: %s\n", problem.c_str());
    frame_->ShowRecoveryProblem(problem);
}

bool Editor::OpenCommandLineFile(const std::string& path)
{
    document_.fileName = path;
    std::string failure;
    try {
        ReadDocumentFile(document_, path);
    } catch (const SourceError& error) {
        failure = error.what();
    } catch (const std::bad_alloc&) {
        document_.ReplaceRoot(nullptr); // what was read so far goes before anything is shown
        failure = "cannot read '" + path + "': out of memory";
    }
    if (!failure.empty()) {
        std::fprintf(stderr, "zovedit: %s\n", failure.c_str());
        platform_.MessageBox(Owner::Frame(), failure, "ZOV Source Editor", Buttons::Ok, Icon::Stop);
        return false;
    }
    document_.modified = false;
    // A document without a root opens no window but still counts as read.
    if (document_.root)
        document_.root->OpenWindow(*frame_);
    AddRecentFile(settings_, path);
    return true;
}

void Editor::Fail(const std::string& message)
{
    // Comes before the boxes: a fatal signal raised while they are up then writes the file without
    // opening more of them.
    NoBoxesAfterFatalSignal();
    recoveryTimer_.stop(); // the boxes run the event loop; the outline may be in pieces
    backup_.Write(message);
    // _Exit does not flush the stdio buffers, hence the call before it. It also skips ~Editor,
    // which would remove the recovery copy.
    std::fflush(nullptr);
    std::_Exit(0);
}

void Editor::FailAfterSignal(const std::string& message, bool mayShowBoxes)
{
    // The flag is true only on the GUI thread, so it also tells whether the timer may be touched.
    // Fail, which turns the boxes off, stops the timer itself.
    if (mayShowBoxes)
        recoveryTimer_.stop(); // on the timer's thread only
    backup_.WriteAfterSignal(message, mayShowBoxes);
    std::fflush(nullptr);
    std::_Exit(0);
}

int RunEditor(int argc, char** argv)
{
    EditorApplication application(argc, argv);
    ui::QtPlatform platform;
    SettingsFile settings(SettingsFile::DefaultPath());
    Editor editor(platform, settings);
    // The editor needs the platform to build its frame, so the platform can learn of the frame
    // only afterwards.
    platform.SetFrame(&editor.frame());

    const auto fail = [&editor](const std::string& message) { editor.Fail(message); };
    application.SetFailureHandler(fail);
    ui::SetFatalHandler(fail);
    InstallRuntimeErrorHook([&editor](const std::string& message, bool mayShowBoxes) {
        editor.FailAfterSignal(message, mayShowBoxes);
    });
    // The handlers refer to the editor: they go before it does.
    struct Unhook
    {
        EditorApplication& application;
        ~Unhook()
        {
            RemoveRuntimeErrorHook();
            ui::SetFatalHandler(nullptr);
            application.SetFailureHandler(nullptr);
        }
    } unhook{application};

    editor.frame().resize(900, 650);
    ui::RestoreFrameLayout(editor.frame(), settings);
    editor.frame().show();
    // An empty first argument counts as no file.
    const bool commandLineFile = argc > 1 && argv[1][0] != '\0';
    // Unsaved work comes first: once restored, the command-line file does not replace it.
    if (editor.OfferRecovery()) {
        if (commandLineFile)
            std::fprintf(stderr, "zovedit: %s not opened: the recovered outline was restored\n",
                         argv[1]);
    } else if (commandLineFile && !editor.OpenCommandLineFile(argv[1])) {
        return 1;
    }
    try {
        // Exceptions thrown while an event is delivered are taken by EditorApplication::notify;
        // this catches those that leave the loop some other way.
        application.exec();
    } catch (const std::exception& failure) {
        editor.Fail(failure.what());
    }
    return 0;
}

} // namespace zov::app
