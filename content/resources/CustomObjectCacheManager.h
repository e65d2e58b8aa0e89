#pragma once
// The in-use characters and custom objects, loaded once before a play; an
// empty slot has not been loaded (the play then loads the selection itself).
// PreloadAll starts the loads of every choice that is not the default: the
// characters one after another, the other kinds side by side.
#include <functional>

#include "base/singletons/Singleton.h"
#include "content/loading/LoadResults.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class CustomObjectCacheManager : public Singleton<CustomObjectCacheManager> {
 public:
  std::string TypeName() const override { return "CustomObjectCacheManager"; }
  static CustomObjectCacheManager& Instance();

  engine::Ref<engine::GameObject> hero;
  engine::Ref<engine::GameObject> partner;
  engine::Ref<engine::GameObject> opponent;
  engine::Ref<engine::GameObject> noteTheme;
  engine::Ref<engine::GameObject> countDownStartGame;
  engine::Ref<engine::GameObject> comboText;
  engine::Ref<engine::GameObject> healthBar;
  engine::Ref<engine::GameObject> touchEffect;

  void Clear();

  // Starts the preload routines on this component and returns at once.
  void PreloadAll();
  // Some preload routine started by PreloadAll has not ended yet.
  bool IsPreloading() const { return running_ > 0; }

  engine::Routine PreloadCharacters();
  // Each yields its load's values on and keeps the object of every success.
  LoadRoutine PreloadHero();
  LoadRoutine PreloadOpponent();
  LoadRoutine PreloadPartner();
  LoadRoutine PreloadNoteTheme();
  // Each runs its load to its end within one step, then waits a frame.
  engine::Routine PreloadCountDownStartGame();
  engine::Routine PreloadComboText();
  engine::Routine PreloadHealthBar();
  engine::Routine PreloadTouchEffect();

  // Runs a load to its end without waiting; a load still waiting on a
  // download, or past the step bound, ends there without a result.
  static void DrainWithinStep(LoadRoutine& load, const std::function<void(const LoadSuccessResult&)>& onSuccess);
  static constexpr int kMaxDrainSteps = 10000;

 private:
  void Track(engine::Routine routine);
  int running_ = 0;
};

}  // namespace game
