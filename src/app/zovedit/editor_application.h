#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace zov::app {

// The application object. Every exception that escapes the handling of an event reaches the
// failure handler (the crash backup), which ends the program.
class EditorApplication : public QApplication
{
    Q_OBJECT

public:
    EditorApplication(int& argc, char** argv);

    void SetFailureHandler(std::function<void(const std::string&)> handler)
    {
        failure_ = std::move(handler);
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::function<void(const std::string&)> failure_;
};

} // namespace zov::app
