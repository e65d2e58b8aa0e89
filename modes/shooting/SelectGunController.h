#pragma once
// The gun chooser: the shooting mode's guns one at a time, and the shown
// gun made the chosen one by watching a rewarded advertisement. The chosen
// id is the run's `PlayerDataStore::ThisRun().currentGunId`, stored under
// "current_gun_id"; the next shooting play makes that gun.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "modes/shooting/GunsConfig.h"

namespace game {

using namespace engine;

class SelectGunController : public Behaviour {
 public:
  std::string TypeName() const override { return "SelectGunController"; }

  GunsConfig gunsConfig;
  Ref<Transform> container;
  std::vector<Ref<GameObject>> listGuns;
  Ref<GameObject> btnSelectGun;
  Ref<Text> guideText;
  bool isLoaded = false;
  int currentIndex = 0;
  int gunCount = 0;

  void Show();
  void Hide();
  void LoadGuns();
  // Browsing and choosing need a built showcase; without one they do nothing.
  void NextGun();
  void PrevGun();
  void SelectGun();
  void OnGunAdRewarded();

  // The id of the gun shown; empty without one.
  std::string ShownGunId() const;

 private:
  void ShowAt(int index);
  void UpdateStatus();
  void SetGuide(const std::string& key, const std::string& text);
  bool HasShowcase() const { return gunCount > 0 && static_cast<int>(listGuns.size()) == gunCount; }
};

}  // namespace game
