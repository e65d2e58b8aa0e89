/*
 * Drives one singer's animator, materials, colours, voice and position. A pose call mirrors its
 * direction if the character is swapped, builds a trigger name and sends it through SetTrigger,
 * which records it in curAnim; Idle later reads curAnim to decide whether the beat may take over.
 * Update keeps a held note going by starting its pose again. A named animation sets
 * isPlayingNamedAnimation, which makes the pose calls return early until its timed end or a
 * disable. Awake has to find the renderers before colours and materials are applied, since both
 * work on that list.
 */
#include "core/stage/Character.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/util/GameUtils.h"
#include "core/notes/BoxBaseData.h"
#include "core/play/chart/LevelData.h"
#include "core/stage/StagePlay.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

// Searching backwards from position 0 can only match at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Text of nothing but blanks gives an empty string, because the second loop stops at a. The casts
// matter here and in Lower: the C character functions are undefined for negative char values.
std::string Trimmed(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return text.substr(a, b - a);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The first clip of that name in the controller's order, else the first
// whose name holds it; none when neither.
const AnimationClip* FindClip(const AnimatorController& controller, const std::string& name) {
  for (const auto& layer : controller.layers)
    for (const auto& s : layer.states)
      if (s.motion && s.motion->name == name) return s.motion.get();
  for (const auto& layer : controller.layers)
    for (const auto& s : layer.states)
      if (s.motion && s.motion->name.find(name) != std::string::npos) return s.motion.get();
  return nullptr;
}

// A routine frame is recycled, so a named animation per note allocates nothing.
Routine EndNamedAnimationAfter(Ref<game::Character> self, float seconds) {
  // The character may be gone when the wait is over, so the reference is tested before use.
  co_await Seconds(seconds);
  if (self) self->EndNamedAnimation();
}

}  // namespace

// ---------------------------------------------------------------- creation

void Character::Awake() {
  // This is a starting value; UpdateAnimationSpeeds halves it for characters that dance left and
  // right.
  beatsPerIdle = danceEveryNumBeats;
  isSkeletonCharacter = false;
  for (Component* c : gameObject()->GetComponentsInChildren<Component>(true))
    if (c->TypeName() == "SpriteSkin") isSkeletonCharacter = true;

  LoadSpriteRenderer();
  // A character with no renderer of its own or below it stops here, so its materials and icon
  // lists are not set up.
  if (!spriteRenderer) return;

  // A colour that is already set is applied again, because the renderers were only just collected.
  if (color) SetColor(color);
  else color = std::make_shared<KezColor>();

  materialNormal = spriteRenderer->sharedMaterial();
  if (!materialMiss) {
    // The loaded material is copied so that the name and miss colours set below land on this
    // character's own material and not on the loaded one.
    auto builtIn = Resources::Load<Material>("Effect/MissMaterial");
    // A build without the asset still gets a distinct miss look.
    materialMiss = builtIn ? std::make_shared<Material>(*builtIn) : std::make_shared<Material>("Effect/MissMaterial");
    if (!builtIn) materialMiss->SetColor("_Color", Color::white());
    materialMiss->name = "MissMaterial";
  }
  for (const char* property : {"_Color", "_EmisColor"})
    if (materialMiss->HasProperty(property)) materialMiss->SetColor(property, colorChangeWhenMiss);

  spriteRenderer->set_enabled(GameConfig::IS_SHOW_CHARACTER > 0);
  // Both clips must exist with the suffix. With a suffix of "-alt" the names are "danceLeft-alt"
  // and "danceRight-alt"; if one is missing, the character uses the plain Idle trigger.
  danceIdle = animator && HasAnimation("danceLeft" + idleSuffix) && HasAnimation("danceRight" + idleSuffix);
  PrepareCharacterIcon();
}

Routine Character::LoadCharacterResource() { co_await NextFrame(); }

// ---------------------------------------------------------------- poses

int Character::MapDirection(int d) const {
  // A swapped character faces the other way, so left and right trade places: 0 with 3 and 4 with
  // 7. Directions 1, 2, 5 and 6 stay as they are.
  if (!isSwapCharacter) return d;
  switch (d) {
    case 0: return 3;
    case 3: return 0;
    case 4: return 7;
    case 7: return 4;
    default: return d;
  }
}

