#pragma once
// The hub's heroes card: its three icons, and beside them the character in
// use when it is none of them (one downloaded from the content host). That
// one is shown from a spare cell filled from the hero collection, drawn
// through its own loader, and an owned character shows no price.
#include <memory>
#include <string>

#include "ui/selection/CharacterSelect.h"

namespace game {

class CharacterResource;

class HeroCardSelect : public engine::CopyableComponent<HeroCardSelect, CharacterSelect> {
 public:
  std::string TypeName() const override { return "HeroCardSelect"; }

  // Filled with the character in use when no icon shows it; never among the icons.
  engine::Ref<CharacterSelectCell> spareCell;

  void UpdateState() override;
  bool ShowsDefaultForUnknown() const override { return true; }

 protected:
  engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override;

 private:
  bool IconShows(const std::string& id) const;
  // The in-use character from the hero collection; one whose files the
  // cached data took is fetched again by its preview.
  std::shared_ptr<CharacterResource> InUseResource() const;
};

}  // namespace game
