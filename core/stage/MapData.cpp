/*
 * Finds the characters that sing each note and swaps or replaces characters while a song plays. A
 * note picks a side, its tag picks characters of that side with the main one as fallback, and the
 * first of them is recorded as the side's last singer. For a note that is not a main note the list
 * then goes through ToSubPlayers, which puts shadow copies in place of the characters; these are
 * built on demand and kept in subCharactersHash by object name. The swap and change methods
 * rewrite the same main, list and last-singer references that the lookups read, so those must stay
 * in step. Start collects the handler components and the video's resting position.
 */
#include "core/stage/MapData.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/characters/CharacterGif.h"
#include "content/delivery/StageSpriteFrames.h"
#include "core/play/level/LevelController.h"
#include "core/stage/StagePlay.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace game {

using namespace engine;

namespace {

// Compares the exact name that TypeName returns, so the component's class need not be known here.
// Looks at the object itself, not at its children.
bool HasComponentNamed(const GameObject* go, const std::string& typeName) {
  for (Component* c : go->GetAllComponents())
    if (c->TypeName() == typeName) return true;
  return false;
}

bool HasComponentNamedBelow(const GameObject* go, const std::string& typeName) {
  for (Component* c : go->GetComponentsInChildren<Component>(true))
    if (c->TypeName() == typeName) return true;
  return false;
}

float Sign(bool positive) { return positive ? 1.0f : -1.0f; }

}  // namespace

// ---------------------------------------------------------------- configs

void MapConfig::ApplyTo(MapData& map) const {
  // Each value is tested on its own, and 0 counts as set: an enemyDamage of 0 turns the map's
  // damage off, while -1 leaves the map's own value.
  if (enemyDamage != -1) map.enemyDamage = enemyDamage;
  if (minHPRemainWhenEnemyDamage != -1) map.minHPRemainWhenEnemyDamage = minHPRemainWhenEnemyDamage;
}

// The result is a copy, but hell's defaults are written through a pointer into difficultyConfigs,
// so they stay in the entry after the call. With an empty list they go into a local config
// instead.
MapConfig MapDataConfigV2::GetCurrentMapConfig() {
  // Without a level controller the difficulty counts as normal.
  int difficulty = LevelController::ins ? static_cast<int>(LevelController::ins->gameDifficultMode)
                                        : static_cast<int>(Difficulty::normal);
  MapConfig fresh;
  MapConfig* config = &fresh;
  if (!difficultyConfigs.empty()) {
    // A list shorter than the difficulties answers with its last entry: difficulty 3 with two
    // configs gives index 1.
    int index = std::clamp(difficulty, 0, static_cast<int>(difficultyConfigs.size()) - 1);
    config = &difficultyConfigs[static_cast<size_t>(index)];
  }
  // An unset enemyDamage decides for all three values: they are written together, whatever the
  // other two held.
  if (difficulty == static_cast<int>(Difficulty::hell) && config->enemyDamage == -1) {
    config->enemyDamage = static_cast<float>(GameConfig::HELL_MODE_ENEMY_DAMAGE);
    config->minHPRemainWhenEnemyDamage = GameConfig::HELL_MODE_ENEMY_DAMAGE_MIN_HEALTH;
    config->minSpeed = static_cast<float>(GameConfig::HELL_MODE_MIN_SPEED);
  }
  return *config;
}

// ---------------------------------------------------------------- queries

void MapData::RemapRefs(const RefRemap& remap) {
  // The containers are walked by hand, one reference at a time; the map's single references are
  // not handled here.
  for (auto* list : {&myPlayers, &opPlayers, &partnerPlayers})
    for (auto& c : *list) remap(c);
  for (auto* list : {&listStartAnimation, &listEndAnimation, &listLoseAnimation, &listTick})
    for (auto& o : *list) remap(o);
  for (auto* list : {&listGameAccuracyChangeHandlers, &listGameHealthChangeHandlers})
    for (auto& c : *list) remap(c);
  // Only the shadow objects are remapped. The keys are object names and stay as they are.
  for (auto& [name, shadow] : subCharactersHash) remap(shadow);
}

