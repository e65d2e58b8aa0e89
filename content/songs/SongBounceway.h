#pragma once
// A song of the lane-hopping mode: a data asset under "Songs/" named after
// the song, with its music, tempo and the stars the player has earned.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"

namespace game {

class SongBounceway : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "SongBounceway"; }

  std::string songClip;  // resource path of the music
  int BPM = 120;
  int stars = 0;

  // The music, loaded on first use; none when the path names no clip.
  std::shared_ptr<engine::AudioClip> song();
  // stars = the stored integer under the song's name + "Stars" (0 when none).
  void LoadStars();
  static std::string StarsKey(const std::string& songName) { return songName + "Stars"; }

  // Lets Resources read "Songs/<name>.json" as songs (once per process).
  static void RegisterResourceLoader();
  // A song from its JSON text; none when it does not read.
  static std::shared_ptr<SongBounceway> Read(const std::string& text);

  static void DescribeFields(engine::FieldList<SongBounceway>& f) {
    f.Add("songClip", &SongBounceway::songClip);
    f.Add("BPM", &SongBounceway::BPM);
    f.Add("stars", &SongBounceway::stars);
  }

 private:
  std::shared_ptr<engine::AudioClip> clip_;
};

}  // namespace game
