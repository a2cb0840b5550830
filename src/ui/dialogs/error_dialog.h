#pragma once

// One finding of the error check: the hunk's title and what is wrong with it. Ends with 1 for
// "Show it to me now!" and 2 for "I'll find it later", Escape or the close box.

#include <QDialog>

#include <string>

namespace zov::ui {

class ErrorDialog : public QDialog
{
    Q_OBJECT

public:
    ErrorDialog(QWidget* owner, const std::string& title, const std::string& explanation);

    void reject() override;
};

} // namespace zov::ui
