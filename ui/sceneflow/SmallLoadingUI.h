#pragma once
// A light indicator screens show over themselves while remote data comes in.
// No text and no timing of its own; kept across scene loads.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class SmallLoadingUI : public CopyableComponent<SmallLoadingUI, Behaviour> {
 public:
  static constexpr const char* kTemplateName = "SmallLoadingCanvas";
  std::string TypeName() const override { return "SmallLoadingUI"; }

  static inline Ref<SmallLoadingUI> instance;
  // Only the copy made here becomes the instance.
  static SmallLoadingUI* Instance();

  Ref<GameObject> bg;  // may be none

  void ShowLoading(bool showBackground);
  void HideLoading();
};

}  // namespace game
