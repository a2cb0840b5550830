#pragma once

#include "app/zovedit/crash_backup.h"
#include "model/document.h"
#include "ui/main_window.h"

#include <memory>
#include <string>

namespace zov::app {

// The running editor: the document with its version and info hunks, the frame and the crash
// backup, on the platform and settings it is given.
class Editor
{
public:
    Editor(Platform& platform, Settings& settings, std::string backupPath = BackupPath());

    // The file named on the command line, read as a whole document with the root's window
    // opened; the output and header names are not looked up. False, with a message box and a
    // line on standard error, when it cannot be read, for lack of memory too.
    bool OpenCommandLineFile(const std::string& path);

    // The crash backup, then the end of the program with status 0.
    [[noreturn]] void Fail(const std::string& message);
    [[noreturn]] void FailAfterSignal(const std::string& message, bool mayShowBoxes);

    Document& document() { return document_; }
    ui::MainWindow& frame() { return *frame_; }
    CrashBackup& backup() { return backup_; }

private:
    Platform& platform_;
    Document document_;
    std::unique_ptr<ui::MainWindow> frame_;
    CrashBackup backup_;
};

// zovedit [FILE]: the whole program on Qt.
int RunEditor(int argc, char** argv);

} // namespace zov::app
