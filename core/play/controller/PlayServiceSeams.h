#pragma once
// The services a play reaches beyond its scene, each replaceable: the
// scene (or a test) fills what it has; what it leaves empty falls back to
// the game's own service, as each line says.
#include <functional>
#include <memory>
#include <string>

#include "base/config/LevelModes.h"
#include "core/play/controller/HealthBarSelection.h"
#include "core/play/controller/LevelLoadServices.h"
#include "core/play/controller/PlayServices.h"
#include "core/stage/AudioDeviceUtils.h"
#include "engine/scenes/SceneManager.h"
#include "online/ranking/PlayerPPSystem.h"

namespace game {

class Song;

struct PlayServiceSeams {
  // The load: none is the asset delivery service, no music to load (the
  // play is fed its chart directly), the real loading screen.
  IMapDelivery* mapDelivery = nullptr;
  ILevelMusic* levelMusic = nullptr;
  ILevelLoadHost* loadHost = nullptr;
  // None: the stored choice of the player's profile.
  IHealthBarSelection* healthBarSelection = nullptr;
  // None: the scene's lose sequence, or straight to the loss without one.
  IPreGameOverSequence* preGameOver = nullptr;
  // Score hand-over and result scene; none: the level and the scene manager.
  IPlayOutcomeSink* outcomeSink = nullptr;
  // None: the game's leaderboard client (PPLeaderboardClient).
  std::shared_ptr<IPPLeaderboard> ppLeaderboard;
  // The player has set a name (PP posting needs one); none: the player's profile.
  std::function<bool()> playerHasName;
  // The platform answer to "is a wireless audio output connected".
  std::function<bool()> isBluetoothConnected = &AudioDeviceUtils::IsBluetoothOutputConnected;
  // Shows the audio-change popup; its OK must call the play's OnAudioChangedPopupOk.
  std::function<void(const std::string& text, const std::string& button)> showAudioChangedPopup;
  std::function<void()> hideAudioChangedPopup;
  // The background scene load; none: the engine's asynchronous load.
  std::function<std::shared_ptr<SceneLoadOperation>(const std::string&)> loadSceneAsync;
  // Loads the game scene of the next song; none: the scene controller's song start.
  std::function<void(std::shared_ptr<Song>, GameMode)> loadSongScene;

  IMapDelivery& MapDelivery() const { return mapDelivery ? *mapDelivery : DefaultMapDelivery(); }
  ILevelLoadHost& LoadHost() const { return loadHost ? *loadHost : DefaultLevelLoadHost(); }
};

}  // namespace game
