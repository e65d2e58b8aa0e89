#pragma once
// Testers' console commands that change progress, coins and the clock
// directly, and the scene's test objects shown only in debug mode. Builds
// without debug mode register nothing.
#include <memory>
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "platform/console/DebugConsole.h"

namespace game {

class GameController;

class DebugList : public Singleton<DebugList> {
 public:
  std::string TypeName() const override { return "DebugList"; }

  std::vector<engine::Ref<engine::GameObject>> listTestObject;

  void Start() override;
  void RemapRefs(const engine::RefRemap& remap) override;

  // Registers the commands on the console; nothing unless debug builds allow it.
  static void RegisterCommands(platform::DebugConsole& console, int debugModeEnable);

  static void NotDie(int value);
  static void UnlockStoryModeWeek(int week);
  static void UnlockNoteUpModeWeek(int week);
  static void SwapCharacter();
  static void UnlockAllChallenge();
  // False when the text is not "dd/MM/yyyy HH:mm:ss"; nothing is stored then.
  static bool DebugChangeTime(const std::string& text);
  static void DebugResetTime();
  static void DebugSetPlayerCoin(int coins);
  static void DebugGetStoredSettingInfo(const std::string& key);
  static void DebugUnlockAllCharacter(int kind);
  static void DebugLogVolumeInfo();

 private:
  // The play the scene hands down to the tools, kept between commands.
  engine::Dependency<GameController> play_;
};

}  // namespace game
