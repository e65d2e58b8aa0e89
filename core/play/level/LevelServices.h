#pragma once
// Services the level controller calls that other parts of the game provide
// (song leaderboard, event service, remote configuration, analytics, the
// result data of the last play, map loading and music, banners, settings).
// Each is a small interface with a neutral default so the controller works
// before its owner exists; owners install theirs in LevelServices.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class Song;

// The online song leaderboard.
class ISongLeaderboard {
 public:
  virtual ~ISongLeaderboard() = default;
  virtual bool IsSongLeaderboardEnable() = 0;
  // Posts a new best score; onAnswer(true) when the server answered with a
  // record, onAnswer(false) when no answer came.
  virtual void PostSongScore(const Song& song, GameMode mode, float highScore,
                             std::function<void(bool answered)> onAnswer) = 0;
  // Opens the board of one song; nothing where no board panel is built.
  virtual void Show(const Song& song) { (void)song; }
};

// The game-event system (the game's own is EventService, misc/events).
class IEventService {
 public:
  virtual ~IEventService() = default;
  // The event being played, none outside events.
  virtual const EventDataMaster* currentEvent() const = 0;
  // Week ids of every event running now.
  virtual std::vector<std::string> GetActiveEventWeekIds() const = 0;
  // The first event of the type running now; none while the event system is off.
  virtual const EventDataMaster* GetActiveEvent(EventDataMaster::EventType type) const {
    (void)type;
    return nullptr;
  }
  // Makes the event of that id the one being played.
  virtual void SelectEvent(const std::string& eventId) { (void)eventId; }
  // The event of that id when it is running now; none while the event
  // system is off or outside the event's times.
  virtual const EventDataMaster* GetActiveEventById(const std::string& eventId) const {
    (void)eventId;
    return nullptr;
  }
};

// A background load of a map object.
struct MapLoad {
  bool isDone = false;
  // The loaded object when the load produced a scene object.
  engine::Ref<engine::GameObject> asset;
  // The load produced something (of any kind).
  bool produced = false;
};

// Everything else the controller asks of the running game.
class ILevelHost {
 public:
  virtual ~ILevelHost() = default;
  // Default: the platform's analytics service.
  virtual void InitialiseAnalytics();
  // A remote integer by key; none when the remote configuration lacks it or
  // its text is not a whole number. Default: the game's remote configuration.
  virtual std::optional<int> GetRemoteInt(const std::string& key);
  // Calls listener after each load of the remote configuration.
  virtual void AddRemoteConfigLoadedListener(std::function<void()> listener);
  // Re-applies the player's settings (after remote configuration arrives).
  // Default: the game's settings step (the scene flow's settings hook).
  virtual void ApplySetting();
  // Week banners shown after the game's own weeks. Default: the home
  // screens' week banners (the in-house banner list's).
  virtual int WeekBannerCount();
  // Score of the play that just ended (the result record's song score).
  virtual int LastPlaySongScore();
  // Starts loading the built-in resource at path ("maps/" + song id).
  // Default: a registered template of that name, found at once.
  virtual std::shared_ptr<MapLoad> BeginMapLoad(const std::string& path);
  // Plays the preloaded map's instrumental as the week screen's temporary
  // music, when that screen is shown and the map has one.
  virtual void PlayPreloadedMapMusic(engine::GameObject* map) { (void)map; }
};

struct LevelServices {
  static inline std::shared_ptr<ISongLeaderboard> songLeaderboard;
  static inline std::shared_ptr<ILevelHost> host;
  // What a new controller's eventService holds: the game installs its timed
  // events (EventService); left empty, a new controller logs an error naming
  // the slot and runs no event.
  static inline std::function<std::shared_ptr<IEventService>()> makeEventService;

  static ILevelHost& Host();
};

}  // namespace game
