#pragma once

#include "ui/hunk_window.h"

class QListView;
class QStringListModel;

namespace zov {
class SubjectHunk;
}

namespace zov::ui {

// The window of a container: the list (control 101) of its listed children, one DisplayLine
// each, in order, and the window in which hunks are added, cut, copied, pasted, moved, promoted
// and deleted. The list is a view on a list of strings: a hundred thousand entries open about as
// fast as the strings can be made. The selected entry is the list's selection, which Qt's
// current item is not: none after set-up, Delete, Promote and a double click.
class ContainerWindow : public HunkWindowBase
{
    Q_OBJECT

public:
    ContainerWindow(SubjectHunk& container, MainWindow& frame);

    void ApplyFont(const QFont& font) override;
    void SetCaption(std::string_view caption) override;
    bool HandleCommand(int command) override;

    void AppendEntry(std::string_view line) override;
    void ReplaceEntry(std::size_t index, std::string_view line) override;
    void InsertEntry(std::size_t index, std::string_view line) override;
    void RemoveEntry(std::size_t index) override;
    long SelectedEntry() const override;
    void SelectEntry(long index) override;

    QListView* list() const { return list_; }
    int EntryCount() const;
    QString EntryText(int index) const;

protected:
    // Where the list stands in a client area of the given size: the whole of it, the border just
    // outside.
    virtual QRect ListPlace(const QSize& client) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void OpenSelected(bool clearSelection);
    // The entry that a movement key selects, -1 for none.
    int EntryAfterKey(int key) const;

    QStringListModel* entries_;
    QListView* list_;
};

} // namespace zov::ui
