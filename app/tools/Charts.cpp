/*
 * Turns a song plan into chart documents. ChartNotes first thins or thickens the melody for a
 * difficulty, then the section and compact writers group its result by bar; the voice chart
 * bypasses it and feeds the whole melody to the compact writer. Positions stay in whole 16th steps
 * until a document is written, when the plan's tempo map turns them into time. The section format
 * and events carry milliseconds, the compact format seconds.
 */
#include "app/tools/Charts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace content {

std::string DifficultySuffix(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return "-easy";
    case Difficulty::Normal: return "";
    case Difficulty::Hard: return "-hard";
    case Difficulty::Hell: return "-hell";
  }
  return "";
}

std::vector<ChartNote> ChartNotes(const SongPlan& plan, Difficulty d) {
  std::vector<ChartNote> out;
  // Far enough before the song that the first note passes the spacing tests.
  int64_t lastKept = -1000;
  for (const auto& n : plan.melody) {
    const BarPlan& bar = plan.bars[static_cast<size_t>(n.bar)];
    int64_t step = n.AbsStep();
    // Easier charts keep the notes on beats (easy) or eighths (normal) with room between them.
    if (!plan.chartEveryNote && d == Difficulty::Easy && (n.step % 4 != 0 || step - lastKept < 4)) continue;
    // Spacing counts from the last kept note, so the melody must come in step order. Steps 0, 2,
    // 3, 4 keep 0, 2, 4; a second note on a kept step is dropped too.
    if (!plan.chartEveryNote && d == Difficulty::Normal && (n.step % 2 != 0 || step - lastKept < 2)) continue;
    lastKept = step;
    ChartNote c;
    c.step = step;
    // A hold of 4 steps is charted as 3, and a hold of 1 becomes 0, a tap.
    c.lengthSteps = n.hold ? n.lengthSteps - 1 : 0;  // a 16th of air before the next note
    c.id = n.lane;
    c.mustHit = bar.side == Side::Player || bar.partner;
    c.partner = bar.partner;
    c.tag = n.tag;
    c.midi = n.midi;
    // A quarter at step 8 becomes taps at 8 and 10 in the same lane. The continue below keeps a
    // split note from also getting a chord twin.
    if (!plan.chartEveryNote && d == Difficulty::Hell && !n.hold && n.lengthSteps == 4 && bar.intense) {
      // Split quarters in the busy bars: the second half lands on the off-beat hat.
      out.push_back(c);
      c.step += 2;
      c.tag.clear();
      out.push_back(c);
      continue;
    }
    out.push_back(c);
    if (!plan.chartEveryNote && d == Difficulty::Hell && !n.hold && n.step % 8 == 0) {
      ChartNote twin = c;  // a chord on the strong beats
      // Two lanes across, wrapping: 1 gives 3 and 3 gives 1, so a twin never shares its note's
      // lane.
      twin.id = (c.id + 2) % 4;
      twin.tag.clear();
      out.push_back(twin);
    }
  }
  // Twins are appended after their note even when their lane is lower (lane 2 with twin 0), so the
  // order by lane has to be restored here.
  std::stable_sort(out.begin(), out.end(), [](const ChartNote& a, const ChartNote& b) {
    return a.step != b.step ? a.step < b.step : a.id < b.id;
  });
  return out;
}

OrderedJson Millis(double seconds) {
  double ms = seconds * 1000.0;
  double r = std::round(ms);
  // Whole values become integers, so 0.5 s prints as 500 and not 500.0; the tolerance absorbs
  // floating-point error. Others keep three decimals: 0.1171875 s gives 117.188.
  if (std::abs(ms - r) < 1e-6) return static_cast<int64_t>(r);
  return std::round(ms * 1000.0) / 1000.0;
}

