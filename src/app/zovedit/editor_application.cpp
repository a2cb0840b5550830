#include "editor_application.h"

#include <QIcon>

#include <exception>

namespace zov::app {

EditorApplication::EditorApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setObjectName(QStringLiteral("Compiler"));
    setApplicationName(QStringLiteral("zovedit"));
    // No display name: the window system would append it to every caption ("Move Hunk — ..."),
    // and every dialog's caption is exactly its own. The frame's caption names the editor.
    setWindowIcon(QIcon(QStringLiteral(":/icons/A_COMPILER_ICON.png")));
    setDesktopFileName(QStringLiteral("zovedit"));
}

bool EditorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        if (!failure_)
            throw;
        failure_(failure.what());
    } catch (...) {
        if (!failure_)
            throw;
        failure_("Unknown failure");
    }
    return false;
}

} // namespace zov::app
