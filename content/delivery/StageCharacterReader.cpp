/*
 * Builds characters and animated stage pieces from JSON descriptions read from the game's
 * resources or handed over by an asset archive. A description becomes a sprite child, a frame
 * list, and an animator whose clip events carry indexes into that list; for a character, the
 * character data, icons and voice follow. Build, LoadTemplate and the archive builder share Fill,
 * while BuildProp stops after the animated sprite. Loaded assets go to a StageAssetHold, which has
 * to live as long as the object that uses them.
 */
#include "content/delivery/StageCharacterReader.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "content/characters/CharacterDescription.h"
#include "content/characters/SkeletonCharacterReader.h"
#include "content/delivery/StageSpriteFrames.h"
#include "core/stage/Character.h"
#include "engine/archives/AssetArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

using namespace engine;

namespace {

// An asset named by a description field; unsafe or missing names are logged.
template <class T>
std::shared_ptr<T> LoadNamed(const JsonNode& doc, const char* field, const std::string& file, StageAssetHold& hold) {
  // A field that is absent or not a string gives null without a message; Load logs just the names
  // that are given and fail.
  if (!doc[field].IsString()) return nullptr;
  return hold.Load<T>(doc[field].Value(), field, file);
}

// Reads clips first, then states, then transitions, because states look their clips up by name and
// transitions are attached to states already in the layer. The cut sprites are appended to `look`,
// and the clips are left in `clips` for the caller.
std::shared_ptr<AnimatorController> ReadController(const JsonNode& doc, const std::string& file,
                                                   const std::shared_ptr<Texture2D>& sheet, StageSpriteFrames& look,
                                                   std::vector<std::shared_ptr<AnimationClip>>& clips) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = doc["name"].Value();
  Vector2 pivot(0.5f, 0.0f);
  // The pivot is taken when exactly two values are given; otherwise it stays at the middle of the
  // bottom edge, so the object's position is where its feet stand.
  if (doc["pivot"].IsArray() && doc["pivot"].Count() == 2)
    pivot = Vector2(doc["pivot"][0].AsFloat(), doc["pivot"][1].AsFloat());
  const float ppu = doc["pixelsPerUnit"].IsNumber() ? doc["pixelsPerUnit"].AsFloat() : 100.0f;

  clips.clear();
  for (const JsonNode& c : doc["clips"]) {
    auto clip = std::make_shared<AnimationClip>(c["name"].Value(), c["length"].AsFloat(), c["loop"].AsBool());
    // A zero or negative rate is ignored, since the frame times below divide by it.
    if (c["frameRate"].IsNumber() && c["frameRate"].AsFloat() > 0) clip->frameRate = c["frameRate"].AsFloat();
    int i = 0;
    for (const JsonNode& r : c["frames"]) {
      std::shared_ptr<Sprite> sprite;
      if (sheet && r.IsArray() && r.Count() == 4)
        sprite =
            Sprite::Create(sheet, Rect(r[0].AsFloat(), r[1].AsFloat(), r[2].AsFloat(), r[3].AsFloat()), pivot, ppu);
      if (!sprite) {
        if (sheet)
          Debug::LogWarning(file + ": frame " + std::to_string(i) + " of clip \"" + clip->name +
                            "\" is not on the sheet");
        // The index advances past a frame that could not be cut, so the later ones keep their own
        // times: with frame 1 missing, frame 2 still shows at 2 / frameRate, and frame 0 stays up
        // until then.
        ++i;
        continue;
      }
      // With a rate of 10 and a length of 0.25, frame 2 is shown at 0.2 and frame 3, due at 0.3,
      // is pulled back to 0.25 so that it still lies within the clip.
      sprite->name = clip->name + "_" + std::to_string(i);
      AnimationEvent e;
      // Frames follow the clip's frame rate; the last one holds to the end.
      e.time = std::min(static_cast<float>(i) / clip->frameRate, clip->length);
      e.functionName = StageSpriteFrames::kShowFrame;
      e.parameterKind = AnimationEvent::Kind::Int;
      // The index is read before the sprite is pushed below, so it is that sprite's own place.
      // Clips share one list: if the first clip gave four frames, the second one starts at index
      // 4.
      e.intParameter = static_cast<int>(look.frames.size());
      clip->events.push_back(e);
      look.frames.push_back(std::move(sprite));
      ++i;
    }
    clips.push_back(std::move(clip));
  }
  AnimatorControllerLayer& layer = controller->layers[0];
  for (const JsonNode& s : doc["states"]) {
    AnimatorState state;
    state.name = s["name"].Value();
    state.motion = CharacterDescription::ClipNamed(clips, s["clip"].Value());
    state.speedParameter = s["speedParameter"].Value();
    // A state without a clip is allowed and stays quiet; a warning is due only when a clip is
    // named and not found.
    if (!s["clip"].Value().empty() && !state.motion)
      Debug::LogWarning(file + ": state \"" + state.name + "\" names a missing clip \"" + s["clip"].Value() + "\"");
    layer.states.push_back(std::move(state));
  }
  layer.defaultState = doc["defaultState"].Value();
  CharacterDescription::ReadParameters(doc, *controller);
  for (const JsonNode& t : doc["transitions"]) {
    std::optional<AnimatorTransition> tr = CharacterDescription::ReadTransition(t, file, layer);
    if (!tr) continue;
    const std::string from = t["from"].Value();
    // A transition without a `from` may start from any state, so it belongs to the layer and not
    // to one state.
    if (from.empty()) {
      layer.anyStateTransitions.push_back(std::move(*tr));
      continue;
    }
    bool placed = false;
    for (auto& st : layer.states)
      if (st.name == from) {
        // The first state of that name takes the transition; a later state with the same name gets
        // none.
        st.transitions.push_back(*tr);
        placed = true;
        break;
      }
    if (!placed) Debug::LogWarning(file + ": transition from a missing state \"" + from + "\"");
  }
  return controller;
}

