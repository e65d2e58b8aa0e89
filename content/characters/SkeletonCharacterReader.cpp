/*
 * Builds a skeletal character on a game object from its JSON description. Fill loads and parses
 * the skeleton and atlas texts first, so a failure there returns false before any component is
 * added. It then adds the renderer, animator, pose and character in turn. ReadStates makes the
 * animator controller and fills the clip list that Fill hands on to the character.
 */
#include "content/characters/SkeletonCharacterReader.h"

#include <optional>

#include "content/characters/CharacterDescription.h"
#include "content/characters/CharacterSkeletonAnimator.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/TextAsset.h"

namespace game {

using namespace engine;

namespace {

// States are read before transitions because each transition is attached to states already in the
// layer. The previous contents of clips are dropped.
std::shared_ptr<AnimatorController> ReadStates(const JsonNode& doc, const std::string& file,
                                               const SkeletonData& skeleton,
                                               std::vector<std::shared_ptr<AnimationClip>>& clips) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name = doc["name"].Value();
  clips.clear();
  for (const SkeletalAnimation& a : skeleton.animations)
    clips.push_back(std::make_shared<AnimationClip>(a.name, a.duration, a.loop));
  AnimatorControllerLayer& layer = controller->layers[0];
  for (const JsonNode& s : doc["states"]) {
    AnimatorState state;
    state.name = s["name"].Value();
    // Clips are matched by exact name, and with duplicate names the last one wins. A state without
    // a match is still added, after a warning, so transitions can refer to it.
    for (const auto& c : clips)
      if (c->name == s["clip"].Value()) state.motion = c;
    state.speedParameter = s["speedParameter"].Value();
    if (!state.motion) Debug::LogWarning(file + ": state \"" + state.name + "\" plays no animation of the skeleton");
    layer.states.push_back(std::move(state));
  }
  layer.defaultState = doc["defaultState"].Value();
  CharacterDescription::ReadParameters(doc, *controller);
  for (const JsonNode& t : doc["transitions"]) {
    std::optional<AnimatorTransition> tr = CharacterDescription::ReadTransition(t, file, layer);
    if (!tr) continue;
    const std::string from = t["from"].Value();
    // An empty "from" makes the transition start from any state.
    if (from.empty()) {
      layer.anyStateTransitions.push_back(std::move(*tr));
      continue;
    }
    // The transition is copied, not moved, because every state with this name gets one; a name
    // that matches no state adds nothing.
    for (auto& st : layer.states)
      if (st.name == from) st.transitions.push_back(*tr);
  }
  return controller;
}

// A field that is absent or not a string gives null without a load attempt, and Fill reports it.
std::shared_ptr<TextAsset> LoadText(const JsonNode& doc, const char* field, const std::string& file,
                                    StageAssetHold& hold) {
  return doc[field].IsString() ? hold.Load<TextAsset>(doc[field].Value(), field, file) : nullptr;
}

}  // namespace

bool SkeletonCharacterReader::IsSkeleton(const JsonNode& doc) { return doc["form"].Value() == "skeleton"; }

bool SkeletonCharacterReader::Fill(GameObject& object, const JsonNode& doc, const std::string& file,
                                   StageAssetHold& hold) {
  auto skeletonText = LoadText(doc, "skeleton", file, hold);
  auto atlasText = LoadText(doc, "atlas", file, hold);
  if (!skeletonText || !atlasText) {
    Debug::LogError(file + ": a skeletal character needs its skeleton and atlas files");
    return false;
  }
  std::string error;
  std::shared_ptr<SkeletonData> skeleton = SkeletonData::Parse(skeletonText->text, &error);
  if (!skeleton) {
    Debug::LogError(file + ": skeleton does not read: " + error);
    return false;
  }
  std::shared_ptr<SkeletonAtlas> atlas = SkeletonAtlas::Parse(atlasText->text, &error);
  if (!atlas) {
    Debug::LogError(file + ": atlas does not read: " + error);
    return false;
  }
  // The image name comes from the atlas text, so the texture can only be loaded once that has
  // parsed.
  atlas->texture = hold.Load<Texture2D>(atlas->image, "atlas image", file);

  object.AddComponent<MeshRenderer>();
  auto* animator = object.AddComponent<Animator>();
  std::vector<std::shared_ptr<AnimationClip>> clips;
  animator->set_runtimeAnimatorController(ReadStates(doc, file, *skeleton, clips));
  hold.Keep(animator->runtimeAnimatorController());
  // The data and atlas are assigned before Initialize, which has only these fields to work from.
  auto* pose = object.AddComponent<SkeletonAnimation>();
  pose->skeletonData = skeleton;
  pose->atlas = atlas;
  pose->Initialize();

  // Added after the renderer and the pose, since its Awake and Start look those components up on
  // the same object.
  auto* character = object.AddComponent<CharacterSkeletonAnimator>();
  character->animator = animator;
  character->isSkeletonCharacter = true;
  character->hasShadow = false;
  CharacterDescription::TakePoseClips(clips, *character);
  CharacterDescription::ReadSettings(doc, *character);
  if (doc["tags"].IsArray())
    for (const JsonNode& t : doc["tags"]) character->tags.push_back(t.Value());
  // The field name also serves as the label passed to the load. An absent field leaves the icon as
  // it was.
  for (auto [field, icon] : {std::pair{"icon", &character->icon}, std::pair{"iconDie", &character->iconDie},
                             std::pair{"iconFull", &character->iconFull}})
    if (doc[field].IsString()) *icon = hold.Load<Sprite>(doc[field].Value(), field, file);
  // Needs exactly two numbers: [0.5, -2] puts a child object at local (0.5, -2, 0). As a child it
  // moves with the character, which SetPosition relies on.
  if (doc["foot"].IsArray() && doc["foot"].Count() == 2) {
    Transform* foot = GameObject::Create("foot", object.transform())->transform();
    foot->localPosition = Vector3(doc["foot"][0].AsFloat(), doc["foot"][1].AsFloat(), 0);
    character->footTranform = foot;
  }
  character->PrepareCharacterIcon();
  return true;
}

}  // namespace game