// One voiced side is enough here, whereas HasBothVoicePlayer needs both. The partner is not asked
// in either, and without voice data both answer false.
bool MapData::HasVoicePlayer() const {
  return voiceData && ((myPlayer && myPlayer->IsVoiceEnabled()) || (opPlayer && opPlayer->IsVoiceEnabled()));
}

bool MapData::HasBothVoicePlayer() const {
  return voiceData && myPlayer && myPlayer->IsVoiceEnabled() && opPlayer && opPlayer->IsVoiceEnabled();
}

float MapData::VoiceBpmBefore() const {
  return voiceBpmDeltaBefore > 0 ? voiceBpmDeltaBefore : GameConfig::VOICE_BPM_BEFORE;
}
float MapData::VoiceBpmAfter() const {
  return voiceBpmDeltaAfter > 0 ? voiceBpmDeltaAfter : GameConfig::VOICE_BPM_AFTER;
}
float MapData::CameraWidth() const { return cameraWidth > 0 ? cameraWidth : GameConfig::CAMERA_DEFAULT_WIDTH; }

// A character that is inactive, itself or through a parent, never matches, even when its tag fits.
// Its single tag and its tag list count equally.
bool MapData::MatchesTag(const Character* c, const std::string& tag) {
  if (!c || !c->gameObject()->activeInHierarchy()) return false;
  return c->tag == tag || std::find(c->tags.begin(), c->tags.end(), tag) != c->tags.end();
}

// Appends to `out` without emptying it. The size on entry shows whether this side found anything,
// so GetPlayer can chain three sides into one list: if the first side added two entries and the
// second finds none, the second still adds its main character. That fallback is not checked for
// being active or present, so the entry can be null.
void MapData::SideSearch(const std::vector<Ref<Character>>& list, const Ref<Character>& main, const std::string& tag,
                         std::vector<Character*>& out) {
  const size_t start = out.size();
  if (!tag.empty())
    for (const auto& c : list)
      if (MatchesTag(c.get(), tag)) out.push_back(c.get());
  if (out.size() == start) out.push_back(main.get());
}

// Gives the same character as the first entry SideSearch would add, without building a list. A
// change to the matching or the fallback must be made in both.
Character* MapData::SideFirst(const std::vector<Ref<Character>>& list, const Ref<Character>& main,
                              const std::string& tag) {
  if (!tag.empty())
    for (const auto& c : list)
      if (MatchesTag(c.get(), tag)) return c.get();
  return main.get();
}

void MapData::GetMyPlayer(const std::string& tag, std::vector<Character*>& out) const {
  out.clear();
  SideSearch(myPlayers, myPlayer, tag, out);
}
void MapData::GetOpPlayer(const std::string& tag, std::vector<Character*>& out) const {
  out.clear();
  SideSearch(opPlayers, opPlayer, tag, out);
}
void MapData::GetPartnerPlayer(const std::string& tag, std::vector<Character*>& out) const {
  out.clear();
  SideSearch(partnerPlayers, partnerPlayer, tag, out);
}

std::vector<Character*> MapData::GetMyPlayer(const std::string& tag) const {
  std::vector<Character*> out;
  GetMyPlayer(tag, out);
  return out;
}
std::vector<Character*> MapData::GetOpPlayer(const std::string& tag) const {
  std::vector<Character*> out;
  GetOpPlayer(tag, out);
  return out;
}
std::vector<Character*> MapData::GetPartnerPlayer(const std::string& tag) const {
  std::vector<Character*> out;
  GetPartnerPlayer(tag, out);
  return out;
}

// Each side adds at least one entry, so the result has three or more; an empty tag gives exactly
// the three main characters. The hero side comes first, which FirstPlayer relies on.
std::vector<Character*> MapData::GetPlayer(const std::string& tag) const {
  std::vector<Character*> all;
  SideSearch(myPlayers, myPlayer, tag, all);
  SideSearch(opPlayers, opPlayer, tag, all);
  SideSearch(partnerPlayers, partnerPlayer, tag, all);
  return all;
}