namespace {

double StepTime(const SongPlan& plan, int64_t step) { return plan.tempo.TimeAtStep(step); }

double HoldSeconds(const SongPlan& plan, const ChartNote& n) {
  // Subtracting two map times, rather than multiplying by a step length, keeps a hold right when
  // the tempo changes under it.
  return n.lengthSteps > 0 ? StepTime(plan, n.step + n.lengthSteps) - StepTime(plan, n.step) : 0.0;
}

}  // namespace

std::string EventTag(const EventCue& cue) { return cue.name + "-" + cue.value1 + "-" + cue.value2; }

OrderedJson EventList(const SongPlan& plan) {
  // Cues at one time share an entry, in plan order.
  std::vector<std::pair<int64_t, OrderedJson>> entries;
  for (const auto& cue : plan.events) {
    OrderedJson sub = OrderedJson::array({cue.name, cue.value1, cue.value2});
    // Only the last entry is compared, so cues sharing a time must be adjacent in the plan to be
    // merged.
    if (!entries.empty() && entries.back().first == cue.AbsStep()) {
      entries.back().second.push_back(sub);
    } else {
      entries.emplace_back(cue.AbsStep(), OrderedJson::array({sub}));
    }
  }
  OrderedJson events = OrderedJson::array();
  for (auto& [step, subs] : entries) events.push_back(OrderedJson::array({Millis(StepTime(plan, step)), subs}));
  OrderedJson song = OrderedJson::object();
  song["events"] = events;
  return OrderedJson{{"song", song}};
}

OrderedJson ChartSectionFormat(const SongPlan& plan, Difficulty d) {
  auto notes = ChartNotes(plan, d);
  // The lists point into notes, which must not be changed while they are in use.
  std::map<int, std::vector<const ChartNote*>> byBar;
  for (const auto& n : notes) byBar[static_cast<int>(n.step / kStepsPerBar)].push_back(&n);

  OrderedJson sections = OrderedJson::array();
  int bpm = plan.tempo.BpmAtBar(0);
  for (int b = 0; b < static_cast<int>(plan.bars.size()); ++b) {
    const BarPlan& bar = plan.bars[static_cast<size_t>(b)];
    int barBpm = plan.tempo.BpmAtBar(b);
    // True only in the first bar of a new tempo; bar 0 compares with itself and is never flagged.
    bool change = barBpm != bpm;
    bpm = barBpm;
    OrderedJson arr = OrderedJson::array();
    // A bar without notes gets an empty list here and still writes its section, so section index
    // equals bar number.
    for (const ChartNote* n : byBar[b]) {
      OrderedJson a = OrderedJson::array({Millis(StepTime(plan, n->step)), n->id, Millis(HoldSeconds(plan, *n))});
      // Rows have three elements, or five when the note is tagged.
      if (!n->tag.empty()) {
        a.push_back(n->tag);
        a.push_back(n->midi);
      }
      arr.push_back(a);
    }
    OrderedJson s = OrderedJson::object();
    s["sectionNotes"] = arr;
    s["sectionBeats"] = kBeatsPerBar;
    s["lengthInSteps"] = kStepsPerBar;
    // The same rule as mustHit in ChartNotes. Note rows carry no side of their own, so this flag
    // alone tells whose they are.
    s["mustHitSection"] = bar.side == Side::Player || bar.partner;
    s["partnerSection"] = bar.partner;
    s["typeOfSection"] = 0;
    s["altAnim"] = false;
    s["changeBPM"] = change;
    s["bpm"] = barBpm;
    sections.push_back(s);
  }
  OrderedJson song = OrderedJson::object();
  song["song"] = plan.songName;
  song["bpm"] = plan.tempo.BpmAtBar(0);
  song["speed"] = d == Difficulty::Hard ? 1.1 : d == Difficulty::Hell ? 1.2 : 1.0;
  song["needsVoices"] = plan.hasVoice ? "true" : "false";
  song["player1"] = "hero";
  // The singers as the stage stands them: where pal sings against the hero, no partner.
  song["player2"] = plan.opponent;
  song["player3"] = "";
  song["player4"] = "";
  song["partner"] = plan.opponent == "pal" ? "" : "pal";
  song["partnerVersion"] = "";
  song["splashSkin"] = "";
  song["arrowSkin"] = "";
  song["stage"] = plan.id;
  song["validScore"] = "true";
  song["notes"] = sections;
  song["events"] = EventList(plan)["song"]["events"];
  return OrderedJson{{"song", song}};
}

