#pragma once
// The pop-up shown where a note was judged: the judgement picture, the
// running combo in digit sprites and one line of text. Within 1.0 s it
// rises, settles and fades, then restores itself and goes back to its pool.
// Templates differ by `id`: the play keeps one pool per id.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {
using namespace engine;

class TextScoreBonusEffect : public PoolItemComponent {
 public:
  enum class RatingState : int { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

  std::string TypeName() const override { return "TextScoreBonusEffect"; }

  Color colorEffectBad = Color(1, 1, 1, 1);
  Color colorEffectCool = Color(1, 1, 1, 1);
  Color colorEffectGood = Color(1, 1, 1, 1);
  Color colorEffectPerfect = Color(1, 1, 1, 1);
  Ref<GameObject> gTextBad, gTextCool, gTextGood, gTextPerfect;
  // Root of the pooled pop-up; without it the simple variant plays.
  Ref<GameObject> container;
  Ref<GameObject> ratingContainer;
  Ref<GameObject> comboContainer;
  Ref<Text> mainText;
  std::vector<Ref<SpriteRenderer>> numSprites;
  std::vector<std::shared_ptr<Sprite>> numSpritesSource;  // entry d draws digit d
  std::string id = "default-id";

  void Start() override;
  void OnDestroy() override;
  void RemapRefs(const RefRemap& remap) override;

  void PlayEffectByState(RatingState state, const std::string& comboText, const std::string& text, int sortingOrder);
  void PlayTextEffect(GameObject* textObject, const std::string& comboText, const std::string& text, Color color,
                      int sortingOrder);
  void PlayTextEffect(GameObject* textObject, const std::string& text, Color color, int sortingOrder);
  void Preview();
  // Ends a play under way at once, back in its pool, as a later hit's text
  // takes the place: two texts are never drawn over each other.
  void EndNow();

 private:
  struct PlayRecord {
    Ref<GameObject> gTextEffect;
    float gTextEffPos = 0;
    Ref<SpriteRenderer> gTextEffectSpriteRenderer;
    std::vector<float> numSpritePos;
  };
  void LayOutCombo(const std::string& comboText, int sortingOrder);
  void CompletePlay(const PlayRecord& record);
  void ShowOnly(GameObject* textObject, int sortingOrder);

  // A play's motion built once per judgement picture and replayed: built
  // for that picture with its digits standing where they stand now.
  struct Motion {
    GameObject* textObject = nullptr;
    SpriteRenderer* textRenderer = nullptr;
    size_t digits = 0;
    bool withText = false;
    float textY = 0;
    std::vector<float> digitYs;
    SequencePtr sequence;
  };
  // Copies of the pop-up build their own motions.
  struct Motions {
    std::array<Motion, 4> slots;
    Motions() = default;
    Motions(const Motions&) {}
    Motions& operator=(const Motions&) { return *this; }
  };
  bool Fits(const Motion& m, GameObject* textObject) const;
  // Stops the play under way where it stands, uncompleted.
  void StopPlaying();
  SequencePtr BuildMotion(Transform* effect);

  // The running play's record. A new play stops the last one uncompleted,
  // so one record per copy does, and its lists keep their room.
  PlayRecord record_;
  Motions motions_;
  // The motion of the last play.
  SequencePtr playing_;
};

}  // namespace game
