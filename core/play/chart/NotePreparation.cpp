// Preparation of the play notes after a reading, and the chart lookups the
// play asks for.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/notes/NoteMappingData.h"
#include "core/play/chart/ChartDebugLog.h"
#include "core/play/chart/LevelData.h"
#include "core/stage/MapData.h"
#include "engine/math/Random.h"

namespace game {

void LevelData::ProcessData() {
  ChartPlayContext context = ChartPlayContext::Current(session);
  ApplyNoteMapping();
  CombineRows(context);
  SetupNoteMainOrSub();
  SetupTurnInfo();
}

void LevelData::ApplyNoteMapping() {
  if (!mapData || !mapData->noteMappingData) return;
  const NoteMappingData& mapping = *mapData->noteMappingData;
  // A mapping that came after the read: the notes as read are kept now,
  // before the rules rewrite the play's, without the play's marks.
  if (boxesOriginal.empty()) {
    boxesOriginal.reserve(boxes.size());
    for (const BoxBaseData& n : boxes) {
      BoxBaseData& read = boxesOriginal.emplace_back(n);
      read.isSkip = read.isPlayed = read.isGenerate = false;
      read.isMainNote = true;
    }
  }
  size_t count = std::min(boxes.size(), boxesOriginal.size());
  for (size_t i = 0; i < count; ++i) {
    if (boxes[i].isGenerate) continue;
    // Rules match the unmapped note, never what an earlier mapping wrote.
    const BoxBaseData& original = boxesOriginal[i];
    if (const NoteMappingItem* rule =
            mapping.FindMappingItem(original.note_id, original.note_tag, original.mustHitSection))
      rule->ApplyTo(boxes[i]);
  }
}

void LevelData::CombineRows(const ChartPlayContext& context) {
  if (!context.isCombineNote || !context.hasLevelController) return;
  if (context.gameDifficultMode != ChartPlayContext::kEasy && context.gameDifficultMode != ChartPlayContext::kNormal)
    return;
  bool playerSide = !context.isSwapCharacter;
  std::vector<BoxBaseData*> candidates;
  for (auto& n : boxes)
    if (!n.isGenerate && n.mustHitSection == playerSide) candidates.push_back(&n);

  // A row is the next four candidates of the head's tag (GetNextBoxsByTag):
  // listed per tag once, so a chart of many tags is not searched again for
  // every head.
  std::unordered_map<std::string_view, std::vector<BoxBaseData*>> byTag;
  std::vector<size_t> slot(candidates.size());
  std::vector<const std::vector<BoxBaseData*>*> listOf(candidates.size());
  std::vector<BoxBaseData*>* list = nullptr;
  for (size_t k = 0; k < candidates.size(); ++k) {
    // Neighbours mostly share a tag: the map is asked only on a change.
    if (!list || candidates[k]->note_tag != candidates[k - 1]->note_tag) list = &byTag[candidates[k]->note_tag];
    slot[k] = list->size();
    listOf[k] = list;  // a map's values stay where they are as it grows
    list->push_back(candidates[k]);
  }

  std::vector<BoxBaseData*> row;
  for (size_t k = 0; k < candidates.size(); ++k) {
    BoxBaseData& head = *candidates[k];
    if (head.isGenerate || head.isSkip || head.isCombineNote) continue;
    float window = 60.0f / BpmByTime(head.start_time) * GameConfig::NUM_BEAT_COMBINE_NOTE;
    const auto& sameTag = *listOf[k];
    row.clear();
    for (size_t j = slot[k]; j < sameTag.size() && j < slot[k] + 4; ++j) {
      BoxBaseData* n = sameTag[j];
      if (!n->isSkip && n->start_time >= head.start_time - window && n->start_time <= head.start_time + window)
        row.push_back(n);
    }
    if (row.size() <= 2) continue;
    int count = static_cast<int>(row.size());
    int keepA = engine::Random::Range(0, 2);
    int keepB = engine::Random::Range(2, count);
    while (keepB == keepA) keepB = engine::Random::Range(0, count);
    if (ChartDebugLog::IsOn())
      ChartDebugLog::Info("There are " + std::to_string(count) + " boxes at same row, keep box " +
                          std::to_string(keepA) + " " + std::to_string(keepB));
    for (int i = 0; i < count; ++i) {
      if (i != keepA && i != keepB) row[i]->isSkip = true;
      row[i]->isCombineNote = true;
    }
  }
}

std::vector<BoxBaseData*> LevelData::GetNextBoxsByTag(const std::vector<BoxBaseData*>& notes, const std::string& tag,
                                                      int startIndex, int count) {
  std::vector<BoxBaseData*> out;
  if (startIndex < 0) startIndex = 0;
  for (size_t i = static_cast<size_t>(startIndex); i < notes.size() && static_cast<int>(out.size()) < count; ++i)
    if (notes[i]->note_tag == tag) out.push_back(notes[i]);
  return out;
}

void LevelData::SetupNoteMainOrSub() {
  if (GameConfig::MULTI_NOTE_HIT_FADE_EFFECT_ENABLE == 0) return;
  ChartPlayContext context = ChartPlayContext::Current(session);
  if (!context.hasLevelController || context.isIgnoreSubCharacter) return;
  for (auto& n : boxes) n.isMainNote = true;
  if (!context.multiNoteHitEffectEnable) return;

  // A chord is the notes of the head's side and tag that start within the
  // window around it, visited in list order. Sides and tags never share a
  // chord, so each group of one side and tag is marked on its own, over a
  // compact copy of its notes' times and marks: a group whose notes come in
  // time order in one forward pass; one out of order finds each chord by two
  // binary searches over its notes sorted by time.
  std::unordered_map<std::string_view, std::vector<size_t>> groups[2];
  {
    std::vector<size_t>* last = nullptr;
    const BoxBaseData* lastNote = nullptr;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const BoxBaseData& n = boxes[i];
      // Neighbours mostly share a group: the map is asked only on a change.
      if (!lastNote || lastNote->mustHitSection != n.mustHitSection || lastNote->note_tag != n.note_tag)
        last = &groups[n.mustHitSection ? 1 : 0][n.note_tag];
      last->push_back(i);
      lastNote = &n;
    }
  }
  const float window = GameConfig::MIN_TIME_SHOW_MULTI_NOTE_HIT_FADE_EFFECT;
  std::vector<float> start, end;
  std::vector<char> skip, main;
  std::vector<size_t> chord, ends;
  // A walked head's chord: the window's places [first, last) and its main note.
  struct Chord {
    size_t first, last, best;
  };
  for (auto& side : groups) {
    for (auto& [tag, members] : side) {
      const size_t count = members.size();
      start.resize(count);
      end.resize(count);
      skip.resize(count);
      main.assign(count, 1);
      for (size_t k = 0; k < count; ++k) {
        const BoxBaseData& n = boxes[members[k]];
        start[k] = n.start_time;
        end[k] = n.end_time();
        skip[k] = n.isSkip;
      }
      if (std::is_sorted(start.begin(), start.end())) {
        // Heads in time order: the window only moves forward, and the last
        // chord holding a note decides its mark. So a head is still main
        // when it is skipped (no chord marks it), past the last chord, or
        // that chord's main note; and each note's mark is written once, when
        // no later chord can hold it. A dense chart's window holds many
        // notes: the main note (greatest end, the first of equal ends) comes
        // from a queue of the window's notes by falling end, not from a walk
        // over the window.
        ends.clear();
        size_t ahead = 0;  // the queue's front in `ends`
        size_t first = 0, last = 0;
        // The last chord so far; once a later one starts past a note, no
        // chord after it holds that note, so its mark is written then.
        Chord latest{0, 0, 0};
        bool open = false;
        auto settle = [&](size_t below) {
          for (size_t k = latest.first; k < std::min(latest.last, below); ++k)
            if (!skip[k]) main[k] = k == latest.best;
        };
        for (size_t h = 0; h < count; ++h) {
          if (!skip[h] && open && h < latest.last && h != latest.best) continue;
          const float lo = start[h] - window, hi = start[h] + window;
          while (first < count && start[first] < lo) ++first;
          while (last < count && start[last] <= hi) {
            if (!skip[last]) {
              while (ends.size() > ahead && end[ends.back()] < end[last]) ends.pop_back();
              ends.push_back(last);
            }
            ++last;
          }
          while (ahead < ends.size() && ends[ahead] < first) ++ahead;
          if (ahead == ends.size()) continue;
          if (open) settle(first);
          latest = {first, last, ends[ahead]};
          open = true;
        }
        if (open) settle(count);
      } else {
        // Places in the group sorted by time (stable: notes at one time stay
        // in list order); each head's chord then goes in list order.
        std::vector<size_t> byTime(count);
        for (size_t k = 0; k < count; ++k) byTime[k] = k;
        std::stable_sort(byTime.begin(), byTime.end(), [&](size_t a, size_t b) { return start[a] < start[b]; });
        for (size_t h = 0; h < count; ++h) {
          if (!main[h]) continue;
          const float lo = start[h] - window, hi = start[h] + window;
          auto first = std::partition_point(byTime.begin(), byTime.end(), [&](size_t k) { return start[k] < lo; });
          auto last = std::partition_point(first, byTime.end(), [&](size_t k) { return start[k] <= hi; });
          chord.clear();
          for (auto it = first; it != last; ++it)
            if (!skip[*it]) chord.push_back(*it);
          std::sort(chord.begin(), chord.end());
          size_t best = 0;
          bool found = false;
          for (size_t k : chord)
            if (!found || end[k] > end[best]) {
              best = k;
              found = true;
            }
          for (size_t k : chord) main[k] = k == best;
        }
      }
      for (size_t k = 0; k < count; ++k) boxes[members[k]].isMainNote = main[k] != 0;
    }
  }
}

