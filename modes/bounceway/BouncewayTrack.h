#pragma once
// The lane-hop scene's own objects beside the play: the track seen from
// above by its camera, the ball, the platform and strip pools with their
// generator, the colour theme and the game manager, all wired to the play.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"

namespace game {
using namespace engine;

class BouncewayGameController;
class BouncewayMusicController;
class Player;

// Keeps the track camera over the ball, looking down the track.
class TrackCameraFollow : public Behaviour {
 public:
  std::string TypeName() const override { return "TrackCameraFollow"; }
  static constexpr float kHeight = 20;
  static constexpr float kAhead = 14;
  Ref<Player> ball;
  Ref<BouncewayGameController> play;  // its play camera leaves the track to this one
  void Start() override;
  void LateUpdate() override;
};

// The mask the stage's pictures are drawn inside: the stage camera's whole
// view, kept on it as the window or the camera changes.
class StageMaskFit : public Behaviour {
 public:
  std::string TypeName() const override { return "StageMaskFit"; }
  Ref<BouncewayGameController> play;
  void LateUpdate() override;
};

namespace Bounceway {
class GameUI;
}

// Feeds the heads-up display from the play each frame: score, progress, stars.
class BouncewayHudLink : public Behaviour {
 public:
  std::string TypeName() const override { return "BouncewayHudLink"; }
  Ref<BouncewayGameController> play;
  Ref<BouncewayMusicController> music;
  Ref<Bounceway::GameUI> hud;
  void Update() override;

 private:
  int score_ = -1, stars_ = -1;
};

class BouncewayTrack {
 public:
  static constexpr const char* kLayer = "HopTrack";
  static constexpr int kLayerNumber = 12;
  static constexpr float kCameraSize = 20;
  // Pictures of the track (the content tool draws them); a plain square stands in.
  static constexpr const char* kPlatformPicture = "bounceway/platform";
  static constexpr const char* kStripPicture = "bounceway/strip";
  static constexpr const char* kBallPicture = "bounceway/ball";
  static constexpr const char* kTrackPicture = "bounceway/track";
  static constexpr const char* kRingPicture = "bounceway/ring";

  static int Layer();
  // The heads-up display on a canvas of its own, over the track.
  static Bounceway::GameUI* BuildHud();
  // Builds the track beside the controller on the play's root.
  static void Build(BouncewayGameController& controller, GameObject& root, BouncewayMusicController* music);
};

}  // namespace game