// Directions from 4 up fall back to the basic four when the animator lacks their trigger: 6
// becomes 6 & 3 = 2. The unmapped direction is passed on, so mirroring happens once per attempt: a
// swapped 4 tries Sing7, then direction 0 gives Sing3. The second call is below 4, so the
// recursion ends there.
void Character::Sing(int direction) {
  if (isPlayingNamedAnimation) return;
  std::string name = "Sing" + std::to_string(MapDirection(direction));
  isSingingLong = false;
  if (HasParameter(name)) {
    SetTrigger(name);
  } else if (direction >= 4) {
    Sing(direction & 3);
    return;
  }
  SetMaterial(materialNormal);
}

// Runs at the start of a hold and again from Update for each repeat. Clearing the hold triggers
// first keeps an older start or end from competing with this one.
void Character::SingLongStart(int direction) {
  if (isPlayingNamedAnimation) return;
  ResetSingLongTriggers();
  // The direction is stored before mirroring, because Update passes it back through this method;
  // storing the mapped one would mirror it twice.
  singLongDirection = direction;
  singLongTimer = 0;
  isSingingLong = true;
  std::string name = "SingLongStart" + std::to_string(MapDirection(direction));
  if (HasParameter(name)) {
    SetTrigger(name);
  } else if (direction >= 4) {
    SingLongStart(direction & 3);
    return;
  }
  SetMaterial(materialNormal);
}

// Clearing isSingingLong is what stops Update from repeating the pose. The material is left alone,
// so a miss look set during the hold stays until the next sing or idle.
void Character::SingLongEnd(int direction) {
  if (isPlayingNamedAnimation) return;
  ResetSingLongTriggers();
  isSingingLong = false;
  std::string name = "SingLongEnd" + std::to_string(MapDirection(direction));
  if (HasParameter(name)) SetTrigger(name);
  else if (direction >= 4) SingLongEnd(direction & 3);
}

// There is no fallback to the basic four here, yet the miss material is set even when the animator
// has no such trigger, so the miss still shows.
void Character::MissNote(int direction) {
  if (isPlayingNamedAnimation) return;
  isSingingLong = false;
  SetTrigger("MissNote" + std::to_string(MapDirection(direction)));
  SetMaterial(materialMiss);
}

// Covers all eight directions, since the previous hold may have used another one, and restarts the
// repeat timer.
void Character::ResetSingLongTriggers() {
  for (int n = 0; n < 8; ++n) {
    for (const char* prefix : {"SingLongStart", "SingLongEnd"}) {
      std::string name = prefix + std::to_string(n);
      ResetTrigger(name);
    }
  }
  singLongTimer = 0;
}

void Character::ResetAllTriggers() {
  ResetSingLongTriggers();
  for (const char* name : {"Sing0", "Sing1", "Sing2", "Sing3", "Idle"}) ResetTrigger(name);
}

void Character::ResetTrigger(const std::string& name) {
  // The animator's own parameters: a character posing without a controller
  // (a GIF one) answers HasParameter for its poses, but has nothing to reset.
  if (GameUtils::HasAnimatorParameter(name, animator.get())) animator->ResetTrigger(name);
}

// curAnim changes only when the trigger was really sent, so Idle judges by the last pose the
// animator was given.
void Character::SetTrigger(const std::string& name) {
  if (isPlayingNamedAnimation || !HasParameter(name)) return;
  animator->SetTrigger(name);
  curAnim = name;
}

bool Character::HasParameter(const std::string& name) const {
  return GameUtils::HasAnimatorParameter(name, animator.get());
}

bool Character::HasAnimation(const std::string& name) const {
  if (!animator) return false;
  auto controller = animator->runtimeAnimatorController();
  if (!controller) return false;
  for (const auto& clip : controller->animationClips())
    if (clip && clip->name == name) return true;
  return false;
}

bool Character::IsIdleStateName(const std::string& n) {
  return n == "idle" || n == "Idle" || n == "idle_stop" || n == "idle_stop 1" || n == "idle_stop 0";
}