void LevelData::SetupTurnInfo() {
  for (bool side : {true, false}) {
    BoxBaseData* previous = nullptr;
    int turn = 0;
    float previousTime = 0;
    for (auto& n : boxes) {
      if (n.mustHitSection != side) continue;
      if (!previous) previousTime = n.start_time;
      if (n.start_time - previousTime > GameConfig::MIN_TIME_BETWEEN_TWO_TURN) {
        ++turn;
        if (previous) previous->isLastNoteOfTurn = true;
      }
      n.turnIndex = turn;
      previousTime = n.start_time;
      previous = &n;
    }
    if (previous) previous->isLastNoteOfTurn = true;
  }
}

void LevelData::CalculateOffsetSortingOrderForEachNote(float speed) {
  struct LaneEntry {
    const BoxBaseData* last = nullptr;
    int counter = 0;
  };
  LaneEntry tables[2][4];
  // By the notes as read: a note the play skips still takes its place.
  std::vector<BoxBaseData>& read = boxesOriginal.empty() ? boxes : boxesOriginal;
  for (size_t i = read.size(); i-- > 1;) {
    BoxBaseData& n = read[i];
    if (n.note_id < 0) continue;
    LaneEntry& entry = tables[n.mustHitSection ? 1 : 0][n.note_id % 4];
    bool overlaps =
        entry.last && GameConfig::DEFAULT_BOX_SIZE > (entry.last->start_time * speed - n.start_time * speed);
    entry.counter = overlaps ? entry.counter + 1 : 0;
    n.offsetSortingOrder = entry.counter;
    entry.last = &n;
    if (i < boxes.size()) boxes[i].offsetSortingOrder = entry.counter;
  }
}

