#include "app/PlayTouches.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/TouchScriptPlayer.h"
#include "app/tools/TouchTimeline.h"
#include "base/config/GameConfig.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/PlaySession.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/ShottingGameController.h"

namespace app {

std::string LaneTimelineFor(const std::vector<NoteTouch>& notes, double minHold) {
  std::map<int, std::vector<std::pair<double, double>>> byLane;  // down, up
  for (const NoteTouch& n : notes) {
    const double down = std::max(0.0, n.time);
    byLane[n.lane].emplace_back(down, down + std::max(minHold, n.length));
  }
  return content::LaneTouchLines(byLane);
}

std::string SightTimelineFor(const std::vector<NoteTouch>& notes, const std::vector<double>& laneX, double downX) {
  std::vector<NoteTouch> sorted;
  for (const NoteTouch& n : notes)
    if (n.lane >= 0 && static_cast<size_t>(n.lane) < laneX.size() && laneX[static_cast<size_t>(n.lane)] >= 0)
      sorted.push_back(n);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const NoteTouch& a, const NoteTouch& b) { return a.time < b.time; });
  if (sorted.empty()) return {};
  // Down a moment before the first note, where the sight's travel starts from.
  std::string text = std::to_string(std::max(0.0, sorted.front().time - 0.5)) + " drag " + std::to_string(downX) + "\n";
  double last = 0;
  for (const NoteTouch& n : sorted) {
    const double at = std::max(0.0, n.time);
    text += std::to_string(at) + " drag " + std::to_string(laneX[static_cast<size_t>(n.lane)]) + "\n";
    last = std::max(last, at + n.length);
  }
  text += std::to_string(last + 0.1) + " up 0\n";
  return text;
}

std::vector<NoteTouch> PlayedNotes(const game::GameController& play, int side) {
  std::vector<NoteTouch> notes;
  const game::LevelData* chart = play.Chart();
  if (!chart) return notes;
  // A note is perfect once the song clock passes its chart time by the start delays and the latency setting.
  const double delays = static_cast<double>(game::GameConfig::DELAY_TIME_PLAY_MUSIC) +
                        static_cast<double>(game::GameConfig::DELAY_TIME_CUSTOM_DEFAULT) +
                        static_cast<double>(play.timeNoteDelay) / 1000.0;
  const bool versus = play.isTwoDrummelMode && play.Session() && play.Session()->HasLevel();
  const bool player1 = versus && play.Session()->IsSelectPlayer1();
  for (const game::BoxBaseData& box : chart->boxes) {
    if (box.isSkip || box.note_id < 0) continue;
    int lane = box.note_id % game::GameController::kLanes;
    if (versus) {
      // Both halves are players'; the upper one plays the notes that rise.
      const bool upper = box.mustHitSection != player1;
      if (upper != (side == 2)) continue;
      if (upper) lane += game::GameController::kLanes;
    } else if (!box.mustHitSection) {
      continue;
    }
    notes.push_back({static_cast<double>(box.start_time) + delays, lane, static_cast<double>(box.length)});
  }
  return notes;
}

std::optional<TouchScript> TouchesForPlay(game::GameController& play, int side) {
  if (!play.Chart()) return std::nullopt;
  const std::vector<NoteTouch> notes = PlayedNotes(play, side);
  std::string text;
  game::GunController* gun = game::GunController::ins.get();
  if (dynamic_cast<game::ShottingGameController*>(&play) && gun && gun->gunSightTrans) {
    // The sight follows the finger's travel from where it went down (half a
    // screen of drag crosses the sight's range): the finger goes down mid-screen
    // and slides by as much as takes the sight over each lane.
    engine::Transform* sight = gun->gunSightTrans.get();
    const engine::Transform* parent = sight->parent();
    const double range = static_cast<double>(gun->sightMaxX - gun->sightMinX);
    const double width = std::max(1, engine::Screen::width());
    const double start = width / 2;
    std::vector<double> laneX;
    for (size_t lane = 0; lane < play.LaneAnchors().size() && range > 0; ++lane) {
      const engine::Transform* anchor = play.LaneAnchors()[lane].get();
      if (!anchor) {
        laneX.push_back(-1);
        continue;
      }
      const engine::Vector3 at = anchor->position();
      const double local = parent ? parent->InverseTransformPoint(at).x : at.x;
      const double x = start + (local - static_cast<double>(sight->localPosition.x)) * width / (range * 2);
      laneX.push_back(std::clamp(x, 0.0, TouchScript::kMaxDragX));
    }
    text = SightTimelineFor(notes, laneX, start);
  } else {
    text = LaneTimelineFor(notes);
  }
  // An empty timeline is a play with no note of the player's to touch.
  if (text.empty()) return TouchScript{};
  return TouchScript::Parse(text, "the play's chart");
}

}  // namespace app
