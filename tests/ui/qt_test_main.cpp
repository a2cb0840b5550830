// The main of the Qt tests: the editor's application object on the offscreen platform, the C
// locale, and a settings folder and a home of their own, all set before the application object
// exists.

#include "app/zovedit/editor_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C", 1);
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QByteArray config = QFile::encodeName(home.path() + QStringLiteral("/config"));
    QDir().mkpath(home.path() + QStringLiteral("/config"));
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    zov::app::EditorApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
