// A level's own health bar and song time bar in place of the display's.
#include <algorithm>

#include "base/config/GameConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/play/controller/GameController.h"
#include "core/timing/BPMTick.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"
#include "ui/toolkit/ShowAnimation.h"

namespace game {

namespace {

// Both tests accept null, so a list with empty entries can be searched. They are passed to
// FindEntry as its condition.
bool HasHealthBar(GameObject* go) { return go && go->GetComponent<HealthBar>() != nullptr; }
bool HasTimeBar(GameObject* go) { return go && go->GetComponent<MusicTimeBar>() != nullptr; }

// Gives the first match: with the bar in the third entry the result is 2, and with no match -1,
// which PutEntry takes as a request to append.
int FindEntry(const std::vector<Ref<GameObject>>& list, bool (*carries)(GameObject*)) {
  for (size_t i = 0; i < list.size(); ++i)
    if (carries(list[i].get())) return static_cast<int>(i);
  return -1;
}

// The replaced bar's entry becomes the replacement; without one it joins the list.
void PutEntry(std::vector<Ref<GameObject>>& list, int index, GameObject* go) {
  if (index >= 0 && index < static_cast<int>(list.size())) list[static_cast<size_t>(index)] = Ref<GameObject>(go);
  else list.emplace_back(go);
}

}  // namespace

bool StoredHealthBarSelection::HasCustomHealthBar() { return SelectedHealthBarResource::Instance().IsCustom(); }

GameObject* StoredHealthBarSelection::CachedHealthBar() { return CustomObjectCacheManager::Instance().healthBar.get(); }

// Each value of the load is passed on, with a null object when it is not a success, so the caller
// has to skip those. Steps without a value are waited for in here and never reach the caller.
Generator<HealthBarLoadStep> StoredHealthBarSelection::GetCustomHealthBar() {
  LoadRoutine load = SelectedHealthBarResource::Instance().GetCustomHealthBar();
  while (load.MoveNext()) {
    if (load.HasValue()) {
      const LoadSuccessResult* result = AsSuccess(load.Value());
      HealthBarLoadStep step{Ref<GameObject>(result ? result->TemplateObject() : nullptr)};
      co_yield step;
    } else {
      co_await Wait(load.Current());
    }
  }
}

// Both callers put the replacement under the old bar's parent first, as the sibling index copied
// at the end counts within one parent. The old bar must still exist, since all its values are read
// here.
void GameController::TakeOverPlace(GameObject* replaced, GameObject* replacement) {
  auto* from = dynamic_cast<RectTransform*>(replaced->transform());
  auto* to = dynamic_cast<RectTransform*>(replacement->transform());
  // The anchors come before the position, because anchoredPosition is measured from them.
  if (from && to) {
    to->anchorMax = from->anchorMax;
    to->anchorMin = from->anchorMin;
  }
  ShowAnimation* oldShow = replaced->GetComponent<ShowAnimation>();
  // A bar with an entry effect may be mid-entry or at its start size: its
  // resting size is the one to take.
  replacement->transform()->localScale = oldShow ? oldShow->defaultScale : replaced->transform()->localScale;
  Vector3 place;
  // The resting place of an entry effect comes first, as the bar may be in motion. After that
  // comes the anchored position, and the local position only for a bar without a RectTransform.
  if (oldShow) place = oldShow->DefaultPosition();
  else if (from) place = Vector3(from->anchoredPosition.x, from->anchoredPosition.y, 0);
  else place = replaced->transform()->localPosition;
  if (ShowAnimation* show = replacement->GetComponent<ShowAnimation>()) {
    show->set_DefaultPosition(place);
    if (oldShow) show->showAnimType = oldShow->showAnimType;
    // Its entry ends at the replaced bar's size, not the template's; an entry
    // begun when it was first shown gives way.
    show->defaultScale = replacement->transform()->localScale;
    Tweens::Kill(TweenId(replacement->transform()));
  } else if (to) {
    to->anchoredPosition = Vector2(place.x, place.y);
  } else {
    replacement->transform()->localPosition = place;
  }
  replacement->transform()->SetSiblingIndex(replaced->transform()->GetSiblingIndex());
}

Routine GameController::LoadCustomHealthBar(MapData* map) {
  // The map may go away during the waits below, so it is held as a Ref and tested again after
  // them.
  Ref<MapData> mapRef(map);
  IHealthBarSelection* selection = services.healthBarSelection;
  if (!selection) {
    // Built at first need and kept in a member, so the pointer stays valid through the waits of
    // this routine.
    if (!storedHealthBarSelection_) storedHealthBarSelection_ = std::make_unique<StoredHealthBarSelection>();
    selection = storedHealthBarSelection_.get();
  }
  if (GameConfig::CUSTOM_HEALTH_BAR_ENABLE > 0 && mapRef && selection->HasCustomHealthBar()) {
    if (GameObject* cached = selection->CachedHealthBar()) {
      mapRef->healthBarCustom = Ref<GameObject>(cached);
    } else {
      Generator<HealthBarLoadStep> loader = selection->GetCustomHealthBar();
      while (loader.MoveNext()) {
        if (!loader.HasValue() || !loader.Value().object) continue;  // progress steps do not wait
        // The loop runs to the end of the load, so if several objects arrive the last one is used.
        if (mapRef) mapRef->healthBarCustom = loader.Value().object;
        co_await NextFrame();
      }
    }
  }
  HealthBar* current = health.healthBarWidget.get();
  GameObject* source = mapRef ? mapRef->healthBarCustom.get() : nullptr;
  // A map naming the bar in use as its own has nothing to replace.
  if (source && current && source != current->gameObject()) {
    GameObject* old = current->gameObject();
    // A source with a parent is moved into place itself. One without a parent is treated as a
    // template and copied, which leaves a cached object available for the next load.
    GameObject* bar = source->transform()->parent() ? source : Instantiate(source);
    bar->transform()->SetParent(old->transform()->parent(), true);
    bar->transform()->set_position(old->transform()->position());
    // The bar is switched on for its entry animation and then set to match isGameStarted, so
    // before the start it is hidden again.
    bar->SetActive(true);
    TakeOverPlace(old, bar);
    if (ShowAnimation* show = bar->GetComponent<ShowAnimation>()) show->PlayShowAnimation();
    bar->SetActive(isGameStarted);
    HealthBar* replacement = bar->GetComponent<HealthBar>();
    if (replacement) replacement->Copy(*current);
    std::vector<Ref<GameObject>>* startList = wiring.gameUI ? wiring.gameUI->StartGameObjects() : nullptr;
    // The entry and the link are looked up before DestroyImmediate. Once the old bar is gone, its
    // entry can no longer be recognised by its HealthBar component, and the index would come out
    // as -1.
    const int index = startList ? FindEntry(*startList, HasHealthBar) : -1;
    const bool linked = health.healthBar && health.healthBar == healthBarLink_.get();
    DestroyImmediate(old);
    health.healthBarWidget = Ref<HealthBar>(replacement);
    // The play's health and its death event go through the new widget; a bar
    // without drawing stays as it is.
    if (replacement && (linked || !health.healthBar || dynamic_cast<HealthBarLink*>(health.healthBar)))
      LinkHealthBar(replacement);
    if (startList) PutEntry(*startList, index, bar);
    if (replacement) {
      // The new bar brings its own icons, so these have to be added to the beat ticker for them to
      // get its beats.
      if (BPMTick* ticker = songClock.beats.get()) {
        if (replacement->myIcon) ticker->Add(replacement->myIcon->gameObject());
        if (replacement->opIcon) ticker->Add(replacement->opIcon->gameObject());
      }
    }
    // The map needs no new test: source came from it and there has been no wait since. Handlers
    // are found by type name, on inactive children too, and one the map already lists is not added
    // twice.
    auto& listeners = mapRef->listGameHealthChangeHandlers;
    for (Component* c : bar->GetComponentsInChildren<Component>(true)) {
      if (c->TypeName() != "GameHealthChangeEventHandler") continue;
      const bool listed =
          std::any_of(listeners.begin(), listeners.end(), [c](const Ref<Component>& l) { return l.get() == c; });
      if (!listed) listeners.emplace_back(c);
    }
  }
  // One frame passes on this path even when no bar was replaced.
  co_await NextFrame();
}

// There are two independent steps: the map's time bar replaces the current one, then the health
// bar may set the time bar's position. The second step reads healthBarWidget, so a custom health
// bar has to be in place before this call.
void GameController::ApplyCustomTimeBar() {
  MapData* map = mapData.get();
  std::vector<Ref<GameObject>>* startList = wiring.gameUI ? wiring.gameUI->StartGameObjects() : nullptr;
  if (map && map->timeBarCustom && wiring.timeBar) {
    GameObject* old = wiring.timeBar->gameObject();
    GameObject* bar = Instantiate(map->timeBarCustom.get(), old->transform()->parent());
    TakeOverPlace(old, bar);
    bar->SetActive(false);
    // Looked up while the old bar is still whole, so that the new one takes over its entry and its
    // turn in the start list.
    const int index = startList ? FindEntry(*startList, HasTimeBar) : -1;
    Destroy(old);
    wiring.timeBar = Ref<MusicTimeBar>();
    if (startList) PutEntry(*startList, index, bar);
  }
  HealthBar* bar = health.healthBarWidget.get();
  if (!bar || !bar->timeBarTransformPosition || !startList) return;
  // Searched afresh, as the entry may now hold the replacement from above or still the original
  // bar.
  const int index = FindEntry(*startList, HasTimeBar);
  if (index < 0) return;
  GameObject* entry = (*startList)[static_cast<size_t>(index)].get();
  entry->SetActive(isGameStarted);
  ShowAnimation* healthShow = bar->GetComponent<ShowAnimation>();
  // The health bar's resting place is used, not where its entry effect has it just now. A base of
  // (0, -200, 0) with a timeBarPosition of (0, 40, 0) puts the time bar at (0, -160, 0).
  const Vector3 base = healthShow ? healthShow->DefaultPosition() : bar->transform()->localPosition;
  if (ShowAnimation* show = entry->GetComponent<ShowAnimation>()) {
    // With an entry effect the sum becomes its resting place, since the effect ends there and
    // would override a position set directly.
    show->set_DefaultPosition(base + bar->timeBarPosition);
    show->PlayShowAnimation();
  } else {
    entry->transform()->set_position(base + bar->timeBarPosition);
  }
}

}  // namespace game
