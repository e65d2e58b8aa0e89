#pragma once
// One selectable character and where its stage object comes from. This
// build loads built-in characters (the stage character templates) only; a
// character with a cloud address needs the bundle loaders, which come with
// the character collections.
#include <memory>
#include <string>

#include "content/loading/LoadResults.h"
#include "engine/objects/Behaviour.h"

namespace game {

class CharacterResource {
 public:
  virtual ~CharacterResource() = default;

  std::string id;
  std::string Name;
  std::string cloudAssetUrl;

  virtual std::string Id() const { return id; }
  // Yields the character's template as a success when it is found, and
  // ends without a result when it is not. `host` runs the load's own
  // routines.
  virtual LoadRoutine LoadCharacter(engine::Behaviour* host);
};

}  // namespace game
