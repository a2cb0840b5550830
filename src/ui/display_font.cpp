/*
 * Converts between a stored font record and a QFont, in both directions.
 */
#include "ui/display_font.h"

#include "ui/latin1.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdlib>

namespace zov::ui {

QFont MakeDisplayFont(const FontRecord& record)
{
    QFont font(ToQt(record.faceName));
    font.setStyleHint(QFont::Serif, QFont::PreferDefault);
    font.setFixedPitch(false);
    // Widened to int first, so that even the lowest 16-bit value has an absolute value.
    const int height = std::abs(static_cast<int>(record.height));
    if (height > 0)
        font.setPixelSize(height);
    // A weight of zero or less leaves the font's default weight.
    const int weight = std::clamp(static_cast<int>(record.weight), 1, 1000);
    if (record.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(record.italic != 0);
    return font;
}

FontRecord RecordOfFont(const QFont& font)
{
    FontRecord record;
    record.faceName = FromQt(font.family()).substr(0, 31);
    // A font set in points reports a pixel size of -1; QFontInfo then supplies the resolved size.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    record.height = static_cast<std::int16_t>(std::clamp(pixels, 0, 32767));
    record.weight = static_cast<std::int16_t>(font.weight());
    record.italic = font.italic() ? 1 : 0;
    return record;
}

} // namespace zov::ui