// Whose look a character built from a description is: "characters/pal/pal" is pal.
void MarkId(GameObject& object, const std::string& id) {
  if (auto* character = object.GetComponent<Character>()) character->characterId = id;
}

}  // namespace

std::string StageCharacterReader::PathOf(const std::string& name) {
  if (!SafePath::IsSafeId(name)) {
    Debug::LogError("Stage character \"" + name + "\" is not a safe file name");
    return {};
  }
  return "characters/" + name + "/" + name;
}

Animator* StageCharacterReader::FillAnimatedSprite(GameObject& object, const JsonNode& doc, const std::string& file,
                                                   StageAssetHold& hold,
                                                   std::vector<std::shared_ptr<AnimationClip>>* clipsOut) {
  // Clip events name the frame call by text, so its message is registered before an animator can
  // play them.
  StageSpriteFrames::RegisterMessages();
  GameObject* spriteObject = GameObject::Create("sprite", object.transform());
  auto* renderer = spriteObject->AddComponent<SpriteRenderer>();
  auto* look = object.AddComponent<StageSpriteFrames>();
  look->target = renderer;
  auto* animator = object.AddComponent<Animator>();

  auto sheet = LoadNamed<Texture2D>(doc, "sheet", file, hold);
  std::vector<std::shared_ptr<AnimationClip>> clips;
  animator->set_runtimeAnimatorController(ReadController(doc, file, sheet, *look, clips));
  // The hold keeps the controller alive along with the loaded assets.
  hold.Keep(animator->runtimeAnimatorController());
  // The first frame is shown at once so the piece is not blank before its animator runs. If the
  // default state's clip has events, its first one replaces that choice: a clip beginning at index
  // 4 shows frame 4.
  if (!look->frames.empty()) renderer->sprite = look->frames.front();
  if (auto c = animator->runtimeAnimatorController())
    if (!c->layers[0].defaultState.empty())
      if (const AnimatorState* s = c->layers[0].FindState(c->layers[0].defaultState))
        if (s->motion && !s->motion->events.empty()) look->ShowStageFrame(s->motion->events.front().intParameter);
  // The list is moved out last, once the controller has been built from it.
  if (clipsOut) *clipsOut = std::move(clips);
  return animator;
}

bool StageCharacterReader::Fill(GameObject& object, const JsonNode& doc, const std::string& file,
                                StageAssetHold& hold) {
  if (!doc.IsObject()) {
    Debug::LogError("Stage character " + file + " is not a JSON object");
    return false;
  }
  // Skeleton descriptions have a reader of their own, and nothing has been added to the object
  // before this branch.
  if (SkeletonCharacterReader::IsSkeleton(doc)) return SkeletonCharacterReader::Fill(object, doc, file, hold);
  std::vector<std::shared_ptr<AnimationClip>> clips;
  Animator* animator = FillAnimatedSprite(object, doc, file, hold, &clips);
  auto* renderer = object.GetComponentInChildren<SpriteRenderer>(true);
  auto* character = object.AddComponent<Character>();
  CharacterDescription::TakePoseClips(clips, *character);

  character->animator = animator;
  character->spriteRenderer = renderer;
  character->spriteRenderers = {Ref<SpriteRenderer>(renderer)};
  CharacterDescription::ReadSettings(doc, *character);
  // These fields are applied after ReadSettings, so a value given here is the one that stays.
  if (doc["tag"].IsString()) character->tag = doc["tag"].Value();
  if (doc["tags"].IsArray()) {
    // The file's list replaces the tags already there; an empty array leaves the character with
    // none.
    character->tags.clear();
    for (const JsonNode& t : doc["tags"]) character->tags.push_back(t.Value());
  }
  if (doc["hasShadow"].IsBool()) character->hasShadow = doc["hasShadow"].AsBool();
  character->icon = LoadNamed<Sprite>(doc, "icon", file, hold);
  character->iconDie = LoadNamed<Sprite>(doc, "iconDie", file, hold);
  character->iconFull = LoadNamed<Sprite>(doc, "iconFull", file, hold);
  // The sound-font voice: one clip of sampled keys and its region list.
  if (doc["voice"].IsObject()) {
    const JsonNode voice = doc["voice"];
    // The character is given a bare pointer, and the hold's shared one keeps the clip loaded. The
    // same goes for the region text below.
    character->SoundFontClip = LoadNamed<AudioClip>(voice, "clip", file, hold).get();
    character->SoundFontTextAsset = LoadNamed<TextAsset>(voice, "regions", file, hold).get();
    if (voice["sampleRate"].IsNumber() && voice["sampleRate"].AsInt() > 0)
      character->soundFontSampleRate = voice["sampleRate"].AsInt();
  }
  return true;
}

