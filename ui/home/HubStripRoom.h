#pragma once
// The hub's strip slot under CHARACTERS (the event button or the game's own
// banners): while neither shows, the buttons under it close up into its room,
// and move down again when one comes, so an ended event leaves no hole.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class ShapeRects;

class HubStripRoom : public engine::CopyableComponent<HubStripRoom, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "HubStripRoom"; }

  // The strips sharing the slot, and the tall places of the menu's pieces
  // (children of this object) that stand under it; `places` moves them.
  engine::Ref<engine::GameObject> eventStrip, bannerStrip;
  engine::Ref<ShapeRects> places;
  std::vector<std::string> under;
  float room = 0;  // from the slot's top to the highest piece under it, canvas units

  // Takes the pieces standing wholly under `slot` among this object's children.
  void TakeUnder(engine::GameObject* slot);
  // Whether the pieces stand closed up now.
  bool ClosedUp() const { return closed_; }

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  bool closed_ = false;
};

}  // namespace game
