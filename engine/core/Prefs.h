// Prefs: persistent integer preferences by key, stored as JSON in the data folder and written
// atomically (temporary file, then rename) on every change, so a crash loses nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::Prefs {
std::optional<int> getInt(std::string_view key);  // absent is not 0
int getInt(std::string_view key, int fallback);
bool hasKey(std::string_view key);
void setInt(std::string_view key, int value);
void deleteKey(std::string_view key);
// Drops the in-memory copy so the next read comes from disk (a restart, in tests).
void reload();
}  // namespace eng::Prefs