std::string Character::CurrentStateName() const {
  if (!animator) return {};
  return animator->GetCurrentAnimatorStateInfo(0).name;
}

// With beatsPerIdle at 4, the character idles on beats 0, 4, 8 and so on; at 1 it idles on every
// tick, and at 0 or below not at all during a play. Without a current play there is no beat index,
// so each tick idles.
void Character::Tick(int32_t bpm) {
  if (beatsPerIdle != 1 && IStagePlay::current) {
    if (beatsPerIdle < 2) return;
    if (IStagePlay::current->BeatIndex() % beatsPerIdle != 0) return;
  }
  Idle(bpm);
}

void Character::Idle(int bpm) {
  if (isPlayingNamedAnimation || !animator) return;
  // A sing pose is never cut short by the beat.
  if (StartsWith(curAnim, "Sing") && !StartsWith(curAnim, "SingLongEnd") && !IsIdleStateName(CurrentStateName()))
    return;
  std::string prefix = "Idle";
  // The side changes only if the animator is already in a dance or stop state. From danced = false
  // the triggers run danceRight, danceLeft, danceRight; in another state the plain Idle trigger is
  // sent and the side is kept.
  if (danceIdle) {
    std::string state = CurrentStateName();
    if (state == "danceLeft" + idleSuffix || state == "danceRight" + idleSuffix || state == "idle_stop") {
      prefix = danced ? "danceLeft" : "danceRight";
      danced = !danced;
    }
  }
  SetTrigger(prefix + idleSuffix);
  // Cheap to call on every idle, since an unchanged tempo returns at once.
  UpdateAnimationSpeeds(static_cast<float>(bpm));
  SetMaterial(materialNormal);
}

void Character::UpdateAnimationSpeeds(float bpm) {
  // A tempo of 0 (or less) has no beat length; keep the last speeds.
  if (bpm == lastBpm || !(bpm > 0)) return;
  // At 120 bpm a beat lasts 0.5 s, so a 1 s idle clip at scale 1 needs speed 2 to fit in one beat.
  float beat = 60.0f / bpm;
  float speed = idleClip ? idleClip->length * idleSpeedScale / beat : idleSpeedScale;
  if (danceIdle) {
    // Halving 2 beats gives a dance on every beat; below that it would stop
    // the dance altogether, so it still dances on every beat.
    beatsPerIdle = std::max(1, danceEveryNumBeats / 2);
  }
  // Spreads the clip over the beats between idles, less a small margin so that it ends just before
  // the next one. With speed 2 and 2 beats this is 2 / 1.85, about 1.08: the 1 s clip takes 0.925
  // s of the 1 s available.
  idleSpeed = speed / (static_cast<float>(beatsPerIdle) - 0.15f);
  bool hasIdleSpeed = false;
  if (animator)
    for (const auto& p : animator->parameters())
      if (p.name == "IdleSpeed" && p.type == AnimatorControllerParameterType::Float) hasIdleSpeed = true;
  if (hasIdleSpeed) animator->SetFloat("IdleSpeed", idleSpeed);
  else DebugLogger::LogError("Can not find parameter IdleSpeed in " + gameObject()->name);
  // Each hold clip is timed to last one beat. Directions with no parameter or no clip are skipped,
  // as singLongClip may hold fewer than eight entries or empty ones.
  for (int i = 0; i < 8; ++i) {
    std::string name = "SingLongSpeed" + std::to_string(i);
    if (HasParameter(name) && i < static_cast<int>(singLongClip.size()) && singLongClip[i])
      animator->SetFloat(name, singLongClip[i]->length / beat);
  }
  // Stored even when IdleSpeed is missing, so the error is logged once per tempo change and not on
  // every idle.
  lastBpm = bpm;
}

float Character::GetStepDuration() const { return IStagePlay::current ? IStagePlay::current->StepDuration() : 0.5f; }

// A cache of 0 means nothing is stored yet. With singDuration 4 and a step of 0.5 s the result is
// 4 * 0.33 * 0.5 = 0.66 s; Update stores it at the first repeat, and it is returned as it stands
// from then on.
float Character::SingTime() const {
  return singTimeCache != 0 ? singTimeCache : singDuration * 0.33f * GetStepDuration();
}

