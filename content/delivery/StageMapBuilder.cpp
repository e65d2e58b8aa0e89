/*
 * Builds a whole stage map from its JSON description: background, characters, charts, music,
 * triggers, counters, event clips and overlays, all under one root carrying MapData. Fill is the
 * common path; LoadTemplate feeds it descriptions from the game's resources, and BuildFromArchive
 * those from a song archive, where a missing singer makes the stage fail. One Reader carries the
 * document, the name used in messages and the asset hold through the steps. Characters must be
 * placed before the triggers are read, since triggers find their targets by name among the objects
 * already built.
 */
#include "content/delivery/StageMapBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/delivery/AllModLoader.h"
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageCharacterReader.h"
#include "core/play/countin/IntroData.h"
#include "core/scoring/CounterSignTranslator.h"
#include "core/scoring/GameHealthChangeEventHandler.h"
#include "core/stage/MapData.h"
#include "core/stage/ParallaxBackground.h"
#include "core/stage_animation/AtlasFrameDriver.h"
#include "core/stage_animation/MainAnimation.h"
#include "core/timing/BeatAnimations.h"
#include "core/timing/BeatTriggers.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/MessageArg.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Text.h"
#include "progression/conditions/ActionEvent.h"
#include "progression/events/DataEventHandler.h"
#include "ui/toolkit/AnimationTool.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {

using namespace engine;

namespace {

// Behind every character: the file gives the background no order of its own.
constexpr int kBackgroundSortingOrder = -100;
// Stage units per canvas unit of a sign over the stage.
constexpr float kSignScale = 0.01f;

// Joins what each step needs: the description, the name for messages, and the hold that loads and
// keeps assets. It stores the document and the hold by reference, so it must not outlive either;
// Fill makes it as a local.
class Reader {
 public:
  Reader(const JsonNode& doc, std::string file, StageAssetHold& hold)
      : doc_(doc), file_(std::move(file)), hold_(hold) {}

  // An asset named by `node`; null and absent names give none quietly,
  // unsafe and missing ones are logged.
  template <class T>
  std::shared_ptr<T> Asset(const JsonNode& node, const std::string& what) {
    // The hold decides where to look: in the archive first when there is one, otherwise in the
    // game's resources.
    if (!node.IsString()) return nullptr;
    return hold_.Load<T>(node.Value(), what, file_);
  }

  // In this and the two readers below, a value of the wrong type leaves `out` untouched, so the
  // component's own default stands: a "bpm" written as the string "120" is ignored.
  void Bool(const char* key, bool& out) const {
    if (doc_[key].IsBool()) out = doc_[key].AsBool();
  }
  void Int(const char* key, int& out) const {
    if (doc_[key].IsNumber()) out = doc_[key].AsInt();
  }
  void Float(const char* key, float& out) const {
    if (doc_[key].IsNumber()) out = doc_[key].AsFloat();
  }

  const JsonNode& doc() const { return doc_; }
  const std::string& file() const { return file_; }
  StageAssetHold& hold() { return hold_; }

  // The first singer the stage names that is not on it, in the modder's words.
  std::string singerMissing;

