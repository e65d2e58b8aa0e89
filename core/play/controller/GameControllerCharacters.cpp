// The stage characters and custom resources of a level load: the player's
// chosen characters, touch effect, hit text and intro replace the map's own.
#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/characters/CharacterGif.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/countin/IntroData.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"

namespace game {

namespace {

// Both pointers lead into the MapData itself, so writing through them changes the map. They are
// valid only while the map lives; routines call SlotOf again after a wait instead of keeping the
// result.
struct SlotRefs {
  Ref<Character>* main;
  std::vector<Ref<Character>>* list;
};

// Any kind other than Partner and Opponent is treated as the hero, here and in the two functions
// below.
SlotRefs SlotOf(MapData& map, CharacterType kind) {
  switch (kind) {
    case CharacterType::Partner: return {&map.partnerPlayer, &map.partnerPlayers};
    case CharacterType::Opponent: return {&map.opPlayer, &map.opPlayers};
    default: return {&map.myPlayer, &map.myPlayers};
  }
}

CharacterSlot SelectionSlot(CharacterType kind) {
  switch (kind) {
    case CharacterType::Partner: return CharacterSlot::Partner;
    case CharacterType::Opponent: return CharacterSlot::Opponent;
    default: return CharacterSlot::Hero;
  }
}

// Returns the cache's own entry, not a copy, and it may be empty. LoadCustomCharacter copies it
// into a local Ref so that the object is held by the routine through its waits.
Ref<GameObject>& CacheEntry(CharacterType kind) {
  CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
  switch (kind) {
    case CharacterType::Partner: return cache.partner;
    case CharacterType::Opponent: return cache.opponent;
    default: return cache.hero;
  }
}

// The slot's character M takes over the look of C from the song's own map;
// characters that cannot share a look change places instead.
void ReplaceByOwnMap(MapData& map, Character* m, Character* c, CharacterType kind, bool ownFirst) {
  // With either character missing the slot stays as it is.
  if (!m || !c) return;
  // Both characters must pass. The second check is not made once the first has failed, so ownFirst
  // decides which of the two is asked first.
  const bool valid = ownFirst ? map.IsValidCharacterFormat(c) && map.IsValidCharacterFormat(m)
                              : map.IsValidCharacterFormat(m) && map.IsValidCharacterFormat(c);
  if (valid) {
    map.ChangeCharacterInfo(m, c, kind);
    return;
  }
  SlotRefs slot = SlotOf(map, kind);
  // The order matters: m leaves the list while its pointer can still be matched, SwapCharacter
  // then needs both characters alive, and only after that is m destroyed.
  std::erase_if(*slot.list, [m](const Ref<Character>& r) { return r.get() == m; });
  map.SwapCharacter(c, m, true);
  Object::DestroyImmediate(m->gameObject());
  *slot.main = Ref<Character>(c);
  // The swap may have put c in the list already, so it is added only if it is not there; otherwise
  // the character would be handled twice by code that walks the list.
  if (std::none_of(slot.list->begin(), slot.list->end(), [c](const Ref<Character>& r) { return r.get() == c; }))
    slot.list->emplace_back(c);
}

// The loaded object R becomes the look of the slot's character.
Routine ApplyLoadedCharacter(GameController* gc, GameObject* loaded, CharacterType kind) {
  // A null object or a missing map ends the routine with the slot unchanged. The map is tested
  // again further down, because loading the frames of a GIF waits and the map may be gone by then.
  Ref<MapData> map = gc->StageMap();
  if (!loaded || !map) co_return;
  Character* fresh = nullptr;
  // The GIF case is tested first: its copy is used as a Character as well, so the plain branch
  // could take it and leave out the loading of its frames.
  if (loaded->GetComponent<CharacterGif>()) {
    GameObject* copy = Object::Instantiate(loaded);
    fresh = copy->GetComponent<Character>();
    static const char* kLines[] = {"Load Hero Gif", "Load Opponent Gif", "Load Partner Gif"};
    // The array is indexed by the number of the enum value, so its order has to follow
    // CharacterType and a new kind would need its own line here.
    DebugLogger::LogInfo(kLines[static_cast<int>(kind)]);
    // Zero scale keeps the copy out of sight while its frames load, without switching the object
    // off.
    copy->transform()->localScale = Vector3(0, 0, 0);
    Routine frames = fresh->LoadCharacterResource();
    co_await std::move(frames);
  } else if (loaded->GetComponent<Character>()) {
    fresh = Object::Instantiate(loaded)->GetComponent<Character>();
  }
  if (!fresh || !map) co_return;
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  // The resource and id are set before the handover, so that ChangeCharacterInfo receives a
  // complete character.
  fresh->characterResource = selected.Entry(SelectionSlot(kind));
  fresh->characterId = selected.SelectedId(SelectionSlot(kind));
  map->ChangeCharacterInfo(SlotOf(*map, kind).main->get(), fresh, kind);
}

// The chosen character from the cache, else from its load; the slot's own
// character stays when neither gives one.
Routine LoadCustomCharacter(GameController* gc, CharacterType kind, Routine (GameController::*success)(GameObject*)) {
  Ref<MapData> map = gc->StageMap();
  if (!map) co_return;
  // The stage's own character is hidden for the length of the load. The caller's ActivateMain
  // shows the slot's main character again, which is this same one if the load gave nothing.
  if (Character* own = SlotOf(*map, kind).main->get()) own->gameObject()->SetActive(false);
  // A cached object is applied at once and the load is never started.
  if (Ref<GameObject> cached = CacheEntry(kind)) {
    Routine apply = (gc->*success)(cached.get());
    co_await std::move(apply);
    co_return;
  }
  LoadRoutine load = SelectedCharacterResource::Instance().Entry(SelectionSlot(kind))->LoadTemplate(gc);
  // A success does not end the loop: the load is driven to its end, and a further result would be
  // applied over the one before. Steps without a value are waited for as the load asks.
  while (load.MoveNext()) {
    if (load.HasValue()) {
      const LoadSuccessResult* result = AsSuccess(load.Value());
      if (!result) {
        co_await NextFrame();  // download items pass on for one frame
        continue;
      }
      Ref<GameObject> object = result->TemplateObject();
      Routine apply = (gc->*success)(object.get());
      co_await std::move(apply);
      co_await NextFrame();  // the result itself passes on for one frame
    } else {
      Wait step = load.Current();
      co_await step;
    }
  }
}

// Every result of a custom resource load, waits skipped within the frame.
template <class Apply>
Routine PumpResource(LoadRoutine load, Apply apply) {
  // Results that are no success are passed over without a wait. A success may still carry a null
  // object, so apply has to accept null.
  while (load.MoveNext()) {
    const LoadSuccessResult* result = load.HasValue() ? AsSuccess(load.Value()) : nullptr;
    if (!result) continue;
    apply(result->TemplateObject());
    co_await NextFrame();
  }
}

// The stage's own character of a slot sings when the voice switch of the
// slot's selection (the shipped character left chosen) is on. The selection
// is resolved once, with the load: resolving it looks for a GIF description
// on disk, and the music asks for the switch every frame.
class SlotVoice : public ISelectedCharacterVoice {
 public:
  explicit SlotVoice(CharacterType kind) : entry_(SelectedCharacterResource::Instance().Entry(SelectionSlot(kind))) {}
  // Without an entry the voice counts as off, and the skills below are the default ones.
  bool IsVoiceEnabled() const override { return entry_ && entry_->IsVoiceEnabled(); }
  // The stage's own character plays with the chosen one's skills.
  CharacterSkills Skills() const override { return entry_ ? entry_->Skills() : CharacterSkills{}; }

