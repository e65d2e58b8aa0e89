/*
 * Works out what a finished play earns and keeps two stored lists of it: the limited top list in
 * the settings, which the weighted total is made from, and the best points of each song in the
 * object store. ApplyPlayResult drives the rest: it checks the play, computes the points, updates
 * the top list, posts if that list changed, then updates the song's best. The lists are read
 * afresh for each operation, so separate PlayerPPSystem objects see the same data; only totalNotes
 * and maxCombo belong to the object.
 */
#include "online/ranking/PlayerPPSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "online/backup/DataTransaction.h"
#include "online/stores/LocalObjectStore.h"

namespace game {

namespace {

// Single-precision results become whole numbers only when finite: a chart
// without note gaps or without player notes yields infinity or NaN.
std::optional<int> WholeOrNone(float v) {
  if (!std::isfinite(v)) return std::nullopt;
  // The int maximum as a float rounds up to 2147483648, which no int can hold, so the test needs
  // >= to keep that value away from the cast.
  if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

int ClampToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool PlayerPPSystem::IsPPRankingEnable() {
  return GameConfig::PP_RANKING_ENABLE >= 1 && GameConfig::IS_CALL_API_REQUEST >= 1;
}

bool PlayerPPSystem::IsPPGameMode(GameMode mode) const {
  return mode == GameMode::FreePlay || mode == GameMode::StoryMode;
}

float PlayerPPSystem::GetMaxPPRatio(Difficulty difficulty) const {
  switch (difficulty) {
    case Difficulty::easy: return GameConfig::MAX_PP_RATIO_EASY;
    case Difficulty::normal: return GameConfig::MAX_PP_RATIO_NORMAL;
    case Difficulty::hard: return GameConfig::MAX_PP_RATIO_HARD;
    default: return GameConfig::MAX_PP_RATIO_HELL;
  }
}

int PlayerPPSystem::CalculateMaxPP(float songLength, float hellSpeedRatio, int bonus, float averageNoteGap,
                                   int specialMaxPPBonus) const {
  // With 120 seconds, a speed ratio of 1.5, a bonus of 3, a gap of 0.5 and no special bonus, the
  // sum is 2 + 1.5 + 3 + 2 = 8.5, which gives 85. A gap of 0 makes the sum infinite and ends as 0.
  float sum = songLength / 60.0f;
  sum += hellSpeedRatio;
  sum += static_cast<float>(bonus);
  sum += 1.0f / averageNoteGap;
  sum += static_cast<float>(specialMaxPPBonus);
  return WholeOrNone(std::ceil(sum * 10.0f)).value_or(0);
}

int PlayerPPSystem::CalculatePP(float accuracy, int basePP) const {
  if (totalNotes == 0) return 0;
  // Accuracy is a percentage, hence the division by 100. A combo of 180 out of 200 notes at 95
  // percent with basePP 85 gives 72.675, rounded up to 73.
  float v = static_cast<float>(maxCombo) * accuracy;
  v *= static_cast<float>(basePP);
  v /= static_cast<float>(totalNotes);
  v /= 100.0f;
  return WholeOrNone(std::ceil(v)).value_or(0);
}

std::string PlayerPPSystem::TopPPKey() { return "listPlayerPP_" + GameConfig::PP_RANKING_TABLE_KEY; }

ListPlayerPPData PlayerPPSystem::LoadTopPPList() const {
  ListPlayerPPData list;
  const std::string text = engine::Settings::GetString(TopPPKey(), "");
  if (text.empty()) return list;
  try {
    const auto parsed = engine::Json::ParseDocument(text);
    if (!parsed) throw std::runtime_error(parsed.error);
    const nlohmann::json& doc = *parsed;
    // at() throws when the member is absent, and value() throws on an entry of the wrong type, so
    // one bad entry discards the whole list; an entry that merely lacks a field gets the default.
    for (const auto& e : doc.at("listPlayerPP")) {
      PlayerPPData d;
      d.songId = e.value("songId", std::string());
      d.pp = e.value("pp", 0);
      list.listPlayerPP.push_back(std::move(d));
    }
  } catch (const std::exception& ex) {
    // A damaged text must not block every later result: it reads as empty
    // and the next change writes a good list over it.
    engine::Debug::LogError(std::string("PlayerPPSystem: unreadable top PP list: ") + ex.what());
    return ListPlayerPPData{};
  }
  return list;
}

void PlayerPPSystem::SaveTopPPList(const ListPlayerPPData& list) const {
  nlohmann::ordered_json arr = nlohmann::ordered_json::array();
  for (const auto& e : list.listPlayerPP) arr.push_back({{"songId", e.songId}, {"pp", e.pp}});
  nlohmann::ordered_json doc;
  doc["listPlayerPP"] = std::move(arr);
  engine::Settings::SetString(TopPPKey(), doc.dump());
  engine::Settings::Save();
}

bool PlayerPPSystem::UpdateTopPP(const std::string& songId, int pp) {
  // Returning false means the stored list is unchanged, and ApplyPlayResult then posts nothing.
  // Plays worth 0 never take a place.
  if (pp < 1) return false;
  ListPlayerPPData list = LoadTopPPList();
  auto& entries = list.listPlayerPP;
  auto known = std::find_if(entries.begin(), entries.end(), [&](const PlayerPPData& e) { return e.songId == songId; });
  if (known != entries.end()) {
    if (known->pp >= pp) return false;
    known->pp = pp;
  } else if (static_cast<int>(entries.size()) < GameConfig::TOP_PP_EACH_PLAYER) {
    entries.push_back({songId, pp});
  } else {
    // Reached with an empty list only when the limit is 0 or less; min_element would then return
    // end(), which must not be dereferenced.
    if (entries.empty()) return false;
    auto lowest = std::min_element(entries.begin(), entries.end(),
                                   [](const PlayerPPData& a, const PlayerPPData& b) { return a.pp < b.pp; });
    // A tie does not displace an entry: in a full list whose lowest is 40, a new song needs at
    // least 41.
    if (lowest->pp >= pp) return false;
    entries.erase(lowest);  // min_element finds the first of the lowest
    entries.push_back({songId, pp});
  }
  // CalculateTotalPP weights entries by position, so the list must be stored highest first. The
  // stable sort leaves equal points in their earlier order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PlayerPPData& a, const PlayerPPData& b) { return a.pp > b.pp; });
  SaveTopPPList(list);
  return true;
}

int PlayerPPSystem::CalculateTotalPP() const {
  const ListPlayerPPData list = LoadTopPPList();
  const int n = std::min(GameConfig::TOP_PP_EACH_PLAYER, static_cast<int>(list.listPlayerPP.size()));
  // Wide sums: a damaged stored list may hold points near the int limits.
  int64_t total = 0;
  for (int i = 0; i < n; ++i) {
    // Past the twentieth place the weight would turn negative; it stays 0.
    const int weight = std::max(0, 100 - 5 * i);
    // The product is taken in 64 bits because 100 times a large pp overflows an int. Each share is
    // rounded up on its own: 73 and 50 points give 73 + 48 (from 47.5) = 121.
    const float share = static_cast<float>(static_cast<int64_t>(weight) * list.listPlayerPP[i].pp) / 100.0f;
    total += WholeOrNone(std::ceil(share)).value_or(0);
  }
  return ClampToInt(total);
}

std::string PlayerPPSystem::AllSongPPKey() { return GameConfig::PP_RANKING_TABLE_KEY + "_AllSongPP"; }

ListPlayerPPData PlayerPPSystem::LoadAllSongPP() {
  auto loaded = LocalObjectStore::Instance().Load<ListPlayerPPData>(AllSongPPKey());
  return loaded ? *loaded : ListPlayerPPData{};
}

void PlayerPPSystem::SaveAllSongPP(const ListPlayerPPData& list) {
  LocalObjectStore::Instance().Save(list, AllSongPPKey());
}

// Unlike the top list, this one has no size limit and no minimum, so a song that earned 0 still
// gets an entry. A failed save throws ObjectStoreError to the caller.
void PlayerPPSystem::UpdateSongPP(const std::string& songId, int pp) {
  ListPlayerPPData list = LoadAllSongPP();
  auto& entries = list.listPlayerPP;
  auto known = std::find_if(entries.begin(), entries.end(), [&](const PlayerPPData& e) { return e.songId == songId; });
  if (known != entries.end()) {
    if (known->pp >= pp) return;
    known->pp = pp;
  } else {
    entries.push_back({songId, pp});
  }
  SaveAllSongPP(list);
}

int PlayerPPSystem::GetAllSongPPSum() {
  int64_t sum = 0;
  for (const auto& e : LoadAllSongPP().listPlayerPP) sum += e.pp;
  return ClampToInt(sum);
}

std::optional<PlayerPPData> PlayerPPSystem::GetMaxPPSong() {
  const ListPlayerPPData list = LoadAllSongPP();
  std::optional<PlayerPPData> best;
  // The strict comparison keeps the earliest stored song among equals; an empty list gives no
  // song.
  for (const auto& e : list.listPlayerPP)
    if (!best || e.pp > best->pp) best = e;
  return best;
}

// The mode comes through the virtual GameMode(), so a versus record is refused by IsPPGameMode
// whatever it stores. Fields not set here keep their defaults; hasPlayerName among them is false,
// so the caller must set it or the play earns 0.
PPPlayFacts PlayerPPSystem::FactsFrom(const MatchRecorder& record) {
  PPPlayFacts f;
  f.isWin = record.IsWin;
  f.gameMode = record.GameMode();
  f.difficulty = record.Difficulty;
  f.songId = record.SongId;
  f.accuracy = record.Accuracy;
  f.topPercent = record.TopPercent;
  f.isAutoPlay = record.isAutoPlay;
  f.isBotPlay = record.isBotPlay;
  f.usedDebugSkip = record.usedDebugSkip;
  return f;
}

std::shared_ptr<IPPLeaderboard>& PPLeaderboardClient() {
  // One pointer for the whole program, returned by reference so that assigning to the result
  // installs or removes the client.
  static std::shared_ptr<IPPLeaderboard> client;
  return client;
}

// totalNotes and maxCombo must be set from the play before this call, since CalculatePP reads them
// from the object.
int PlayerPPSystem::ApplyPlayResult(const PPPlayFacts& play, const std::shared_ptr<IPPLeaderboard>& leaderboard) {
  // Each return goes through here, so the play-result record gets 0 as well when the play earns
  // nothing.
  auto finish = [](int pp) {
    if (auto* record = DataTransaction::Instance()) record->playerPP = pp;
    return pp;
  };
  const bool eligible = play.isWin && IsPPRankingEnable() && IsPPGameMode(play.gameMode) && !play.isBotPlay &&
                        !play.isPractice && !play.isAutoPlay && !play.usedDebugSkip && play.hasPlayerName &&
                        play.songId != "tutorial" && play.topPercent <= GameConfig::TOP_PERCENT_PLAYER_CAN_SUBMIT_PP &&
                        !play.hasCustomRange && !play.hasCustomSong;
  if (!eligible) return finish(0);

  // A chart too short to measure, or a play without player notes, earns
  // nothing and posts nothing.
  if (play.chartNoteCount < 2 || totalNotes <= 0) return finish(0);
  int maxPP = play.songMaxPP;
  if (maxPP == 0) {
    // Written as a negated comparison so that NaN is refused along with zero and negative gaps.
    if (!(play.averageNoteGap > 0) || !std::isfinite(play.averageNoteGap)) return finish(0);
    maxPP = CalculateMaxPP(play.songLength, play.hellSpeedRatio, 3, play.averageNoteGap, play.specialMaxPPBonus);
  }
  // The base is rounded down while the points are rounded up: a ratio of 0.5 on a maxPP of 85
  // gives 42, not 43.
  const int basePP = WholeOrNone(std::floor(GetMaxPPRatio(play.difficulty) * static_cast<float>(maxPP))).value_or(0);
  const int pp = CalculatePP(play.accuracy, basePP);

  // Must be read before UpdateTopPP writes. No value means the key did not exist, and the undo
  // then deletes it instead of storing an empty text.
  const std::optional<std::string> before =
      engine::Settings::HasKey(TopPPKey()) ? std::optional(engine::Settings::GetString(TopPPKey(), "")) : std::nullopt;
  // UpdateTopPP stands first in the condition so the list is updated even without a leaderboard.
  if (UpdateTopPP(play.songId, pp) && leaderboard) {
    // Cutting to one decimal turns a ratio of 1.27 into 1.2.
    PlayerPPPost post{play.songId, pp, basePP, play.difficulty, std::trunc(play.noteSpeedRatio * 10.0f) / 10.0f};
    // Points the backend never took go back off the list, so the next play
    // of the song that earns them posts them again; a list changed since is kept.
    auto undo = [before, after = engine::Settings::GetString(TopPPKey(), "")] {
      if (engine::Settings::GetString(TopPPKey(), "") != after) return;
      if (before) engine::Settings::SetString(TopPPKey(), *before);
      else engine::Settings::DeleteKey(TopPPKey());
      engine::Settings::Save();
    };
    // The total comes from the stored list, so the answer needs nothing of this play.
    std::weak_ptr<IPPLeaderboard> client = leaderboard;
    // The total is posted only once the song's post succeeded, and a failure of either post runs
    // the same undo.
    leaderboard->PostPlayerPP(
        post,
        [client, undo] {
          if (std::shared_ptr<IPPLeaderboard> board = client.lock())
            board->PostTotalPP(PlayerPPSystem().CalculateTotalPP(), nullptr, undo);
        },
        undo);
  }
  // The song's best is the statistics' copy; a write it cannot make must not
  // keep the won play from its result, and the rest is kept already.
  try {
    // The song's best is updated whether or not the top list changed, and the undo above does not
    // touch it.
    UpdateSongPP(play.songId, pp);
  } catch (const ObjectStoreError& e) {
    engine::Debug::LogError(std::string("PlayerPPSystem: the song's points are not kept: ") + e.what());
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kSongPPNotKept));
  }
  return finish(pp);
}

}  // namespace game
