#pragma once

#include "app/zovedit/crash_backup.h"
#include "editing/recovery.h"
#include "model/document.h"
#include "ui/main_window.h"

#include <QTimer>

#include <chrono>
#include <memory>
#include <string>

namespace zov::app {

// The folder of the settings file, where the recovery copies live.
std::string RecoveryFolder();

// The running editor: the document with its version and info hunks, the frame, the crash
// backup and the recovery copy, on the platform and settings it is given.
class Editor
{
public:
    static constexpr std::chrono::milliseconds kRecoveryInterval{60'000};

    Editor(Platform& platform, Settings& settings, std::string backupPath = BackupPath(),
           const std::string& recoveryFolder = RecoveryFolder());
    // A clean exit: the recovery copy goes.
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // The file named on the command line, read as a whole document with the root's window
    // opened; the output and header names are not looked up. False, with a message box and a
    // line on standard error, when it cannot be read, for lack of memory too. A file read
    // comes first in the recent files.
    bool OpenCommandLineFile(const std::string& path);

    // At start-up, before the command-line file: a recovery copy that an earlier editor left
    // is offered. True when it was restored; the command-line file is then not opened.
    bool OfferRecovery();
    // What the recovery timer runs: the copy is written or removed as the outline needs. While no
    // copy can be kept, the frame's status bar says why, and standard error once each time the
    // reason changes; nothing stops.
    void KeepRecoveryCopy();
    QTimer& recoveryTimer() { return recoveryTimer_; }

    // The crash backup, then the end of the program with status 0.
    [[noreturn]] void Fail(const std::string& message);
    [[noreturn]] void FailAfterSignal(const std::string& message, bool mayShowBoxes);

    Document& document() { return document_; }
    ui::MainWindow& frame() { return *frame_; }
    CrashBackup& backup() { return backup_; }

private:
    void ShowRecoveryProblem();

    Platform& platform_;
    Settings& settings_;
    Document document_;
    std::unique_ptr<ui::MainWindow> frame_;
    CrashBackup backup_;
    RecoveryCopy recovery_;
    QTimer recoveryTimer_;
    std::string recoveryProblem_; // as the frame shows it
};

// zovedit [FILE]: the whole program on Qt.
int RunEditor(int argc, char** argv);

} // namespace zov::app
