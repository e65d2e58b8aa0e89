/*
 * Keeps one health number against MAX_HEALTH and turns its changes into tweens, icons and text on
 * the two-sided bar. Most changes take the same path: set and limit currentHealth, redraw through
 * UpdateBar, then tell the controller through Notify. MAX_HEALTH starts at 0, so no share is drawn
 * until a method such as Init or Reset sets it. HealthBarAnimation reads the slider rather than
 * the health, so it follows the slider's tween instead of jumping with each hit.
 */
#include "core/scoring/HealthBar.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "core/stage/BoostState.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

namespace {

constexpr float kBarTweenTime = 0.5f;

float Clamp(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

// An icon with an animation takes only the frame list, a still one only the sprite. An empty list
// or null sprite leaves the present picture in place.
void ShowState(Image* icon, Component* animate, const std::shared_ptr<Sprite>& sprite,
               const std::vector<std::shared_ptr<Sprite>>& frames) {
  auto* animation = dynamic_cast<ISpriteListAnimation*>(animate);
  if (animation == nullptr) {
    if (icon && sprite) icon->sprite = sprite;
  } else if (!frames.empty()) {
    animation->UpdateSpriteList(frames);
  }
}

}  // namespace

void HealthBar::Awake() {
  if (timeBarTransformPosition) timeBarPosition = timeBarTransformPosition->localPosition;
}

void HealthBar::Start() {
  healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT);
  if (!myIcon || !opIcon) {
    DebugLogger::LogError("HealthBar: myIcon or opIcon is null");
    return;
  }
  for (Image* icon : {myIcon.get(), opIcon.get()}) {
    if (auto* rect = icon->rectTransform()) rect->sizeDelta = Vector2(100, 100);
    icon->preserveAspect = true;
  }
  FindIconAnimations();
}

// An animation already set is kept, so Start and Reset can both call this and only fill the gaps.
void HealthBar::FindIconAnimations() {
  auto lookUp = [](Ref<Component>& animate, const Ref<Image>& icon) {
    if (animate || !icon) return;
    for (Component* c : icon->gameObject()->GetComponents<Component>())
      if (dynamic_cast<ISpriteListAnimation*>(c)) {
        animate = c;
        return;
      }
  };
  lookUp(myIconAnimate, myIcon);
  lookUp(opIconAnimate, opIcon);
}

void HealthBar::Notify() {
  if (auto* controller = Controller()) controller->OnUpdateHealthBar();
}

// Truncation drops the fraction: 0.6 shows as 0 although the player is still alive.
void HealthBar::ShowHealthText() {
  if (txtHealth) txtHealth->text = std::to_string(Mathf::TruncToInt(currentHealth));
}

void HealthBar::Init() {
  MAX_HEALTH = static_cast<float>(GameConfig::MAX_HEALTH);
  currentHealth = MAX_HEALTH * 0.5f;
  if (fillImage) Tweens::FillAmount(fillImage.get(), 0.5f, kBarTweenTime);
  if (iconSlider) Tweens::Value(iconSlider.get(), 0.5f, kBarTweenTime, false);
  ShowHealthText();
}

void HealthBar::Reset(IHealthBarStage* map) {
  FindIconAnimations();
  const float rate = BoostState::GetHealthRate();
  auto* controller = Controller();
  float maximum;
  // The controller's maximum wins, then the stage's if it is at least 1, then the configured one.
  // The boost rate scales whichever is taken: rate 1.5 on 40 gives a maximum of 60 and a start at
  // 30.
  if (controller && controller->maxHealth() > 0) maximum = rate * controller->maxHealth();
  else if (map && map->maxHealth() >= 1) maximum = rate * map->maxHealth();
  else maximum = rate * static_cast<float>(GameConfig::MAX_HEALTH);
  MAX_HEALTH = maximum;
  currentHealth = maximum * 0.5f;
  if (map) {
    // Icons are prepared before UpdateBar below, which reads them through HealthIcons.
    for (IHealthBarCharacter* c : {map->CurrentMyPlayer(), map->CurrentOpPlayer(), map->CurrentPartnerPlayer()})
      if (c) c->PrepareCharacterIcon();
  }
  UpdateBar(true);
  Notify();
}

// The ratio scales the amount: 3 at a ratio of 2 adds 6. A negative amount lowers health to 0 at
// most and does not raise onDie.
void HealthBar::Increase(int amount) {
  currentHealth = Clamp(currentHealth + healthIncreaseRatio * static_cast<float>(amount), 0.0f, MAX_HEALTH);
  UpdateBar(false);
  Notify();
}

// A negative amount heals, which is why the upper limit is checked here too.
void HealthBar::Decrease(float amount) {
  currentHealth -= amount;
  if (currentHealth < 0) {
    currentHealth = 0;
    onDie.Invoke();
  } else {
    if (currentHealth > MAX_HEALTH) currentHealth = MAX_HEALTH;
    if (currentHealth <= 0) onDie.Invoke();
    else UpdateBar(false);
  }
  Notify();
}

void HealthBar::Decrease(float amount, int minimum) {
  // The floor is never above the present health, so a hit cannot lift a low bar up to the minimum.
  // With minimum 5, health 10 hit for 8 stops at 5, while health 3.7 hit for 2 stops at 3.
  const float floor = static_cast<float>(std::min(Mathf::TruncToInt(currentHealth), minimum));
  currentHealth = Clamp(currentHealth - amount, floor, MAX_HEALTH);
  if (currentHealth <= 0) onDie.Invoke();
  else UpdateBar(false);
  Notify();
}

void HealthBar::SetPlayerHealth(float health) {
  currentHealth = Clamp(health, 0.0f, MAX_HEALTH);
  UpdateBar(false);
  Notify();
}