 private:
  const JsonNode& doc_;
  std::string file_;
  StageAssetHold& hold_;
};

Vector3 ReadVector3(const JsonNode& node, Vector3 fallback) {
  // Exactly three values are needed. A shorter list such as [1, 2] gives the whole fallback and
  // not (1, 2, 0).
  if (!node.IsArray() || node.Count() != 3) return fallback;
  return Vector3(node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat());
}

// Works in two passes: first each entry is built and noted under its final name, then the roles
// and role lists are resolved against those names. A role can therefore name a character wherever
// it stands in the list.
void PlaceCharacters(Reader& r, GameObject& root, MapData& map) {
  std::vector<std::pair<std::string, Ref<Character>>> byName;
  for (const JsonNode& entry : r.doc()["characters"]) {
    const std::string name = entry["name"].Value();
    std::string path = entry["resource"].Value();
    // A given resource path wins over the name; without one, "pal" leads to "characters/pal/pal".
    if (path.empty()) path = StageCharacterReader::PathOf(name);
    if (path.empty()) continue;
    // The character's description is read from the game's resources even when the stage comes from
    // an archive. The assets it names go through the stage's hold, so there the archive is
    // searched first.
    GameObject* object = StageCharacterReader::Build(path, root.transform(), &r.hold());
    if (!object) {
      // Each missing character is logged, but only the first reason is kept for the caller. The
      // other entries are still built.
      Debug::LogError(r.file() + ": character \"" + name + "\" left out");
      if (r.singerMissing.empty())
        r.singerMissing = "its stage names a character the game does not hold: \"" + path + "\"";
      continue;
    }
    // The entry's name replaces the one from the character file, so the same file can be placed
    // twice under different names. An entry without a name is known by the file's.
    if (!name.empty()) object->name = name;
    Transform* t = object->transform();
    t->localPosition = ReadVector3(entry["position"], Vector3::zero());
    t->localScale = ReadVector3(entry["scale"], Vector3::one());
    // One order is set on all the sprite renderers of the character, replacing what they had.
    if (entry["sortingOrder"].IsNumber())
      for (SpriteRenderer* s : object->GetComponentsInChildren<SpriteRenderer>(true))
        s->sortingOrder = entry["sortingOrder"].AsInt();
    auto* character = object->GetComponent<Character>();
    // How far from its middle the camera aims when it turns to this singer,
    // as the stage places it.
    if (character && entry["offsetShowCam"].IsNumber()) character->offsetShowCam = entry["offsetShowCam"].AsFloat();
    byName.emplace_back(object->name, Ref<Character>(character));
  }
  auto find = [&](const JsonNode& node, const char* key) -> Ref<Character> {
    if (!node.IsString()) return {};
    // The first character with the name is taken, so with duplicates the earlier entry gets the
    // role.
    for (const auto& [n, c] : byName)
      if (n == node.Value()) return c;
    // Reached only when a name was given and not found; an absent role returned above without a
    // word.
    Debug::LogWarning(r.file() + ": " + key + " names no character of the map: \"" + node.Value() + "\"");
    if (r.singerMissing.empty())
      r.singerMissing =
          std::string("its stage's ") + key + " names no character of the stage: \"" + node.Value() + "\"";
    return {};
  };
  map.myPlayer = find(r.doc()["myPlayer"], "myPlayer");
  map.opPlayer = find(r.doc()["opPlayer"], "opPlayer");
  map.partnerPlayer = find(r.doc()["partnerPlayer"], "partnerPlayer");
  auto list = [&](const char* key, std::vector<Ref<Character>>& out) {
    // Names that do not resolve are skipped and leave no gap: for ["a", "x", "b"] with "x"
    // unknown, "b" ends up at index 1.
    for (const JsonNode& n : r.doc()[key])
      if (auto c = find(n, key)) out.push_back(c);
  };
  list("myPlayers", map.myPlayers);
  list("opPlayers", map.opPlayers);
  list("partnerPlayers", map.partnerPlayers);
}

// The per-difficulty settings; an absent or non-number value keeps its default.
void ReadDifficultySettings(const JsonNode& node, MapDataConfig& c) {
  if (!node.IsObject()) return;
  using M = MapDataConfig;
  // Pairs each JSON key with a pointer to the member it fills, so one loop serves them all. A new
  // setting needs its line here, or the file's value is not read.
  const std::pair<const char*, float M::*> fields[] = {
      {"heroDamageReceivedRatioEasy", &M::heroDamageReceivedRatioEasy},
      {"heroDamageReceivedRatioNormal", &M::heroDamageReceivedRatioNormal},
      {"heroDamageReceivedRatioHard", &M::heroDamageReceivedRatioHard},
      {"heroDamageReceivedRatioHell", &M::heroDamageReceivedRatioHell},
      {"minTimeBetweenTwoNoteEasy", &M::minTimeBetweenTwoNoteEasy},
      {"minTimeBetweenTwoNoteNormal", &M::minTimeBetweenTwoNoteNormal},
      {"minTimeBetweenTwoNoteHard", &M::minTimeBetweenTwoNoteHard},
      {"minTimeBetweenTwoNoteHell", &M::minTimeBetweenTwoNoteHell},
      {"minTimeBetweenTwoSpecialNoteEasy", &M::minTimeBetweenTwoSpecialNoteEasy},
      {"minTimeBetweenTwoSpecialNoteNormal", &M::minTimeBetweenTwoSpecialNoteNormal},
      {"minTimeBetweenTwoSpecialNoteHard", &M::minTimeBetweenTwoSpecialNoteHard},
      {"minTimeBetweenTwoSpecialNoteHell", &M::minTimeBetweenTwoSpecialNoteHell},
      {"maxHealthEasy", &M::maxHealthEasy},
      {"maxHealthNormal", &M::maxHealthNormal},
      {"maxHealthHard", &M::maxHealthHard},
      {"maxHealthHell", &M::maxHealthHell},
      {"damageReceivedWhenMissNoteEasy", &M::damageReceivedWhenMissNoteEasy},
      {"damageReceivedWhenMissNoteNormal", &M::damageReceivedWhenMissNoteNormal},
      {"damageReceivedWhenMissNoteHard", &M::damageReceivedWhenMissNoteHard},
      {"damageReceivedWhenMissNoteHell", &M::damageReceivedWhenMissNoteHell},
      {"damageReceivedWhenPressWrongNoteEasy", &M::damageReceivedWhenPressWrongNoteEasy},
      {"damageReceivedWhenPressWrongNoteNormal", &M::damageReceivedWhenPressWrongNoteNormal},
      {"damageReceivedWhenPressWrongNoteHard", &M::damageReceivedWhenPressWrongNoteHard},
      {"damageReceivedWhenPressWrongNoteHell", &M::damageReceivedWhenPressWrongNoteHell},
  };
  for (const auto& [key, member] : fields)
    if (node[key].IsNumber()) c.*member = node[key].AsFloat();
}

// One entry per difficulty, easy first; an entry that is no object keeps its
// slot with nothing set, so the later ones stay at their difficulty.
void ReadDifficultyConfigs(const JsonNode& node, MapDataConfigV2& configs) {
  if (!node.IsObject() || !node["difficultyConfigs"].IsArray()) return;
  for (const JsonNode& e : node["difficultyConfigs"]) {
    // Each entry starts from a fresh MapConfig, so a value left out takes the default and not the
    // one of the previous difficulty.
    MapConfig c;
    if (e["enemyDamage"].IsNumber()) c.enemyDamage = e["enemyDamage"].AsFloat();
    if (e["minHPRemainWhenEnemyDamage"].IsNumber())
      c.minHPRemainWhenEnemyDamage = e["minHPRemainWhenEnemyDamage"].AsInt();
    if (e["minSpeed"].IsNumber()) c.minSpeed = e["minSpeed"].AsFloat();
    configs.difficultyConfigs.push_back(c);
  }
}

Vector2 ReadVector2(const JsonNode& node, Vector2 fallback) {
  if (!node.IsArray() || node.Count() != 2) return fallback;
  return Vector2(node[0].AsFloat(), node[1].AsFloat());
}

void RegisterCounterMessages() {
  static const bool once = [] {
    // The health bands call Count through its registered name, so this must have run before such a
    // call is made. The static's initializer makes the registration happen once per process.
    Messages::Register<GameCounter, float>("Count", &GameCounter::Count);
    Messages::Register<GameCounter, float>("SetCount", &GameCounter::SetCount);
    return true;
  }();
  (void)once;
}

// Stage pieces beside the characters (lamps, speakers), and the beat and
// time triggers that move them and the characters with the music. A trigger
// entry names a character or piece of the map and an animator trigger of it.
void ReadPiecesAndTriggers(Reader& r, GameObject& root, MapData& map) {
  // Everything a trigger may target, by name. Characters go in first and pieces after them, and
  // the list has to be complete before the first trigger is read below.
  std::vector<std::pair<std::string, Ref<Animator>>> animated;
  for (Character* c : root.GetComponentsInChildren<Character>(true))
    animated.emplace_back(c->gameObject()->name, Ref<Animator>(c->animator.get()));
  for (const JsonNode& entry : r.doc()["props"]) {
    const std::string path = entry["resource"].Value();
    // A piece has no path derived from its name, as characters do, so an entry without a resource
    // is passed over.
    if (!entry.IsObject() || path.empty()) continue;
    GameObject* piece = StageCharacterReader::BuildProp(path, root.transform(), r.hold());
    if (!piece) {
      Debug::LogError(r.file() + ": piece \"" + entry["name"].Value() + "\" left out");
      continue;
    }
    // The rename comes before the piece is listed as a target, so triggers find it under the name
    // the stage gives it.
    if (!entry["name"].Value().empty()) piece->name = entry["name"].Value();
    Transform* t = piece->transform();
    t->localPosition = ReadVector3(entry["position"], Vector3::zero());
    t->localScale = ReadVector3(entry["scale"], Vector3::one());
    if (entry["sortingOrder"].IsNumber())
      for (SpriteRenderer* s : piece->GetComponentsInChildren<SpriteRenderer>(true))
        s->sortingOrder = entry["sortingOrder"].AsInt();
    // A piece that pulses on every beat listens to the play's beat ticker.
    if (const JsonNode pulse = entry["pulse"]; pulse.IsObject()) {
      // A missing or malformed scale, and a time that is not above zero, leave the component's own
      // values in place.
      auto* tick = piece->AddComponent<ImageScaleTick>();
      tick->scale = ReadVector2(pulse["scale"], tick->scale);
      if (pulse["time"].IsNumber() && pulse["time"].AsFloat() > 0) tick->time = pulse["time"].AsFloat();
      map.listTick.emplace_back(piece);
    }
    animated.emplace_back(piece->name, Ref<Animator>(piece->GetComponent<Animator>()));
  }

  // Adds the firing component to `owner` and returns a reference to it, or an empty one when the
  // target is not found. It is used by beat and time triggers, counter ranges and health bands
  // alike.
  auto trigger = [&](GameObject& owner, const JsonNode& e) -> Ref<DoTrigger> {
    const std::string target = e["target"].Value();
    Ref<Animator> animator;
    // The loop does not stop at a match, so the last one wins: a piece that shares its name with a
    // character is the one that moves.
    for (const auto& [name, a] : animated)
      if (name == target) animator = a;
    // This also catches a target that is there but has no animator, as its reference is empty.
    if (!animator) {
      Debug::LogWarning(r.file() + ": trigger of \"" + owner.name + "\" names no animated piece \"" + target + "\"");
      return {};
    }
    auto* fire = owner.AddComponent<AnimationTrigger>();
    fire->animators = {animator};
    fire->triggerName = e["trigger"].Value();
    return Ref<DoTrigger>(fire);
  };
  auto triggers = [&](GameObject& owner, const JsonNode& list) {
    std::vector<Ref<DoTrigger>> out;
    // Entries that name no target are dropped, and the others still fire; an absent list gives an
    // empty result.
    for (const JsonNode& e : list)
      if (Ref<DoTrigger> fire = trigger(owner, e)) out.push_back(std::move(fire));
    return out;
  };
  GameObject* holder = nullptr;
  auto triggerObject = [&](const JsonNode& e, const char* fallback) {
    // The parent object is made on first use, so a stage without triggers or counters gets no
    // empty child.
    if (!holder) holder = GameObject::Create("triggers", root.transform());
    const std::string name = e["name"].Value();
    return GameObject::Create(name.empty() ? fallback : name, holder->transform());
  };
  for (const JsonNode& e : r.doc()["beatTriggers"]) {
    if (!e.IsObject()) continue;
    GameObject* go = triggerObject(e, "beatTrigger");
    auto* beat = go->AddComponent<BeatTrigger>();
    // A count that is left out keeps the component's default. The three trigger lists that follow
    // are independent, so an entry may use just one of them.
    if (e["numBeat"].IsNumber()) beat->numBeat = e["numBeat"].AsInt();
    if (e["numStep"].IsNumber()) beat->numStep = e["numStep"].AsInt();
    if (e["numSection"].IsNumber()) beat->numSection = e["numSection"].AsInt();
    beat->OnBeatTrigger = triggers(*go, e["onBeat"]);
    beat->OnStepTrigger = triggers(*go, e["onStep"]);
    beat->OnSectionTrigger = triggers(*go, e["onSection"]);
  }
  for (const JsonNode& e : r.doc()["timeTriggers"]) {
    if (!e.IsObject()) continue;
    GameObject* go = triggerObject(e, "timeTrigger");
    auto* timed = go->AddComponent<TimeMusicTrigger>();
    timed->timeTrigger = e["time"].AsFloat();
    if (e["numTriggerRandom"].IsNumber()) timed->numTriggerRandom = e["numTriggerRandom"].AsInt();
    timed->listTrigger = triggers(*go, e["fire"]);
  }

  // Counters over the stage: a label shows the count between its prefix and
  // suffix, and a counting step that lands in a range fires its trigger.
  RegisterCounterMessages();
  // The counters by name, for the health bands at the end of this function. They are read before
  // the bands so that each band can find its counter.
  std::vector<std::pair<std::string, Ref<GameCounter>>> counters;
  for (const JsonNode& e : r.doc()["counters"]) {
    if (!e.IsObject() || e["name"].Value().empty()) {
      Debug::LogWarning(r.file() + ": a counter without a name is left out");
      continue;
    }
    if (!holder) holder = GameObject::Create("triggers", root.transform());
    // Made as a UI object because the label below sets its size through a RectTransform.
    GameObject* go = GameObject::CreateUI(e["name"].Value(), holder->transform());
    auto* counter = go->AddComponent<GameCounter>();
    counter->counterID = e["counterID"].Value();
    // A bound that is absent or not a number keeps the counter's default.
    auto number = [&e](const char* key, float& out) {
      if (e[key].IsNumber()) out = e[key].AsFloat();
    };
    number("minCount", counter->minCount);
    number("maxCount", counter->maxCount);
    number("offsetCountDisplay", counter->offsetCountDisplay);
    if (const JsonNode label = e["label"]; label.IsObject()) {
      // A sign in the stage's own world, drawn by the stage's camera: a
      // canvas unit is a hundredth of a stage unit.
      Transform* t = go->transform();
      t->localPosition = ReadVector3(label["position"], Vector3::zero());
      // With this scale the default label size of 320 by 48 canvas units covers 3.2 by 0.48 stage
      // units.
      t->localScale = Vector3(kSignScale, kSignScale, 1);
      if (auto* rect = dynamic_cast<RectTransform*>(t)) rect->sizeDelta = ReadVector2(label["size"], Vector2(320, 48));
      go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
      auto* text = go->AddComponent<Text>();
      text->alignment = TextAnchor::MiddleCenter;
      text->raycastTarget = false;
      if (label["fontSize"].IsNumber()) text->fontSize = label["fontSize"].AsInt();
      counter->counterText = Ref<Text>(text);
    }
    // The sign's words are the stage's own texts: they read in the player's
    // language, also after it is changed during the play.
    CounterSignTranslator::AddTo(*counter, e["prefixCounterText"].Value(), e["afterFixCounterText"].Value());
    for (const JsonNode& range : e["ranges"]) {
      // Both bounds are required. A range lacking one is dropped on its own, and the counter keeps
      // its other ranges.
      if (!range.IsObject() || !range["countMin"].IsNumber() || !range["countMax"].IsNumber()) {
        Debug::LogWarning(r.file() + ": a range of counter \"" + go->name + "\" without its bounds is left out");
        continue;
      }
      GameCounterEvent event;
      event.countMin = range["countMin"].AsFloat();
      event.countMax = range["countMax"].AsFloat();
      // A range whose trigger names nothing still holds its counts, firing nothing.
      event.trigger = trigger(*go, range["trigger"]);
      counter->listEvents.push_back(std::move(event));
    }
    // Counters are listed whether or not they have a label, so a health band can step one that
    // shows nothing.
    counters.emplace_back(go->name, Ref<GameCounter>(counter));
  }

  // Bands of the player's health fraction (1 full): entering one fires its
  // animator triggers and counting steps, in the order given.
  const JsonNode bands = r.doc()["healthBands"];
  // Leaves the function, so a step added below here would not run for a stage without health
  // bands.
  if (!bands.IsArray() || bands.Count() == 0) return;
  // The empty node has no name, so the object takes the fallback name.
  GameObject* go = triggerObject(JsonNode(), "healthBands");
  auto* handler = go->AddComponent<GameHealthChangeEventHandler>();
  for (const JsonNode& b : bands) {
    if (!b.IsObject() || !b["min"].IsNumber() || !b["max"].IsNumber()) {
      Debug::LogWarning(r.file() + ": a health band without its bounds is left out");
      continue;
    }
    GameValueChangeEventData band;
    band.min = b["min"].AsFloat();
    band.max = b["max"].AsFloat();
    for (const JsonNode& f : b["fire"]) {
      // An entry with a "counter" string is a counting step; any other is taken as an animator
      // trigger. Listeners are added in the order of the list, which keeps the order they fire in.
      if (f["counter"].IsString()) {
        // With two counters of one name, the first is stepped.
        auto found = std::find_if(counters.begin(), counters.end(),
                                  [&](const auto& c) { return c.first == f["counter"].Value(); });
        if (found == counters.end()) {
          Debug::LogWarning(r.file() + ": a health band names no counter \"" + f["counter"].Value() + "\"");
          continue;
        }
        // A step without a number counts by one.
        const float step = f["count"].IsNumber() ? f["count"].AsFloat() : 1.0f;
        // The step value is stored with the listener, so each entry passes its own amount to
        // Count.
        band.trigger.AddPersistentListener(found->second.get(), "Count", MessageArg(step));
      } else if (Ref<DoTrigger> fire = trigger(*go, f)) {
        band.trigger.AddPersistentListener(fire.get(), &DoTrigger::Trigger, "Trigger");
      }
    }
    handler->listEvents.push_back(std::move(band));
  }
}

// Clips of stage actions in step with the song: each entry is an object of
// the map carrying the animation tool, whose clip starts when the music
// passes `startTime` and calls the tool's actions at the events' times.
// An event names its action and at most one argument ("string", "int",
// "float", or "actionEvent", the id of a scripted event to fire); events
// without an action name are left out.
void ReadEventClips(Reader& r, GameObject& root) {
  const JsonNode list = r.doc()["eventClips"];
  if (!list.IsArray()) return;
  // Clip events call the tool's actions by name, so those names are registered before a clip can
  // run.
  AnimationTool::RegisterMessages();
  for (const JsonNode& entry : list) {
    const std::string name = entry["name"].Value();
    if (!entry.IsObject() || name.empty()) {
      Debug::LogWarning(r.file() + ": an event clip without a name is left out");
      continue;
    }
    // The clip starts with length 0 and grows as its events are read; without a clip name it takes
    // the entry's.
    auto clip = std::make_shared<AnimationClip>(entry["clip"].Value().empty() ? name : entry["clip"].Value(), 0.0f);
    for (const JsonNode& e : entry["events"]) {
      AnimationEvent event;
      event.functionName = e["function"].Value();
      // A bad event is dropped by itself, and the clip goes on with the rest.
      if (!e.IsObject() || event.functionName.empty() || !e["time"].IsNumber() || e["time"].AsFloat() < 0) {
        Debug::LogWarning(r.file() + ": an event of clip \"" + name + "\" without an action or a time is left out");
        continue;
      }
      event.time = e["time"].AsFloat();
      // Just one argument is taken, in the order string, int, float, actionEvent: an event giving
      // both "string" and "int" passes the string. With none of them, the event's parameter kind
      // keeps its default.
      if (e["string"].IsString()) {
        event.parameterKind = AnimationEvent::Kind::String;
        event.stringParameter = e["string"].Value();
      } else if (e["int"].IsNumber()) {
        event.parameterKind = AnimationEvent::Kind::Int;
        event.intParameter = e["int"].AsInt();
      } else if (e["float"].IsNumber()) {
        event.parameterKind = AnimationEvent::Kind::Float;
        event.floatParameter = e["float"].AsFloat();
      } else if (e["actionEvent"].IsString()) {
        // The scripted event the clip fires, named by its event id; the
        // stage keeps it as long as the clip.
        auto fired = std::make_shared<ActionEvent>();
        fired->eventId = fired->name = e["actionEvent"].Value();
        event.parameterKind = AnimationEvent::Kind::Object;
        // The reference does not own the event, so the hold has to keep it. The pointer is taken
        // before the move on the next line, after which `fired` would be empty.
        event.objectReferenceParameter = Ref<Object>(fired.get());
        r.hold().Keep(std::move(fired));
      }
      // The clip must reach past its last event: events at 1.5 and 4.0 give a length of about 4.1.
      // Taking the maximum lets the file list them in any order.
      clip->length = std::max(clip->length, event.time + 0.1f);
      clip->events.push_back(std::move(event));
    }
    // Events are put in time order. The sort is stable, so actions at the same moment keep the
    // order the file gives them.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    auto controller = std::make_shared<AnimatorController>();
    // The looping "Wait" state goes in first and holds the animator until the "play" trigger moves
    // it to the clip.
    controller->AddState("Wait", std::make_shared<AnimationClip>("Wait", 1.0f, true));
    controller->AddState(clip->name, clip);
    controller->AddTriggerTransition("Wait", "play", clip->name);
    // The hold keeps the controller alive, as it does the loaded assets.
    r.hold().Keep(controller);
    GameObject* go = GameObject::Create(name, root.transform());
    auto* animator = go->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    go->AddComponent<AnimationTool>();
    // The clock is told the clip's state and the same start time as the trigger below; the two
    // have to agree, so change both together.
    auto* clock = go->AddComponent<AnimationToolClock>();
    clock->animator = Ref<Animator>(animator);
    clock->clipState = clip->name;
    clock->startTime = entry["startTime"].AsFloat();
    // The start runs through a chain: the time trigger fires this animation trigger at
    // `startTime`, which sets "play" on the animator and so leaves "Wait".
    auto* start = go->AddComponent<AnimationTrigger>();
    start->animators = {Ref<Animator>(animator)};
    start->triggerName = "play";
    auto* timed = go->AddComponent<TimeMusicTrigger>();
    timed->timeTrigger = entry["startTime"].AsFloat();
    timed->listTrigger = {Ref<DoTrigger>(start)};
  }
}

// The stage's auto events: a name and the concrete events it expands into.
void ReadStageAutoEvents(const JsonNode& list, DataEventHandler& handler) {
  auto mapping = std::make_shared<AutoEventMapping>();
  for (const JsonNode& a : list) {
    // An entry without a string name is skipped, since the name is what the expansion is listed
    // under.
    if (!a.IsObject() || !a["eventName"].IsString()) continue;
    AutoEvent event;
    event.eventName = a["eventName"].Value();
    for (const JsonNode& t : a["mappingEventItems"]) {
      if (!t.IsObject()) continue;
      NoteEventItem item;
      item.name = t["name"].Value();
      item.noteID = t["noteID"].AsInt();
      item.eventName = t["eventName"].Value();
      item.mappingEventData1 = t["mappingEventData1"].Value();
      item.mappingEventData2 = t["mappingEventData2"].Value();
      item.mappingEventData3 = t["mappingEventData3"].Value();
      event.mappingEventItems.push_back(std::move(item));
    }
    mapping->autoEvents.push_back(std::move(event));
  }
  // The handler's mapping is replaced only when the stage gives at least one event, so an absent
  // or empty list leaves it as it was.
  if (!mapping->autoEvents.empty()) handler.autoEventMapping = std::move(mapping);
}

void ReadEventHandler(Reader& r, GameObject& root) {
  const JsonNode h = r.doc()["dataEventHandler"];
  // Without this object the stage gets no event handler component at all, and its auto events are
  // not read either.
  if (!h.IsObject()) return;
  auto* handler = root.AddComponent<DataEventHandler>();
  // Each of these texts is optional: a field that is absent gives null quietly, and a name that
  // does not load gives null with a message.
  handler->asset = r.Asset<TextAsset>(h["asset"], "asset");
  if (h["isConvertEventV1ToV2"].IsBool()) handler->isConvertEventV1ToV2 = h["isConvertEventV1ToV2"].AsBool();
  handler->eventJsonV2 = r.Asset<TextAsset>(h["eventJsonV2"], "eventJsonV2");
  handler->eventLua = r.Asset<TextAsset>(h["eventLua"], "eventLua");
  handler->stageJson = r.Asset<TextAsset>(h["stageJson"], "stageJson");
  handler->modUrl = h["modUrl"].Value();
  for (const JsonNode& b : h["listBPMChanged"]) {
    if (!b.IsObject()) continue;
    BPMInfo range(b["startTime"].AsFloat(), b["endTime"].AsFloat(), b["fromBpm"].AsInt(), b["toBpm"].AsInt());
    // The step and beat positions are taken as the file gives them and are not worked out from the
    // tempo.
    range.curStepAtStartTime = b["curStepAtStartTime"].AsInt();
    range.curBeatAtStartTime = b["curBeatAtStartTime"].AsInt();
    range.curStepAtEndTime = b["curStepAtEndTime"].AsInt();
    range.curBeatAtEndTime = b["curBeatAtEndTime"].AsInt();
    // A range without a tempo would turn steps into infinite times.
    if (range.toBpm > 0) handler->listBPMChanged.push_back(range);
  }
  // A map with one tempo gives no ranges: its steps run at the map's tempo from 0.
  const int mapBpm = r.doc()["bpm"].AsInt();
  // This also applies when the ranges given were all dropped above. A map with "bpm" 120 gets one
  // range from 0 to 0 with 120 at both ends.
  if (handler->listBPMChanged.empty() && mapBpm > 0) handler->listBPMChanged.emplace_back(0.0f, 0.0f, mapBpm, mapBpm);
  if (h["isShakePostion"].IsBool()) handler->isShakePostion = h["isShakePostion"].AsBool();
  if (h["isShakeRotation"].IsBool()) handler->isShakeRotation = h["isShakeRotation"].AsBool();
  if (h["isShakeScale"].IsBool()) handler->isShakeScale = h["isShakeScale"].AsBool();
  for (const JsonNode& j : h["listNoteEvents"]) {
    if (!j.IsObject()) continue;
    auto item = std::make_shared<NoteEventItem>();
    item->name = j["name"].Value();
    if (j["eventType"].IsNumber()) {
      int type = j["eventType"].AsInt();
      // The number is checked before the cast, as a value outside 0 to 4 would name no event type:
      // 7 becomes NONE. An absent type keeps the item's default.
      item->eventType = type >= 0 && type <= 4 ? static_cast<Kez::EventType>(type) : Kez::EventType::NONE;
    }
    item->delayTime = j["delayTime"].AsFloat();
    item->noteID = j["noteID"].AsInt();
    item->noteTag = j["noteTag"].Value();
    item->mustHitSection = j["mustHitSection"].AsBool();
    item->ignoreGenerateNote = j["ignoreGenerateNote"].AsBool();
    int trigger = j["triggerType"].AsInt();
    // Checked in the same way against 0 to 8, with None for anything outside.
    item->triggerType = trigger >= 0 && trigger <= 8 ? static_cast<NoteTriggerType>(trigger) : NoteTriggerType::None;
    item->mappingEventData1 = j["mappingEventData1"].Value();
    item->mappingEventData2 = j["mappingEventData2"].Value();
    item->mappingEventData3 = j["mappingEventData3"].Value();
    for (const JsonNode& line : j["mappingEventData2List"]) item->mappingEventData2List.push_back(line.Value());
    // An item may be placed by times, by steps and by beats; each list is added by itself, and an
    // absent one adds nothing.
    for (const JsonNode& t : j["startTimes"]) item->AddStartTime(t.AsFloat());
    for (const JsonNode& s : j["curSteps"]) item->AddStep(s.AsInt());
    for (const JsonNode& b : j["curBeats"]) item->AddBeat(b.AsInt());
    // The binding refers to its item by index. The item is pushed only after this loop, so the
    // current size is the place it will take: 2 for the third item kept. Moving the push above the
    // loop would make the bindings point one too far.
    for (const JsonNode& l : j["onTrigger"])
      handler->listenerBindings.push_back(
          {handler->listNoteEvents.size(), l["target"].Value(), l["method"].Value(), l["argument"].Value()});
    handler->listNoteEvents.push_back(std::move(item));
  }
  // Read last, and kept beside the note events rather than mixed into their list, so the binding
  // indexes above are not affected.
  ReadStageAutoEvents(h["autoEvents"], *handler);
}

// Labels the chart's lyric lines are typed on, placed over the stage.
void PlaceLyricTexts(Reader& r, GameObject& root) {
  for (const JsonNode& entry : r.doc()["lyricTexts"]) {
    // The object carries the entry's name, which tells one label from another, so an entry without
    // one is refused.
    if (!entry.IsObject() || !entry["name"].IsString() || entry["name"].Value().empty()) {
      Debug::LogWarning(r.file() + ": a lyric text without a name is left out");
      continue;
    }
    GameObject* go = GameObject::Create(entry["name"].Value(), root.transform());
    go->transform()->localPosition = ReadVector3(entry["position"], Vector3::zero());
    auto* label = go->AddComponent<Text>();
    if (entry["fontSize"].IsNumber()) label->fontSize = entry["fontSize"].AsInt();
    auto* animation = go->AddComponent<TextAnimation>();
    // The animation is handed the label made just above, so both sit on the same object.
    animation->textUI = label;
    if (entry["isPlayAnimation"].IsBool()) animation->isPlayAnimation = entry["isPlayAnimation"].AsBool();
    if (entry["autoHideWhenFinish"].IsBool()) animation->autoHideWhenFinish = entry["autoHideWhenFinish"].AsBool();
    // A negative time is raised to 0: -3 is stored as 0.
    if (entry["timeDisplayBeforeHide"].IsNumber())
      animation->timeDisplayBeforeHide = std::max(0, entry["timeDisplayBeforeHide"].AsInt());
  }
}

// Stages that take turns while the song plays; entries without a safe map id are left out.
void ReadTimedMaps(Reader& r, GameObject& root, MapData& map) {
  const JsonNode node = r.doc()["allModLoader"];
  // Without this object no loader is made, and the map's allModLoader stays unset.
  if (!node.IsObject()) return;
  GameObject* holder = GameObject::Create("AllModLoader", root.transform());
  auto* loader = holder->AddComponent<AllModLoader>();
  // The pool holds at least one map: 0 or a negative size becomes 1.
  if (node["mapPoolSize"].IsNumber()) loader->mapPoolSize = std::max(1, node["mapPoolSize"].AsInt());
  for (const JsonNode& e : node["listMapId"]) {
    TimingMap entry;
    entry.time = e["time"].AsFloat();
    entry.mapId = e["mapId"].Value();
    // The id is checked here, before it reaches the loader's list. A refused entry is left out
    // alone, and the others keep their times.
    if (!SafePath::IsSafeId(entry.mapId)) {
      Debug::LogWarning(r.file() + ": timed stage map \"" + entry.mapId + "\" left out");
      continue;
    }
    loader->listMapId.push_back(std::move(entry));
  }
  map.allModLoader = holder;
}

// A picture drawn finer than 100 pixels a unit keeps its size on the stage
// when its map gives the finer measure.
std::shared_ptr<Sprite> AtPixelsPerUnit(Reader& r, std::shared_ptr<Sprite> sprite, const JsonNode& node) {
  // Returns the sprite it was given when there is nothing to change: no sprite, no number, a
  // measure that is not finite and above zero, or the one it already has. A bad value in the file
  // thus leaves the picture at its usual size.
  if (!sprite || !node.IsNumber()) return sprite;
  const float ppu = node.AsFloat();
  if (!std::isfinite(ppu) || !(ppu > 0) || ppu == sprite->pixelsPerUnit()) return sprite;
  const Rect& rect = sprite->rect();
  // The sprite gives its pivot in pixels while Create takes a share of the size: a pivot at 100 on
  // a picture 200 wide becomes 0.5.
  const Vector2 pivot(sprite->pivot().x / rect.width, sprite->pivot().y / rect.height);
  // The same texture and rectangle are used again with the new measure: 400 pixels span 4 units at
  // 100 and 2 units at 200.
  auto finer = Sprite::Create(sprite->sharedTexture(), rect, pivot, ppu);
  if (!finer) return sprite;
  finer->name = sprite->name;  // an atlas animation finds its sprites by name
  // The new sprite is a separate object from the loaded one, so it needs its own place in the
  // hold.
  r.hold().Keep(finer);
  return finer;
}

// Atlas animations over the stage: the player gets its files and sprites
// here and initialises itself when the play's copy of the map starts.
void PlaceAtlasAnimations(Reader& r, GameObject& root) {
  for (const JsonNode& entry : r.doc()["atlasAnimations"]) {
    const std::string name = entry["name"].Value();
    if (!entry.IsObject() || !entry["name"].IsString() || name.empty()) {
      Debug::LogWarning(r.file() + ": an atlas animation without a name is left out");
      continue;
    }
    auto animation = r.Asset<TextAsset>(entry["animation"], "animation");
    auto spriteMap = r.Asset<TextAsset>(entry["spritemap"], "spritemap");
    // Both texts are needed. The test comes before the object is made, so an entry that fails
    // leaves nothing on the stage.
    if (!animation || !spriteMap) {
      Debug::LogWarning(r.file() + ": atlas animation \"" + name +
                        "\" left out: its animation or sprite map is missing");
      continue;
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    const std::string folder = entry["sprites"].Value();
    if (!folder.empty()) {
      // An unsafe folder is logged and gives no sprites, but the animation is still placed.
      if (SafePath::IsSafeRelative(folder)) {
        // The folder is read from the game's resources, also for a stage that comes from an
        // archive.
        for (auto& sprite : Resources::LoadAll<Sprite>(folder)) {
          // The hold takes its own share of the pointer before the next line moves it away.
          r.hold().Keep(sprite);
          sprites.push_back(AtPixelsPerUnit(r, std::move(sprite), entry["pixelsPerUnit"]));
        }
      } else {
        Debug::LogError(r.file() + ": sprites \"" + folder + "\" is not a safe asset name");
      }
    }
    GameObject* go = GameObject::Create(name, root.transform());
    go->transform()->localPosition = ReadVector3(entry["position"], Vector3::zero());
    go->transform()->localScale = ReadVector3(entry["scale"], Vector3::one());
    auto* player = go->AddComponent<MainAnimation>();
    player->animationJson = animation;
    player->spritemapJson = spriteMap;
    // A missing atlas does not stop the entry; the player is left with a null texture.
    player->spritemap = r.Asset<Texture2D>(entry["atlas"], "atlas");
    player->sprites = std::move(sprites);
    if (entry["startFrame"].IsNumber()) player->startFrame = entry["startFrame"].AsInt();
    if (entry["endFrame"].IsNumber()) player->endFrame = entry["endFrame"].AsInt();
    auto* driver = go->AddComponent<AtlasFrameDriver>();
    // The driver sits on the same object and steps this player. The file's frame rate goes to the
    // driver, and the start and end frames go to the player.
    driver->player = player;
    if (entry["framesPerSecond"].IsNumber()) driver->framesPerSecond = entry["framesPerSecond"].AsFloat();
    // The animation's pixels and its sprites' at one measure.
    if (entry["pixelsPerUnit"].IsNumber() && std::isfinite(entry["pixelsPerUnit"].AsFloat()) &&
        entry["pixelsPerUnit"].AsFloat() > 0)
      driver->pixelsPerUnit = entry["pixelsPerUnit"].AsFloat();
  }
}

// The charts by difficulty. A missing chart keeps its slot, so the others
// stay at their difficulty. A song archive's are read with the stage, as the
// archive may be let go before the play; the game's own are read only when
// played, from their file and past the asset cache.
void ReadCharts(Reader& r, MapData& map) {
  for (const JsonNode& chart : r.doc()["noteDatas"]) {
    // An entry that is not a string counts as an empty path, so a null keeps its slot: in [null,
    // "charts/a"] the second chart stays at index 1.
    const std::string path = chart.IsString() ? chart.Value() : std::string();
    // With a live archive the chart is loaded now, and the hold keeps it. An empty path takes the
    // same way and adds an empty chart.
    if (!r.hold().archive.expired() || path.empty()) {
      map.noteDatas.emplace_back(r.Asset<TextAsset>(chart, "noteDatas").get());
      continue;
    }
    if (!SafePath::IsSafeRelative(path)) {
      Debug::LogError(r.file() + ": noteDatas \"" + path + "\" is not a safe asset name");
      // The empty entry keeps the slot, so the charts after it stay at their difficulty.
      map.noteDatas.emplace_back();
      continue;
    }
    // The chart is stored as a name and a function that loads it later. The Reader is gone by
    // then, so the path and the file name are captured by value. "charts/a" is listed as "a".
    map.noteDatas.emplace_back(path.substr(path.find_last_of('/') + 1),
                               [path, file = r.file()]() -> std::shared_ptr<const TextAsset> {
                                 // The text is loaded past the cache, so this pointer is normally
                                 // its one owner. The bytes are dropped below only when that
                                 // holds, as another holder might still read them.
                                 std::shared_ptr<TextAsset> text = Resources::LoadUncached<TextAsset>(path);
                                 if (!text) {
                                   Debug::LogWarning(file + ": noteDatas \"" + path + "\" not found");
                                   return nullptr;
                                 }
                                 // Read only as text: the file's bytes need not stay beside it.
                                 if (text.use_count() == 1) Bytes().swap(text->bytes);
                                 return text;
                               });
  }
}

// Objects the play shows before the song (a dialogue box, an intro), copied
// from the game's own templates: a map names them, it cannot bring new ones.
void PlaceStartAnimations(Reader& r, GameObject& root, MapData& map) {
  for (const JsonNode& entry : r.doc()["startAnimations"]) {
    const std::string name = entry["template"].Value();
    // The name is looked up among the registered templates before Get is called, so an unknown one
    // ends in a warning.
    if (!entry.IsObject() || name.empty() || !Templates::Has(name)) {
      Debug::LogWarning(r.file() + ": start animation \"" + name + "\" is no template of the game, left out");
      continue;
    }
    // The stage gets its own copy, so the rename and the inactive state below do not touch the
    // game's template.
    GameObject* copy = Object::Instantiate(Templates::Get(name), root.transform());
    if (!copy) continue;
    // The copy stays inactive within the map until the play shows it.
    copy->SetActive(false);
    if (entry["name"].IsString() && !entry["name"].Value().empty()) copy->name = entry["name"].Value();
    map.listStartAnimation.emplace_back(copy);
  }
}

}  // namespace

// Fills the root in steps that mostly stand alone: a part that is missing is logged and left out,
// and the result is false only when the document is not an object. Missing singers are reported
// through `singerMissing` and do not change the result, so the caller decides what they mean.
bool StageMapBuilder::Fill(GameObject& root, const JsonNode& doc, const std::string& file,
                           std::shared_ptr<AssetArchive> archive, std::string* singerMissing) {
  if (!doc.IsObject()) {
    Debug::LogError("Stage map " + file + " is not a JSON object");
    return false;
  }
  // The hold goes on the root before anything is loaded, because each asset passes through it. It
  // lives there as long as the stage does.
  auto* hold = root.AddComponent<StageAssetHold>();
  // This is a weak pointer, so the stage does not keep the archive open; the caller has to keep it
  // alive while Fill runs.
  hold->archive = archive;
  // With an archive, names it does not carry are looked up among the game's assets. Without one,
  // Load goes there anyway.
  hold->gameAssetsToo = archive != nullptr;
  Reader r(doc, file, *hold);
  if (doc["name"].IsString() && !doc["name"].Value().empty()) root.name = doc["name"].Value();

  // A stage without a background, or with one that does not load, simply gets no background
  // object.
  if (auto sprite = r.Asset<Sprite>(doc["background"], "background")) {
    sprite = AtPixelsPerUnit(r, std::move(sprite), doc["backgroundPixelsPerUnit"]);
    GameObject* bg = GameObject::Create("background", root.transform());
    auto* renderer = bg->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = kBackgroundSortingOrder;
    // The picture lies deeper than the characters: it follows the framing by a share.
    if (doc["backgroundParallax"].IsNumber())
      bg->AddComponent<ParallaxBackground>()->SetValue(doc["backgroundParallax"].AsFloat());
  }

  auto* map = root.AddComponent<MapData>();
  // This comes before ReadPiecesAndTriggers, which collects the characters from the root as
  // trigger targets.
  PlaceCharacters(r, root, *map);
  ReadCharts(r, *map);
  // The map is given bare pointers, while the hold keeps the text and the clips loaded.
  map->voiceData = r.Asset<TextAsset>(doc["voiceData"], "voiceData").get();
  map->musicInst = r.Asset<AudioClip>(doc["musicInst"], "musicInst").get();
  map->musicVoice = r.Asset<AudioClip>(doc["musicVoice"], "musicVoice").get();
  // The readers from here on change a MapData field only when the document gives a value of the
  // right type, so MapData's own defaults decide the rest.
  r.Bool("isUsePartnerSection", map->isUsePartnerSection);
  r.Bool("hasCharacterShadow", map->hasCharacterShadow);
  r.Bool("isAllowChangeCharacter", map->isAllowChangeCharacter);
  r.Bool("isShowOpNote", map->isShowOpNote);
  r.Float("enemyDamage", map->enemyDamage);
  r.Int("minHPRemainWhenEnemyDamage", map->minHPRemainWhenEnemyDamage);
  r.Int("maxHealth", map->maxHealth);
  r.Int("hpReduceWhenPressWrong", map->hpReduceWhenPressWrong);
  r.Float("cameraWidth", map->cameraWidth);
  // ReadEventHandler takes the tempo from the document again, so a default set in MapData does not
  // reach the event handler's ranges.
  r.Int("bpm", map->bpm);
  r.Float("voiceBpmDeltaBefore", map->voiceBpmDeltaBefore);
  r.Float("voiceBpmDeltaAfter", map->voiceBpmDeltaAfter);
  r.Float("voiceBpmMaxTime", map->voiceBpmMaxTime);
  ReadDifficultySettings(doc["mapDataConfig"], map->mapDataConfig);
  ReadDifficultyConfigs(doc["mapDataConfigV2"], map->mapDataConfigV2);

  if (doc["introAsset"].IsString() && !doc["introAsset"].Value().empty()) {
    const std::string path = doc["introAsset"].Value();
    // The path is checked before loading. An unsafe path and a failed load both end as null and
    // share the warning below, and the stage goes on without an intro.
    GameObject* intro = SafePath::IsSafeRelative(path) ? IntroData::Load(path) : nullptr;
    if (intro) {
      // Inside the map so it lives and goes with it; inactive, as the play copies it.
      intro->SetActive(false);
      intro->transform()->SetParent(root.transform(), false);
      intro->name = "introAsset";
      // A template never wakes, so its scale is taken as the copies will.
      if (auto* data = intro->GetComponent<IntroData>()) data->originScale = intro->transform()->localScale;
      map->introAsset = intro;
    } else {
      Debug::LogWarning(file + ": introAsset \"" + path + "\" left out");
    }
  }
  PlaceLyricTexts(r, root);
  PlaceAtlasAnimations(r, root);
  // The counters and triggers made here belong to objects under the root, so they go with the
  // stage when it is destroyed.
  ReadPiecesAndTriggers(r, root, *map);
  ReadEventClips(r, root);
  ReadEventHandler(r, root);
  ReadTimedMaps(r, root, *map);
  PlaceStartAnimations(r, root, *map);
  // An empty string tells the caller that no named singer was found missing.
  if (singerMissing) *singerMissing = r.singerMissing;
  return true;
}

GameObject* StageMapBuilder::BuildFromArchive(const std::shared_ptr<AssetArchive>& archive, const std::string& entry,
                                              std::string* why) {
  // A null or dead archive gives null without a log line, and `why` is left untouched.
  if (!archive || !archive->IsAlive()) return nullptr;
  const std::string where = archive->name + ": " + entry;
  // The kind is checked before the load, so an entry of another kind is reported as not found and
  // is not loaded.
  auto text =
      archive->KindOf(entry) == "text" ? std::dynamic_pointer_cast<TextAsset>(archive->LoadAsset(entry)) : nullptr;
  if (!text) {
    Debug::LogError("Stage map " + where + " not found");
    return nullptr;
  }
  auto doc = Json::Parse(text->text);
  if (!doc) {
    Debug::LogError("Stage map " + where + " does not read: " + doc.error);
    return nullptr;
  }
  std::string name = entry.substr(entry.find_last_of('/') + 1);
  // The folder was cut off first, so a dot in a folder name does no harm: "maps/pal.json" gives
  // "pal".
  if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  // The builder below returns nothing, so its outcome comes back through these two captured
  // variables.
  bool filled = false;
  std::string singerMissing;
  GameObject* root = Templates::BuildDormant(name, [&](GameObject& r) {
    r.SetActive(false);
    filled = Fill(r, *doc, where, archive, &singerMissing);
  });
  // A delivered stage without one of its singers is broken as it was made:
  // its play would go on with a gap on the stage and a blank face on the bar.
  if (filled && !singerMissing.empty()) {
    Debug::LogError("Stage map " + where + ": " + singerMissing);
    // Only a missing singer is passed back in words. The other failures are told in the log, and
    // `why` stays as the caller set it.
    if (why) *why = singerMissing;
    filled = false;
  }
  // A failed stage is destroyed whole, with its hold and the objects already placed under it, so
  // the caller gets a complete stage or null.
  if (!filled || !root->GetComponent<MapData>()) {
    DestroyImmediate(root);
    return nullptr;
  }
  return root;
}

GameObject* StageMapBuilder::LoadTemplate(const std::string& path) {
  if (!SafePath::IsSafeRelative(path)) {
    Debug::LogError("Stage map \"" + path + "\" is not a safe asset name");
    return nullptr;
  }
  // The builder is registered once per path and captures it by value, as it may run after this
  // call has returned.
  if (!Templates::Has(path)) {
    Templates::Register(path, [path](GameObject& root) {
      // Set inactive before filling, as in BuildFromArchive: the root is a template for the play
      // to copy.
      root.SetActive(false);
      root.name = path.substr(path.find_last_of('/') + 1);
      if (auto doc = StageCharacterReader::ReadDescription(path, "Stage map")) Fill(root, *doc, path + ".json");
    });
  }
  GameObject* root = Templates::Get(path);
  // The builder has no way to report failure, but a description that does not read leaves a root
  // without MapData, which becomes null here. Unlike an archive's stage, one with a missing singer
  // is still returned, with the gap noted in the log.
  return root && root->GetComponent<MapData>() ? root : nullptr;
}

}  // namespace game
