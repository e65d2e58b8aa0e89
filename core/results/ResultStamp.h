#pragma once
// A rating's stamp on the result: the word of the rating group it dresses,
// standing where the clear count ends. It lands once the count has given
// way, so the two are never drawn over each other.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class ResultStamp : public engine::CopyableComponent<ResultStamp, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ResultStamp"; }
  // The clear count it waits for; none: it lands at once.
  engine::Ref<engine::GameObject> counter;
  // The pill and its word, grown from nothing when it lands.
  engine::Ref<engine::Transform> face;
  // The group below Good also stands for a play rated nothing (practice, a
  // bot's): such a play earned no band, so its stamp shows no word.
  bool unratedShowsNone = false;
  // Whether the room it is given draws its word large enough to read; a
  // result laid out without that room shows no stamp.
  bool roomy = true;

  void OnEnable() override;
  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
  bool Landed() const { return landed_; }

 private:
  void Land();
  bool Shows() const;
  bool landed_ = false;
};

}  // namespace game