// The partner answers only if the map uses partner sections, the note is in one and a partner is
// present. Otherwise the note falls through to mustHitSection, which picks between the hero side
// and the opponent.
void MapData::GetPlayers(const BoxBaseData& note, std::vector<Character*>& out) {
  Ref<Character>* last;
  if (isUsePartnerSection && note.partnerSection && partnerPlayer) {
    GetPartnerPlayer(note.note_tag, out);
    last = &currentPartnerPlayer;
  } else if (note.mustHitSection) {
    GetMyPlayer(note.note_tag, out);
    last = &currentMyPlayer;
  } else {
    GetOpPlayer(note.note_tag, out);
    last = &currentOpPlayer;
  }
  // Recorded before the shadows are put in, so the last singer is the real character and not its
  // copy. A null entry clears the record, and CurrentMyPlayer and its siblings then fall back to
  // the main character.
  if (!out.empty()) *last = out.front();
  if (!note.isMainNote && hasCharacterShadow) ToSubPlayers(out);
}

std::vector<Character*> MapData::GetPlayers(const BoxBaseData& note) {
  std::vector<Character*> out;
  GetPlayers(note, out);
  return out;
}

std::vector<Character*> MapData::GetSubPlayers(const std::vector<Character*>& characters) {
  std::vector<Character*> out = characters;
  ToSubPlayers(out);
  return out;
}

// Works in place and keeps the length and order of the list. Null entries, characters without a
// shadow, those with a CharacterGif and those whose copy cannot be made stay as they are.
void MapData::ToSubPlayers(std::vector<Character*>& characters) {
  for (Character*& c : characters) {
    if (!c || !c->hasShadow || c->gameObject()->GetComponent<CharacterGif>()) continue;
    SubCharacter* sub = nullptr;
    auto it = subCharactersHash.find(c->gameObject()->name);
    // An entry whose object is gone counts as no entry, and a new copy is made under the same key.
    if (it != subCharactersHash.end() && it->second) sub = it->second->GetComponent<SubCharacter>();
    if (!sub) sub = MakeShadow(c);
    if (!sub) continue;
    // Runs on each lookup, not just when the copy is made, so a reused shadow is brought up to
    // date with its character first.
    sub->CopyProperty(*c);
    c = sub;
  }
}

// Clones the whole object beside the original and exchanges the clone's Character for a
// SubCharacter built from it. Returns null, with the clone destroyed, when the clone has no plain
// Character to build from.
SubCharacter* MapData::MakeShadow(Character* character) {
  const std::string key = character->gameObject()->name;
  GameObject* clone = Object::Instantiate(character->gameObject(), character->transform()->parent());
  for (Component* comp : clone->GetAllComponents())
    if (comp->TypeName() == "EchoFX") Object::DestroyImmediate(comp);
  Character* cloneCharacter = nullptr;
  // SubCharacter is itself a Character, so the search has to pass over it.
  for (Character* c : clone->GetComponents<Character>())
    if (!dynamic_cast<SubCharacter*>(c)) cloneCharacter = c;
  if (!cloneCharacter) {
    Object::DestroyImmediate(clone);
    return nullptr;
  }
  // Built from the cloned Character, which therefore must live until the removal further down.
  auto* sub = clone->AddComponent<SubCharacter>(*cloneCharacter);
  sub->LoadSpriteRenderer();
  // One step below the order it was cloned with, so a character at 5 gets its shadow at 4, drawn
  // behind it.
  sub->SetSortingOrder(sub->GetSortingOrder() - 1);
  // Each copy tints from its own copy of the shadow colour, so one copy
  // following its character does not recolour the others.
  auto shared = Resources::Load<KezColor>(SUB_CHARACTER_COLOR_PATH);
  // Without the colour asset the copy gets a default KezColor: opaque white, applied at once.
  sub->SetColor(shared ? std::make_shared<KezColor>(*shared) : std::make_shared<KezColor>());
  Object::DestroyImmediate(cloneCharacter);
  // The clone is renamed, but the hash keeps the original's name, since ToSubPlayers looks up by
  // the character: "hero" finds the object "hero_Sub".
  clone->name = key + "_Sub";
  if (IStagePlay::current) IStagePlay::current->AddBeatListener(clone);
  subCharactersHash[key] = clone;
  return sub;
}

