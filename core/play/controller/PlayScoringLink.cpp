/*
 * Shows the play's map and characters to the health bar through small adapters that are pointed at
 * their source on each query. The path runs from mapData(), which sets the stage's map, through
 * the current-player calls, which set an icon slot's character, to HealthIcons(), which reads that
 * character's sprites. The adapters are mutable and owned here, so const getters change them and
 * callers must not delete what they receive.
 */
#include "core/play/controller/PlayScoringLink.h"

#include "core/play/controller/GameController.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"

namespace game {

const HealthIconSet& CharacterHealthIcons::HealthIcons() const {
  // Filled in place: the lists keep their room from one refresh to the next.
  Character* c = character;
  auto frames = [](std::vector<std::shared_ptr<engine::Sprite>>& to, const auto& from) {
    // A missing list has to clear the old frames, or the previous character's animation would
    // remain.
    if (from) to.assign(from->begin(), from->end());
    else to.clear();
  };
  set_.icon = c ? c->icon : nullptr;
  set_.iconFull = c ? c->iconFull : nullptr;
  set_.iconDie = c ? c->iconDie : nullptr;
  frames(set_.iconAnimated, c ? c->iconAnimated : nullptr);
  frames(set_.iconFullAnimated, c ? c->iconFullAnimated : nullptr);
  frames(set_.iconDieAnimated, c ? c->iconDieAnimated : nullptr);
  return set_;
}

void CharacterHealthIcons::PrepareCharacterIcon() {
  if (character) character->PrepareCharacterIcon();
}

float MapHealthStage::maxHealth() const { return map ? static_cast<float>(map->maxHealth) : 0.0f; }

IHealthBarCharacter* MapHealthStage::Icons(size_t slot, Character* c) const {
  if (!c) return nullptr;
  // Each role has its own slot, so player, opponent and partner can be held together. A pointer
  // kept from an earlier call turns to the new character when the same role is asked for again.
  icons_[slot].character = c;
  return &icons_[slot];
}

IHealthBarCharacter* MapHealthStage::CurrentMyPlayer() const {
  return map ? Icons(0, map->CurrentMyPlayer()) : nullptr;
}
IHealthBarCharacter* MapHealthStage::CurrentOpPlayer() const {
  return map ? Icons(1, map->CurrentOpPlayer()) : nullptr;
}
IHealthBarCharacter* MapHealthStage::CurrentPartnerPlayer() const {
  return map ? Icons(2, map->CurrentPartnerPlayer()) : nullptr;
}

bool PlayScoringLink::IsPlaying() const { return gc_.isPlaying(); }
float PlayScoringLink::maxHealth() const { return gc_.healthTuning.maxHealth; }

IHealthBarStage* PlayScoringLink::mapData() const {
  stage_.map = gc_.StageMap();
  return stage_.map ? &stage_ : nullptr;
}

HealthBar* PlayScoringLink::healthBar() const { return gc_.Health().healthBarWidget.get(); }

void PlayScoringLink::OnUpdateHealthBar() { gc_.OnUpdateHealthBar(); }

void PlayScoringLink::LoadCustomCharacterHealthBar(IHealthBarCharacter* my, IHealthBarCharacter* op) {
  HealthBar* bar = healthBar();
  if (!bar) return;
  auto colour = [](IHealthBarCharacter* who) -> const Color* {
    // Null stands for no custom colour on that side; otherwise the pointer leads into the
    // character itself.
    auto* icons = dynamic_cast<CharacterHealthIcons*>(who);
    Character* c = icons ? icons->character : nullptr;
    return c && c->isCustomHealthBarColor ? &c->healthBarColor : nullptr;
  };
  bar->TintSides(colour(my), colour(op));
}

void PlayScoringLink::PreGameOver() { gc_.PreGameOver(); }
float PlayScoringLink::GetAccuracy() const { return gc_.GetAccuracy(); }

}  // namespace game
