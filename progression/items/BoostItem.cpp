/*
 * Drives a button that switches on one boost in return for a rewarded advert. Start hides the
 * button if the boost has no use in this level, otherwise shows its state and hooks up the click.
 * OnBtnClick requests the advert, and its callbacks lead to OnActive or OnAdFailed. Whether a
 * boost is on lives in BoostState, not in this object, so a newly started button picks up a boost
 * already active. The speed boost also has a slider panel, which its button opens and closes once
 * the boost is on.
 */
#include "progression/items/BoostItem.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "misc/analytics/AnalyticsHub.h"

namespace game {

namespace {

std::string BoostRateText(float rate) {
  std::string text = engine::Format("{0}", rate);
  return "x" + text;
}

}  // namespace

// The name goes into the analytics event, so changing one splits that boost's statistics.
const char* BoostItem::KindName(BoostType type) {
  switch (type) {
    case BoostType::Health: return "Health";
    case BoostType::SpeedDown: return "SpeedDown";
    case BoostType::SpeedUp: return "SpeedUp";
    case BoostType::GhostTap: return "GhostTap";
    case BoostType::LuckyStar: return "LuckyStar";
    case BoostType::Speed: return "Speed";
  }
  return "";
}

bool BoostItem::IsAvailable(BoostType type, const LevelController* level) {
  switch (type) {
    // Without a level these two count as unavailable, and Start hides their buttons.
    case BoostType::LuckyStar: return level && level->HasLuckyStarBoostItem();
    case BoostType::GhostTap: return level && level->HasGhostTappingItem();
    // No play reads these two: their buttons would sell nothing.
    case BoostType::SpeedDown:
    case BoostType::SpeedUp: return false;
    default: return true;
  }
}

std::string BoostItem::Label(BoostType type) {
  switch (type) {
    case BoostType::Health: return BoostRateText(GameConfig::BOOST_HEALTH_RATE);
    case BoostType::SpeedDown: return BoostRateText(GameConfig::BOOST_SPEED_DOWN_RATE);
    case BoostType::SpeedUp: return BoostRateText(GameConfig::BOOST_SPEED_UP_RATE);
    case BoostType::Speed: return SpeedLabel(BoostState::GetSpeedRate());
    default: return {};
  }
}

// Cuts to one decimal instead of rounding: 1.27 becomes 12.7, then 12, then 1.2.
float BoostItem::ChosenSpeed(float value) { return std::trunc(value * 10.0f) / 10.0f; }

std::string BoostItem::SpeedLabel(float speed) { return engine::Format("x{0:0.0}", speed); }

// A level set on the item takes precedence over the global one, and the result can still be null.
LevelController* BoostItem::Level() const { return level ? level : LevelController::ins; }

void BoostItem::Start() {
  if (!IsAvailable(boostType, Level())) {
    gameObject()->SetActive(false);
    return;
  }
  // Boosts without a label keep the text already on the widget.
  if (const std::string label = Label(boostType); !label.empty())
    if (engine::Text* t = txtInfo.get()) t->text = label;
  if (engine::GameObject* marker = gInUse.get()) marker->SetActive(BoostState::Flag(boostType));
  if (auto* button = GetComponent<engine::Button>()) {
    // Clears what the button already had, so one click runs OnBtnClick once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &BoostItem::OnBtnClick);
  }
  if (engine::Slider* s = slider.get()) s->onValueChanged.AddListener(this, &BoostItem::OnSliderValueChange);
}

void BoostItem::ToggleSpeedPanel() {
  engine::Slider* s = slider.get();
  engine::Transform* parent = s ? s->transform()->parent() : nullptr;
  if (!parent) return;
  engine::GameObject* panel = parent->gameObject();
  if (!panel->activeSelf()) {
    // Set before the panel appears, so the slider opens at the stored speed.
    s->set_value(BoostState::SpeedValue());
    panel->SetActive(true);
  } else {
    panel->SetActive(false);
  }
}

void BoostItem::OnBtnClick() {
  // Once speed is on, a click only toggles the panel: the next line then returns before an advert
  // is requested.
  if (boostType == BoostType::Speed && BoostState::Flag(BoostType::Speed)) ToggleSpeedPanel();
  if (BoostState::Flag(boostType) || adPending_) return;
  // Blocks further clicks until OnActive or OnAdFailed clears it, so one advert is requested at a
  // time.
  adPending_ = true;
  auto failed = engine::WhileAlive(this, &BoostItem::OnAdFailed);
  SceneFlowServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &BoostItem::OnActive), failed, failed, true);
}

void BoostItem::OnActive() {
  adPending_ = false;
  // A doubled reward callback switches on nothing more.
  if (BoostState::Flag(boostType)) return;
  if (engine::GameObject* marker = gInUse.get()) marker->SetActive(true);
  BoostState::Flag(boostType) = true;
  // Opens the slider right after the purchase, so the player can choose a speed without another
  // click.
  if (boostType == BoostType::Speed) ToggleSpeedPanel();
  LevelController* l = Level();
  // With no level or no song the event still goes out, with an empty last part, as in
  // "BoostItem:Health:".
  const auto song = l ? l->GetCurrentSong() : nullptr;
  AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent(
      std::string("BoostItem:") + KindName(boostType) + ":" + (song ? song->id : std::string()), 1);
}

void BoostItem::OnAdFailed() {
  // Cleared so that the next click can ask for an advert again.
  adPending_ = false;
  if (engine::GameObject* marker = gInUse.get()) marker->SetActive(false);
  SceneFlowServices::ShowToast(
      SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
}

void BoostItem::OnSliderValueChange(float value) {
  // The label is made from the stored value, not the raw slider value, so the player reads the
  // speed that was kept.
  BoostState::SpeedValue() = ChosenSpeed(value);
  if (engine::Text* t = txtInfo.get()) t->text = SpeedLabel(BoostState::SpeedValue());
}

}  // namespace game
