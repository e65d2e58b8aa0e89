/*
 * Carries out the actions that a stage's animation events name. RegisterMessages ties each name to
 * a method; the actions on camera, characters and scroll speed look up the running play when
 * called and do nothing without one. Text arguments are cut and read by ActionText, then handed to
 * the play's camera, the stage map or the game controller. AnimationToolClock works apart from the
 * events: every frame it sets its animator's speed so that a clip follows the song.
 */
#include "ui/toolkit/AnimationTool.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/audio/AudioManager2.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "core/notes/NoteMappingData.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelProgress.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/objects/Messages.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "ui/toolkit/ActionText.h"

namespace game {

using namespace engine;

GameController* AnimationTool::Play() const { return play_.Of(this); }

// Null without a play. The pointer is borrowed from the play, so use it within the call and do not
// keep it.
const PlaySession* AnimationTool::Session() const {
  GameController* gc = Play();
  return gc ? gc->Session().get() : nullptr;
}

MapData* AnimationTool::Map() const {
  GameController* gc = Play();
  return gc ? gc->StageMap() : nullptr;
}

namespace {
// Without a session the characters count as not swapped.
bool Swapped(const AnimationTool& tool) {
  const PlaySession* session = tool.Session();
  return session && session->IsSwapCharacter();
}

// A clip's asset argument as the character takes it. The clip that names the
// asset keeps it loaded; the character only borrows it.
std::shared_ptr<AnimatorController> Borrowed(Object* o) {
  // The aliasing constructor over an empty shared_ptr gives a pointer that can be used but owns
  // nothing: copying or dropping it never deletes the controller. A null or an object of another
  // type gives an empty result.
  auto* controller = dynamic_cast<AnimatorController*>(o);
  return controller ? std::shared_ptr<AnimatorController>(std::shared_ptr<void>(), controller) : nullptr;
}
}  // namespace

// Picks the player's character by side: when the session has the characters swapped, that is the
// map's opPlayer, otherwise its myPlayer.
Character* AnimationTool::GetMyCharacter() const {
  MapData* map = Map();
  if (!map) return nullptr;
  return (Swapped(*this) ? map->opPlayer : map->myPlayer).get();
}

// The mirror of GetMyCharacter. Both must test the same swap, or the two could name one and the
// same slot.
Character* AnimationTool::GetOpponentCharacter() const {
  MapData* map = Map();
  if (!map) return nullptr;
  return (Swapped(*this) ? map->myPlayer : map->opPlayer).get();
}

// Tells whether an action is barred in this play, and logs a warning if so. A play is barred when
// it uses a custom map or when its current song has a modId. Without a play the answer is false,
// so a caller that needs one has to check for it itself.
bool AnimationTool::RefusedOnCustomMap(GameController* gc, const char* action) {
  bool custom = gc && gc->UsesCustomMap();
  // The song is asked for only when the session has a level.
  if (const PlaySession* session = gc ? gc->Session().get() : nullptr; session && session->HasLevel()) {
    if (auto song = session->CurrentSong(); song && !song->modId.empty()) custom = true;
  }
  if (custom)
    Debug::LogWarning(std::string("AnimationTool.") + action + " is not used in a play of a custom or mod map");
  return custom;
}

// ---------------------------------------------------------------- camera and view

void AnimationTool::SetCameraZoom(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  // Missing or unreadable numbers take their defaults, so the action still runs: "1.2" passes 1.2,
  // 0 and Linear, and an empty text passes 1, 0 and Linear.
  gc->Effects().GetPlayCamera().SetCameraZoom(ActionText::Lenient(p, 0, 1), ActionText::Lenient(p, 1, 0),
                                              ActionText::EaseAt(p, 2));
}

void AnimationTool::SetCameraHudZoom54(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  gc->Effects().GetPlayCamera().SetCameraHudZoom54(ActionText::Lenient(p, 0, 1), ActionText::Lenient(p, 1, 0),
                                                   ActionText::EaseAt(p, 2));
}

void AnimationTool::AddCameraHudZoom54(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  // Three numbers come before the ease here, so the ease is the fourth part, not the third as in
  // the two zooms above.
  gc->Effects().GetPlayCamera().AddCameraHudZoom54(ActionText::Lenient(p, 0, 1), ActionText::Lenient(p, 1, 0),
                                                   ActionText::Lenient(p, 2, 0), ActionText::EaseAt(p, 3));
}

void AnimationTool::SetMapZoom(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  // Strict, unlike SetCameraZoom: "1.5" alone or "1.5:x" leaves the zoom as it is, while parts
  // after the second are ignored.
  if (p.size() < 2) return;
  auto zoom = ActionText::Strict(p[0]);
  auto duration = ActionText::Strict(p[1]);
  if (zoom && duration) gc->Effects().GetPlayCamera().SetMapZoom(*zoom, *duration);
}

void AnimationTool::SetMainCamZoom46(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  if (p.size() < 2) return;
  auto size = ActionText::Strict(p[0]);
  auto duration = ActionText::Strict(p[1]);
  // Both values must read before the camera is touched, so a half-readable text changes nothing.
  if (size && duration) gc->Effects().GetPlayCamera().SetMainCamZoom46(*size, *duration);
}

// The marker's pose is the camera's next pose; its scale z is the time to get there.
void AnimationTool::SetMainCamZoom46(GameObject* marker) {
  GameController* gc = Play();
  Camera* camera = gc ? gc->Wiring().mainCamera.get() : nullptr;
  if (!camera || !marker) return;
  Transform* m = marker->transform();
  Transform* c = camera->transform();
  // The marker's scale carries data: y is the orthographic size and z the duration. A marker
  // scaled (1, 5, 0.5) brings the camera to size 5 in 0.5 seconds; x is not read.
  const float duration = m->localScale.z;
  Vector3 angles = m->localEulerAngles();
  for (float* a : {&angles.x, &angles.y, &angles.z}) {
    *a = std::fmod(*a, 360.0f);
    // std::fmod keeps the sign, so 450 has become 90 but -90 is still -90; adding 360 makes it
    // 270.
    if (*a < 0) *a += 360.0f;
  }
  // The three tweens share one duration, so position, rotation and size arrive together.
  Tweens::LocalMove(c, m->localPosition, duration);
  Tweens::LocalRotate(c, angles, duration);
  Tweens::OrthoSize(camera, m->localScale.y, duration);
}

namespace {
// Shared steps of the three shakes: find the play, cut the text and pass on the first two parts,
// the map's and then the camera's. They go on as text, unread, and a text with fewer than two
// parts does nothing.
template <class F>
void Shake(const AnimationTool& tool, const std::string& text, F&& shake) {
  GameController* gc = tool.Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  if (p.size() < 2) return;
  shake(gc->Effects().GetPlayCamera(), std::string(p[0]), std::string(p[1]));
}
}  // namespace

void AnimationTool::ScreenShakePosition(const std::string& text) {
  Shake(*this, text,
        [](PlayCamera& c, const std::string& map, const std::string& cam) { c.ScreenShakePosition(map, cam); });
}
void AnimationTool::ScreenShakeRotation(const std::string& text) {
  Shake(*this, text,
        [](PlayCamera& c, const std::string& map, const std::string& cam) { c.ScreenShakeRotation(map, cam); });
}
void AnimationTool::ScreenShakeScale(const std::string& text) {
  Shake(*this, text,
        [](PlayCamera& c, const std::string& map, const std::string& cam) { c.ScreenShakeScale(map, cam); });
}

// 0 is the partner, 1 the player's character and every other number, negative ones too, the
// opponent. The last two follow a character swap, the partner does not.
void AnimationTool::FocusCharacter(int who) {
  GameController* gc = Play();
  if (!gc) return;
  Character* target = who == 0   ? (gc->StageMap() ? gc->StageMap()->partnerPlayer.get() : nullptr)
                      : who == 1 ? GetMyCharacter()
                                 : GetOpponentCharacter();
  // When the map lacks the character, the present focus stays.
  if (target) gc->Effects().GetPlayCamera().FocusCharacter(target);
}

void AnimationTool::LockFocusCharacter() {
  if (GameController* gc = Play()) gc->Effects().GetPlayCamera().LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
  if (GameController* gc = Play()) gc->Effects().GetPlayCamera().UnlockFocusCharacter();
}

void AnimationTool::FocusGameObject(GameObject* target) {
  GameController* gc = Play();
  // A null target is ignored; it does not release the focus.
  if (gc && target) gc->Effects().GetPlayCamera().FocusObject(target);
}

void AnimationTool::UnFocusGameObjectIn(float seconds) {
  if (GameController* gc = Play()) gc->Effects().GetPlayCamera().SetTimeCameraFocusObject(seconds);
}

// ---------------------------------------------------------------- stage and characters

void AnimationTool::ChangeOpponentPlayer(Object* controller) {
  DebugLogger::LogInfo("ChangeOpponentPlayer");
  if (!Play()) return;
  // Follows the swap: with swapped characters this changes the map's myPlayer. An asset of the
  // wrong type reaches ChangeAnimator as an empty pointer.
  if (Character* c = GetOpponentCharacter()) c->ChangeAnimator(Borrowed(controller));
}

void AnimationTool::ChangeMyPlayer(Object* controller) {
  DebugLogger::LogInfo("Change my player");
  if (!Play()) return;
  if (Character* c = GetMyCharacter()) c->ChangeAnimator(Borrowed(controller));
}

void AnimationTool::ChangePartnerPlayer(Object* controller) {
  DebugLogger::LogInfo("ChangePartnerPlayer");
  MapData* map = Map();
  // The partner is taken straight from the map, whether or not the characters are swapped.
  if (map && map->partnerPlayer) map->partnerPlayer->ChangeAnimator(Borrowed(controller));
}

namespace {
// Searches below the stage map only, not the whole scene. Without a map, with an empty text or
// with no match the result is null, and the callers then do nothing.
GameObject* FindInMap(MapData* map, const std::string& nameOrPath) {
  if (!map || nameOrPath.empty()) return nullptr;
  Transform* found = map->transform()->Find(nameOrPath);
  return found ? found->gameObject() : nullptr;
}
}  // namespace

void AnimationTool::ChangeOpPlayerInMap(const std::string& nameOrPath) {
  // The text form only finds the object; the overload below does the change.
  if (GameObject* o = FindInMap(Map(), nameOrPath)) ChangeOpPlayerInMap(o);
}

void AnimationTool::ChangeOpPlayerInMap(GameObject* object) {
  MapData* map = Map();
  // The swap is not looked at here, unlike in ChangeOpponentPlayer: the map gets the call for the
  // side the action names.
  if (map && object) map->ChangeOpPlayerInMap(object);
}

void AnimationTool::ChangeMyPlayerInMap(const std::string& nameOrPath) {
  if (GameObject* o = FindInMap(Map(), nameOrPath)) ChangeMyPlayerInMap(o);
}

void AnimationTool::ChangeMyPlayerInMap(GameObject* object) {
  MapData* map = Map();
  if (map && object) map->ChangeMyPlayerInMap(object);
}

void AnimationTool::ChangePartnerInMap(GameObject* object) {
  MapData* map = Map();
  if (map && object) map->ChangePartnerInMap(object);
}

void AnimationTool::ChangeTapArea(GameObject* tapAreaTemplate) {
  GameController* gc = Play();
  // A null template leaves the tap area as it is.
  if (gc && tapAreaTemplate) gc->ChangeTapArea(tapAreaTemplate);
}

void AnimationTool::ChangeTextScoreBonusEffect_48(GameObject* effect) {
  // Null is let through, unlike in the actions above, so an event without an object clears the
  // effect.
  if (MapData* map = Map()) map->textScoreBonusEffect = Ref<GameObject>(effect);
}

void AnimationTool::ChangeCustomGameOver(Object* animator) {
  // An object that is not an Animator clears the reference, just as null does.
  if (MapData* map = Map()) map->animCustomGameOver = Ref<Animator>(dynamic_cast<Animator*>(animator));
}

void AnimationTool::MappingNote(Object* noteMapping) {
  // An asset of another type arrives as null, so MappingNote has to cope with null.
  if (GameController* gc = Play()) gc->MappingNote(dynamic_cast<NoteMappingData*>(noteMapping));
}

namespace {
// Two strict corners "x1,y1,z1:x2,y2,z2"; a value drawn between them per axis.
std::optional<Vector3> RandomBetween(const std::string& text) {
  const auto p = ActionText::Parts(text);
  if (p.size() < 2) return std::nullopt;
  auto a = ActionText::Coordinates(p[0]);
  auto b = ActionText::Coordinates(p[1]);
  if (!a || !b) return std::nullopt;
  Vector3 v;
  // Each axis is drawn on its own, so the result can lie anywhere in the box between the corners.
  // Equal values fix an axis: "0,1,0:4,1,0" moves only x, between 0 and 4.
  v.x = Random::Range((*a)[0], (*b)[0]);
  v.y = Random::Range((*a)[1], (*b)[1]);
  v.z = Random::Range((*a)[2], (*b)[2]);
  return v;
}
}  // namespace

void AnimationTool::RandomPosition(const std::string& text) {
  // Sets the position in the world, not the one relative to the parent. An unreadable text leaves
  // the object where it is.
  if (auto v = RandomBetween(text)) transform()->set_position(*v);
}

void AnimationTool::RandomRotation(const std::string& text) {
  // The drawn values are angles, applied through a tween of zero length.
  if (auto v = RandomBetween(text)) Tweens::Rotate(transform(), *v, 0);
}

// ---------------------------------------------------------------- chart, sound and flow

void AnimationTool::AddScrollSpeed(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  if (p.size() < 2) return;
  auto delta = ActionText::Strict(p[0]);
  auto duration = ActionText::Strict(p[1]);
  // The first number is an amount to add, so "0.5:2" adds 0.5 with a duration of 2. In
  // ChangeScrollSpeed the first number is a factor instead.
  if (delta && duration) gc->AddScrollSpeed(*delta, *duration);
}

void AnimationTool::ChangeScrollSpeed(const std::string& text) {
  GameController* gc = Play();
  if (!gc) return;
  const auto p = ActionText::Parts(text);
  if (p.size() < 2) return;
  auto factor = ActionText::Strict(p[0]);
  auto duration = ActionText::Strict(p[1]);
  if (factor && duration) gc->ChangeScrollSpeed(*factor, *duration);
}

void AnimationTool::ShowTextGameController(int level) {
  // The display itself is a hook; while none is set the action does nothing.
  if (showTextGame) showTextGame(*this, level);
}

// Looks ahead through the stage's clips for an event that will call ShowTextGameController and, if
// there is one, runs the prepare hook before it is needed. Stages without such an event skip that
// work.
void AnimationTool::PrepareShownBy(GameObject& stage) {
  if (!prepareTextGame) return;
  // The true includes inactive objects, whose clips may start later in the play.
  for (AnimationTool* tool : stage.GetComponentsInChildren<AnimationTool>(true)) {
    // Only the animator on the tool's own object is looked at; a tool without an animator or a
    // controller is passed over.
    const Animator* animator = tool->GetComponent<Animator>();
    const std::shared_ptr<AnimatorController> clips = animator ? animator->runtimeAnimatorController() : nullptr;
    if (!clips) continue;
    for (const std::shared_ptr<AnimationClip>& clip : clips->animationClips()) {
      if (!clip) continue;
      // The name compared here is the text registered in RegisterMessages, so the two must change
      // together.
      for (const AnimationEvent& e : clip->events)
        if (e.functionName == "ShowTextGameController") {
          // One match is enough: returning here keeps the hook to a single run per call.
          prepareTextGame();
          return;
        }
    }
  }
}

void AnimationTool::PlaySound(Object* clip) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(dynamic_cast<AudioClip*>(clip), "");
}

