#pragma once

#include "model/hunk_kind.h"

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <optional>

class QPushButton;

namespace zov::ui {

class MainWindow;

// The pages of the Author's Guide, compiled into the program: a browser that loads nothing else.
// It follows a link only to another of the pages, and its page of keys is made from the frame's
// command table each time it is shown.
class GuideBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    GuideBrowser(MainWindow& frame, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void Follow(const QUrl& link);

    MainWindow& frame_;
};

// The Author's Guide: a window of its own beside the frame, so that it can be read beside the
// hunk windows without taking their room. Made by the frame on first use, placed to the right
// of it the first time it shows; Escape closes it.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(MainWindow& frame);

    // The page of a kind ("qrc:/guide/hint.html"); the contents for none, and for a kind the
    // user never opens.
    static QUrl PageOf(std::optional<HunkKind> kind);
    // Whether the url is one of the guide's pages or a place in one.
    static bool IsGuidePage(const QUrl& url);

    GuideBrowser* browser() const { return browser_; }

    // Shows the window in front with the keyboard in the page.
    void Raise();
    void ShowPage(std::optional<HunkKind> kind);
    // The guide does not show the outline.
    void OutlineChanged() {}
    // Another set of keys is in effect: the page of keys, when shown, says the new ones.
    void KeysChanged();

private:
    void PlaceBesideFrame();

    GuideBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
    bool placed_ = false; // where it first showed; the user moves it from there
};

} // namespace zov::ui