 private:
  std::shared_ptr<SelectedCharacter> entry_;
};

void ActivateMain(const Ref<MapData>& map, CharacterType kind) {
  if (!map) return;
  Character* c = SlotOf(*map, kind).main->get();
  if (!c) return;
  // Only a character without a resource gets the slot's voice. One that came from a load keeps the
  // resource given to it in ApplyLoadedCharacter.
  if (!c->characterResource) c->characterResource = std::make_shared<SlotVoice>(kind);
  c->gameObject()->SetActive(true);
}

// Before the chosen hero takes the stage's hero's place: a hidden copy of the
// stage's hero, for the partner should the two be one character.
void KeepStageHeroLook(MapData& map, Ref<Character>& kept) {
  // A copy left from an earlier load is destroyed first, so there is never more than one kept.
  if (kept) Object::DestroyImmediate(kept->gameObject());
  kept = Ref<Character>();
  Character* hero = map.myPlayer.get();
  // Without a partner there is no place the copy could go to, so none is made.
  if (!hero || !map.partnerPlayer) return;
  // Hidden before copying, so the copy starts out inactive too. The hero itself is shown again by
  // ActivateMain at the end of LoadMyPlayer.
  hero->gameObject()->SetActive(false);
  GameObject* copy = Object::Instantiate(hero->gameObject(), hero->transform()->parent());
  copy->name = hero->gameObject()->name + "-own";
  kept = Ref<Character>(copy->GetComponent<Character>());
}

// The chosen hero is the partner too (Pal as hero on a stage whose partner is
// Pal): one of her stands, in the hero's place, and the partner's place takes
// the stage's own hero, as though the two had changed places.
void GiveStageHeroLookToTwin(MapData& map, Ref<Character>& kept) {
  // The kept Ref is emptied at once and the look is dealt with in this call: handed to the partner
  // or destroyed. A second call finds nothing and returns.
  Character* look = kept.get();
  kept = Ref<Character>();
  if (!look) return;
  Character* hero = map.myPlayer.get();
  Character* partner = map.partnerPlayer.get();
  // Empty ids never count as a match, otherwise two characters without an id would be taken for
  // the same one. Hero "a" and partner "a" give the partner the kept look; hero "a" and partner
  // "b" have it destroyed.
  if (hero && partner && !hero->characterId.empty() && hero->characterId == partner->characterId) {
    DebugLogger::LogInfo("Chosen hero " + hero->characterId + " is the stage's partner: the partner's place takes " +
                         look->characterId);
    map.ChangeCharacterInfo(partner, look, CharacterType::Partner);
    return;
  }
  Object::DestroyImmediate(look->gameObject());
}

// Loads the resources of every character of the side's list, then shows the side's main one.
Routine LoadSideAndActivate(Ref<MapData> map, CharacterType kind) {
  if (!map) co_return;
  // The list is copied because each load may wait, and a change to the map's list meanwhile would
  // upset the loop. The main character is shown only after the whole side has loaded.
  const std::vector<Ref<Character>> side = kind == CharacterType::Partner ? map->partnerPlayers : map->opPlayers;
  for (const Ref<Character>& c : side) {
    if (!c) continue;
    Routine resource = c->LoadCharacterResource();
    co_await std::move(resource);
  }
  ActivateMain(map, kind);
}
}  // namespace

// The three handlers differ only in the kind they pass on. They share one signature, so
// LoadCustomCharacter can take any of them as a member pointer.
Routine GameController::OnLoadHeroSuccess(GameObject* loaded) {
  return ApplyLoadedCharacter(this, loaded, CharacterType::Hero);
}
Routine GameController::OnLoadPartnerSuccess(GameObject* loaded) {
  return ApplyLoadedCharacter(this, loaded, CharacterType::Partner);
}
Routine GameController::OnLoadOPSuccess(GameObject* loaded) {
  return ApplyLoadedCharacter(this, loaded, CharacterType::Opponent);
}

// The chosen hero comes first, then the look from the song's own map, else the stage's hero stays.
// This has to finish before LoadPartnerPlayer, which uses up the copy kept in stageHeroLook_ and
// compares the partner with the hero set here.
Routine GameController::LoadMyPlayer(MapData* tMapCharacter) {
  Ref<MapData> map = mapData;
  Ref<MapData> own(tMapCharacter);
  if (!map) co_return;
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Hero) && map->isAllowChangeCharacter) {
    // Must come before the load, which replaces the very look that is to be kept.
    KeepStageHeroLook(*map, stageHeroLook_);
    Routine load = LoadCustomCharacter(this, CharacterType::Hero, &GameController::OnLoadHeroSuccess);
    co_await std::move(load);
  } else if (own && map) {
    ReplaceByOwnMap(*map, map->myPlayer.get(), own->myPlayer.get(), CharacterType::Hero, false);
  }
  // Runs after both branches, since the hero was switched off for copying and loading and would
  // otherwise stay hidden.
  ActivateMain(map, CharacterType::Hero);
}

