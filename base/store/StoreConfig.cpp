/*
 * Answers configuration lookups by name in two steps: the plugged-in reader is asked first, then
 * the built-in table. The integer and text sides are separate, so a name listed in one table is
 * unknown to the other.
 */
#include "base/store/StoreConfig.h"

#include <map>

namespace game {
namespace {

// An empty function until SetReaders runs, which is why Int tests it before calling. Being a
// function-local static, it is built on first use, whatever the order of static initialisation.
StoreConfig::IntReader& IntSource() {
  static StoreConfig::IntReader reader;
  return reader;
}
StoreConfig::TextReader& TextSource() {
  static StoreConfig::TextReader reader;
  return reader;
}

const std::map<std::string, int>& IntDefaults() {
  static const std::map<std::string, int> values = {
      {"DEFAULT_PLAYER_COIN", 100},     {"NUMBER_ADS_TO_UNLOCK_SONG", 0},     {"UNLOCK_CUSTOM_SONG_OPTION_DEFAULT", 1},
      {"NUM_HOUR_EXPIRE_SONGDATA", 12}, {"NUM_HOUR_EXPIRE_SONGDATA_ADS", 48}, {"NUM_HOUR_EXPIRE_DOWNLOAD_DATA", 999999},
  };
  return values;
}

const std::map<std::string, std::string>& TextDefaults() {
  static const std::map<std::string, std::string> values = {
      {"DEFAULT_GUN_ID", "gun-1"},
      {"PP_RANKING_TABLE_KEY", "pp10"},
      {"PLAYER_INFO_TABLE_KEY", "PlayerInfo1"},
      {"GAME_VERSION_STR", "5.4.3"},
  };
  return values;
}

}  // namespace

int StoreConfig::DefaultInt(const std::string& name) {
  auto it = IntDefaults().find(name);
  return it == IntDefaults().end() ? 0 : it->second;
}

std::string StoreConfig::DefaultText(const std::string& name) {
  auto it = TextDefaults().find(name);
  return it == TextDefaults().end() ? std::string() : it->second;
}

int StoreConfig::Int(const std::string& name) {
  if (IntSource()) {
    // Only an absent optional falls through to the default; a reader's 0 is a real answer and is
    // returned.
    if (auto v = IntSource()(name)) return *v;
  }
  return DefaultInt(name);
}

std::string StoreConfig::Text(const std::string& name) {
  if (TextSource()) {
    if (auto v = TextSource()(name)) return *v;
  }
  return DefaultText(name);
}

void StoreConfig::SetReaders(IntReader ints, TextReader texts) {
  IntSource() = std::move(ints);
  TextSource() = std::move(texts);
}

}  // namespace game
