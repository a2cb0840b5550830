#pragma once

#include <QShortcutEvent>

namespace zov::ui {

// A radio button or check box that its mnemonic marks at once. Qt's buttons answer a mnemonic
// by showing the pressed look for a moment and clicking only then, so an Enter typed within
// that moment acted on the choice as it was before.
template <class Button> class MnemonicChoice : public Button
{
public:
    using Button::Button;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut &&
            !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            if (this->focusPolicy() & Qt::ClickFocus)
                this->setFocus(Qt::ShortcutFocusReason);
            this->click();
            return true;
        }
        return Button::event(event);
    }
};

} // namespace zov::ui