// Keeps the points, not the share: 30 of 40 becomes 20 of 20 when the maximum drops to 20. The
// controller is not notified.
void HealthBar::SetMaxHealth(float maximum) {
  MAX_HEALTH = maximum;
  currentHealth = Clamp(currentHealth, 0.0f, maximum);
  UpdateBar(true);
}

void HealthBar::RefillFull() {
  currentHealth = MAX_HEALTH;
  UpdateBar(true);
  Notify();
}

void HealthBar::RefillHealth(int percent) {
  Debug::Log("REFILL HEALTH");
  // Increase applies healthIncreaseRatio on top: 25 percent of 50 truncates to 12, and a ratio of
  // 2 makes it 24.
  Increase(Mathf::TruncToInt(MAX_HEALTH * static_cast<float>(percent) / 100.0f));
}

void HealthBar::Copy(const HealthBar& other) {
  currentHealth = other.currentHealth;
  MAX_HEALTH = other.MAX_HEALTH;
  UpdateBar(true);
}

namespace {
// Relative luminance, as the eye weighs the channels.
float Luminance(const Color& c) {
  // Undoes the sRGB curve first, because the channel weights hold for linear light.
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
}  // namespace

Color HealthBar::ApartFrom(Color mine, Color theirs) {
  constexpr float kAlike = 0.1f;  // per channel: no eye splits a bar on less
  if (std::abs(mine.r - theirs.r) >= kAlike || std::abs(mine.g - theirs.g) >= kAlike ||
      std::abs(mine.b - theirs.b) >= kAlike)
    return mine;
  // The character's own hue still, so the share reads as that character's.
  const bool light = Luminance(mine) > 0.18f;
  // A grey of 0.5 has luminance of about 0.21, counts as light and darkens to 0.275.
  Color shade = Color::Lerp(mine, light ? Color::black() : Color::white(), light ? 0.45f : 0.5f);
  shade.a = mine.a;
  return shade;
}

void HealthBar::TintSides(const Color* mine, const Color* theirs) {
  Image* my = myHealthImage.get();
  Image* op = opHealthImage.get();
  // The opponent's image is coloured first, since the player's colour is compared with what that
  // image finally shows, given or its own.
  if (op && theirs) op->color = *theirs;
  if (my && mine) my->color = op ? ApartFrom(*mine, op->color) : *mine;
}

void HealthBar::ResetHealthIncreaseRatio() {
  healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT);
}

void HealthBar::UpdateBar(bool) {
  auto* controller = Controller();
  IHealthBarStage* map = controller ? controller->mapData() : nullptr;
  // Before the first Init or Reset the maximum is 0: there is no share to show.
  if (MAX_HEALTH > 0) {
    // This is the opponent's share: health 30 of 40 fills 0.25 and puts the slider at 0.75.
    const float f = (MAX_HEALTH - currentHealth) / MAX_HEALTH;
    if (fillImage) Tweens::FillAmount(fillImage.get(), f, kBarTweenTime);
    if (iconSlider) Tweens::Value(iconSlider.get(), 1 - f, kBarTweenTime, false);
  }
  IHealthBarCharacter* my = map ? map->CurrentMyPlayer() : nullptr;
  IHealthBarCharacter* op = map ? map->CurrentOpPlayer() : nullptr;
  UpdateIcons(my, op);
  ShowHealthText();
  if (controller) controller->LoadCustomCharacterHealthBar(my, op);
}

void HealthBar::UpdateIcons(IHealthBarCharacter* my, IHealthBarCharacter* op) {
  enum class State { Die, Normal, Full };
  State mine, theirs;
  // Both limits are inclusive. With a maximum of 40, health of 10 or less shows the player's die
  // icon and the opponent's full one, and 30 or more swaps them.
  if (currentHealth <= MAX_HEALTH * 0.25f) {
    mine = State::Die;
    theirs = State::Full;
  } else if (currentHealth >= (MAX_HEALTH * 3) * 0.25f) {
    mine = State::Full;
    theirs = State::Die;
  } else {
    mine = theirs = State::Normal;
  }
  auto show = [](IHealthBarCharacter* who, State s, Image* icon, Component* animate) {
    if (who == nullptr) return;
    const HealthIconSet& set = who->HealthIcons();
    switch (s) {
      case State::Die: ShowState(icon, animate, set.iconDie, set.iconDieAnimated); break;
      case State::Full: ShowState(icon, animate, set.iconFull, set.iconFullAnimated); break;
      case State::Normal: ShowState(icon, animate, set.icon, set.iconAnimated); break;
    }
  };
  show(my, mine, myIcon.get(), myIconAnimate.get());
  show(op, theirs, opIcon.get(), opIconAnimate.get());
}

void HealthBarAnimation::Update() {
  if (!animator) return;
  auto* controller = controller_.Of(this);
  if (controller == nullptr || !controller->IsPlaying()) return;
  HealthBar* bar = controller->healthBar();
  if (bar == nullptr || !bar->iconSlider) return;
  const float v = bar->iconSlider->value();
  // A negative fraction means nothing is shown yet, so the first value is taken whatever the flags
  // say. After that, a direction switched off holds the last fraction, and falls of 0.0001 or less
  // are ignored.
  if (shownHealthFraction < 0 || (v > shownHealthFraction && runWhenIncrease) ||
      (static_cast<double>(v - shownHealthFraction) < -0.0001 && runWhenDescrease))
    shownHealthFraction = v;
  // Playing from the held fraction on each update pins the pose to it; reversed, 0.75 plays at
  // 0.25.
  animator->Play(animationName, 0, isReverse ? 1 - shownHealthFraction : shownHealthFraction);
  animator->StopPlayback();
}

}  // namespace game
