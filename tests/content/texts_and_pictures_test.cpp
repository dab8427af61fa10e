// Checks that whatever the tables name has its text in every language, and its picture.
#include <regex>

#include "content.h"

namespace content {
namespace {

// These become parts of text keys and of file names, as in name_Coin and icon_Coin, so the
// spelling must match those exactly, "UprgadeEnergy" included.
const Ids kRewardKeys = {"Coin", "Gem", "Energy", "Exp", "UprgadeEnergy", "NewCustomer"};
const Ids kLanguages = {"EN", "FR", "ID", "DE", "ES", "IT", "CN", "KR", "JP", "RU", "PT", "VN"};

Json Texts(const std::string& code) { return ReadAsset("texts/" + code + ".json"); }

// Finds an opening brace, digits and whatever follows up to the closing brace, so {0} and {0:N2}
// count but {name} does not. Being a set, the result ignores order and repeats: "{0} of {1}"
// equals "{1}: {0}".
IdSet Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+[^{}]*\})");
  return IdSet(std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator());
}

// Builds the keys from the tables, so a new item or order asks for its texts by itself.
Ids KeysThatTablesImply() {
  Ids keys;
  const auto addNumbered = [&](const std::string& prefix, const std::string& table, const char* member) {
    for (const Json& row : Table(table)) keys.push_back(prefix + std::to_string(Number(row, member)));
  };
  addNumbered("name_level_", "Level_Data", "Level");
  addNumbered("name_day_", "Milestones_Data", "ID");
  addNumbered("txt_Mission_Name_", "DailyMissions", "ID");
  for (const auto& id : Column(Table("Item_Data"), "ID")) keys.insert(keys.end(), {"name_" + id, "des_" + id});
  for (const auto& id : Table("DiscoveryList").get<Ids>()) keys.push_back("Info_" + id);
  for (const auto& id : Column(Table("task_data"), "TaskID")) keys.push_back(id + "_title");
  for (const auto& id : Column(List(Table("IAP_Config"), "packs"), "PackID")) keys.push_back("name_" + id);
  for (const auto& key : kRewardKeys) keys.push_back("name_" + key);
  return keys;
}

// Keeps file names without folder or extension, so a picture may lie in any folder under art.
IdSet Pictures() {
  IdSet stems;
  for (const auto& file : std::filesystem::recursive_directory_iterator(TAVORA_ASSETS_DIR "/art")) {
    if (file.path().extension() == ".svg") stems.insert(file.path().stem().string());
  }
  return stems;
}

TEST(ContentTexts, EverythingInTheTablesHasItsText) {
  const Json english = Texts("EN");
  for (const auto& key : KeysThatTablesImply()) EXPECT_TRUE(english.contains(key)) << At("EN", key) << "missing";
}

TEST(ContentTexts, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
  const Json english = Texts("EN");
  for (const auto& code : kLanguages) {
    const Json texts = Texts(code);
    for (const auto& entry : english.items()) {
      // A missing key reads as an empty text, so one check finds both. English is among
      // kLanguages, so its own empty texts fail too.
      const std::string text = texts.value(entry.key(), "");
      EXPECT_NE(text, "") << At(code, entry.key()) << "missing";
      EXPECT_EQ(Placeholders(text), Placeholders(entry.value().get<std::string>())) << At(code, entry.key());
    }
    for (const auto& entry : texts.items()) {
      EXPECT_TRUE(english.contains(entry.key())) << At(code, entry.key()) << "not in EN.json";
    }
  }
}

TEST(ContentTexts, EveryItemHasANameOfItsOwn) {
  for (const auto& code : kLanguages) {
    const Json texts = Texts(code);
    std::map<std::string, std::string> owners;
    for (const auto& id : Column(Table("Item_Data"), "ID")) {
      // An item without a name is entered under its id, so two missing names do not clash. For a
      // name already taken, emplace keeps the first item, which the message then cites.
      const auto [owner, isNew] = owners.emplace(texts.value("name_" + id, id), id);
      EXPECT_TRUE(isNew) << At(code, "name_" + id) << "also the name of " << owner->second;
    }
  }
}

TEST(ContentPictures, EveryItemRewardLevelAndMilestoneHasItsPicture) {
  const IdSet pictures = Pictures();
  const auto expectPicture = [&](const std::string& table, const std::string& stem) {
    EXPECT_TRUE(pictures.contains(stem)) << At(table, stem) << "no such SVG file under assets/art";
  };
  for (const auto& id : Column(Table("Item_Data"), "ID")) expectPicture("Item_Data", "icon_" + id);
  for (const auto& key : kRewardKeys) expectPicture("item_event_pass_data", "icon_" + key);
  for (const char* table : {"Level_Data", "Milestones_Data"}) {
    // IconID holds the whole stem, unlike the item ids above, which need the prefix "icon_".
    for (const auto& stem : Column(Table(table), "IconID")) expectPicture(table, stem);
  }
}

}  // namespace
}  // namespace content