void AnimationTool::PlayBGMusic(Object* clip) {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  // A missing clip, or an asset that is not an AudioClip, stops the music, so an event without a
  // clip is the way to silence it.
  if (auto* c = dynamic_cast<AudioClip*>(clip)) audio->PlayBGMusic(c, true);
  else audio->StopBGM();
}

void AnimationTool::FireActionEvent(Object* actionEvent) {
  // The refusal is tested first, so on a custom map the warning is logged even when the event has
  // no asset.
  if (RefusedOnCustomMap(Play(), "FireActionEvent")) return;
  if (fireActionEvent && actionEvent) fireActionEvent(actionEvent);
}

void AnimationTool::UnlockWeekStoryMode(const std::string& weekId) {
  // With no play found this check lets the unlock through.
  if (RefusedOnCustomMap(Play(), "UnlockWeekStoryMode")) return;
  LevelProgress::SetWeekUnlocked(GameMode::StoryMode, weekId, 1);
}

void AnimationTool::UnlockWeekStoryModeNoteUp(const std::string& weekId) {
  if (RefusedOnCustomMap(Play(), "UnlockWeekStoryModeNoteUp")) return;
  // Story mode and its note-up variant are unlocked separately; this call leaves the other mode's
  // week as it was.
  LevelProgress::SetWeekUnlocked(GameMode::StoryModeNoteUp, weekId, 1);
}

