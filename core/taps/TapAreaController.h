#pragma once
// The lane targets at the end of the note lanes: plays their hit, miss and
// hold animations through animator triggers, re-layers their two sprite
// layers and fades them. The play controllers decide what happened; this
// only shows it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class TapAreaController : public engine::CopyableComponent<TapAreaController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TapAreaController"; }

  static inline const std::vector<std::string> keyList{"left", "down", "up", "right"};
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer1;
  std::vector<engine::Ref<engine::SpriteRenderer>> sNotesLayer2;
  std::vector<int32_t> sortingOrdersLayer1;
  std::vector<int32_t> sortingOrdersLayer2;

  // A copied row drives its own animator and sprites, not the original's.
  void RemapRefs(const engine::RefRemap& remap) override {
    Behaviour::RemapRefs(remap);
    remap(animator);
    for (auto* layer : {&sNotesLayer1, &sNotesLayer2})
      for (auto& r : *layer) remap(r);
  }

  void PlayTouchAnim(int lane, bool noteUp);
  void PlayMissAnim(int lane, bool noteUp);
  void StartLongTouchAnim(int lane, bool noteUp);
  void EndLongTouchAnim(int lane, bool noteUp);
  void UpdateTransparent(float alpha);
  void PrepareSortingOrderLayer();
  int32_t SortingOrderLayer1() const { return Lowest(sortingOrdersLayer1); }
  int32_t SortingOrderLayer2() const { return Lowest(sortingOrdersLayer2); }
  void ChangeSortingOrderLayer1ByOffset(int32_t offset) { ApplyOffset(sNotesLayer1, sortingOrdersLayer1, offset); }
  void ChangeSortingOrderLayer2ByOffset(int32_t offset) { ApplyOffset(sNotesLayer2, sortingOrdersLayer2, offset); }
  void ChangeLayer1(int32_t order);
  void ChangeLayer2(int32_t order);
  void ResetLongTouchTriggers(int lane);
  void ApplyNoteScale();

  // Trigger name of a request: optional "NoteUp", the kind, the lane folded onto 0..3.
  static std::string TriggerName(const std::string& kind, int lane, bool noteUp);

  void Awake() override;
  void Start() override;

 private:
  static int32_t Lowest(const std::vector<int32_t>& orders);
  static void ApplyOffset(std::vector<engine::Ref<engine::SpriteRenderer>>& layer, const std::vector<int32_t>& orders,
                          int32_t offset);
  enum class Request { Touch, Miss, LongTouch, EndLongTouch };
  void Set(Request request, int lane, bool noteUp);
};

// Shows or hides the button groups beside the tap areas.
class TapAreaGroupButton : public engine::CopyableComponent<TapAreaGroupButton, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TapAreaGroupButton"; }
  static inline TapAreaGroupButton* ins = nullptr;
  engine::Ref<engine::GameObject> groupButtonLeft;
  engine::Ref<engine::GameObject> groupButtonRight;

  void Awake() override;
  void OnDestroy() override;
  void SetGroupLeftActive(bool show);
  void SetGroupRightActive(bool show);
};

}  // namespace game