std::optional<float> LevelData::CalculateAvarageTimeBetweenTwoNote() const {
  double sum = 0;
  int pairs = 0;
  const std::vector<BoxBaseData>& read = NotesAsRead();
  for (size_t i = 1; i < read.size(); ++i) {
    if (read[i - 1].note_id == -1 || read[i].note_id == -1) continue;
    sum += read[i].start_time - read[i - 1].start_time;
    ++pairs;
  }
  if (pairs == 0) return std::nullopt;
  return static_cast<float>(sum / pairs);
}

int LevelData::MeanMidi(int64_t sum, int count) {
  const int64_t mean = count > 0 ? sum / count : sum;
  return static_cast<int>(std::clamp<int64_t>(mean, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void LevelData::CaculateMidi() {
  int64_t heroSum = averageHeroMidi;
  int64_t opSum = averageOpMidi;
  for (auto& n : boxes) {
    if (n.mustHitSection) {
      heroSum += n.midi;
      ++heroMidiNoteCount;
    } else {
      opSum += n.midi;
      ++opMidiNoteCount;
    }
    n.note_id = n.midi % 4;
  }
  averageHeroMidi = MeanMidi(heroSum, heroMidiNoteCount);
  averageOpMidi = MeanMidi(opSum, opMidiNoteCount);
}

}  // namespace game
