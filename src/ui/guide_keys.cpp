/*
 * Turns the command table into HTML for the guide. KeyTableHtml walks the popups and passes titles
 * and command texts through CommandName, which strips the menu markup, before escaping them.
 */
#include "ui/guide_keys.h"

#include "ui/latin1.h"

namespace zov::ui {

QString CommandName(std::string_view menuText)
{
    QString name;
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        // A single ampersand marks the mnemonic; "&&" stands for one.
        if (menuText[i] == '&') {
            // The index steps over the second ampersand, so "A && B" gives "A & B".
            if (i + 1 < menuText.size() && menuText[i + 1] == '&')
                name += QLatin1Char(menuText[++i]);
            continue;
        }
        name += QLatin1Char(menuText[i]);
    }
    if (name.endsWith(QStringLiteral("...")))
        name.chop(3);
    return name;
}

QString KeyTableHtml(const std::vector<CommandPopup>& table, KeySet keys)
{
    QString html = QStringLiteral("<table cellpadding=\"2\">");
    for (const CommandPopup& popup : table) {
        // Rows are gathered first, so that a popup without any keys gets no heading.
        QString rows;
        ForEachCommandRow(popup.rows, [&](const CommandRow& row) {
            const std::string_view key = KeyIn(row, keys);
            if (row.command == 0 || key.empty())
                return;
            // Both arguments go into one arg call, so a "%2" inside a command's name is not taken
            // for a placeholder.
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(CommandName(row.text).toHtmlEscaped(), ToQt(key).toHtmlEscaped());
        });
        if (rows.isEmpty())
            continue;
        html += QStringLiteral("<tr><th colspan=\"2\" align=\"left\">%1</th></tr>")
                    .arg(CommandName(popup.title).toHtmlEscaped()) +
                rows;
    }
    return html + QStringLiteral("</table>");
}

} // namespace zov::ui