// While a note is held, the start pose is triggered again each time SingTime has passed, so the
// singer does not freeze at the end of the clip.
void Character::Update() {
  if (!isSingingLong) return;
  singLongTimer += Time::deltaTime();
  float singTime = SingTime();
  if (singLongTimer > singTime) {
    singLongTimer = 0;
    SingLongStart(singLongDirection);
    singTimeCache = singTime;
  }
}

// Lifts the block on poses at once, so a character that is enabled again need not wait for the
// timed end.
void Character::OnDisable() { isPlayingNamedAnimation = false; }

void Character::PlayAnimationByName(const std::string& name) {
  if (!gameObject()->activeInHierarchy() || !animator) return;
  auto controller = animator->runtimeAnimatorController();
  if (!controller) return;
  const AnimationClip* found = FindClip(*controller, name);
  if (!found) return;

  // The hold is dropped and waiting triggers are cleared before the clip starts; otherwise
  // Update's repeat or an older trigger could pull the animator out of it.
  isSingingLong = false;
  ResetAllTriggers();
  isPlayingNamedAnimation = true;
  animator->Play(name, -1, 0);
  curAnim = name;
  // On the shared host so the end still comes while the character is disabled.
  Routines::Host()->StartCoroutine(EndNamedAnimationAfter(Ref<Character>(this), found->length));
}

// Only the clip's name is used. What plays comes from this character's own controller, so a name
// that matches no clip there does nothing.
void Character::PlayAnimation(const std::shared_ptr<AnimationClip>& clip) {
  if (clip) PlayAnimationByName(clip->name);
}

void Character::ChangeAnimator(std::shared_ptr<AnimatorController> controller) {
  if (animator) animator->set_runtimeAnimatorController(std::move(controller));
}

// ---------------------------------------------------------------- miss look

bool Character::CompareMaterial(const std::shared_ptr<Material>& a, const std::shared_ptr<Material>& b) {
  // The shader alone decides: two materials with the same shader count as equal whatever their
  // colours, and a null matches nothing.
  return a && b && a->shader == b->shader;
}

void Character::SetMaterial(const std::shared_ptr<Material>& wanted) {
  if (!wanted || !spriteRenderer) return;
  // Callers pass materialNormal itself by reference, and it may be reassigned below, so the wanted
  // material is copied first.
  std::shared_ptr<Material> m = wanted;
  auto current = spriteRenderer->sharedMaterial();
  if (!CompareMaterial(current, materialNormal) && !CompareMaterial(current, materialMiss)) {
    // Replaced from outside: that material is the normal look from now on.
    if (m == materialNormal) m = current;
    materialNormal = current;
  }
  // Also ends the case where an outside material has just become the normal look: m is then the
  // current material and nothing needs changing.
  if (CompareMaterial(current, m)) return;
  for (auto& r : spriteRenderers)
    if (r) r->set_sharedMaterial(m);
}

// ---------------------------------------------------------------- voice

bool Character::IsVoiceEnabled() const {
  // Both sound-font assets are required even when the voice is forced; forcing only overrides the
  // player's switch.
  return HasVoiceData() && (voiceForced || (characterResource && characterResource->IsVoiceEnabled()));
}

void Character::InitSoundFont(const LevelData* level, bool forceVoice) {
  voiceForced = forceVoice;
  if (!HasVoiceData()) return;
  try {
    // Font data that cannot be read throws; the character then carries on with an empty
    // SoundFontData.
    SoundFontData = std::make_shared<game::SoundFontData>(SoundFontClip.get(), SoundFontTextAsset.get());
  } catch (const std::invalid_argument& e) {
    Debug::LogError(std::string("Sound font of ") + gameObject()->name + " does not read: " + e.what());
    SoundFontData.reset();
    return;
  }
  // The level is optional; without one the font keeps the octave offset it was made with.
  if (level) SoundFontData->SetOctaveOffset(level->averageHeroMidi);
  if (auto* player = INotePlayer::Current()) player->SetSampleRate(soundFontSampleRate);
}