// ---------------------------------------------------------------- swaps

void MapData::SwapCharacter() {
  // Directions are set while the fields still hold the old sides: the characters in myPlayer get
  // Hero and then move to opPlayer.
  if (myPlayer) myPlayer->SetSwapDirection(CharacterType::Hero);
  for (auto& c : myPlayers)
    if (c) c->SetSwapDirection(CharacterType::Hero);
  if (opPlayer) {
    opPlayer->SetSwapDirection(CharacterType::Opponent);
    for (auto& c : opPlayers)
      if (c) c->SetSwapDirection(CharacterType::Opponent);
  }
  std::swap(myPlayer, opPlayer);
  std::swap(myPlayers, opPlayers);
  // Without this reset CurrentMyPlayer could go on returning a singer who is now on the other
  // side.
  currentMyPlayer = myPlayer;
  currentOpPlayer = opPlayer;
}

// Exchanges the places of two characters on the stage: parent, foot position, sorting order and
// object name, with the scale adapted. The map's main, list and last-singer references are not
// touched.
void MapData::SwapCharacter(Character* first, Character* second, bool useSelectionScale) {
  if (!first || !second) return;
  first->LoadSpriteRenderer();
  second->LoadSpriteRenderer();
  Transform* a = first->transform();
  Transform* b = second->transform();
  // The first character's values are saved here because the first half below overwrites them
  // before the second character needs them.
  const Vector3 firstFoot = first->GetFootPosition();
  const int firstOrder = first->GetSortingOrder();
  Transform* firstParent = a->parent();
  const Vector3 firstScale = a->localScale;
  const std::string firstName = first->gameObject()->name;
  const bool sameFacing = first->isHeroPrefab == second->isHeroPrefab;

  a->SetParent(b->parent(), true);
  first->SetPosition(second->GetFootPosition());
  if (useSelectionScale) {
    // Takes over the other's size, corrected by the selection scales: with 2 for the first, 1 for
    // the second and a second x scale of 0.5, r is 2 and the first gets 1.0, or -1.0 if their
    // prefabs face different ways.
    float r = first->characterSelectionScale / second->characterSelectionScale;
    a->localScale = Vector3(r * b->localScale.x * Sign(sameFacing), r * b->localScale.y, 0);
  } else {
    // Here each keeps its own size and is mirrored: an x scale of 0.8 becomes -0.8.
    a->localScale = Vector3(-a->localScale.x, a->localScale.y, 0);
  }
  first->SetSortingOrder(second->GetSortingOrder());
  first->gameObject()->name = second->gameObject()->name;

  b->SetParent(firstParent, true);
  second->SetPosition(firstFoot);
  if (useSelectionScale) {
    // Uses the saved scale, as the first character's current one has already been changed.
    float r = second->characterSelectionScale / first->characterSelectionScale;
    b->localScale = Vector3(r * firstScale.x * -Sign(sameFacing), r * firstScale.y, 0);
  } else {
    b->localScale = Vector3(-b->localScale.x, b->localScale.y, 0);
  }
  second->SetSortingOrder(firstOrder);
  second->gameObject()->name = firstName;
}

// Expects what its callers have checked: an object with a Character and a running play. The old
// main is reset while it can still be reached, and the new one also becomes the last singer. The
// side's list is left alone.
void MapData::ChangeSideMain(GameObject* object, bool heroSide) {
  Character* c = object->GetComponent<Character>();
  Ref<Character>& main = heroSide ? myPlayer : opPlayer;
  Ref<Character>& current = heroSide ? currentMyPlayer : currentOpPlayer;
  if (main) main->ResetSpritePosition();
  main = c;
  IStagePlay::current->AddBeatListener(object);
  current = c;
}

