/*
 * Checks which button a message box answers with when Enter is pressed. The platform call does not
 * return until the box is closed, so the key press is arranged beforehand: a zero-delay timer
 * fires while the box runs, waits for it to become active and sends the key. A second timer closes
 * a box that is still open after five seconds.
 */
#include "ui/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace zov::ui {
namespace {

// Enter, pressed where the keyboard is once the box shows, answers with the default button.
TEST(MessageBoxTest, EnterPressesTheButtonNamedAsDefault)
{
    struct Case
    {
        const char* what;
        Buttons buttons;
        // Empty means the call without a named default.
        std::optional<Button> named;
        Button enter;
    };
    const Case cases[] = {
        {"the plain box: its first", Buttons::YesNo, std::nullopt, Button::Yes},
        {"No named", Buttons::YesNo, Button::No, Button::No},
        {"Cancel named among three", Buttons::YesNoCancel, Button::Cancel, Button::Cancel},
        {"a button the box lacks: the plain default", Buttons::YesNo, Button::Cancel, Button::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QtPlatform platform;
        bool pressed = false;
        QTimer::singleShot(0, [&pressed] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget();
            // The box itself gets the key when no widget has the focus.
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
            pressed = true;
        });
        // A box that Enter left open ends after a while instead of hanging.
        QTimer watchdog;
        // Destroyed at the end of each round, the timer cannot close a later round's box.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        watchdog.start(5000);
        const Button answer =
            c.named
                ? platform.MessageBoxWithDefault(Owner::None(), "Delete it?", "Delete", c.buttons,
                                                 Icon::Stop, *c.named)
                : platform.MessageBox(Owner::None(), "Delete it?", "Delete", c.buttons, Icon::Stop);
        // Stays false if an assertion left the timer's lambda early, as that ends only the lambda.
        EXPECT_TRUE(pressed);
        EXPECT_EQ(answer, c.enter);
    }
}

} // namespace
} // namespace zov::ui
