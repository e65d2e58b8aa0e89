// The voice chart: which character sings each voice note, and the notes
// reached as the music plays.
#include <cstdint>

#include "base/config/GameConfig.h"
#include "core/play/chart/LevelData.h"
#include "core/play/chart/NoteWindow.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"

namespace game {
using chart_detail::LowerBound;
using chart_detail::SortedByStart;

// Works on the voice chart in three passes: voices near a play note take that note's side, the
// rest inherit one, then the pitch means are taken. Sums and counts continue from the stored
// fields, so they should be zero, as ResetVoiceState leaves them.
void LevelData::PrepareVoiceData(LevelData& playChart, const MapData* map) {
  float beatsBefore = map ? map->VoiceBpmBefore() : GameConfig::VOICE_BPM_BEFORE;
  float beatsAfter = map ? map->VoiceBpmAfter() : GameConfig::VOICE_BPM_AFTER;
  float timePerBeat = playChart.bpm > 0 ? playChart.TimePerBeat() : 60.0f / kDefaultBpm;
  bool swap = ChartPlayContext::Current(playChart.session).isSwapCharacter;
  bool sorted = SortedByStart(boxes);

  for (auto& p : playChart.boxes) {
    // With 0.5 s per beat and one beat each way, a play note at 10 s claims the voices strictly
    // between 9.5 s and 10.5 s.
    float lo = p.start_time - timePerBeat * beatsBefore;
    float hi = p.start_time + timePerBeat * beatsAfter;
    bool hero = p.mustHitSection != swap;
    bool any = false;
    auto mark = [&](BoxBaseData& v) {
      if (!(v.start_time > lo && v.start_time < hi)) return;
      if (hero) v.isHeroVoice = true;
      else v.isOpVoice = true;
      v.isMapped = true;
      any = true;
    };
    if (sorted) {
      // LowerBound may land on a voice exactly at lo; mark still rejects it, so both branches
      // select the same voices.
      for (size_t j = LowerBound(boxes, lo); j < boxes.size() && boxes[j].start_time < hi; ++j) mark(boxes[j]);
    } else {
      for (auto& v : boxes) mark(v);
    }
    if (any) {
      p.isHeroVoice = hero;
      p.isOpVoice = !hero;
    }
  }

  // Inheritance chains, because the previous voice is already settled when it is read. Voices
  // before the first marked one go to the hero.
  const BoxBaseData* previous = nullptr;
  int64_t heroSum = averageHeroMidi;
  int64_t opSum = averageOpMidi;
  for (auto& v : boxes) {
    if (!v.isHeroVoice && !v.isOpVoice) {
      // A stretch without a play note nearby is sung by whoever sang before it.
      v.isHeroVoice = previous ? previous->isHeroVoice : true;
      v.isOpVoice = previous ? previous->isOpVoice : false;
    }
    // A voice near play notes of both sides carries both flags and counts in both means.
    if (v.isHeroVoice) {
      heroSum += v.midi;
      ++heroMidiNoteCount;
    }
    if (v.isOpVoice) {
      opSum += v.midi;
      ++opMidiNoteCount;
    }
    previous = &v;
  }
  averageHeroMidi = MeanMidi(heroSum, heroMidiNoteCount);
  averageOpMidi = MeanMidi(opSum, opMidiNoteCount);
}

void LevelData::ResetVoiceState() {
  lastPassedNoteIndex = -1;
  averageHeroMidi = averageOpMidi = 0;
  heroMidiNoteCount = opMidiNoteCount = 0;
}

std::vector<BoxBaseData*> LevelData::GetNextNote(float time) {
  std::vector<BoxBaseData*> reached;
  // The cast keeps the comparison signed: as an unsigned value, the starting index of -1 would
  // exceed every size.
  if (lastPassedNoteIndex >= static_cast<int>(boxes.size())) return reached;
  const int first = lastPassedNoteIndex + 1;
  for (size_t i = static_cast<size_t>(first); i < boxes.size(); ++i) {
    BoxBaseData& n = boxes[i];
    // Stopping here relies on the voices being in start order.
    if (n.start_time > time) break;
    if (!n.isGenerate) {
      reached.push_back(&n);
      lastPassedNoteIndex = static_cast<int>(i);
    }
  }
  return reached;
}

}  // namespace game
