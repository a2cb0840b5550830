#pragma once

// Picks one entry of a list of hunks: OK or a double click on an entry ends with 1 and the
// selected index (-1 when none is selected); Cancel ends with 2.

#include "editing/platform.h"

#include <QDialog>

class QListWidget;

namespace zov::ui {

class HunkDialog : public QDialog
{
    Q_OBJECT

public:
    HunkDialog(QWidget* owner, const HunkRequest& request);

    // Until OK, and after Cancel, the end code is Cancel (2) and the selection -1.
    HunkAnswer Answer() const { return answer_; }

    void accept() override;
    void reject() override;

private:
    QListWidget* list_ = nullptr;
    HunkAnswer answer_;
};

} // namespace zov::ui
