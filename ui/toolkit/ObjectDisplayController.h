#pragma once
// A panel switch: while its own object is active the first list is shown and
// the second hidden; deactivating it puts both back. The second list is
// handled last, so an object in both ends hidden while the switch is on.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class ObjectDisplayController : public CopyableComponent<ObjectDisplayController, Behaviour> {
 public:
  std::string TypeName() const override { return "ObjectDisplayController"; }

  std::vector<Ref<GameObject>> listObjectsEnable;
  std::vector<Ref<GameObject>> listObjectsDisable;

  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& o : listObjectsEnable) remap(o);
    for (auto& o : listObjectsDisable) remap(o);
  }

  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }

 private:
  void Switch(bool on);
};

}  // namespace game
