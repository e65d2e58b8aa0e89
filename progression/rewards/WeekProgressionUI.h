#pragma once
// The week map: a horizontal strip of week nodes starting at the current
// week (at most ten), lines from each week to the weeks after it, the lock,
// clear and selection marks, and the two animations of a week clear: the
// week's clear pulse and the unlocking of the weeks that follow. A tap on a
// node selects that week on the story screen.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "ui/selection_screens/WeekProgressionItem.h"

namespace game {

class WeekProgressionUI : public engine::CopyableComponent<WeekProgressionUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WeekProgressionUI"; }
  static constexpr int kMaxNodes = 10;
  // Room between the centres of two neighbouring nodes.
  static constexpr float kNodeSpacing = 240;

  static inline engine::Ref<WeekProgressionUI> ins;

  engine::Ref<WeekProgressionItem> weekItemTemplate;
  engine::Ref<engine::Transform> weekContainer;
  engine::Ref<engine::Slider> progressSlider;  // scene only
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollContent;  // scene only
  bool isLoaded = false;
  std::vector<engine::Ref<WeekProgressionItem>> weekItems;

  void OnEnable() override { UpdateState(); }
  void Start() override;

  void LoadWeekProgression();
  void DrawWeekLines();
  void UpdateState();
  void UpdateState(int week, float duration);
  void ScrollToWeek(int week, float duration) { UpdateState(week, duration); }
  void ScrollToCurrent(float duration);
  void PlayAnimUnlockNextWeek();
  void PlayAnimClearWeek(int week);
  void OnWeekItemClick(int week);
  // A week clear keeps its marks before its reveal plays them: until then the
  // map shows clearedWeek not cleared and openedWeek locked (-1: none).
  void HoldReveal(int clearedWeek, int openedWeek);

  // The first node showing week, or none.
  WeekProgressionItem* NodeOfWeek(int week) const;
  WeekProgressionItem* NodeOfWeekId(const std::string& weekId) const;

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& n : weekItems) remap(n);
  }

 private:
  engine::Routine DrawLinesNextFrame(float wait);
  int heldCleared_ = -1;
  int heldOpened_ = -1;
};

}  // namespace game
