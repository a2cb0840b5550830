#pragma once

// The guide's list of keys, made from the command table whenever it is shown: it names every
// command that has a key in the set in effect, popup by popup, so it never says an old key.

#include "ui/command_table.h"

#include <QString>

#include <vector>

namespace zov::ui {

// "Save as" of "Save &as...": a menu text as the guide names the command.
QString CommandName(std::string_view menuText);

// An HTML table of the popups, each command with a key in `keys` on a row of its own.
QString KeyTableHtml(const std::vector<CommandPopup>& table, KeySet keys);

} // namespace zov::ui
