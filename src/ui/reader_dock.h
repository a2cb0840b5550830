#pragma once

#include "publish/reader_view.h"
#include "ui/reader_pictures.h"

#include <QDockWidget>
#include <QIcon>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class QLabel;
class QListView;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QToolButton;

namespace zov {
class Hunk;
}

namespace zov::ui {

class HotPictureView;
class MainWindow;
class ReaderList;

// "Read as Reader": the outline as a player meets it, one hunk at a time, from wherever the
// author is. A subject or a HyperPNG picture shows its children as choices (a picture also its
// hot spots, drawn and clickable); a question its first hint, then one more with each Show Next
// Hint, nested questions' hints in their turn; texts, pictures, links, sounds and blanks as the
// reader meets them. Back and Home go back along the way and to the root. Titles Only lists the
// title of every subject and question without any hint.
//
// After every change it shows the same hunk again at the same step; a hunk that left the outline
// gives way to its nearest ancestor still in it, a new outline to its root. It shows only
// copies of what it read: nothing it draws refers to a hunk, and the hunks it keeps are used
// only while their outline is the document's and they are in it. While hidden it does not
// follow the outline, and catches up when shown.
//
// Space, Backspace, Alt+Left and Home act while the keyboard is in the dock's views.
class ReaderDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ReaderDock(MainWindow& frame);
    ~ReaderDock() override;

    // Shows the dock in front, starting at the hunk of the active window (its selected entry in
    // a list window) or at the root, the keyboard in the dock.
    void Raise();
    // The outline may have changed.
    void OutlineChanged();

    // Goes to the hunk, the place shown so far going on the way back.
    void GoTo(const Hunk& hunk);
    void Back();
    void Home();
    void ShowNextHint();
    void ShowAll();
    void SetTitlesOnly(bool on);

    // What is shown: the hunk (null without an outline), the steps revealed of a question and
    // how many it has (0 for another kind).
    const Hunk* shown() const { return current_.hunk; }
    std::size_t revealed() const { return current_.revealed; }
    std::size_t steps() const { return steps_; }
    bool titlesOnly() const;

    QLabel* title() const { return title_; }
    QTextBrowser* text() const { return text_; }
    QListView* choices() const { return choices_; }
    HotPictureView* picture() const { return picture_; }
    QListView* titles() const { return titles_; }
    QLabel* counter() const { return counter_; }
    QToolButton* backButton() const { return back_; }
    QToolButton* homeButton() const { return home_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* allButton() const { return all_; }
    QToolButton* titlesButton() const { return titlesButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place
    {
        const Hunk* hunk = nullptr;
        std::size_t revealed = 1;
    };

    // Shows the current place as the outline stands now.
    void Render();
    // The current place is one of the outline now: its root after a new outline, its nearest
    // ancestor in the outline when it left it.
    void FollowOutline();
    void ShowPlace(bool again);
    void ShowHotPicture();
    void ShowTitles();
    // The current place is left for another: the list there will show where the reader came from.
    void LeaveCurrent();
    void Move(Place to);
    // Goes where a choice shown leads, when that is still a hunk of the outline.
    void Follow(const Hunk* to);
    const Hunk* ActiveHunk() const;
    const QIcon& IconOf(const Hunk& hunk);
    QWidget* ReadingView() const;
    bool HandleKey(const QKeyEvent& key);

    MainWindow& frame_;
    QToolButton* back_;
    QToolButton* home_;
    QToolButton* next_;
    QToolButton* all_;
    QLabel* counter_;
    QToolButton* titlesButton_;
    QStackedWidget* pages_;
    QLabel* title_;
    HotPictureView* picture_;
    QTextBrowser* text_;
    ReaderList* choiceList_;
    QListView* choices_;
    ReaderList* titleList_;
    QListView* titles_;
    QTimer* pending_; // draws the dock once the events of the moment are handled

    Place current_;
    std::vector<Place> way_;               // back from the current place, the last one first out
    std::vector<const Hunk*> chain_;       // the current hunk's ancestors when it was last shown
    std::vector<const Hunk*> cameFrom_;    // the place left and its ancestors, compared only
    std::vector<const Hunk*> targets_;     // of the choices in the text, by number
    std::vector<const Hunk*> spotTargets_; // of the hot spots, in order
    const Hunk* shownHunk_ = nullptr;      // the hunk last shown, whose scrolling a change keeps
    std::uint64_t outline_ = 0;            // the document's outline number when they were taken
    std::size_t steps_ = 0;
    int laidOutWidth_ = 0; // the width the pictures were scaled for, 0 when there are none
    bool stale_ = true;
    bool raising_ = false;
    bool focusOnShow_ = false; // F5 gives the keyboard to the dock once it is drawn
    ReaderView view_;          // the room of the reading of the hunk shown, used again
    ReaderPictures pictures_;
    std::map<std::string_view, QIcon> icons_; // by the kind's name
};

} // namespace zov::ui
