#pragma once
// Press animations, touch effects and hit texts of a play scene: the tap
// area controllers play the lane triggers (or, without them, each lane's
// frame animation dips and plays), pooled touch effects splash at the
// perfect line and pooled hit texts show each judgement.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/skins/ImageAnimate.h"
#include "core/play/controller/PlayServices.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/taps/TapAreaController.h"
#include "core/taps/TouchEffect.h"
#include "engine/objects/Transform.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {

class SceneFeedback : public IPlayFeedback {
 public:
  Ref<TapAreaController> tapAreaController, tapAreaController2;
  // Per-lane press animations of the first and second row, for a scene
  // without tap area controllers (indexed by the lane itself).
  std::vector<Ref<ImageAnimate>> listTouchEffect, listNoteTargetEffect;
  Ref<GameObject> touchEffectPrefab;     // holds a TouchEffect
  Ref<GameObject> textScoreBonusEffect;  // holds a TextScoreBonusEffect
  Ref<Transform> effectParent, textParent;
  Vector3 textScoreBonusEffectPosition;
  Vector3 textScoreBonusEffectScale = Vector3::one();
  // The play's display, whose score line redraws at each score change.
  Ref<GameUI> ui;
  bool isShowNoteSplash = true;
  bool isTouchEffectRepeatingEnable = true;
  // Last touch effect started per lane (lane mod 4); loop triggers go to it.
  std::array<Ref<game::TouchEffect>, 4> laneTouchEffects, laneTouchEffectsUp;
  std::map<std::string, std::unique_ptr<SceneObjectPool>> touchEffectPoolHash, textScoreBonusEffectPoolHash;
  // The hit text shown last, which the next one ends.
  Ref<TextScoreBonusEffect> lastHitText;

  void PlayTouchAnim(int lane, bool secondRow) override;
  void PlayMissAnim(int lane, bool secondRow) override;
  void StartLongTouchAnim(int lane, bool secondRow) override;
  void EndLongTouchAnim(int lane, bool secondRow) override;
  void TouchEffect(int lane, Vector3 localPosition, bool remember) override;
  void TouchEffectFrom(GameObject* effectTemplate, int lane, Vector3 localPosition, bool remember, bool up) override;
  void HitText(TextScoreBonusEffect::RatingState kind, const std::string& comboText, const std::string& timingText,
               int sortingOrder) override;
  void HitTextFrom(GameObject* textTemplate, TextScoreBonusEffect::RatingState kind, const std::string& comboText,
                   const std::string& timingText, int sortingOrder) override;
  void PlaceHitTexts(Transform* parent, Vector3 position, Vector3 scale) override;
  Routine PrewarmTouchEffects(GameObject* effectTemplate, int count) override;
  Routine PrewarmHitTexts(GameObject* textTemplate, int count) override;
  void UpdateScoreInfo() override;

  SceneObjectPool* GetTouchEffectPool(GameObject* effect);
  SceneObjectPool* GetTextScoreBonusEffectPool(GameObject* effect);
  static int Slot(int lane) { return ((lane % 4) + 4) % 4; }

 private:
  TapAreaController* Row(bool second) const { return second ? tapAreaController2.get() : tapAreaController.get(); }
  ImageAnimate* LaneAnimation(int lane, bool second) const;
};

}  // namespace game