void MapData::ChangeMyPlayerInMap(GameObject* object) {
  if (!object || !IStagePlay::current) return;
  DebugLogger::LogInfo("ChangeMyPlayerInMap " + object->name);
  // Checked before anything changes, so a failed change leaves the stage as it was.
  if (!object->GetComponent<Character>()) {
    Debug::LogWarning("Doi nhan vat khong thanh cong - kiem tra lai - null");
    return;
  }
  bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  // After a side swap the player's character is held in opPlayer, so the target side turns round;
  // ChangeOpPlayerInMap mirrors this.
  ChangeSideMain(object, !swapped);
  IStagePlay::current->RedrawHealthBar();
}

void MapData::ChangeOpPlayerInMap(GameObject* object) {
  if (!object || !IStagePlay::current) return;
  DebugLogger::LogInfo("ChangeOpPlayerInMap " + object->name);
  if (!object->GetComponent<Character>()) {
    Debug::LogWarning("Doi nhan vat khong thanh cong - kiem tra lai - null");
    return;
  }
  bool swapped = LevelController::ins && LevelController::ins->isSwapCharacter;
  ChangeSideMain(object, swapped);
  IStagePlay::current->RedrawHealthBar();
}

// The partner has no part in the side swap, so its fields are set directly, and the health bar is
// not redrawn.
void MapData::ChangePartnerInMap(GameObject* object) {
  if (!object || !IStagePlay::current) return;
  DebugLogger::LogInfo("ChangePartnerInMap " + object->name);
  Character* c = object->GetComponent<Character>();
  if (!c) {
    Debug::LogWarning("Doi nhan vat khong thanh cong - kiem tra lai - null");
    return;
  }
  if (partnerPlayer) partnerPlayer->ResetSpritePosition();
  partnerPlayer = c;
  IStagePlay::current->AddBeatListener(object);
  currentPartnerPlayer = c;
}

// Decides which way ChangeCharacterInfo goes. The format is valid when no SpriteSkin is found on
// or below the object, its first sprite renderer sits directly under the character and the object
// has no CharacterGif.
bool MapData::IsValidCharacterFormat(Character* character) const {
  if (!character) return false;
  GameObject* go = character->gameObject();
  auto* first = go->GetComponentInChildren<SpriteRenderer>(true);
  bool valid = !HasComponentNamedBelow(go, "SpriteSkin") && first &&
               first->transform()->parent() == character->transform() && !HasComponentNamed(go, "CharacterGif");
  if (!valid) DebugLogger::LogError("Character invalid format :: " + go->name);
  return valid;
}

