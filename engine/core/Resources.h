// Resources: assets by path without extension under the assets root ("Config/Json/plugin_tbplugin").
// Text assets are cached (the same asset twice); object templates are builder functions registered
// by path, and each instantiate gives a fresh copy. A missing asset is nullptr and no log line:
// the caller decides what to say. A path that leaves the assets root is refused and logged.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Object;

struct TextAsset {
  std::string name;  // last path segment
  std::string text;
};

namespace Resources {
void setRoot(std::filesystem::path root);
const std::filesystem::path& root();  // EMBERARK_ASSETS, else <exe dir>/assets, else the source tree's

// Tries .json, .txt, .bytes in that order. Shared: valid as long as you hold it.
std::shared_ptr<const TextAsset> loadText(std::string_view path);
// The file behind an asset path with one of the given extensions, or empty (refused or missing).
std::filesystem::path resolve(std::string_view path, std::initializer_list<std::string_view> extensions);
void clearCache();

// A builder makes the template's objects (under parent, may be null) and returns the root.
using TemplateBuilder = std::function<Object*(Object* parent)>;
void registerTemplate(std::string path, TemplateBuilder builder);
bool hasTemplate(std::string_view path);
// A fresh copy: the whole tree is built first, then its creation hooks run (inside this call).
// nullptr when no template has that path.
Object* instantiate(std::string_view path, Object* parent = nullptr);
}  // namespace Resources

}  // namespace eng
