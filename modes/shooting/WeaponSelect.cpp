/*
 * Runs the weapon shop: the settings hold which weapons are owned and which is in use, and the
 * cells and buttons are redrawn from them. The first Open unlocks the default weapons and settles
 * the current cell. After that OnCellUnlock and OnWeaponUse write the settings first and refresh
 * the display second. A weapon's id is its model's object name and part of its settings key, so
 * renaming a model cuts it off from its stored state.
 */
#include "modes/shooting/WeaponSelect.h"

#include "base/constants/PlayerProperty.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/objects/WhileAlive.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"
#include "engine/tweens/Tweens.h"
#include "modes/shooting/WeaponProperty.h"
#include "platform/PlatformServices.h"

namespace game {

using namespace engine;

// ---------------------------------------------------------------- the weapon's names

std::string WeaponProperty::DisplayName(std::string id) {
  // Changes its own copy, so "laser-gun" is shown as "laser gun" while the id in the settings keys
  // keeps its hyphen.
  for (char& c : id)
    if (c == '-') c = ' ';
  return id;
}

std::string WeaponProperty::weaponName() const { return DisplayName(gameObject()->name); }

// ---------------------------------------------------------------- one entry

void WeaponSelectCell::Init(WeaponSelect* shop, GameObject* model) {
  BGSelect = Ref<WeaponSelect>(shop);
  weaponModel = Ref<GameObject>(model);
}

// A cell without a model gives an empty id.
std::string WeaponSelectCell::GetId() const { return weaponModel ? weaponModel->name : std::string(); }

std::string WeaponSelectCell::GetDisplayName() const { return WeaponProperty::DisplayName(GetId()); }

void WeaponSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  // Each marker is optional; the flags below are kept even where a marker is absent.
  if (gLock) gLock->SetActive(locked);
  if (gSelect) gSelect->SetActive(selected);
  if (gInUse) gInUse->SetActive(inUse);
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
}

void WeaponSelectCell::OnClick() {
  if (WeaponSelect* shop = BGSelect.get()) shop->OnCellClick(this);
}

// ---------------------------------------------------------------- the shop

namespace {
void WeaponShopToast(const std::string& key, const std::string& text) {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(key, text));
}
}  // namespace

std::vector<WeaponSelectCell*> WeaponSelect::Cells() const {
  std::vector<WeaponSelectCell*> cells;
  Transform* parent = tParentIcon.get();
  if (!parent) return cells;
  for (int i = 0; i < parent->childCount(); ++i) {
    Transform* child = parent->GetChild(i);
    // Tests the child's own switch and not its parents', so the cells are found while the shop
    // itself is closed, as GetWeapon may need.
    if (!child || !child->gameObject()->activeSelf()) continue;
    if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
  }
  return cells;
}

std::string WeaponSelect::NameOnLabel(const std::string& displayName) {
  // Goes through UTF-32 so that a letter of several bytes is raised as a whole. "laser gun"
  // becomes "Laser Gun", and the other letters keep their case.
  std::u32string text = Str::ToUtf32(displayName);
  bool wordStart = true;
  for (char32_t& c : text) {
    if (wordStart) c = Str::ToUpperChar(c);
    wordStart = Str::IsWhiteSpace(c);
  }
  return Str::FromUtf32(text);
}

bool WeaponSelect::IsUnlocked(const std::string& name) {
  return Settings::GetInt(std::string(kUnlockKey) + name, 0) != 0;
}

std::string WeaponSelect::InUseName() const {
  std::string first;
  // With nothing stored, the first child's weapon counts as in use. It is read directly, active or
  // not, and is not written to the settings here.
  if (Transform* parent = tParentIcon.get(); parent && parent->childCount() > 0)
    if (auto* cell = parent->GetChild(0)->GetComponent<WeaponSelectCell>()) first = cell->GetId();
  return Settings::GetString(kInUseKey, first);
}

void WeaponSelect::Open() {
  gameObject()->SetActive(true);
  if (!isInitialised) InitialiseShop();
}

void WeaponSelect::Close() {
  gameObject()->SetActive(false);
  SceneFlowServices::Ads().ShowAdsAndLoading(false, nullptr, nullptr);
}

void WeaponSelect::InitialiseShop() {
  isInitialised = true;
  // The defaults are unlocked before UpdateState, which reads the locks from these same keys.
  for (const std::string& name : listDefault) Settings::SetInt(std::string(kUnlockKey) + name, 1);
  UpdateState();
  // UpdateState has made the cell in use the current one; there is none if no cell bears the
  // stored name. OnWeaponUse then stores that name, which also makes a fallback to the first
  // weapon permanent.
  if (WeaponSelectCell* cell = currentCell.get()) {
    OnCellClick(cell);
    OnWeaponUse(cell);
  }
  if (ScrollRect* scroll = scrollRect.get()) {
    // The tween outlives this call, so it holds a Ref and tests it at each step. It rolls the row
    // to its start within a second.
    Ref<ScrollRect> keep(scroll);
    Tweens::Float([keep] { return keep ? keep->horizontalNormalizedPosition() : 0.0f; },
                  [keep](float v) {
                    if (keep) keep->set_horizontalNormalizedPosition(v);
                  },
                  0, 1)
        ->SetTarget(keep);
  }
}

