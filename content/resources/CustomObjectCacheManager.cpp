/*
 * Loads the chosen characters and custom objects ahead of a play and keeps each result in its
 * slot. PreloadAll starts the routines and counts them until they end. Characters and the note
 * theme load across frames with their waits honoured, while the other kinds are drained within a
 * single step. Both ways end in Keep, which fills a slot and copies GIF characters, and Release
 * destroys those copies when a slot is emptied or refilled.
 */
#include "content/resources/CustomObjectCacheManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/characters/CharacterGif.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/routines/AsyncOperation.h"

namespace game {
using namespace engine;

namespace {

// The object a success carries, as the template the play instantiates. The
// GIF character template is one for every GIF role, fed anew by each load:
// the role keeps a dormant copy of its own, fed with its description.
std::vector<Ref<GameObject>>& KeptCopies() {
  // Doubles as the record of ownership: an object in this list was made by this cache and is its
  // to destroy.
  static std::vector<Ref<GameObject>> copies;
  return copies;
}

// A copy this cache made goes when its slot is emptied or filled anew.
void Release(Ref<GameObject>& slot) {
  auto& copies = KeptCopies();
  // Entries whose object has gone are dropped first, so the search below meets just live copies.
  std::erase_if(copies, [](const Ref<GameObject>& c) { return !c; });
  auto it = std::find(copies.begin(), copies.end(), slot);
  // A template that is not in the list belongs to its loader, so the slot merely forgets it.
  if (slot && it != copies.end()) {
    Object::Destroy(slot.get());
    copies.erase(it);
  }
  slot = nullptr;
}

void Keep(Ref<GameObject>& slot, const LoadSuccessResult& result) {
  GameObject* loaded = result.TemplateObject();
  // A success without a template object leaves the slot's earlier content in place.
  if (!loaded) return;
  // Done before the slot is overwritten, or an earlier GIF copy would stay alive with no slot
  // naming it.
  Release(slot);
  if (loaded->GetComponent<CharacterGif>()) {
    GameObject* copy = Object::Instantiate(loaded);
    copy->SetActive(false);
    Object::DontDestroyOnLoad(copy);
    KeptCopies().emplace_back(copy);
    loaded = copy;
  }
  slot = Ref<GameObject>(loaded);
}

// Passes every value on (so waits are honoured), keeping each success.
LoadRoutine Forward(LoadRoutine load, Ref<GameObject>* slot) {
  while (load.MoveNext()) {
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    LoadValue value = load.Value();
    // Kept before the value is yielded, so the slot is already filled when the caller sees the
    // success. The slot pointer leads into the cache, which has to outlive the routine.
    if (const LoadSuccessResult* success = AsSuccess(value)) Keep(*slot, *success);
    co_yield value;
  }
}

// A load run as a nested routine: its values pass one frame each.
Routine Nested(LoadRoutine load) {
  while (load.MoveNext()) {
    if (load.HasValue()) {
      // The value itself is not needed here: Forward has already stored a success by this point.
      co_await NextFrame();
    } else {
      Wait step = load.Current();
      co_await step;
    }
  }
}

// Tells whether a wait is still pending. Until is pending while its predicate is false, While as
// long as it is true. A missing predicate or operation, and any other kind such as a frame wait,
// counts as over.
bool StillWaiting(const Wait& w) {
  switch (w.kind) {
    case WaitKind::Until: return w.predicate && !w.predicate();
    case WaitKind::While: return w.predicate && w.predicate();
    case WaitKind::Operation: return w.operation && !w.operation->isDone();
    default: return false;
  }
}

Routine SingleStep(LoadRoutine load, Ref<GameObject>* slot) {
  CustomObjectCacheManager::DrainWithinStep(load, [slot](const LoadSuccessResult& r) { Keep(*slot, r); });
  co_await NextFrame();
}

}  // namespace

CustomObjectCacheManager& CustomObjectCacheManager::Instance() {
  CustomObjectCacheManager* cache = Singleton<CustomObjectCacheManager>::Instance();
  // Callers get a reference and cannot test for null, so a missing cache has to end in an
  // exception.
  if (!cache) throw std::logic_error("the custom object cache is gone: the game is quitting");
  return *cache;
}

// Empties all eight slots but does not stop preloads in progress, which may fill a slot again
// afterwards.
void CustomObjectCacheManager::Clear() {
  for (Ref<GameObject>* slot :
       {&hero, &partner, &opponent, &noteTheme, &countDownStartGame, &comboText, &healthBar, &touchEffect})
    Release(*slot);
}

void CustomObjectCacheManager::DrainWithinStep(LoadRoutine& load,
                                               const std::function<void(const LoadSuccessResult&)>& onSuccess) {
  // Each resumption counts towards the bound, whether it brings a value or a wait, so a load that
  // keeps yielding cannot hold up the frame for ever.
  for (int i = 0; i < kMaxDrainSteps && load.MoveNext(); ++i) {
    if (!load.HasValue()) {
      // Waits that are already over are stepped past at once, without giving up the frame.
      if (StillWaiting(load.Current())) return;  // a download not finished: no result
      continue;
    }
    if (const LoadSuccessResult* success = AsSuccess(load.Value())) onSuccess(*success);
  }
}

void CustomObjectCacheManager::Track(Routine routine) {
  // Counted before the start, so IsPreloading is already true when the routine first runs. Three
  // tracked routines bring the count to 3, and each takes one off as it ends.
  ++running_;
  // The lambda takes parameters instead of captures because a coroutine copies its parameters into
  // its own frame, while captures would die with the lambda at the end of this statement.
  StartCoroutine([](CustomObjectCacheManager* self, Routine inner) -> Routine {
    co_await std::move(inner);
    --self->running_;
  }(this, std::move(routine)));
}

void CustomObjectCacheManager::PreloadAll() {
  // Tracked even when all three characters are defaults, since the routine makes those checks
  // itself.
  Track(PreloadCharacters());
  if (SelectedNoteResource::Instance().IsCustom()) Track(Nested(PreloadNoteTheme()));
  if (GameConfig::COUNT_DOWN_START_GAME_ENABLE >= 1 && SelectedCountDownStartGameResource::Instance().IsCustom())
    Track(PreloadCountDownStartGame());
  if (GameConfig::CUSTOM_COMBO_TEXT_ENABLE >= 1 && SelectedComboTextResource::Instance().IsCustom())
    Track(PreloadComboText());
  if (GameConfig::CUSTOM_HEALTH_BAR_ENABLE >= 1 && SelectedHealthBarResource::Instance().IsCustom())
    Track(PreloadHealthBar());
  if (GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE >= 1 && SelectedTouchEffectResource::Instance().IsCustom())
    Track(PreloadTouchEffect());
}

Routine CustomObjectCacheManager::PreloadCharacters() {
  // Each check is made when its turn comes, after the character before has loaded.
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Hero)) {
    Routine hero = Nested(PreloadHero());
    co_await std::move(hero);
  }
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Opponent)) {
    Routine op = Nested(PreloadOpponent());
    co_await std::move(op);
  }
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Partner)) {
    Routine partnerLoad = Nested(PreloadPartner());
    co_await std::move(partnerLoad);
  }
  // Reached with or without custom characters, so the routine waits at least one frame.
  co_await NextFrame();
}

