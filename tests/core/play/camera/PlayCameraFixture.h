/*
 * Gives the camera tests a rig whose surroundings are all under their control. A test writes the
 * host's fields, calls the camera, lets Advance run the frames that move the tweens, and then
 * reads the engine objects or the host's records. The map hangs below the background, so moving
 * the background carries the map and its singers along, and that is how focus shows on the stage.
 * Tweens are shared by all tests and are cleared on the way out.
 */
#pragma once
// A play's camera rig on a headless stage: background carrying the map,
// map and main cameras, a HUD container, and a host double that records
// what the effects ask of the play.
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/play/camera/PlayCamera.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"
#include "tests/core/stage/StageFixture.h"

namespace game::testing {

// Keeps the texts in the order they were played, markup included.
class RecordingLyric : public ILyricText {
 public:
  std::vector<std::string> played;
  void Play(const std::string& text) override { played.push_back(text); }
};

// Answers from plain fields that a test may change between calls. The defaults agree with each
// other: 120 beats a minute make a beat of 0.5 seconds. The value of now stays put until a test
// moves it, whatever number of frames run.
class RecordingEffectsHost : public IPlayEffectsHost {
 public:
  bool cameraEffects = true;
  float mapZoomSetting = 1;
  bool noteSplash = false;
  int language = 0;
  int languageEnable = 1;
  float minTimeChangeFocus = 1;
  float beat = 0.5f;
  float tempo = 120;
  float now = 10;
  bool swap = false;
  ShakeAxes axes;
  std::vector<std::pair<float, float>> scrollSpeedChanges;
  std::map<std::string, RecordingLyric*> lyrics;  // "" = the first one below the map
  std::vector<std::string> lyricLookups;

  bool IsCameraEffectEnable() const override { return cameraEffects; }
  float GetMapZoomSetting(const std::string&) const override { return mapZoomSetting; }
  bool IsShowNoteSplash() const override { return noteSplash; }
  int CurrentLanguage() const override { return language; }
  int SettingLanguageEnable() const override { return languageEnable; }
  float MinTimeChangeFocus() const override { return minTimeChangeFocus; }
  float timePerBeat() const override { return beat; }
  float bpm() const override { return tempo; }
  float TimeSinceLevelLoad() const override { return now; }
  bool isSwapCharacter() const override { return swap; }
  ShakeAxes shakeAxes() const override { return axes; }
  void ChangeScrollSpeed(float multiplier, float duration) override {
    scrollSpeedChanges.emplace_back(multiplier, duration);
  }
  ILyricText* FindTextAnimation(engine::Transform*, const std::string& nameOrPath) override {
    // The lookup is noted before the search, so failed ones are recorded too and a test can follow
    // the fallback from a name to "".
    lyricLookups.push_back(nameOrPath);
    auto it = lyrics.find(nameOrPath);
    return it == lyrics.end() ? nullptr : it->second;
  }
};

class PlayCameraTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Advance counts in steps of this length, so the two values have to change together.
    SetFrameStep(0.1);
    backgroundObject = Create("Background");
    mapObject = Create("Map", backgroundObject->transform());
    map = mapObject->AddComponent<MapData>();
    mapCam = Create("MapCamera")->AddComponent<engine::Camera>();
    mapCam->orthographicSize = 5;
    mainCam = Create("MainCamera")->AddComponent<engine::Camera>();
    mainCam->orthographicSize = 5;
    hud = Create("Hud");

    camera.mapCamera = mapCam;
    camera.mainCamera = mainCam;
    camera.background = backgroundObject;
    camera.mapData = map;
    camera.hudContainer = hud;
    // Base size and current size start equal, which is zoom 1.
    camera.mapCameraBaseSize = 5;
    camera.mapCameraSize = 5;
  }
  void TearDown() override {
    // Tweens go before the stage does, so none is left aiming at an object that the base class is
    // about to remove.
    engine::Tweens::Reset();
    StageTest::TearDown();
  }

  // A stage character standing at x (no sprite: its positions are its own).
  Character* Singer(const std::string& name, float x, std::string tag = "") {
    Character* c = MakeCharacter(
        name, {}, [&](Character& ch) { ch.tag = tag; }, mapObject->transform());
    c->transform()->set_position(engine::Vector3(x, 0, 0));
    return c;
  }
  // Rounds to the nearest whole frame, since a float quotient just under a whole number would lose
  // a frame if it were cut off. Advance(0.3f) runs 3 frames.
  void Advance(float seconds) {
    int frames = static_cast<int>(std::lround(seconds / 0.1f));
    RunFrames(frames);
  }

  // Must be declared before camera, which takes a reference to it when it is constructed.
  RecordingEffectsHost host;
  PlayCamera camera{host};
  engine::GameObject* backgroundObject = nullptr;
  engine::GameObject* mapObject = nullptr;
  MapData* map = nullptr;
  engine::Camera* mapCam = nullptr;
  engine::Camera* mainCam = nullptr;
  engine::GameObject* hud = nullptr;
};

}  // namespace game::testing
