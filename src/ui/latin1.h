#pragma once

// Source files are single-byte text. Every title or text that reaches Qt goes through these two
// steps, so that each byte, those above 127 included, survives the round trip. The text entries
// refuse characters that Latin-1 cannot hold (ui/dialogs/latin1_entry.h); one that got here all
// the same would come back as '?'.

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace zov::ui {

inline QString ToQt(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace zov::ui