void AnimationTool::ChangeListSongWeekStoryMode(const std::string& text) {
  const PlaySession* session = Session();
  // Tested before the refusal, so outside story mode the action ends without a warning.
  if (!session || !session->IsStoryMode()) return;
  if (RefusedOnCustomMap(Play(), "ChangeListSongWeekStoryMode")) return;
  session->ChangeWeekSongs(text);
}

void AnimationTool::NextLevel() {
  GameController* gc = Play();
  // The null test has to come first, because RefusedOnCustomMap does not refuse a missing play and
  // the next line uses it.
  if (!gc || RefusedOnCustomMap(gc, "NextLevel")) return;
  gc->NextLevel();
}

void AnimationTool::GoToHome() {
  // Not barred on custom or mod maps, unlike NextLevel.
  if (GameController* gc = Play()) gc->GoToHome();
}

// Steers the clip through the animator's speed instead of setting its time. The speed is 0 while
// the song is not running, 1 until the wanted state is reached, and after that whatever closes the
// gap to the music within one frame.
void AnimationToolClock::Update() {
  Animator* a = animator.get();
  if (!a) return;
  GameController* gc = play_.Of(this);
  const float dt = Time::deltaTime();
  // The time step is tested as well because the last line divides by it; written this way, the
  // test also stops a NaN.
  if (!gc || !gc->isPlaying() || !gc->songClock.HasMusic() || !(dt > 0)) {
    a->speed = 0;
    return;
  }
  const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  // Another state is still running, so normal speed lets the animator go on and reach clipState by
  // itself.
  if (!info.IsName(clipState)) {
    a->speed = 1;  // waiting for the start
    return;
  }
  // This frame's step brings the clip to the music's time, never back.
  const float clipTime = info.normalizedTime * info.length;
  // The music's time counted from the moment the clip should begin: with startTime 10 and the song
  // at 12.05 it is 2.05.
  const float musicTime = static_cast<float>(gc->songClock.Now()) - startTime;
  // With the clip at 2.00, the music at 2.05 and a step of 0.02 the speed is 2.5, which advances
  // the clip by the missing 0.05. A clip ahead of the music would need a negative speed; it is
  // held at 0 until the music catches up.
  a->speed = std::max(0.0f, (musicTime - clipTime) / dt);
}