LoadRoutine CustomObjectCacheManager::PreloadHero() {
  // Hero() is dereferenced at once, so a hero has to be selected; PreloadCharacters asks IsCustom
  // first. The same order holds for the opponent and partner below.
  return Forward(SelectedCharacterResource::Instance().Hero()->LoadTemplate(this), &hero);
}
LoadRoutine CustomObjectCacheManager::PreloadOpponent() {
  return Forward(SelectedCharacterResource::Instance().Opponent()->LoadTemplate(this), &opponent);
}
LoadRoutine CustomObjectCacheManager::PreloadPartner() {
  return Forward(SelectedCharacterResource::Instance().Partner()->LoadTemplate(this), &partner);
}
LoadRoutine CustomObjectCacheManager::PreloadNoteTheme() {
  return Forward(SelectedNoteResource::Instance().GetInUseNote(), &noteTheme);
}

Routine CustomObjectCacheManager::PreloadCountDownStartGame() {
  // Takes the single-step way, so a load still waiting on a download leaves the slot as it was.
  return SingleStep(SelectedCountDownStartGameResource::Instance().GetCountDownStartGame(), &countDownStartGame);
}
Routine CustomObjectCacheManager::PreloadComboText() {
  return SingleStep(SelectedComboTextResource::Instance().GetCustomComboText(), &comboText);
}
Routine CustomObjectCacheManager::PreloadHealthBar() {
  return SingleStep(SelectedHealthBarResource::Instance().GetCustomHealthBar(), &healthBar);
}
Routine CustomObjectCacheManager::PreloadTouchEffect() {
  return SingleStep(SelectedTouchEffectResource::Instance().GetCustomTouchEffect(), &touchEffect);
}

}  // namespace game
