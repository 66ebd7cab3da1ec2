// Localisation: lookups by language with their fallbacks, and the language-change list.

#include "tests/game/progression/ModelWorld.h"

#include "game/platform/LocalizationHelper.h"
#include "game/run/RuntimeDataMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ember::test {
namespace {

// Looks texts up in a small table of its own and follows the current language through the runtime
// data. The fixture loads this table into a new world for each test, and the language is either
// written straight into the runtime data or changed through the helper, which tells the registered
// components. The table has a column for three of the four languages, and one key whose Chinese
// text is empty, so that an empty text can be told from a missing key.
const char* kLocTable = R"([
  {"Key": "T_Plugin_1_Name", "CN": "中子", "EN": "Neutron", "JA": "中性子"},
  {"Key": "T_Empty", "CN": "", "EN": "e", "JA": "j"}
])";

// Keeps one entry per call, so a component registered twice shows the same language twice.
struct Recorder final : ILanguageChange {
  std::vector<ELanguage> heard;
  void OnLanguageChange(ELanguage language) override { heard.push_back(language); }
};

class LocalizationTest : public ::testing::Test {
 protected:
  ModelWorld world{TableTexts::traceTables().set("loc_tblocalization", kLocTable)};
  // Writes the field itself and not through SetLanguage, so a test can begin at a chosen language,
  // even one outside the enum's named values.
  void setLanguage(ELanguage l) { RuntimeDataMgr::Instance()->Language = l; }
};

TEST_F(LocalizationTest, LookupByLanguageWithItsFallbacks) {
  struct Case {
    ELanguage language;
    const char* key;
    std::string text;
  };
  // A missing key answers with the language's name and the key, while a language without a column
  // answers with its own text although the key exists. An empty cell is a valid text and comes
  // back empty.
  const std::vector<Case> cases = {
      {ELanguage::schinese, "T_Plugin_1_Name", "中子"},
      {ELanguage::english, "T_Plugin_1_Name", "Neutron"},
      {ELanguage::japanese, "T_Plugin_1_Name", "中性子"},
      {ELanguage::schinese, "T_Empty", ""},
      {ELanguage::english, "T_Missing", "english:未找到T_Missing"},
      {ELanguage::schinese, "T_Missing", "schinese:未找到T_Missing"},
      {ELanguage::tchinese, "T_Plugin_1_Name", "该语言未实现T_Plugin_1_Name"},
      {static_cast<ELanguage>(9), "T_Plugin_1_Name", "该语言未实现T_Plugin_1_Name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    setLanguage(c.language);
    EXPECT_EQ(LocalizationHelper::GetLocText(c.key), c.text);
  }
}

TEST_F(LocalizationTest, NextLanguageCyclesThroughTheFour) {
  setLanguage(ELanguage::schinese);
  EXPECT_EQ(LocalizationHelper::SetNextLanguage(), ELanguage::tchinese);
  setLanguage(ELanguage::english);
  EXPECT_EQ(LocalizationHelper::SetNextLanguage(), ELanguage::japanese);
  EXPECT_EQ(LocalizationHelper::SetNextLanguage(), ELanguage::schinese);
  EXPECT_EQ(RuntimeDataMgr::Instance()->Language, ELanguage::schinese);
}

TEST_F(LocalizationTest, ComponentsAreToldOncePerRegistration) {
  Recorder twice;
  LocalizationHelper::Register(&twice);
  LocalizationHelper::Register(&twice);
  LocalizationHelper::SetLanguage(ELanguage::english);
  LocalizationHelper::Deregister(&twice);
  LocalizationHelper::SetLanguage(ELanguage::japanese);
  LocalizationHelper::Deregister(&twice);
  LocalizationHelper::SetLanguage(ELanguage::schinese);
  // Two registrations hear english twice. One removal takes away one of them, so japanese is heard
  // once, and after the second removal schinese is not heard.
  EXPECT_EQ(twice.heard, (std::vector<ELanguage>{ELanguage::english, ELanguage::english, ELanguage::japanese}));
}

// Needs no world, as the mapping reads no table. A name it does not know, here "french", gives
// english.
TEST(Localization, SteamLanguageNames) {
  EXPECT_EQ(LocalizationHelper::Steam2ELanguage("schinese"), ELanguage::schinese);
  EXPECT_EQ(LocalizationHelper::Steam2ELanguage("japanese"), ELanguage::japanese);
  EXPECT_EQ(LocalizationHelper::Steam2ELanguage("french"), ELanguage::english);
}

}  // namespace
}  // namespace ember::test