GameObject* StageCharacterReader::BuildProp(const std::string& path, Transform* parent, StageAssetHold& hold) {
  auto doc = ReadDescription(path, "Stage piece");
  if (!doc) return nullptr;
  if (!doc->IsObject()) {
    Debug::LogError("Stage piece " + path + ".json is not a JSON object");
    return nullptr;
  }
  std::string name = (*doc)["name"].Value();
  // "props/lamp" gives "lamp". Without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  if (name.empty()) name = path.substr(path.find_last_of('/') + 1);
  GameObject* object = GameObject::Create(name, parent);
  FillAnimatedSprite(*object, *doc, path + ".json", hold, nullptr);
  return object;
}

// The path is checked before anything is loaded, and each of the three ways to fail logs its own
// message, so callers just pass the empty result on.
std::optional<JsonNode> StageCharacterReader::ReadDescription(const std::string& path, const std::string& kind) {
  if (!SafePath::IsSafeRelative(path)) {
    Debug::LogError(kind + " \"" + path + "\" is not a safe asset name");
    return std::nullopt;
  }
  auto text = Resources::Load<TextAsset>(path);
  if (!text) {
    Debug::LogError(kind + " " + path + ".json not found");
    return std::nullopt;
  }
  auto parsed = Json::Parse(text->text);
  if (!parsed) {
    Debug::LogError(kind + " " + path + ".json does not read: " + parsed.error);
    return std::nullopt;
  }
  return *parsed;
}

GameObject* StageCharacterReader::Build(const std::string& path, Transform* parent, StageAssetHold* hold) {
  auto doc = ReadDescription(path, "Stage character");
  if (!doc) return nullptr;
  std::string name = (*doc)["name"].Value();
  if (name.empty()) name = path.substr(path.find_last_of('/') + 1);
  GameObject* object = GameObject::Create(name, parent);
  // With the caller's hold, the assets live as long as that hold, as when a stage keeps those of
  // its characters; otherwise they live with this object.
  StageAssetHold* keep = hold ? hold : object->AddComponent<StageAssetHold>();
  if (!Fill(*object, *doc, path + ".json", *keep)) {
    // A half-filled object is already under `parent`, so it is removed before failure is reported.
    DestroyImmediate(object);
    return nullptr;
  }
  // The id comes from the path and not from the description's name field, which may say something
  // else.
  MarkId(*object, path.substr(path.find_last_of('/') + 1));
  return object;
}

void StageCharacterReader::RegisterArchiveCharacters() {
  AssetArchive::RegisterArchiveTemplateBuilder(
      "character", [](GameObject& root, const nlohmann::json& data, AssetArchive& archive, std::string& error) {
        auto* hold = root.AddComponent<StageAssetHold>();
        // While this is set, names are looked up in the archive alone, as gameAssetsToo stays
        // false. The archive must be owned by a shared_ptr: otherwise the weak pointer is empty
        // and Load would turn to the game's own assets.
        hold->archive = archive.weak_from_this();
        const std::string file = archive.source() + ": " + root.name;
        const bool filled = Fill(root, JsonNode(OrderedJson(data)), file, *hold);
        // The link is needed only during Fill and is dropped on failure too, so the finished
        // template keeps its assets but no tie to the archive.
        hold->archive.reset();
        if (!filled) {
          error = "not a character description";
          return false;
        }
        MarkId(root, root.name);
        // A delivered character with no frame on its sheet (one smaller than
        // its frames, or none) would stand invisible: its download fails.
        const auto* look = root.GetComponent<StageSpriteFrames>();
        if (!look || look->frames.empty()) {
          error = "no frame of its clips is on its sheet";
          return false;
        }
        return true;
      });
}

GameObject* StageCharacterReader::LoadTemplate(const std::string& name) {
  const std::string path = PathOf(name);
  if (path.empty()) return nullptr;
  if (!Templates::Has(path)) {
    // The builder may run after this call has returned, so it captures the path and name by value.
    Templates::Register(path, [path, name](GameObject& root) {
      // The root is made inactive before components are added, as it is a template to copy and not
      // a character in play.
      root.SetActive(false);
      root.name = name;
      auto doc = ReadDescription(path, "Stage character");
      if (!doc) return;
      if (Fill(root, *doc, path + ".json", *root.AddComponent<StageAssetHold>())) MarkId(root, name);
    });
  }
  GameObject* root = Templates::Get(path);
  // The builder cannot return an error. A description that failed leaves a root without a
  // Character, and this test turns that into null.
  return root && root->GetComponent<Character>() ? root : nullptr;
}

}  // namespace game
