/*
 * Picks a theme colour and fades the mode's looks to it. RandomTheme chooses an index and SetTheme
 * applies it: background objects go through SetColor, while road and platform materials are
 * tweened directly by their shader property.
 */
#include "modes/bounceway/GameTheme.h"

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void GameTheme::RandomTheme() {
  const int count = static_cast<int>(themeColors.size());
  // With one colour (or none) there is nothing else to draw.
  if (count < 2) {
    if (count == 1) SetTheme(0);
    return;
  }
  // Starting from the current index makes the loop draw at least once and repeat until the theme
  // differs, which needs two colours or more.
  int index = currentTheme;
  while (index == currentTheme) index = Random::Range(0, count);
  SetTheme(index);
}

void GameTheme::SetTheme(int index) {
  // An index out of range leaves the current theme as it is.
  if (index < 0 || static_cast<size_t>(index) >= themeColors.size()) return;
  currentTheme = index;
  const GameColor& theme = themeColors[static_cast<size_t>(index)];
  currentGameColor = theme.ToColor();
  for (const Ref<GameObject>& bg : bgList)
    if (GameObject* go = bg.get()) SetColor(go, currentGameColor);
  for (const auto& m : roadShaderList)
    if (m) Tweens::Color(m, GetColor(theme, roadAlpha), tweenTime, "_TintColor");
  for (const auto& m : platformShaderList)
    if (m) Tweens::Color(m, theme.Multiply(platformColorFactor).ToColor(), tweenTime, "_Color");
}

void GameTheme::SetColor(GameObject* go, Color color) {
  if (!go) return;
  if (auto* image = go->GetComponent<Image>()) Tweens::Color(image, color, tweenTime);
  if (auto* text = go->GetComponent<Text>()) Tweens::Color(text, color, tweenTime);
  if (auto* sprite = go->GetComponent<SpriteRenderer>()) Tweens::Color(sprite, color, tweenTime);
  // Particles are not faded: the new range applies at once.
  if (auto* particles = go->GetComponent<ParticleSystem>())
    particles->main.startColor = MinMaxGradient(color, Color::white());
}

// A negative alpha keeps the colour's own, while 0 makes it fully clear.
Color GameTheme::GetColor(const GameColor& color, float alpha) {
  return {color.r, color.g, color.b, alpha < 0 ? color.a : alpha};
}

}  // namespace game
