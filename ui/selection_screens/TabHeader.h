#pragma once
// One tab or two-state toggle: its selected state shows one set of objects
// and hides another, and tints its label. A TabController above a group of
// headers keeps at most one of them selected.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class TabController;

class TabHeader : public Behaviour {
 public:
  std::string TypeName() const override { return "TabHeader"; }

  bool active = false;
  std::vector<Ref<GameObject>> listObjActive;  // shown while selected
  Ref<GameObject> objInActive;                 // optional; shown while not selected
  Ref<Text> text;                              // optional

  void Start() override;
  void setActive(bool value);
  // A copied header shows and hides its own objects.
  void RemapRefs(const RefRemap& remap) override {
    for (auto& go : listObjActive) remap(go);
  }

 private:
  Ref<TabController> tabController;
};

class TabController : public Behaviour {
 public:
  std::string TypeName() const override { return "TabController"; }

  std::vector<Ref<TabHeader>> tabHeaders;

  void Start() override { Init(); }
  // Every header on this object and below it, inactive ones included.
  void Init();
  void DisableAllTab();
};

}  // namespace game
