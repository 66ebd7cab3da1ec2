// TableSource: where the table texts come from. The game passes one over the engine's text
// resources under "Config/Json"; tools and tests pass folderTableSource. A source returns the
// JSON text of a table by its bare name ("plugin_tbplugin"), or none when there is no such table.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ember::cfg {

using TableSource = std::function<std::optional<std::string>(std::string_view tableName)>;

// Reads "<folder>/<tableName>.json"; none when the file does not exist. A file that exists but
// cannot be read, or a folder that is missing or no folder (listFolderProblem), throws
// TableFormatError naming it.
TableSource folderTableSource(std::filesystem::path folder);

// The text of one file, none when nothing is there. Links are followed; anything but a regular
// file (a folder, a FIFO, a device, a link loop or a dangling link), a file that cannot be
// reached or read, or one over kMaxJsonBytes throws TableFormatError naming the path.
std::optional<std::string> readTableFile(const std::filesystem::path& path);

// Why a tables folder cannot be read as one ("does not exist", "cannot be listed (Permission
// denied)"), or empty: a folder that cannot be listed would otherwise show as missing tables.
std::string listFolderProblem(const std::filesystem::path& folder);

// "plugin_tbplugin" -> "plugin_tbplugin.json": the file name that errors name.
std::string tableFileName(std::string_view tableName);

}  // namespace ember::cfg
