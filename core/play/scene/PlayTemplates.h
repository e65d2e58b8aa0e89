#pragma once
// The game scene's own pictures and templates, drawn in code: the default
// hit text (judgement word, combo digits, timing line) and the per-turn
// combo text the play uses when a stage brings none.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"

namespace game {

// One sprite of a word (UTF-8) in the block letters (PixelFont), its pivot
// at the middle of the letters' body; a character the font lacks is a blank.
std::shared_ptr<engine::Sprite> WordSprite(const std::string& word, engine::Color color, int pixelSize = 4);
// The ten digits, indexed by digit.
std::vector<std::shared_ptr<engine::Sprite>> DigitSprites(engine::Color color);

// The scene's hit text template under `parent` (inactive).
engine::GameObject* BuildHitTextTemplate(engine::Transform* parent);
// The hit text's parts and its TextScoreBonusEffect on `root`.
void DressHitText(engine::GameObject& root);

// Registers "Prefabs/ComboTextEffectEachTurn", the per-turn combo text.
void RegisterPlayTemplates();

}  // namespace game