Routine GameController::LoadPartnerPlayer(MapData* tMapCharacter) {
  Ref<MapData> map = mapData;
  Ref<MapData> own(tMapCharacter);
  // Leaving early strands no copy from this load, as KeepStageHeroLook makes none for a stage
  // without a partner.
  if (!map || !map->partnerPlayer) co_return;
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Partner) && map->isAllowChangeCharacter) {
    Routine load = LoadCustomCharacter(this, CharacterType::Partner, &GameController::OnLoadPartnerSuccess);
    co_await std::move(load);
  } else if (own && own->partnerPlayer) {
    ReplaceByOwnMap(*map, map->partnerPlayer.get(), own->partnerPlayer.get(), CharacterType::Partner, false);
  }
  // Placed after both branches, so the ids are compared once the partner's own replacement is
  // done. It comes before the side is loaded, so a look handed over here is in place by then.
  GiveStageHeroLookToTwin(*map, stageHeroLook_);
  Routine finish = LoadSideAndActivate(map, CharacterType::Partner);
  co_await std::move(finish);
}

// Follows the partner's steps, except that a missing opponent does not end it early: the chosen
// one is still loaded, and ActivateMain copes with an empty slot. For the song's own map, the
// format of that map's character is checked first.
Routine GameController::LoadOPPlayer(MapData* tMapCharacter) {
  Ref<MapData> map = mapData;
  Ref<MapData> own(tMapCharacter);
  if (!map) co_return;
  if (SelectedCharacterResource::Instance().IsCustom(CharacterSlot::Opponent) && map->isAllowChangeCharacter) {
    Routine load = LoadCustomCharacter(this, CharacterType::Opponent, &GameController::OnLoadOPSuccess);
    co_await std::move(load);
  } else if (own && own->opPlayer) {
    ReplaceByOwnMap(*map, map->opPlayer.get(), own->opPlayer.get(), CharacterType::Opponent, true);
  }
  Routine finish = LoadSideAndActivate(map, CharacterType::Opponent);
  co_await std::move(finish);
}

