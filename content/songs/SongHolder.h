#pragma once
// The lane-hopping mode's song list: one cell per song found under the
// resource folder "Songs", each with the song's name and its three stars
// coloured by the stars earned.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongBounceway.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class SongHolder : public engine::CopyableComponent<SongHolder, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SongHolder"; }

  std::shared_ptr<SongBounceway> song;
  engine::Ref<engine::Text> songName;
  std::array<engine::Ref<engine::Image>, 3> stars;
  engine::Color activeStars{1, 0.85f, 0.2f, 1};
  engine::Color inactiveStars{0.3f, 0.3f, 0.3f, 1};

  void SetSong(std::shared_ptr<SongBounceway> s);
  // Reads the stored stars again and redraws the cell.
  void UpdateInfo();
};

class SongManager : public engine::CopyableComponent<SongManager, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SongManager"; }

  engine::Ref<engine::GameObject> songHolderPrefab;
  engine::Ref<engine::Transform> contentHolder;
  std::vector<std::shared_ptr<SongBounceway>> songs;

  void Awake() override;
};

}  // namespace game
