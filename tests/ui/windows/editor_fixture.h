#pragma once

// The whole editor on the offscreen platform with a scripted platform, shown and active, in a
// current folder of the test's own (the hunk clipboard lives there). Commands are reached as a
// user reaches them: menu actions, and keys sent to the focused control; after each, every open
// list must show exactly its container's listed children.

#include "app/zovedit/editor.h"
#include "fakes/scripted_platform.h"
#include "model/text_ops.h"
#include "source/outline_dump.h"
#include "support/files.h"
#include "ui/container_window.h"
#include "ui/text_edit_window.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace zov::ui::test {

using zov::test::ScriptedPlatform;
using zov::test::Typed;

class EditorFixture : public ::testing::Test
{
protected:
    zov::test::CurrentTestFolder here_{"zov-ui"}; // first, so that it goes last
    const std::filesystem::path folder_ = here_.path();

    void SetUp() override { Start(); }
    void TearDown() override
    {
        editor_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
    // A fresh editor, shown and active, with a fresh script.
    void Start()
    {
        editor_.reset();
        platform_ = ScriptedPlatform();
        editor_ = std::make_unique<app::Editor>(platform_, settings_, "/nonexistent/BACKUP.95a");
        frame().resize(900, 650);
        frame().show();
        QApplication::setActiveWindow(&frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }

    MainWindow& frame() { return editor_->frame(); }
    Document& document() { return editor_->document(); }

    // The outline read from the text, the root's window open.
    void Load(std::string_view source)
    {
        LineReader lines(source);
        ReadDocument(document(), lines);
        document().modified = false;
        Open(*document().root);
    }
    Hunk& At(std::initializer_list<std::size_t> path)
    {
        Hunk* at = document().root.get();
        for (std::size_t index : path)
            at = at->members().at(index).hunk();
        return *at;
    }
    std::string Outline() { return zov::test::Dump(document()); }

    // Opens (or brings forward) the hunk's window; the keyboard is then in it.
    HunkWindowBase& Open(Hunk& hunk)
    {
        hunk.OpenWindow(frame());
        auto* window = dynamic_cast<HunkWindowBase*>(hunk.window());
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->isAncestorOf(Focused()); }));
        return *window;
    }
    ContainerWindow& ListWindow(Hunk& hunk) { return dynamic_cast<ContainerWindow&>(Open(hunk)); }
    TextEditWindow& TextWindow(Hunk& hunk) { return dynamic_cast<TextEditWindow&>(Open(hunk)); }
    // Clicks entry `index` of the hunk's list, as the user selects it.
    void Click(Hunk& container, int index)
    {
        QListView* list = ListWindow(container).list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, EntryCentre(*list, index));
    }

    static QPoint EntryCentre(QListView& list, int index)
    {
        return list.visualRect(list.model()->index(index, 0)).center();
    }

    void Trigger(int command)
    {
        QAction* found = frame().findChild<QAction*>(QStringLiteral("action%1").arg(command));
        ASSERT_TRUE(found) << command;
        found->trigger();
        ExpectListsMatch();
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_TRUE(Focused());
        QTest::keyClick(Focused(), key, modifiers);
        ExpectListsMatch();
    }
    // Types the text into the focused control, one key per character, those beyond Latin-1
    // included (a key that only brings its text).
    void Type(const QString& text)
    {
        ASSERT_TRUE(Focused());
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(Focused(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // The captions of the open hunk windows, in the order they were opened.
    std::vector<std::string> OpenWindows()
    {
        std::vector<std::string> captions;
        for (QMdiSubWindow* sub : frame().mdiArea()->subWindowList())
            if (auto* window = qobject_cast<HunkWindowBase*>(sub->widget()); window->hunk())
                captions.push_back(sub->windowTitle().toStdString());
        return captions;
    }

    // Every open list shows exactly its container's listed children.
    void ExpectListsMatch()
    {
        for (QMdiSubWindow* sub : frame().mdiArea()->subWindowList()) {
            auto* window = qobject_cast<ContainerWindow*>(sub->widget());
            if (!window || !window->hunk())
                continue;
            auto& container = static_cast<SubjectHunk&>(*window->hunk());
            QStringList expected;
            for (const Hunk* child : container.ListedChildren())
                expected << QString::fromLatin1(DisplayLine(*child).c_str());
            QStringList shown;
            for (int i = 0; i < window->EntryCount(); ++i)
                shown << window->EntryText(i);
            EXPECT_EQ(shown, expected) << container.title;
        }
    }

    std::vector<std::string> Asked() const { return platform_.Asked(); }

    ScriptedPlatform platform_;
    zov::test::MemorySettings settings_;
    std::unique_ptr<app::Editor> editor_;
};

} // namespace zov::ui::test
