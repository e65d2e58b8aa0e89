/*
 * Start switches the test objects and registers the console commands, whose handlers are static
 * and so hold no pointer to this component. The handlers write directly to the player data, the
 * selection store or the challenge progress. Those that need weeks or songs ask the session of the
 * active scene for them and find none outside a play. SwapCharacter also goes through the live
 * instance to reach the stage map.
 */
#include "ui/toolkit/DebugList.h"

#include <string>

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/controller/GameController.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/RefRemap.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "platform/PlatformServices.h"

namespace game {
using namespace engine;

void DebugList::Start() {
  // These objects follow the run's debugMode, while the commands depend on
  // DebugBuild::toolsEnabled, so one can be on without the other.
  for (auto& o : listTestObject)
    if (GameObject* g = o.get()) g->SetActive(PlayerDataStore::ThisRun().debugMode);
  RegisterCommands(platform::PlatformServices::console(), DebugBuild::toolsEnabled);
}

void DebugList::RemapRefs(const RefRemap& remap) {
  Singleton<DebugList>::RemapRefs(remap);
  for (auto& o : listTestObject) remap(o);
}

void DebugList::RegisterCommands(platform::DebugConsole& console, int debugModeEnable) {
  // Only the value 1 registers commands; 0, 2 or a negative number leaves the console as it was.
  if (debugModeEnable != 1) return;
  const std::string owner = "DebugList";
  console.AddCommand<int>("kc", "Khong chet", &NotDie, "NotDie", owner);
  console.AddCommand<int>("uw", "Unlock Story Mode", &UnlockStoryModeWeek, "UnlockStoryModeWeek", owner);
  console.AddCommand<int>("un", "Unlock Note Up Mode", &UnlockNoteUpModeWeek, "UnlockNoteUpModeWeek", owner);
  console.AddCommand<>("sc", "Swap Character", &SwapCharacter, "SwapCharacter", owner);
  console.AddCommand<>("uac", "Unlock all Challenge", &UnlockAllChallenge, "UnlockAllChallenge", owner);
  // DebugChangeTime returns a bool, which the lambda drops so that the handler returns nothing,
  // like the others.
  console.AddCommand<std::string>(
      "dct", "Debug Change Time", [](const std::string& text) { DebugChangeTime(text); }, "DebugChangeTime", owner);
  console.AddCommand<>("drt", "Debug Reset Time", &DebugResetTime, "DebugResetTime", owner);
  console.AddCommand<int>("dsc", "Debug Set Player Coin", &DebugSetPlayerCoin, "DebugSetPlayerCoin", owner);
  console.AddCommand<std::string>("dgpp", "Debug Get StoredSetting", &DebugGetStoredSettingInfo,
                                  "DebugGetStoredSettingInfo", owner);
  console.AddCommand<int>("duac", "Debug Unlock All Character", &DebugUnlockAllCharacter, "DebugUnlockAllCharacter",
                          owner);
  console.AddCommand<>("dgvi", "Debug Log Volume Info", &DebugLogVolumeInfo, "DebugLogVolumeInfo", owner);
}

// Zero counts as on: "kc 0" and "kc 1" both set the flag, and only a negative value such as "kc
// -1" clears it.
void DebugList::NotDie(int value) { GameController::SetDebugNotDie(value >= 0); }

namespace {

// The play of the scene on show; none outside a play.
const PlaySession* DebugSession() { return engine::Dependencies::InActiveScene<PlaySession>(); }

// Marks each week id the session returns for `last` as both completed and unlocked in the given
// mode. Without a session nothing is written here, so the value that the caller put into
// SelectionStore is then the only change.
void UnlockWeeks(int last, GameMode mode) {
  const PlaySession* session = DebugSession();
  if (!session) return;
  for (const std::string& weekId : session->WeekIdsThrough(last)) {
    PlayerDataStore::SetWeekCompleted(mode, weekId, 1);
    PlayerDataStore::SetWeekUnlocked(mode, weekId, 1);
  }
}

// The line is logged even when `ids` is empty, so the message alone does not prove that something
// was unlocked.
void UnlockAll(const std::string& prefix, const std::vector<std::string>& ids, const std::string& line) {
  for (const auto& id : ids) PlayerDataStore::SetResourceUnlocked(prefix, id, 1);
  Debug::Log(line);
}

// A null collection gives an empty list and null items are skipped, so callers can pass a holder's
// field unchecked.
std::vector<std::string> IdsOf(const std::shared_ptr<CharacterResourceCollection>& collection) {
  std::vector<std::string> ids;
  if (!collection) return ids;
  for (const auto& item : collection->Resources())
    if (item) ids.push_back(item->Id());
  return ids;
}

// Empty outside a play, so the map and song kinds then unlock nothing and only log their line.
std::vector<std::string> SongIds() {
  const PlaySession* session = DebugSession();
  return session ? session->SongIds() : std::vector<std::string>{};
}

}  // namespace

void DebugList::UnlockStoryModeWeek(int week) {
  SelectionStore::Get().SetWeekUnlock(week);
  UnlockWeeks(week, GameMode::StoryMode);
}

void DebugList::UnlockNoteUpModeWeek(int week) {
  SelectionStore::Get().SetNoteUpWeekUnlock(week);
  UnlockWeeks(week, GameMode::StoryModeNoteUp);
}

void DebugList::SwapCharacter() {
  const PlaySession* session = DebugSession();
  if (!session || !session->HasLevel()) return;
  session->SetSwapCharacter(!session->IsSwapCharacter());
  // The session's flag has already been flipped by now. If the instance, the controller or the map
  // is absent, only the immediate swap on stage is skipped.
  DebugList* tools = Instance();
  if (GameController* play = tools ? tools->play_.Of(tools) : nullptr)
    if (MapData* map = play->StageMap()) map->SwapCharacter();
}

void DebugList::UnlockAllChallenge() {
  ApplicationStorageRegistry::Instance().ChallengeProgress().UnlockAllChallenges();
}

bool DebugList::DebugChangeTime(const std::string& text) {
  std::optional<DateTime> moment = DateTime::TryParseExact(text, "dd/MM/yyyy HH:mm:ss");
  if (!moment) {
    Debug::LogWarning("dct needs a time as dd/MM/yyyy HH:mm:ss");
    return false;
  }
  // What is stored is the distance from now, not the moment itself: a time typed one hour ahead
  // gives plus one hour, and an earlier time gives a negative offset. It is saved as the decimal
  // text of its ticks.
  const TimeSpan offset = *moment - DateTime::Now();
  PlayerDataStore::SetDebugOffset(std::to_string(offset.ticks));
  return true;
}

void DebugList::DebugResetTime() { PlayerDataStore::SetDebugOffset(""); }

void DebugList::DebugSetPlayerCoin(int coins) { PlayerDataStore::SetPlayerCoin(coins); }

void DebugList::DebugGetStoredSettingInfo(const std::string& key) {
  // The command is not told the type of the setting, so the key is read in all three ways. Zero is
  // also the fallback passed for both numbers, so a logged 0 does not show that the key exists.
  Debug::Log("(int)" + key + "=" + std::to_string(Settings::GetInt(key, 0)));
  Debug::Log("(float)" + key + "=" + Number::ToString(Settings::GetFloat(key, 0)));
  Debug::Log("(string)" + key + "=" + Settings::GetString(key, ""));
}

namespace {

// The ids of a cosmetic holder's collection.
template <class C>
std::vector<std::string> HeldIds(const std::shared_ptr<C>& held) {
  // The counterpart of IdsOf for holders that list their items through Collection() instead of
  // Resources(), with the same skipping of nulls.
  std::vector<std::string> ids;
  if (held)
    for (const auto& item : held->Collection())
      if (item) ids.push_back(item->Id());
  return ids;
}

}  // namespace

// Each kind pairs a store prefix with the source of its ids. The prefix has to match the one used
// where the unlock is read, or the entry written here has no effect there.
void DebugList::DebugUnlockAllCharacter(int kind) {
  // Holders are looked up only for their own kind: a first lookup loads one.
  switch (kind) {
    case 0: UnlockAll("", IdsOf(SelectedCharacterResource::Instance().heroes), "Unlock all HERO character"); break;
    case 1:
      UnlockAll("PT-", IdsOf(SelectedCharacterResource::Instance().partners), "Unlock all PARTNER character");
      break;
    case 2: UnlockAll("OP-", IdsOf(SelectedCharacterResource::Instance().opponents), "Unlock all OP character"); break;
    case 3: {
      UnlockAll("NOTE-", HeldIds(SelectedNoteResource::Instance().noteCollection), "Unlock all note theme");
      break;
    }
    // Maps and songs share the session's song ids; only the prefix tells the two unlocks apart.
    case 4: UnlockAll("MAP-", SongIds(), "Unlock all custom map"); break;
    case 5: UnlockAll("SONG-", SongIds(), "Unlock all custom song"); break;
    case 6:
      UnlockAll("healthbar-", HeldIds(SelectedHealthBarResource::Instance().healthBarCollection),
                "Unlock all health bar");
      break;
    case 7:
      UnlockAll("toucheffect-", HeldIds(SelectedTouchEffectResource::Instance().touchEffectCollection),
                "Unlock all touch effect");
      break;
    case 8:
      UnlockAll("combotext-", HeldIds(SelectedComboTextResource::Instance().comboTextCollection),
                "Unlock all combotext");
      break;
    case 9:
      UnlockAll("countdown-", HeldIds(SelectedCountDownStartGameResource::Instance().countDownStartGameCollection),
                "Unlock all count down start game");
      break;
    // An unknown kind changes nothing and logs nothing.
    default: break;
  }
}

void DebugList::DebugLogVolumeInfo() {
  // The game's own volume is logged beside the device's, so a tester can tell which of them is
  // low. The device's line reads as level / maximum, for example 7 / 15.
  Debug::Log("gameVolume = " + Number::ToString(StoredSettings::CurrentVolume));
  constexpr int kMusicStream = 3;
  const auto& device = platform::PlatformServices::device();
  Debug::Log("system volume = " + std::to_string(device.GetStreamVolume(kMusicStream)) + " / " +
             std::to_string(device.GetStreamMaxVolume(kMusicStream)));
}

}  // namespace game
