#include "core/play/controller/PlayScoringLink.h"

#include "core/play/controller/GameController.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"

namespace game {

const HealthIconSet& CharacterHealthIcons::HealthIcons() const {
  set_ = HealthIconSet{};
  if (Character* c = character) {
    set_.icon = c->icon;
    set_.iconFull = c->iconFull;
    set_.iconDie = c->iconDie;
    if (c->iconAnimated) set_.iconAnimated = *c->iconAnimated;
    if (c->iconFullAnimated) set_.iconFullAnimated = *c->iconFullAnimated;
    if (c->iconDieAnimated) set_.iconDieAnimated = *c->iconDieAnimated;
  }
  return set_;
}

void CharacterHealthIcons::PrepareCharacterIcon() {
  if (character) character->PrepareCharacterIcon();
}

float MapHealthStage::maxHealth() const { return map ? static_cast<float>(map->maxHealth) : 0.0f; }

IHealthBarCharacter* MapHealthStage::Icons(size_t slot, Character* c) const {
  if (!c) return nullptr;
  icons_[slot].character = c;
  return &icons_[slot];
}

IHealthBarCharacter* MapHealthStage::CurrentMyPlayer() const { return map ? Icons(0, map->CurrentMyPlayer()) : nullptr; }
IHealthBarCharacter* MapHealthStage::CurrentOpPlayer() const { return map ? Icons(1, map->CurrentOpPlayer()) : nullptr; }
IHealthBarCharacter* MapHealthStage::CurrentPartnerPlayer() const {
  return map ? Icons(2, map->CurrentPartnerPlayer()) : nullptr;
}

bool PlayScoringLink::IsPlaying() const { return gc_.isPlaying(); }
float PlayScoringLink::maxHealth() const { return gc_.maxHealth; }

IHealthBarStage* PlayScoringLink::mapData() const {
  stage_.map = gc_.mapData.get();
  return stage_.map ? &stage_ : nullptr;
}

HealthBar* PlayScoringLink::healthBar() const { return gc_.healthBarWidget.get(); }

void PlayScoringLink::OnUpdateHealthBar() { gc_.OnUpdateHealthBar(); }

void PlayScoringLink::LoadCustomCharacterHealthBar(IHealthBarCharacter* my, IHealthBarCharacter* op) {
  HealthBar* bar = healthBar();
  if (!bar) return;
  auto tint = [](IHealthBarCharacter* who, Image* image) {
    auto* icons = dynamic_cast<CharacterHealthIcons*>(who);
    Character* c = icons ? icons->character : nullptr;
    if (c && c->isCustomHealthBarColor && image) image->color = c->healthBarColor;
  };
  tint(my, bar->myHealthImage.get());
  tint(op, bar->opHealthImage.get());
}

void PlayScoringLink::PreGameOver() { gc_.PreGameOver(); }
float PlayScoringLink::GetAccuracy() const { return gc_.GetAccuracy(); }

}  // namespace game