void WeaponSelect::UpdateState() {
  const std::string inUse = InUseName();
  // Read before the loop, so a cell made current inside the loop is marked as selected only by the
  // next UpdateState.
  const std::string selected = currentCell ? currentCell->GetId() : std::string();
  for (WeaponSelectCell* cell : Cells()) {
    const std::string name = cell->GetId();
    const bool used = name == inUse;
    cell->UpdateStatus(!IsUnlocked(name), !selected.empty() && name == selected, used);
    if (used && !currentCell) currentCell = Ref<WeaponSelectCell>(cell);
  }
}

void WeaponSelect::OnCellClick(WeaponSelectCell* cell) {
  if (!cell) return;
  // The preview never loads a weapon: the holder is looked up, the fault logged,
  // and the weapon the buttons act on stays the one in use.
  [[maybe_unused]] PlayerProperty* holder =
      tWeaponShow ? tWeaponShow->GetComponentInChildren<PlayerProperty>(true) : nullptr;
  Debug::LogError("Load weapon fail. Please check LightSaber holder name : " + cell->GetId());
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
  // A null cell stands for the current one.
  if (cell) currentCell = Ref<WeaponSelectCell>(cell);
  WeaponSelectCell* current = currentCell.get();
  if (!current) return;
  // Stored first, because UpdateState and RefreshButtons both read the name back from the
  // settings.
  Settings::SetString(kInUseKey, current->GetId());
  UpdateState();
  RefreshButtons();
}

void WeaponSelect::RefreshButtons() {
  WeaponSelectCell* current = currentCell.get();
  // Without a current cell both flags are false, which hides every button and empties the label.
  const bool locked = current && !IsUnlocked(current->GetId());
  const bool inUse = current && current->GetId() == InUseName();
  // A locked weapon implies a current cell, so its coin price can be read here; the button shows
  // only where that price is not above zero.
  if (gButtonUnlockAds) gButtonUnlockAds->SetActive(locked && current->coin <= 0);
  // The shop sells nothing for coins: its coin button would stand idle.
  if (gButtonUnlockCoin) gButtonUnlockCoin->SetActive(false);
  if (gButtonUse) gButtonUse->SetActive(current && !locked && !inUse);
  if (Text* name = tName.get()) name->text = current ? NameOnLabel(current->GetDisplayName()) : "";
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool equip) {
  if (!cell) cell = currentCell.get();
  if (!cell) return;
  // A weapon already owned is not granted again, but the equipping or refresh and the analytics
  // event still follow.
  const std::string name = cell->GetId();
  // On disk before the shop shows it owned.
  if (!IsUnlocked(name))
    PlayerDataStore::GrantAndSave([&] { Settings::SetInt(std::string(kUnlockKey) + name, 1); }, kUnlockKey + name);
  if (equip) OnWeaponUse(cell);
  else RefreshButtons();
  platform::PlatformServices::analytics().NewDesignEvent("Game:WeaponUnlock:" + name, 1.0f);
}

void WeaponSelect::OnPreviewUse() {
  WeaponSelectCell* cell = currentCell.get();
  // The lock is read again from the settings, so using a weapon does not depend on the button's
  // state alone.
  if (!cell || !IsUnlocked(cell->GetId())) return;
  OnWeaponUse(cell);
  platform::PlatformServices::analytics().NewDesignEvent("Game:WeaponSelect:" + cell->GetId(), 1.0f);
}

void WeaponSelect::OnPreviewUnlockWithAds() {
  if (!currentCell) return;
  // The reward may arrive after the shop is gone, so it is bound through WhileAlive; the failure
  // message needs nothing from the shop.
  SceneFlowServices::Ads().ShowRewardedAd(
      engine::WhileAlive(this, &WeaponSelect::OnWeaponAdRewarded),
      [] { WeaponShopToast("text_3001", "No ads or network is not available, please try again later"); }, nullptr,
      true);
}

void WeaponSelect::OnUnlockWithCoin() {}

GameObject* WeaponSelect::GetWeapon() const {
  if (WeaponSelectCell* cell = currentCell.get()) return cell->weaponModel.get();
  // Reached while no cell is current, as before the first opening. Unlike InUseName it does not
  // fall back to the first weapon, so with nothing stored the result is null.
  const std::string inUse = Settings::GetString(kInUseKey, "");
  for (WeaponSelectCell* cell : Cells())
    if (cell->GetId() == inUse) return cell->weaponModel.get();
  return nullptr;
}

}  // namespace game
