/*
 * Writes version and frame rate into a text label from Update, at most once per refresh interval.
 * Timing uses the unscaled clock, so a slowed or paused game neither delays the refresh nor
 * distorts the rate.
 */
#include "ui/toolkit/FpsCounter.h"

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/ui/GameUI.h"
#include "engine/time/Time.h"

namespace game {

void FpsCounter::Awake() { ins = Ref<FpsCounter>(this); }

void FpsCounter::Start() { ShowFPS(GameUI::IsShowFPSStatus()); }

void FpsCounter::ShowFPS(bool show) {
  isShowing = show;
  if (Text* t = _fpsText.get()) t->gameObject()->SetActive(show);
}

std::string FpsCounter::FpsText(float frameSeconds, bool twoLines) {
  // A frame of 0.016 s gives about 62.5, shown as 62; callers must pass a time above zero.
  const float rate = 1.0f / frameSeconds;
  return "v" + GameConfig::GAME_VERSION_STR + (twoLines ? "\nFPS: " : " FPS: ") +
         std::to_string(static_cast<int64_t>(rate));
}

void FpsCounter::Update() {
  if (!isShowing) return;
  const float now = Time::unscaledTime();
  if (!(now > nextRefreshTime)) return;
  const float frame = Time::unscaledDeltaTime();
  // No measured time gives no rate: the text stays until a frame that has one.
  if (!(frame > 0)) return;
  const bool debug = PlayerDataStore::ThisRun().debugMode;
  if (debug) UpdateMemoryInfo();
  std::string text = FpsText(frame, pcMode);
  if (debug)
    text += "\nAvaiableMem: " + std::to_string(availableMemMB) + "MB\nTotalMem: " + std::to_string(totalMemMB) + "MB";
  if (Text* t = _fpsText.get()) t->text = text;
  // Set only after a rebuild, so a frame without a measured time is retried on the next one.
  nextRefreshTime = now + _hudRefreshRate;
}

void FpsCounter::UpdateMemoryInfo() {}

}  // namespace game
