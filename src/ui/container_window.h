#pragma once

#include "ui/hunk_window.h"

class QListWidget;

namespace zov {
class SubjectHunk;
}

namespace zov::ui {

// The window of a container: the list of its listed children, one DisplayLine each, in order.
// Enter, Space and a double click open the selected child.
class ContainerWindow : public HunkWindowBase
{
    Q_OBJECT

public:
    ContainerWindow(SubjectHunk& container, MainWindow& frame);

    void ApplyFont(const QFont& font) override;

    void AppendEntry(std::string_view line) override;
    void ReplaceEntry(std::size_t index, std::string_view line) override;
    void InsertEntry(std::size_t index, std::string_view line) override;
    void RemoveEntry(std::size_t index) override;
    long SelectedEntry() const override;
    void SelectEntry(long index) override;

    QListWidget* list() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OpenSelected(bool clearSelection);
    SubjectHunk* container() const;

    QListWidget* list_;
};

} // namespace zov::ui