// A null colour stands for a side without a custom one. The tint goes to the widget in use at the
// call, so a bar put in later needs another call.
void GameController::LoadCustomCharacterHealthBar(Character* my, Character* op) {
  HealthBar* bar = health.healthBarWidget.get();
  if (!bar) return;
  bar->TintSides(my && my->isCustomHealthBarColor ? &my->healthBarColor : nullptr,
                 op && op->isCustomHealthBarColor ? &op->healthBarColor : nullptr);
}

Routine GameController::LoadCustomTouchEffect() {
  SelectedTouchEffectResource& selected = SelectedTouchEffectResource::Instance();
  if (GameConfig::CUSTOM_TOUCH_EFFECT_ENABLE >= 1 && selected.IsCustom()) {
    Ref<MapData> map = mapData;
    // The box templates are copied as Refs and the function captures no controller, so it works
    // from its own references however long the load takes.
    Ref<GameObject> shortBox = boxSquarePrefab, longBox = boxSquareLongPrefab;
    auto apply = [map, shortBox, longBox](GameObject* effect) {
      if (!effect) return;
      if (map) map->tapEffect = Ref<GameObject>(effect);
      // The effect is set on the templates, so boxes copied from them afterwards carry it. A
      // template that is missing or has no BoxBase is passed over.
      for (const Ref<GameObject>& templ : {shortBox, longBox})
        if (BoxBase* box = templ ? templ->GetComponent<BoxBase>() : nullptr)
          box->touchEffPrefab = Ref<GameObject>(effect);
    };
    if (Ref<GameObject> cached = CustomObjectCacheManager::Instance().touchEffect) {
      apply(cached.get());
    } else {
      Routine pump = PumpResource(selected.GetCustomTouchEffect(), apply);
      co_await std::move(pump);
    }
  }
  // One frame passes here on every path, even with the feature off or no custom effect chosen.
  co_await NextFrame();
}

