#pragma once

#include "editing/platform.h"

#include <QFont>

namespace zov::ui {

// The font built from the record: a negative height is a character height in pixels (a
// positive one a cell height, taken as the same), weight on the 100 to 900 scale, italic, and a
// roman face of variable pitch as the style hint.
QFont MakeDisplayFont(const FontRecord& record);

// The record of a font the chooser returned: its face, pixel height, weight and italic.
FontRecord RecordOfFont(const QFont& font);

} // namespace zov::ui
