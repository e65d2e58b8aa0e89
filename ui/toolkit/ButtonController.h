#pragma once
// The game's standard click, for a button or a tap sprite on the same object:
// a sound, a light haptic when the player allows it, an optional blink of the
// children, then the scene's actions and the configured web address.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonController : public engine::CopyableComponent<ButtonController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ButtonController"; }

  engine::Ref<engine::Button> button;
  std::string url;
  std::string gameConfigNameUrl;    // a text setting of GameConfig whose value becomes url on each click
  std::string remoteConfigNameUrl;  // a remote key whose value, when there is one, becomes url
  bool isBlinking = false;
  float timeBlink = 0.1f;
  float totalTimeBlink = 0.5f;
  float delayTimeBlink = 0.25f;
  engine::Ref<engine::Transform> blinkTransform;  // whose children blink; the own object when unset
  bool isVibrate = false;
  std::string soundName = "clickText";
  engine::Ref<engine::AudioClip> sound;
  engine::SceneEvent<> onClickEvent;

  void Start() override;
  void OnButtonClick();
  // Not started: the caller runs it on a host. It frees the blink lock however it ends.
  engine::Routine Blink();

  // Schemes an address may have to be opened: the web and the store.
  static bool IsOpenableUrl(const std::string& address);

 private:
  void Act();
  bool hooked_ = false;
};

}  // namespace game