Routine GameController::LoadCustomComboText(MapData* mapArg) {
  SelectedComboTextResource& selected = SelectedComboTextResource::Instance();
  if (GameConfig::CUSTOM_COMBO_TEXT_ENABLE < 1 || !selected.IsCustom()) co_return;
  Ref<MapData> map(mapArg);
  auto apply = [map](GameObject* loaded) {
    // The text may sit anywhere below the loaded object, even on an inactive child. The map gets
    // the object that carries the component, not the loaded root, and keeps its own text when none
    // is found.
    TextScoreBonusEffect* text = loaded ? loaded->GetComponentInChildren<TextScoreBonusEffect>(true) : nullptr;
    if (map && text) map->textScoreBonusEffect = Ref<GameObject>(text->gameObject());
  };
  if (Ref<GameObject> cached = CustomObjectCacheManager::Instance().comboText) {
    apply(cached.get());
    co_return;
  }
  Routine pump = PumpResource(selected.GetCustomComboText(), apply);
  co_await std::move(pump);
}

Routine GameController::LoadCustomCountDown(MapData* mapArg) {
  SelectedCountDownStartGameResource& selected = SelectedCountDownStartGameResource::Instance();
  if (GameConfig::COUNT_DOWN_START_GAME_ENABLE < 1 || !selected.IsCustom()) {
    co_await NextFrame();
    co_return;
  }
  // Once a custom intro load has run to its end, later calls on this controller return here
  // without loading again.
  if (isCustomCountDownLoaded) co_return;
  Ref<MapData> map(mapArg);
  auto apply = [map](GameObject* loaded) {
    IntroData* intro = loaded ? loaded->GetComponentInChildren<IntroData>(true) : nullptr;
    if (map && intro) map->introAsset = Ref<GameObject>(intro->gameObject());
  };
  if (Ref<GameObject> cached = CustomObjectCacheManager::Instance().countDownStartGame) {
    apply(cached.get());
  } else {
    Routine pump = PumpResource(selected.GetCountDownStartGame(), apply);
    co_await std::move(pump);
  }
  // Raised when the load is over, whether or not it brought an IntroData, so a fruitless load is
  // not repeated either.
  isCustomCountDownLoaded = true;
}

// The session's flag is turned over even without a map; with one, the characters on stage also
// change places at once.
void GameController::DebugSwapCharacter() {
  session->SetSwapCharacter(!session->IsSwapCharacter());
  if (MapData* map = mapData.get()) map->SwapCharacter();
}

// Calls alternate between a random choice and a reset to the characters in use, so
// debugCharacterChanged has to outlast ReloadScene. The scene is reloaded because a selection
// takes effect only through the level load.
void GameController::DebugChangeCharacter() {
  if (debugCharacterChanged) {
    SelectionStore::Get().ResetInUseCharacters();
  } else {
    Debug::Log("Random character index " + std::to_string(debugCharacterIndex));
    // Raised after the log line and before the choice: a logged index of 4 means that all three
    // slots were picked with 5.
    ++debugCharacterIndex;
    SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
    selected.RandomHeroSelect(debugCharacterIndex);
    selected.RandomPartnerSelect(debugCharacterIndex);
    selected.RandomOPSelect(debugCharacterIndex);
  }
  debugCharacterChanged = !debugCharacterChanged;
  ReloadScene();
}

}  // namespace game