// ---------------------------------------------------------------- registration

void AnimationTool::RegisterMessages() {
  // The static runs the lambda on the first call only. The quoted names are what animation events
  // carry, so renaming a method must leave its text alone.
  static const bool once = [] {
    using T = AnimationTool;
    using S = const std::string&;
    Messages::Register<T, S>("SetCameraZoom", &T::SetCameraZoom);
    Messages::Register<T, S>("SetCameraHudZoom54", &T::SetCameraHudZoom54);
    Messages::Register<T, S>("AddCameraHudZoom54", &T::AddCameraHudZoom54);
    Messages::Register<T, S>("SetMapZoom", &T::SetMapZoom);
    // One name is registered for two argument types; the casts pick the overload, which the
    // compiler could not choose from the bare name.
    Messages::Register<T, S>("SetMainCamZoom46", static_cast<void (T::*)(S)>(&T::SetMainCamZoom46));
    Messages::Register<T, GameObject*>("SetMainCamZoom46", static_cast<void (T::*)(GameObject*)>(&T::SetMainCamZoom46));
    Messages::Register<T, S>("ScreenShakePosition", &T::ScreenShakePosition);
    Messages::Register<T, S>("ScreenShakeRotation", &T::ScreenShakeRotation);
    Messages::Register<T, S>("ScreenShakeScale", &T::ScreenShakeScale);
    Messages::Register<T, int>("FocusCharacter", &T::FocusCharacter);
    Messages::Register<T>("LockFocusCharacter", &T::LockFocusCharacter);
    Messages::Register<T>("UnlockFocusCharacter", &T::UnlockFocusCharacter);
    Messages::Register<T, GameObject*>("FocusGameObject", &T::FocusGameObject);
    Messages::Register<T, float>("UnFocusGameObjectIn", &T::UnFocusGameObjectIn);

    // These take a plain Object* because an event can carry any asset; the methods cast it to the
    // type they need.
    Messages::Register<T, Object*>("ChangeOpponentPlayer", &T::ChangeOpponentPlayer);
    Messages::Register<T, Object*>("ChangeMyPlayer", &T::ChangeMyPlayer);
    Messages::Register<T, Object*>("ChangePartnerPlayer", &T::ChangePartnerPlayer);
    Messages::Register<T, S>("ChangeOpPlayerInMap", static_cast<void (T::*)(S)>(&T::ChangeOpPlayerInMap));
    Messages::Register<T, GameObject*>("ChangeOpPlayerInMap",
                                       static_cast<void (T::*)(GameObject*)>(&T::ChangeOpPlayerInMap));
    Messages::Register<T, S>("ChangeMyPlayerInMap", static_cast<void (T::*)(S)>(&T::ChangeMyPlayerInMap));
    Messages::Register<T, GameObject*>("ChangeMyPlayerInMap",
                                       static_cast<void (T::*)(GameObject*)>(&T::ChangeMyPlayerInMap));
    Messages::Register<T, GameObject*>("ChangePartnerInMap", &T::ChangePartnerInMap);
    Messages::Register<T, GameObject*>("ChangeTapArea", &T::ChangeTapArea);
    Messages::Register<T, GameObject*>("ChangeTextScoreBonusEffect_48", &T::ChangeTextScoreBonusEffect_48);
    Messages::Register<T, Object*>("ChangeCustomGameOver", &T::ChangeCustomGameOver);
    Messages::Register<T, Object*>("MappingNote", &T::MappingNote);
    Messages::Register<T, S>("RandomPosition", &T::RandomPosition);
    Messages::Register<T, S>("RandomRotation", &T::RandomRotation);

    Messages::Register<T, S>("AddScrollSpeed", &T::AddScrollSpeed);
    Messages::Register<T, S>("ChangeScrollSpeed", &T::ChangeScrollSpeed);
    Messages::Register<T, int>("ShowTextGameController", &T::ShowTextGameController);
    Messages::Register<T, Object*>("PlaySound", &T::PlaySound);
    Messages::Register<T, Object*>("PlayBGMusic", &T::PlayBGMusic);
    Messages::Register<T, Object*>("FireActionEvent", &T::FireActionEvent);
    Messages::Register<T, S>("UnlockWeekStoryMode", &T::UnlockWeekStoryMode);
    Messages::Register<T, S>("UnlockWeekStoryModeNoteUp", &T::UnlockWeekStoryModeNoteUp);
    Messages::Register<T, S>("ChangeListSongWeekStoryMode", &T::ChangeListSongWeekStoryMode);
    Messages::Register<T>("NextLevel", &T::NextLevel);
    Messages::Register<T>("GoToHome", &T::GoToHome);

    // Registered for both int and float, so an event may carry either kind of number.
    Messages::Register<T, int>("ChangeMainPlayerHealth", static_cast<void (T::*)(int)>(&T::ChangeMainPlayerHealth));
    Messages::Register<T, float>("ChangeMainPlayerHealth", static_cast<void (T::*)(float)>(&T::ChangeMainPlayerHealth));
    Messages::Register<T, float>("ChangeHeroHealth", &T::ChangeHeroHealth);
    Messages::Register<T, float>("ChangeHeroHealthHasMinHp", &T::ChangeHeroHealthHasMinHp);
    Messages::Register<T, float>("ChangeHeroHealthPercent", &T::ChangeHeroHealthPercent);
    Messages::Register<T, float>("ChangeHeroHealthPercentHasMinHp", &T::ChangeHeroHealthPercentHasMinHp);
    Messages::Register<T, float>("ChangeMainPlayerHealthPercent", &T::ChangeMainPlayerHealthPercent);
    Messages::Register<T, float>("SetPlayerHealth", &T::SetPlayerHealth);
    Messages::Register<T, float>("SetPlayerMaxHealth", &T::SetPlayerMaxHealth);
    Messages::Register<T, int>("SetPlayerHealth2", &T::SetPlayerHealth2);
    Messages::Register<T, int>("ChangePlayerHealth2", &T::ChangePlayerHealth2);

    Messages::Register<T, float>("ChangeHPReduceWhenMissNote", &T::ChangeHPReduceWhenMissNote);
    Messages::Register<T>("ResetHPReduceWhenMissNote", &T::ResetHPReduceWhenMissNote);
    Messages::Register<T, float>("ChangeHPReduceWhenPressWrongNote", &T::ChangeHPReduceWhenPressWrongNote);
    Messages::Register<T>("ResetHPReduceWhenPressWrongNote", &T::ResetHPReduceWhenPressWrongNote);
    Messages::Register<T, float>("ChangeHealthIncreaseRatio", &T::ChangeHealthIncreaseRatio);
    Messages::Register<T>("ResetHealthIncreaseRatio", &T::ResetHealthIncreaseRatio);
    Messages::Register<T, float>("ChangeHpBonusByLongNoteRatio", &T::ChangeHpBonusByLongNoteRatio);
    Messages::Register<T>("ResetHpBonusByLongNoteRatio", &T::ResetHpBonusByLongNoteRatio);
    Messages::Register<T, float>("ChangeEnemyDamage", &T::ChangeEnemyDamage);
    Messages::Register<T, int>("ChangeMinHPRemainWhenEnemyDamage", &T::ChangeMinHPRemainWhenEnemyDamage);

    // The score, too, takes either kind of number under one name.
    Messages::Register<T, int>("AddGameScore", static_cast<void (T::*)(int)>(&T::AddGameScore));
    Messages::Register<T, float>("AddGameScore", static_cast<void (T::*)(float)>(&T::AddGameScore));
    return true;
  }();
  (void)once;
}

}  // namespace game