// One of the two objects is destroyed, so callers must go on with the returned character. If
// either argument is null, the other comes back unchanged.
Character* MapData::ChangeCharacterInfo(Character* current, Character* replacement, CharacterType side) {
  if (!current || !replacement) return current ? current : replacement;
  // The tags belong to the role, not the look: they are put back at the end so that notes with
  // this tag still find the character.
  const std::string keptTag = current->tag;
  const std::vector<std::string> keptTags = current->tags;
  // With selection scales of 1.5 for the replacement and 1 for the current one, an x scale of 0.8
  // becomes 1.2, or -1.2 when the prefabs face different ways.
  const float r = replacement->characterSelectionScale / current->characterSelectionScale;
  const bool sameFacing = current->isHeroPrefab == replacement->isHeroPrefab;
  Transform* cur = current->transform();
  Transform* rep = replacement->transform();
  Character* result = nullptr;

  if (IsValidCharacterFormat(current) && IsValidCharacterFormat(replacement)) {
    // The current object stays and takes the replacement's look.
    Transform* foot = current->footTranform.get();
    // The foot is moved out beside the character while the scale changes and put back afterwards,
    // so the rescale does not carry over to it.
    if (foot) foot->SetParent(cur->parent(), true);
    auto* ownRenderer = current->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
    auto* theirRenderer = replacement->gameObject()->GetComponentInChildren<SpriteRenderer>(true);
    if (ownRenderer && theirRenderer) ownRenderer->gameObject()->name = theirRenderer->gameObject()->name;
    if (current->animator && replacement->animator)
      current->animator->set_runtimeAnimatorController(replacement->animator->runtimeAnimatorController());
    // The clips name frames of the replacement's own sheet: its frames come along.
    auto* ownFrames = current->GetComponent<StageSpriteFrames>();
    auto* theirFrames = replacement->GetComponent<StageSpriteFrames>();
    if (ownFrames && theirFrames) ownFrames->frames = theirFrames->frames;
    cur->localScale = Vector3(r * cur->localScale.x * Sign(sameFacing), r * cur->localScale.y, 0);
    // The replacement is first placed as if it were to stay, with the same parent and scale. Its
    // resulting position is then taken over by the current object.
    rep->SetParent(cur->parent(), true);
    rep->localScale = cur->localScale;
    if (foot) foot->SetParent(cur, true);
    replacement->SetPosition(*current);
    cur->set_position(rep->position());
    current->CopyFieldsFrom(*replacement);
    current->SetFootTransform(replacement->footTranform.get());
    // Fetched again from the current object, so the field cannot be left with the replacement's
    // animator, which is destroyed below.
    current->animator = current->GetComponent<Animator>();
    current->LoadSpriteRenderer();
    // References into the replacement's own objects end with it (they read
    // as absent afterwards).
    Object::DestroyImmediate(replacement->gameObject());
    result = current;
  } else {
    // The replacement object takes the current one's place.
    rep->SetParent(cur->parent(), true);
    rep->localScale = Vector3(cur->localScale.x * r * Sign(sameFacing), cur->localScale.y * r, 0);
    replacement->SetPosition(*current);
    replacement->SetSortingOrder(current->GetSortingOrder());
    replacement->gameObject()->name = current->gameObject()->name;
    replacement->gameObject()->SetActive(true);
    // The hero side is the default for a side that is neither Partner nor Opponent.
    Ref<Character>* main = &myPlayer;
    std::vector<Ref<Character>>* list = &myPlayers;
    if (side == CharacterType::Partner) {
      main = &partnerPlayer;
      list = &partnerPlayers;
    } else if (side == CharacterType::Opponent) {
      main = &opPlayer;
      list = &opPlayers;
    }
    *main = replacement;
    // Must come before the object is destroyed, because the entry is found by comparing with the
    // live character. The replacement then joins at the end of the list, whatever place the old
    // one had.
    std::erase_if(*list, [current](const Ref<Character>& c) { return c.get() == current; });
    Object::DestroyImmediate(current->gameObject());
    list->emplace_back(replacement);
    result = replacement;
  }
  result->SetSwapDirection(side);
  result->tag = keptTag;
  result->tags = keptTags;
  return result;
}

// ---------------------------------------------------------------- lifecycle

void MapData::Start() {
  // The runtime list belongs to the mapping data the map refers to, not to the map, so it is
  // emptied here for a new start.
  if (noteMappingData) noteMappingData->listRuntime.clear();
  if (videoPlayer) videoDefaultPosition = videoPlayer->transform()->position();
  // Emptied before the search, so a second Start does not list a handler twice.
  listGameAccuracyChangeHandlers.clear();
  listGameHealthChangeHandlers.clear();
  for (Component* c : gameObject()->GetComponentsInChildren<Component>(true)) {
    const std::string type = c->TypeName();
    if (type == "GameAccuracyHandler") listGameAccuracyChangeHandlers.emplace_back(c);
    if (type == "GameHealthChangeEventHandler") listGameHealthChangeHandlers.emplace_back(c);
  }
}

void MapData::DisableAllInGameTextAnimation() {
  // Switches off the whole object, not just the animation. Switching off one object can hide
  // others later in the list; the check leaves those with their own active state unchanged.
  for (Component* c : gameObject()->GetComponentsInChildren<Component>(false))
    if (c->TypeName() == "TextAnimation" && c->gameObject()->activeInHierarchy()) c->gameObject()->SetActive(false);
}

// Relies on Start having stored the position while the video player was set.
void MapData::ResetVideoPlayerPositionToDefault() {
  if (videoPlayer) videoPlayer->transform()->set_position(videoDefaultPosition);
}

}  // namespace game
