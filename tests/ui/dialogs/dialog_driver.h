#pragma once

// Runs a modal dialog as its callers do (exec) while a script works it from inside the loop.

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace zov::ui::dialog_test {

// The dialog's control with the given number, or null.
template <class Control = QWidget> Control* FindControl(const QWidget& dialog, int number)
{
    return dialog.findChild<Control*>(QStringLiteral("control_") + QString::number(number));
}

// The widget that the keyboard reaches, once the dialog is the active window.
inline QWidget* Focused(QDialog& dialog)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &dialog;
}

// Opens the dialog with exec(), runs the script once it shows and returns exec's end code. A
// script that leaves the dialog open ends it with -1 after a few seconds instead of hanging.
inline int Exec(QDialog& dialog, const std::function<void(QDialog&)>& script)
{
    QTimer::singleShot(0, &dialog, [&dialog, &script] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        script(dialog);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&dialog] {
        ADD_FAILURE() << "the dialog did not end";
        dialog.done(-1);
    });
    watchdog.start(5000);
    return dialog.exec();
}

inline void Click(QDialog& dialog, int number)
{
    auto* control = FindControl(dialog, number);
    ASSERT_NE(control, nullptr) << "control " << number;
    QTest::mouseClick(control, Qt::LeftButton);
}

inline void PressKey(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(Focused(dialog), key, modifiers);
}

} // namespace zov::ui::dialog_test
