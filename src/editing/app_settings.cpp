/*
 * Translates between the settings' stored strings and the values the editor works with: the
 * cascade switch, the display font and the key for an output name. A font travels as one
 * comma-separated string, which ParseFontDescription takes apart and FontDescription puts together
 * in the same field order, so the two must change together.
 */
#include "editing/app_settings.h"

#include "model/text_ops.h"

#include <cstdlib>

namespace zov {

std::string OutputKey(std::string_view fileName)
{
    return BareFileName(fileName) + "_Output";
}

bool ReadAutoCascade(Settings& settings)
{
    return settings.Read(std::string(kCascadeKey), std::string(kDefaultCascade)) == "On";
}

void WriteAutoCascade(Settings& settings, bool on)
{
    settings.Write(std::string(kCascadeKey), on ? "On" : "Off");
}

FontRecord ParseFontDescription(std::string_view description)
{
    FontRecord font;
    std::string_view rest = description;
    font.faceName = std::string(rest.substr(0, rest.find(',')));
    if (font.faceName.size() > 31)
        font.faceName.resize(31); // the record holds a face name of 31 characters
    int numbers[3] = {};
    // Without a further comma the rest stays where it is and is read again: "Arial,-13" gives
    // height -13, weight -13 and italic 243, the low byte of -13.
    for (int& number : numbers) {
        const std::size_t comma = rest.find(',');
        if (comma != std::string_view::npos)
            rest.remove_prefix(comma + 1);
        number = ParseLeadingInt(rest);
    }
    font.height = static_cast<std::int16_t>(numbers[0]);
    font.weight = static_cast<std::int16_t>(numbers[1]);
    font.italic = static_cast<std::uint8_t>(numbers[2] & 0xff);
    return font;
}

std::string FontDescription(const FontRecord& font)
{
    return font.faceName + "," + std::to_string(font.height) + "," + std::to_string(font.weight) +
           "," + std::to_string(static_cast<unsigned>(font.italic));
}

FontRecord ReadDisplayFont(Settings& settings)
{
    return ParseFontDescription(settings.Read(std::string(kFontKey), std::string(kDefaultFont)));
}

bool ChooseDisplayFont(Platform& platform, Settings& settings, FontRecord& record)
{
    FontRecord chosen = record;
    if (!platform.ChooseFont(Owner::Frame(), chosen))
        return false;
    record.faceName = chosen.faceName;
    // A chooser's 13 and -13 both become -13, so the sign it reports does not matter.
    record.height = static_cast<std::int16_t>(-std::abs(chosen.height));
    record.weight = chosen.weight;
    record.italic = chosen.italic;
    settings.Write(std::string(kFontKey), FontDescription(record));
    return true;
}

} // namespace zov