void Character::Sing(BoxBaseData& note) {
  if (!HasVoiceData()) return;
  auto* player = INotePlayer::Current();
  if (!player) return;
  // The remainder of a negative number is negative in C++, so 4 is added to keep the result from 0
  // to 3: -1 gives 3 and 5 gives 1.
  int instrument = ((note.note_id % 4) + 4) % 4;
  player->PlaySound(note, Singer(), instrument);
}

// ---------------------------------------------------------------- placement and look

void Character::LoadSpriteRenderer() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  spriteRenderers.clear();
  for (SpriteRenderer* r : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) spriteRenderers.emplace_back(r);
  if (!spriteRenderer) {
    // If the object has no renderer itself, the first one found below it becomes the main one,
    // which the position, alpha and material methods read.
    for (auto& r : spriteRenderers)
      if (r && r->gameObject() != gameObject()) {
        spriteRenderer = r;
        break;
      }
  }
  if (spriteRenderers.empty() && spriteRenderer) spriteRenderers.push_back(spriteRenderer);
}

std::shared_ptr<Sprite> Character::GetSprite() {
  if (!spriteRenderer) LoadSpriteRenderer();
  return spriteRenderer ? spriteRenderer->sprite : nullptr;
}

void Character::ResetSpritePosition() {
  if (spriteRenderer) spriteRenderer->transform()->localPosition = Vector3::zero();
}

void Character::SetColor(const std::shared_ptr<KezColor>& c) {
  if (!c) return;
  color = c;
  for (auto& r : spriteRenderers) {
    if (!r) continue;
    // A colour tween still running would keep writing over the new colour, so it is stopped first.
    Tweens::Kill(r.get());
    if (c->time <= 0) r->color = c->color();
    else Tweens::Color(r.get(), c->color(), c->time);
  }
}

// Changes the renderers only; the stored KezColor stays as it was.
void Character::SetColor(Color c) {
  for (auto& r : spriteRenderers)
    if (r) r->color = c;
}

void Character::SetAlpha(float a) {
  for (auto& r : spriteRenderers)
    if (r) r->color.a = a;
}

float Character::GetAlpha() const { return spriteRenderer ? spriteRenderer->color.a : 0.0f; }

// Moves all parts by the same amount so their layering survives: orders 3, 5 and 7 set to 10
// become 10, 12 and 14.
void Character::SetSortingOrder(int order) {
  bool any = false;
  int lowest = 0;
  for (auto& r : spriteRenderers)
    if (r) {
      lowest = any ? std::min(lowest, r->sortingOrder) : r->sortingOrder;
      any = true;
    }
  if (!any) return;
  for (auto& r : spriteRenderers)
    if (r) r->sortingOrder = order + (r->sortingOrder - lowest);
}

// Reads the renderers afresh and reports the lowest order, held between 0 and 1000, so a lowest of
// -5 reads as 0.
int Character::GetSortingOrder() const {
  if (spriteRenderers.empty()) return 0;
  auto all = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
  if (all.empty()) return 0;
  int lowest = all.front()->sortingOrder;
  for (auto* r : all) lowest = std::min(lowest, r->sortingOrder);
  return std::clamp(lowest, 0, 1000);
}

Vector3 Character::GetCenterPosition() const {
  return spriteRenderer ? spriteRenderer->bounds().center : transform()->position();
}

Vector3 Character::GetTopPosition() const {
  if (!spriteRenderer) return transform()->position();
  Bounds b = spriteRenderer->bounds();
  return b.center + Vector3(0, 1, 0) * b.extents.y;
}

Vector3 Character::GetBottomPosition() const {
  if (!spriteRenderer) return transform()->position();
  Bounds b = spriteRenderer->bounds();
  return b.center + Vector3(0, -1, 0) * b.extents.y;
}

Vector3 Character::GetRightPosition() const {
  if (!spriteRenderer) return transform()->position();
  return GetCenterPosition() + Vector3(1, 0, 0) * offsetShowCam;
}

Vector3 Character::GetLeftPosition() const {
  if (!spriteRenderer) return transform()->position();
  return GetCenterPosition() + Vector3(-1, 0, 0) * offsetShowCam;
}

Vector3 Character::GetFootPosition() const { return footTranform ? footTranform->position() : transform()->position(); }

