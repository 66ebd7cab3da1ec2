// The shipped icons: the plugin room and the slot views draw a plugin's sprite from
// "Image/UI/UI_Plugin" by its id, the lab and the boost bar a boost's from the tech-tree atlas
// "SpriteAtlas/UI/UI_Atlas_TechTree" by its id; every plugin and boost class must have one that
// decodes.

#include "engine/core/Resources.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlImageLoader.h"
#include "engine/test/ScopedState.h"

#include "game/progression/SkillHelper.h"
#include "game/reactor/PluginHelper.h"
#include "game/screens/lab/TechTreeViewHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ember::test {
namespace {

TEST(ShippedIcons, EveryPluginAndBoostHasAnIconThatDecodes) {
  const eng::test::ScopedImageLoader loader(std::make_shared<eng::SdlImageLoader>());
  const eng::test::ScopedResourceRoot root(std::filesystem::path(EMBER_SOURCE_DIR) / "assets");
  std::vector<std::string> paths;
  for (const auto& [id, prototype] : PluginHelper::Type()) paths.push_back("Image/UI/UI_Plugin/" + std::string(id));
  for (const auto& [id, prototype] : SkillHelper::Type()) paths.push_back("SpriteAtlas/UI/UI_Atlas_TechTree/" + id);
  paths.emplace_back("SpriteAtlas/UI/UI_Atlas_TechTree/Boost_1");  // the fallback row's boost
  ASSERT_EQ(paths.size(), 17u + 10u);
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const auto sprite = eng::Sprites::load(path);
    ASSERT_NE(sprite, nullptr);
  }
  EXPECT_EQ(eng::Sprites::loadAll("Image/UI/UI_Plugin").size(), 17u);  // what the plugin room loads
  const auto atlas = TechTreeViewHelper::GetTechTreeAtlas();           // what the lab and the boost bar load
  for (const auto& [id, prototype] : SkillHelper::Type()) EXPECT_NE(atlas->sprite(id), nullptr) << id;
  EXPECT_NE(atlas->sprite(TechTreeViewHelper::GetEmptyResName()), nullptr);
}

}  // namespace
}  // namespace ember::test
