#pragma once

// The frame's commands as one table: the popups of the menu bar in order, each command with its
// text, its keys and what the frame does with it. The frame makes one action per row from it and
// gives the actions their keys from it; nothing else says a command's text or key.

#include "ui/latin1.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace zov::ui {

// What a command's key does.
enum class KeyUse : bool
{
    Shortcut, // the action's shortcut: the frame takes the key before the focused control
    Shown,    // only shown after the text: the windows take the key themselves, a text edit too
};

// The keys in effect: the editor's own (the default), or with "Standard Keys" on those that
// most programs of today use for New, Open and Save, the Add commands moving aside for them.
enum class KeySet : bool
{
    Classic,
    Standard,
};

struct CommandRow
{
    int command = 0;            // 0: a separator
    std::string_view text = {}; // the menu text, without the key
    std::string_view key = {};  // empty: none
    // The frame's part. Without it the command is the windows' (the Add and editing commands):
    // the window of the focused control handles it, or nothing does.
    std::function<void()> run = {};
    KeyUse keyUse = KeyUse::Shortcut;
    // The key under Standard Keys where it is another one; empty: `key` in both sets.
    std::string_view standardKey = {};
    // A submenu in place of a command, named by `command` and `text`: its rows, or none when the
    // frame fills it as it opens.
    bool submenu = false;
    std::vector<CommandRow> rows = {};
};

// The row's key in the set; empty: none.
inline std::string_view KeyIn(const CommandRow& row, KeySet keys)
{
    return keys == KeySet::Standard && !row.standardKey.empty() ? row.standardKey : row.key;
}

inline CommandRow Submenu(int command, std::string_view text, std::vector<CommandRow> rows = {})
{
    return {command, text, {}, {}, KeyUse::Shortcut, {}, true, std::move(rows)};
}

// Every row of the rows and of their submenus, depth first: calls visit(row).
template <class Visit> void ForEachCommandRow(const std::vector<CommandRow>& rows, Visit&& visit)
{
    for (const CommandRow& row : rows) {
        visit(row);
        ForEachCommandRow(row.rows, visit);
    }
}

struct CommandPopup
{
    std::string_view title;
    std::vector<CommandRow> rows;
};

// "Cu&t\tCtrl+X": the menu text, then the key in effect after a tab.
inline QString MenuText(const CommandRow& row, KeySet keys)
{
    QString text = ToQt(row.text);
    if (const std::string_view key = KeyIn(row, keys); !key.empty())
        text += QLatin1Char('\t') + ToQt(key);
    return text;
}

} // namespace zov::ui
