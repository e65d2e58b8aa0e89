/*
 * Turns a press into feedback and then into the button's action. Start hooks OnButtonClick to the
 * Button and the OnTapSprite on the same object; a click plays the sound, settles url and
 * vibrates, then runs Act at once or after Blink. Act invokes the scene's actions first and opens
 * url last. The blink lock is one flag in GameStatic, so while one button blinks, another blinking
 * button's click stops after its sound and vibration.
 */
#include "ui/toolkit/ButtonController.h"

#include <vector>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "core/play/level/GameStatic.h"
#include "core/taps/OnTapSprite.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "ui/toolkit/DelayedCall.h"

namespace game {
using namespace engine;

namespace {

const std::vector<std::string>& OpenableSchemes() {
  static const std::vector<std::string> schemes = {"http", "https", "market"};
  return schemes;
}

void OpenAddress(const std::string& address) {
  if (address.empty()) return;
  if (!ButtonController::IsOpenableUrl(address)) {
    Debug::LogWarning("ButtonController: not opening an address of another scheme");
    return;
  }
  platform::PlatformServices::nativeKit().OpenURL(address, OpenableSchemes());
}

// Frees the blink lock when the blink's routine ends, also when its host
// stops it or goes away before the last step.
struct BlinkLock {
  BlinkLock() { GameStatic::IsButtonBlinking = true; }
  ~BlinkLock() { Release(); }
  void Release() {
    // Once released, the destructor must leave the flag alone: by then another button's blink may
    // hold it.
    if (held) GameStatic::IsButtonBlinking = false;
    held = false;
  }
  bool held = true;
  BlinkLock(const BlinkLock&) = delete;
  BlinkLock& operator=(const BlinkLock&) = delete;
};

}  // namespace

bool ButtonController::IsOpenableUrl(const std::string& address) {
  return platform::NativeKit::IsAllowedUrl(address, OpenableSchemes());
}

void ButtonController::Start() {
  // A second run would add the listeners again, and one press would act twice.
  if (hooked_) return;
  hooked_ = true;
  Ref<ButtonController> self(this);
  button = gameObject()->GetComponent<Button>();
  if (Button* b = button.get())
    b->onClick.AddListener([self] {
      if (ButtonController* c = self.get()) c->OnButtonClick();
    });
  if (auto* tap = gameObject()->GetComponent<OnTapSprite>())
    tap->onTap.Add(this, [self] {
      if (ButtonController* c = self.get()) c->OnButtonClick();
    });
}

void ButtonController::OnButtonClick() {
  if (AudioManager2* audio = AudioManager2::Instance()) {
    if (sound) audio->PlaySFX(sound.get(), "");
    else if (!soundName.empty()) audio->PlaySFX(soundName, "", -1);
  }
  // Later sources win: GameConfig's text replaces url, and the remote key is then asked with that
  // url as its fallback.
  if (!gameConfigNameUrl.empty() && GameConfig::Has(gameConfigNameUrl)) {
    std::optional<std::string> value = GameConfig::GetString(gameConfigNameUrl);
    if (!value) {
      Debug::LogError("ButtonController: GameConfig." + gameConfigNameUrl + " holds no text");
      return;
    }
    url = *value;
  }
  if (!remoteConfigNameUrl.empty()) url = RemoteConfig::GetRemoteString(remoteConfigNameUrl, url);
  // A player who never chose counts as allowing it, as the default is 1.
  if (isVibrate && Settings::GetInt(OnTapSprite::VIBRATION_KEY, 1) > 0)
    platform::PlatformServices::haptics().Play(platform::HapticType::LightImpact);

  if (!isBlinking) {
    Act();
    return;
  }
  if (GameStatic::IsButtonBlinking) return;
  if (DelayedCall* host = DelayedCall::Instance()) host->StartCoroutine(Blink());
}

void ButtonController::Act() {
  onClickEvent.Invoke();
  OpenAddress(url);
}

Routine ButtonController::Blink() {
  BlinkLock lock;
  Ref<ButtonController> self(this);
  if (!blinkTransform) blinkTransform = transform();
  // Only children active now are recorded, so those hidden on purpose stay hidden afterwards.
  std::vector<Ref<GameObject>> activeChildTransforms;
  if (Transform* parent = blinkTransform.get())
    for (int i = 0; i < parent->childCount(); ++i)
      if (GameObject* child = parent->GetChild(i)->gameObject(); child->activeSelf())
        activeChildTransforms.emplace_back(child);
  float time = 0;  // single precision, so five default steps reach exactly 0.5
  bool active = false;
  // With 0.1 and 0.5 the children go off, on, off, on, off, stay hidden through the 0.25 delay,
  // and return after about 0.75 seconds.
  while (self && time < self->totalTimeBlink) {
    time += self->timeBlink;
    for (auto& child : activeChildTransforms)
      if (GameObject* c = child.get()) c->SetActive(active);
    active = !active;
    co_await Seconds(self->timeBlink);
  }
  if (self) co_await Seconds(self->delayTimeBlink);
  for (auto& child : activeChildTransforms)
    if (GameObject* c = child.get()) c->SetActive(true);
  // Freed before the actions run, so a blinking button they click is not refused.
  lock.Release();
  if (ButtonController* c = self.get()) c->Act();
}

}  // namespace game
