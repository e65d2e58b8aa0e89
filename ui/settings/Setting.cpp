#include "ui/settings/Setting.h"

#include "engine/settings/Settings.h"
#include "ui/audio/SoundTriggers.h"

namespace game {

void Setting::Awake() {
  // Only 1 is on here, unlike the settings store's flags.
  isOn = Settings::GetInt(settingName, 1) == 1;
  Show();
}

void Setting::ChangeSetting() {
  isOn = !isOn;
  Show();
  Settings::SetInt(settingName, isOn ? 1 : 0);
  if (SoundManager* sound = SoundManager::Instance()) sound->Sounds(isOn);
}

void Setting::Show() {
  if (GameObject* o = on.get()) o->SetActive(isOn);
  if (GameObject* o = off.get()) o->SetActive(!isOn);
}

}  // namespace game
