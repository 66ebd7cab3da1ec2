// Prefs: persistent integer preferences by key, stored as JSON in the data folder and written
// atomically (a temporary file of the write's own, then rename) on every change, so a crash loses
// nothing and other processes reading or saving at once see one whole file. A stored value that is
// not a 32-bit integer is absent; a file that cannot be read is moved aside
// ("prefs.json.unreadable-20260101-120000") before the first write, never overwritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng::Prefs {
std::optional<int> getInt(std::string_view key);  // absent is not 0
int getInt(std::string_view key, int fallback);
void setInt(std::string_view key, int value);  // the value it already has: nothing is written
// Drops the in-memory copy so the next read comes from disk (a restart, in tests).
void reload();
// Tools that must leave the player's preferences alone and write no file: values start empty
// and live in memory only until switched back.
void keepInMemory(bool memoryOnly);
// Why the latest write failed, or empty when it succeeded (it holds every earlier change) or none
// was needed; a failed change stays in memory and the failure is logged.
const std::string& writeError();
}  // namespace eng::Prefs
