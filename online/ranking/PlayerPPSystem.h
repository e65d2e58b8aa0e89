#pragma once
// Performance points: what a won play earns, the player's top-PP list (the
// weighted total posted to the PP leaderboard) and the best PP of every song.
// Both lists live on the device and are loaded, changed and stored anew by
// every operation.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/config/LevelModes.h"
#include "online/stores/PlayerPPData.h"

namespace game {

class MatchRecorder;

// What the PP step posts; the leaderboard client answers it.
struct PlayerPPPost {
  std::string songId;
  int pp = 0;
  int basePP = 0;
  Difficulty difficulty = Difficulty::easy;
  float noteSpeedRatio = 1;
};

// The leaderboard client as the PP step reaches it. Either callback may be
// absent; at most one runs.
class IPPLeaderboard {
 public:
  virtual ~IPPLeaderboard() = default;
  virtual void PostPlayerPP(const PlayerPPPost& post, std::function<void()> onSuccess,
                            std::function<void()> onFailed) = 0;
  virtual void PostTotalPP(int totalPP, std::function<void()> onSuccess, std::function<void()> onFailed) = 0;
};

// The leaderboard client the plays post their PP through. None, the
// default, posts nothing: the online leaderboard client installs itself here.
std::shared_ptr<IPPLeaderboard>& PPLeaderboardClient();

// Everything the PP step reads of the finished play.
struct PPPlayFacts {
  bool isWin = false;
  GameMode gameMode = GameMode::FreePlay;
  bool isBotPlay = false;
  bool isPractice = false;
  // Auto play and debug skips: the play is not the player's own.
  bool isAutoPlay = false;
  bool usedDebugSkip = false;
  bool hasPlayerName = false;
  std::string songId;
  int topPercent = 100;
  bool hasCustomRange = false;  // custom start or end time
  bool hasCustomSong = false;   // another song's music under the chart
  int songMaxPP = 0;            // the song's own value; 0 = compute it
  float songLength = 0;         // seconds, as the music player reports
  float hellSpeedRatio = 0;
  int chartNoteCount = 0;    // notes of the chart that count
  float averageNoteGap = 0;  // seconds between two counted notes
  int specialMaxPPBonus = 0;
  Difficulty difficulty = Difficulty::easy;
  float accuracy = 0;        // percent
  float noteSpeedRatio = 1;  // note speed over the default; posted cut to one decimal
};

class PlayerPPSystem {
 public:
  PlayerPPSystem() = default;

  int totalNotes = 0;
  int maxCombo = 0;

  // Told once when a play's song points cannot be written.
  static constexpr const char* kSongPPNotKept = "The song's points could not be saved on this device";

  static bool IsPPRankingEnable();
  bool IsPPGameMode(GameMode mode) const;
  float GetMaxPPRatio(Difficulty difficulty) const;
  // Not finite (no gap between notes) gives 0.
  int CalculateMaxPP(float songLength, float hellSpeedRatio, int bonus, float averageNoteGap,
                     int specialMaxPPBonus) const;
  // No player notes gives 0.
  int CalculatePP(float accuracy, int basePP) const;

  bool UpdateTopPP(const std::string& songId, int pp);
  ListPlayerPPData LoadTopPPList() const;
  int CalculateTotalPP() const;

  static void UpdateSongPP(const std::string& songId, int pp);
  static ListPlayerPPData LoadAllSongPP();
  static void SaveAllSongPP(const ListPlayerPPData& list);
  static std::string AllSongPPKey();
  static int GetAllSongPPSum();
  static std::optional<PlayerPPData> GetMaxPPSong();

  // The preference key of the top-PP list.
  static std::string TopPPKey();

  // The PP step at the result: computes and stores the play's PP, posts it
  // when the top list changed, and writes it to the play-result record.
  // Returns the play's PP (0 on every path that stops early). The post's
  // answer may come after this calculator and its play are gone; it reaches
  // the leaderboard only while the client lives.
  int ApplyPlayResult(const PPPlayFacts& play, const std::shared_ptr<IPPLeaderboard>& leaderboard);

  // Fills the facts the play record carries (result, mode, difficulty,
  // song, accuracy, top percent and the not-postable marks).
  static PPPlayFacts FactsFrom(const MatchRecorder& record);

 private:
  void SaveTopPPList(const ListPlayerPPData& list) const;
};

}  // namespace game