// Lines up the feet rather than the origins, so characters of different heights stand on the same
// ground.
void Character::SetPosition(const Character& other) {
  Vector3 delta = other.GetFootPosition() - GetFootPosition();
  transform()->set_position(transform()->position() + delta);
}

// The given point is where the foot lands. With the origin at y 1 and the foot at y -1, a target
// of y 0 puts the origin at 2 and the foot at 0.
void Character::SetPosition(Vector3 p) {
  Vector3 current = transform()->position();
  transform()->set_position(p - (GetFootPosition() - current));
}

void Character::SetFootTransform(Transform* templ) {
  if (!templ) return;
  if (footTranform && templ->parent() == transform()->parent()) {
    footTranform->localPosition = templ->localPosition;
    return;
  }
  Transform* foot = nullptr;
  // An existing child named "foot" is reused, so repeated calls do not pile up copies. A new copy
  // gets that name below, so the next search finds it.
  for (Transform* child : transform()->children())
    if (child->gameObject()->name == "foot") {
      foot = child;
      break;
    }
  if (!foot) foot = Object::Instantiate(templ->gameObject(), transform())->transform();
  foot->gameObject()->name = "foot";
  footTranform = foot;
  foot->localPosition = templ->localPosition;
}

Vector3 Character::GetFocusScale() const {
  float s = focusCameraTranform ? focusScale : 1.0f;
  return Vector3(s, s, s);
}

void Character::ResetScale(bool flip) {
  float s = characterSelectionScale;
  // A negative x scale mirrors the picture.
  transform()->localScale = Vector3(flip ? -s : s, s, 0);
}

// Mirrors a character that stands on the side it was not drawn for: a hero prefab as opponent, or
// another prefab as hero. A partner is not mirrored.
void Character::SetSwapDirection(CharacterType type) {
  switch (type) {
    case CharacterType::Opponent: isSwapCharacter = isHeroPrefab; break;
    case CharacterType::Hero: isSwapCharacter = !isHeroPrefab; break;
    default: isSwapCharacter = false; break;
  }
}

// Names are tried first, then a whole number; anything else, including empty text, is the hero. "
// +2 " gives 2, the partner, while "2x" gives the hero because the parse stops before the end.
// Numbers are not limited to the three named types, and SetSwapDirection treats others as its
// default case.
CharacterType Character::GetCharacterType(const std::string& text) {
  std::string t = Lower(Trimmed(text));
  if (t == "pt" || t == "partner") return CharacterType::Partner;
  if (t == "rival" || t == "opponent") return CharacterType::Opponent;
  std::string digits = t;
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (!digits.empty() && ec == std::errc() && ptr == end) return static_cast<CharacterType>(value);
  return CharacterType::Hero;
}

std::string Character::GetCharacterName(const std::string& text) { return Lower(Trimmed(text)); }

void Character::PrepareCharacterIcon() {
  if (!iconFull) iconFull = icon;
  if (!iconAnimated) iconAnimated = std::make_shared<Sprites>();
  if (!iconDieAnimated) iconDieAnimated = std::make_shared<Sprites>();
  // This must come before the still icon is added to iconAnimated below. Otherwise that list would
  // no longer be empty, and the full list would share the small icon instead of taking iconFull.
  if (!iconFullAnimated || iconFullAnimated->empty()) {
    if (!iconAnimated->empty()) iconFullAnimated = iconAnimated;  // shared on purpose
    else {
      if (!iconFullAnimated) iconFullAnimated = std::make_shared<Sprites>();
      iconFullAnimated->push_back(iconFull);
    }
  }
  if (iconAnimated->empty() && icon) iconAnimated->push_back(icon);
  if (iconDieAnimated->empty() && iconDie) iconDieAnimated->push_back(iconDie);
}

CharacterFields::CharacterFields() = default;
CharacterFields::CharacterFields(const CharacterFields&) = default;
CharacterFields::CharacterFields(CharacterFields&&) noexcept = default;
CharacterFields& CharacterFields::operator=(const CharacterFields&) = default;
CharacterFields& CharacterFields::operator=(CharacterFields&&) noexcept = default;
CharacterFields::~CharacterFields() = default;

}  // namespace game