namespace {

// Compact notes grouped per bar, segments per two-bar phrase. Keys are the
// short forms: b1 start_time, c1 min_length, e1 num_note, f1 mustHitSection,
// g1 track_1, h1 note_id, n1 length, o1 notes, q1 note_tag.
std::string CompactDocument(const SongPlan& plan, const std::vector<ChartNote>& notes,
                            const std::vector<int>* midiOverride) {
  OrderedJson track = OrderedJson::array();
  // Ordered maps give phrases and bars in song order, but only those with notes: notes in bars 0
  // and 5 alone yield "phrase 0" and "phrase 2", with one group each.
  std::map<int, std::map<int, OrderedJson>> phrases;  // phrase -> bar -> group
  for (size_t i = 0; i < notes.size(); ++i) {
    const ChartNote& n = notes[i];
    int bar = static_cast<int>(n.step / kStepsPerBar);
    OrderedJson o = OrderedJson::object();
    o["h1"] = n.id;
    o["f1"] = n.mustHit;
    o["b1"] = StepTime(plan, n.step);
    o["n1"] = HoldSeconds(plan, n);
    if (!n.tag.empty()) o["q1"] = n.tag;
    // The override is matched by index, so it needs one entry per note, in the same order.
    o["midi"] = midiOverride ? (*midiOverride)[i] : n.midi;
    auto& group = phrases[bar / 2][bar];
    if (group.is_null()) group = OrderedJson::array();
    group.push_back(o);
  }
  for (auto& [phrase, bars] : phrases) {
    OrderedJson groups = OrderedJson::array();
    for (auto& [bar, group] : bars) groups.push_back(group);
    OrderedJson seg = OrderedJson::object();
    seg["segment_name"] = "phrase " + std::to_string(phrase);
    seg["b1"] = plan.tempo.TimeAtBar(phrase * 2);
    // With five bars the last phrase starts at bar 4 and ends at bar 6, so the tempo map is asked
    // for a time past the song's end.
    seg["end_time"] = plan.tempo.TimeAtBar(phrase * 2 + 2);
    seg["o1"] = groups;
    track.push_back(seg);
  }
  OrderedJson doc = OrderedJson::object();
  doc["c1"] = 0;
  doc["e1"] = static_cast<int>(notes.size());
  doc["bpm"] = plan.tempo.BpmAtBar(0);
  doc["speed_offset"] = 0;
  doc["g1"] = track;
  return doc.dump();
}

}  // namespace

std::string ChartCompactFormat(const SongPlan& plan, Difficulty d) {
  return CompactDocument(plan, ChartNotes(plan, d), nullptr);
}

std::string VoiceChart(const SongPlan& plan) {
  std::vector<ChartNote> notes;
  std::vector<int> midis;
  for (const auto& n : plan.melody) {
    ChartNote c;
    c.step = n.AbsStep();
    // The full sung length, for taps as well as holds, without the 16th of air ChartNotes leaves.
    c.lengthSteps = n.lengthSteps;
    c.id = n.lane;
    c.mustHit = plan.SideOf(n) == Side::Player || plan.PartnerOf(n);
    notes.push_back(c);
    // Notes not on the player's side go an octave down, 64 to 52, including partner notes that are
    // marked mustHit.
    midis.push_back(n.midi - (plan.SideOf(n) == Side::Player ? 0 : 12));  // as the voice track sings it
  }
  return CompactDocument(plan, notes, &midis);
}

}  // namespace content
