/*
 * Runs a scrolling list of characters for one role, told apart by selectId, together with a live
 * preview of the clicked one. Start filters the collection into shownResources, and a row's index
 * in that list decides both what it shows and its coin price. A click records previewId, refreshes
 * the rows and starts a coroutine that loads the character, copies it under tCharacterShow and
 * gives it a beat, or falls back to the row's picture. Another click or leaving the screen stops
 * that coroutine before the preview area is emptied. Using a character is a separate step, refused
 * unless it is owned, which ends by setting the role's selected character.
 */
#include "ui/selection/CharacterResourceCollectionController.h"

#include <algorithm>
#include <climits>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/characters/CharacterGif.h"
#include "content/resources/CharacterDataUnitTest.h"
#include "content/resources/SelectedCharacterResource.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "progression/economy/CommonUtils.h"
#include "progression/rewards/SkillContainerController.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/selection/SelectionScreenServices.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kEventOnly = "This character is received from event only!";

// Cuts at the last slash of either kind: "a/b/Main" gives "Main", a path without a slash comes
// back whole, and one ending in a slash gives an empty string.
std::string LastSegment(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ShowLoading(bool on) {
  SmallLoadingUI* loading = SmallLoadingUI::Instance();
  if (!loading) return;
  if (on) loading->ShowLoading(false);
  else loading->HideLoading();
}

}  // namespace

void PreviewBeat::Update() {
  // Written as a negation so that NaN is turned away along with zero and negative values; the
  // division below needs a positive bpm.
  if (!(bpm > 0)) return;
  untilBeat -= Time::deltaTime();
  if (untilBeat > 0) return;
  // Adds a beat's length instead of restarting from it, so the overshoot of a late frame carries
  // over and the beat does not drift. At 120 bpm a beat is 0.5 s: a timer at -0.02 goes to 0.48.
  // After a long frame the missed beats are caught up one per frame.
  untilBeat += 60.0f / bpm;
  if (Character* c = gameObject()->GetComponent<Character>()) c->Idle(static_cast<int>(bpm));
}

// Price in coins for the character at this index of the shown list, or 0 when coins do not apply
// to it. Each n-th row has a price, and it rises by one increase per step. With n = 5, a default
// of 500 and an increase of 100, row 5 costs 500 + 0, row 10 costs 500 + (5 * 100) / 5 = 600, and
// row 7 gives 0.
int CharacterResourceCollectionController::CoinPrice(int row, bool canUnlockByAds) {
  const int n = GameConfig::NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN;
  // The test for n == 0 must stay before the remainder, which would otherwise divide by zero. Row
  // 0 has no price, although 0 % n is 0.
  if (GameConfig::IS_COIN_SYSTEM_ENABLED < 1 || !canUnlockByAds || row < 1 || n == 0 || row % n != 0) return 0;
  const int cap =
      GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER < 1 ? 99999999 : GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER;
  // 32-bit arithmetic, wrapping as the shipped prices were made (never undefined here).
  auto wrap = [](int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); };
  const int32_t product =
      wrap((static_cast<int64_t>(row) - n) * GameConfig::NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK);
  // Dividing the smallest 32-bit value by -1 overflows, so that divisor is handled as a wrapped
  // 64-bit negation.
  const int32_t share = n == -1 ? wrap(-static_cast<int64_t>(product)) : product / n;
  const int32_t price = wrap(static_cast<int64_t>(GameConfig::NUM_COIN_UNLOCK_CHARACTER_DEFAULT) + share);
  return std::min(price, cap);
}

// Lets go of assets that are no longer in use; shownResources and the rows are left as they are.
void CharacterResourceCollectionController::ClearCollection() { Resources::UnloadUnusedAssets(); }

bool CharacterResourceCollectionController::IsCharacterUnlocked(const std::string& prefix,
                                                                const std::string& id) const {
  return PlayerDataStore::IsResourceUnlocked(prefix, id);
}

// The character in use counts as owned even when the store has no unlock recorded for it, so its
// row is not shown as locked and it can be used again.
bool CharacterResourceCollectionController::IsOwned(const std::string& id) const {
  return IsCharacterUnlocked(selectId, id) || InUseId() == id;
}

// Fills the list that data indexes refer to. CoinPrice gets the same index, so a change to this
// filter also moves the prices of the rows after it. Without a collection shownResources is not
// touched, and GetCellView then hands out no rows.
void CharacterResourceCollectionController::BuildShownResources() {
  collection = SelectedCharacterResource::Instance().GetCollection(LastSegment(collectionResourcePath));
  if (!collection) return;
  shownResources.emplace();
  for (const auto& r : collection->Resources()) {
    if (!r) continue;
    // Event characters show while their event runs, or once the player owns them.
    if (r->canUnlockByAds || r->IsAvaiable() || IsOwned(r->Id())) shownResources->push_back(r);
  }
}

// The order matters: the shown list must exist before the scroller is given its delegate and told
// to reload, and the jump needs the loaded rows.
void CharacterResourceCollectionController::Start() {
  BuildShownResources();
  if (RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    if (list->scrollRect && list->scrollRect->content) tParentIcon = list->scrollRect->content.get();
    list->ReloadData();
  }
  JumpToSelected();
}

// Scrolls to the previewed character, unless a level has asked for another one through screenId.
// An id that is not in the list gives -1, which ends up as row 0.
void CharacterResourceCollectionController::JumpToSelected() {
  int position = 0;
  // The second arm is a temporary, so the whole expression is a copy of the list, kept alive by
  // the reference until the method ends.
  const auto& shown = shownResources ? *shownResources : std::vector<std::shared_ptr<CharacterResource>>{};
  auto indexOf = [&](const std::string& id) {
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i]->Id() == id) return static_cast<int>(i);
    return -1;
  };
  if (!previewId.empty()) position = indexOf(previewId);
  if (LevelController* level = LevelController::ins; level && !level->screenId.empty()) {
    if (int target = indexOf(level->screenId); target >= 0) position = target;
    // Cleared whether or not the id was found, so the request counts for one jump and later visits
    // go back to the previewed character.
    level->screenId.clear();
  }
  if (scroller) scroller->JumpToDataIndex(std::max(position, 0), 0, 0, true);
}

// The first time on screen only the ids are prepared, and Start fills the list and jumps. Later
// visits find the list built, so they jump and restore the preview here.
void CharacterResourceCollectionController::OnEnable() {
  if (guideText) guideText->text = "";
  if (!isLoaded) {
    LoadList();
    return;
  }
  if (scroller) JumpToSelected();
  // Back on screen: the preview its leaving took away comes back, once the rows stand again.
  StartCoroutine(ReshowPreviewRoutine());
}

// Waits a frame for the rows, then clicks the previewed one again. If the remembered row is gone,
// it looks through the scroller's children for an active row with previewId; when there is none,
// the preview stays empty.
Routine CharacterResourceCollectionController::ReshowPreviewRoutine() {
  co_await NextFrame();
  CharacterSelectCell* cell = lastCellSelected.get();
  if (Transform* rows = tParentIcon.get(); !cell && rows)
    for (int i = 0; i < rows->childCount() && !cell; ++i) {
      auto* c = rows->GetChild(i)->gameObject()->GetComponent<CharacterSelectCell>();
      if (c && c->gameObject()->activeSelf() && c->characterModel == previewId) cell = c;
    }
  if (cell) OnCellClick(cell);
}

void CharacterResourceCollectionController::ShowSkills(const CharacterSkills& skills) {
  SkillContainerController* bar = skillContainer.get();
  if (!bar) return;
  // The row stands only while it has skills: the preview's figure keeps under it then.
  if (Transform* row = bar->container.get()) row->gameObject()->SetActive(!skills.empty());
  if (skills.empty()) {
    bar->Clear();
    return;
  }
  bar->Show(skills, false, [](ISkill& skill) {
    SelectionScreenServices::Get().ShowPopup(TextTranslator::InPlayerLanguage(skill.Name()),
                                             skill.InformationIn(TextTranslator::InPlayerLanguage));
  });
}

// isLoaded makes this a one-time step, so previewId starts as the character in use and later
// visits keep the last one clicked.
void CharacterResourceCollectionController::LoadList() {
  isLoaded = true;
  UnlockDefaults();
  previewId = InUseId();
}

// previewId is kept on purpose of the return: OnEnable uses it to bring the same preview back. The
// coroutine is stopped before the children are destroyed, or it could go on to put a new copy into
// the emptied area.
void CharacterResourceCollectionController::OnDisable() {
  // The preview area goes with the screen.
  if (previewRoutine.IsSet()) StopCoroutine(previewRoutine);
  if (tCharacterShow) CommonUtils::DestroyChildren(tCharacterShow->gameObject());
  loadedObject = nullptr;
  if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(false);
  ShowSkills({});
  // A stopped load does not reach its own call that hides the indicator, so it is hidden here.
  ShowLoading(false);
}

std::shared_ptr<CharacterResource> CharacterResourceCollectionController::ResourceOf(
    const CharacterSelectCell* cell) const {
  return cell ? cell->character : nullptr;
}

// Fills a row, often a reused one, for one data index. Each field that depends on the character
// has to be set again on every call, or the row would keep what its last character left there. A
// bad index, or a missing list or template, gives null.
RecycledCellView* CharacterResourceCollectionController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list || !cellView || !shownResources || dataIndex < 0 || dataIndex >= GetItemCount()) return nullptr;
  const auto& character = (*shownResources)[static_cast<size_t>(dataIndex)];
  auto* row = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
  if (!row) return nullptr;
  // A row goes by its character, as a song row does by its song.
  row->gameObject()->name = cellView->gameObject()->name + ":" + character->Id();
  row->canUnlockByAds = character->canUnlockByAds;
  row->coin = CoinPrice(dataIndex, character->canUnlockByAds);
  row->character = character;
  // A reused row says what its own character's record says, in the player's language.
  row->characterDescription =
      character->description.empty() ? "" : SceneFlowServices::TranslateContent(character->description);
  row->Show(SelectableResource{character->Id(), character->Name, character->Icon()});
  // Set both ways, as a reused row may have had its image hidden by a character without an icon.
  if (row->image) row->image->gameObject()->SetActive(character->Icon() != nullptr);
  // A reused row shows the download of its own character, if one runs.
  row->ShowDownloadState();
  UpdateStateCell(row);
  // Rows change characters while scrolling, so the remembered row is moved to the one that now
  // stands for the previewed character.
  if (character->Id() == previewId) lastCellSelected = row;
  return row;
}

void CharacterResourceCollectionController::UpdateState() {
  if (scroller) scroller->RefreshActiveCellViews();
  else CharacterSelect::UpdateState();
}

// Marks the row as locked, previewed or in use. The first row found in use also becomes the
// selected cell when there is none yet, and takes the pending automatic use with it.
void CharacterResourceCollectionController::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const bool inUse = InUseId() == cell->characterModel;
  cell->UpdateStatus(!IsOwned(cell->characterModel), previewId == cell->characterModel, inUse);
  if (inUse && !selectedCell) {
    selectedCell = cell;
    if (autoUsePending) {
      // Cleared before the click, whose routine calls UpdateState and can lead back here; the
      // automatic use then happens once.
      autoUsePending = false;
      OnCellClick(cell);
      UseCell(cell);
    }
  }
}

// Stops the earlier load before clearing the area, so a slow character clicked first cannot appear
// after the one clicked last.
void CharacterResourceCollectionController::OnCellClick(CharacterSelectCell* cell) {
  if (!cell) return;
  selectedCell = cell;
  lastCellSelected = cell;
  if (previewRoutine.IsSet()) StopCoroutine(previewRoutine);
  if (tCharacterShow) CommonUtils::DestroyChildren(tCharacterShow->gameObject());
  loadedObject = nullptr;
  ShowSkills({});
  previewRoutine = StartCoroutine(CellClickRoutine(cell));
}

Routine CharacterResourceCollectionController::CellClickRoutine(CharacterSelectCell* cell) {
  // The row can be destroyed while the load is awaited, so it is held by a Ref and tested again
  // before the guide text is written.
  Ref<CharacterSelectCell> row(cell);
  if (!row) co_return;
  // Must be set before UpdateState, because UpdateStateCell compares each row with previewId to
  // mark the previewed one.
  previewId = row->characterModel;
  UpdateState();
  // FREE or BUY for a locked row, its price, name and description.
  ShowCellDetails(*row);
  Routine load = LoadPreviewRoutine(row.get());
  co_await std::move(load);
  if (guideText && row) guideText->text = row->canUnlockByAds ? "" : SceneFlowServices::TranslateContent(kEventOnly);
}

// Puts the row's picture in place of the figure. The skills are still shown, as they come from the
// resource and need no loaded character; a null cell clears them.
void CharacterResourceCollectionController::ShowCharacterAvatar(CharacterSelectCell* cell) {
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
  if (imgCharacterAvatar && cell) {
    imgCharacterAvatar->sprite = cell->sprite;
    imgCharacterAvatar->preserveAspect = true;
    imgCharacterAvatar->gameObject()->SetActive(true);
  }
  auto resource = ResourceOf(cell);
  ShowSkills(resource ? resource->Skills() : CharacterSkills{});
}

// The offset of 0.05 is in the local units of tCharacterShow and is turned into a world position.
// Without that transform the character goes to the world origin.
void CharacterResourceCollectionController::PlacePreviewCharacter(GameObject* object) {
  if (!object) return;
  // The feet (or, without feet, the root) on the stage's floor, just above
  // its point, wherever the screen stands it.
  const Vector3 floor = tCharacterShow ? tCharacterShow->TransformPoint(Vector3(0, 0.05f, 0)) : Vector3(0, 0, 0);
  Character* c = object->GetComponent<Character>();
  if (c && c->footTranform) c->SetPosition(floor);
  else object->transform()->set_position(floor);
}

// Steps through the load by hand, since each step is either a wait to pass on or a value. A
// failure shows the picture and ends the loop, a success builds the preview copy, and other values
// are skipped.
Routine CharacterResourceCollectionController::LoadPreviewRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  if (!row) co_return;
  std::shared_ptr<CharacterResource> resource = ResourceOf(cell);
  if (!resource) resource = std::make_shared<CharacterResource>();
  const bool downloadButton = GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON >= 1;
  auto avatar = [this, row] {
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
    if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(true);
    ShowCharacterAvatar(row.get());
  };
  // A locked character gets a live preview only if download buttons are enabled and its content is
  // already on the device. Otherwise the picture stands in, and nothing is loaded.
  if (row->isLock && (!downloadButton || !resource->IsDownloaded())) {
    avatar();
    co_return;
  }
  LoadRoutine load = resource->LoadCharacter(this);
  ShowLoading(true);
  while (load.MoveNext()) {
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    const LoadValue value = load.Value();
    if (IsFailure(value)) {
      DebugLogger::LogInfo("LOAD CHARACTER FAILED: LoadFailureResult");
      avatar();
      break;
    }
    const LoadSuccessResult* success = AsSuccess(value);
    Character* loaded = success ? success->As<Character>() : nullptr;
    if (!loaded || !tCharacterShow) continue;
    tCharacterShow->gameObject()->SetActive(true);
    if (imgCharacterAvatar) imgCharacterAvatar->gameObject()->SetActive(false);
    DebugLogger::LogInfo("LOAD CHARACTER SUCCESS: " + loaded->TypeName());
    const Vector3 at = isResetPosition ? Vector3(0, 0, 0) : loaded->transform()->localPosition;
    // The preview is a copy, so the scale, sorting order and beat set below do not touch the
    // loaded original. The start position is provisional: PlacePreviewCharacter sets the final
    // one.
    GameObject* copy = Object::Instantiate(loaded->gameObject(), at, Quaternion::identity(), tCharacterShow.get());
    copy->name = "Preview:" + resource->Id();
    copy->SetActive(true);
    Character* shown = copy->GetComponent<Character>();
    Routine resources = shown->LoadCharacterResource();
    co_await std::move(resources);
    if (!copy) break;
    // A GIF character whose pictures did not come draws nothing: the row's picture stands in.
    if (auto* gif = copy->GetComponent<CharacterGif>(); gif && !gif->HasFrames()) {
      DebugLogger::LogInfo("LOAD CHARACTER FAILED: no GIF came for " + resource->Id());
      Object::Destroy(copy);
      avatar();
      break;
    }
    ShowSkills(resource->Skills());
    if (row && row->downloadButton) row->downloadButton->SetActive(false);
    ShowLoading(false);
    // What the base preview does with the copy: its selection size, drawn over the screen.
    const float k = shown->characterSelectionScale;
    // Multiplies the copy's own scale: 0.5 with a selection scale of 1.2 gives 0.6. Depth is fixed
    // at 1.
    copy->transform()->localScale =
        Vector3(copy->transform()->localScale.x * k, copy->transform()->localScale.y * k, 1);
    shown->SetSortingOrder(1000);
    // Comes after the scaling, because the distance from root to feet changes with the scale;
    // placed earlier, the feet would leave the floor.
    PlacePreviewCharacter(copy);
    // Nothing plays a song here: the preview keeps its own beat.
    copy->AddComponent<PreviewBeat>()->bpm = kPreviewBpm;
    if (PlayerDataStore::ThisRun().debugMode) CharacterDataUnitTest::CheckCharacter(copy);
    loadedObject = copy;
  }
  // Also reached when the loop breaks on a failure or ends without a character, so the indicator
  // does not stay on.
  ShowLoading(false);
}

// Makes the row's character the one in use for this role. The base routine runs first, and the
// selected character changes only if the row still exists and its content has arrived.
Routine CharacterResourceCollectionController::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  // A locked character is unlocked first (coins, an advert or its event), never just used.
  if (!row || !IsOwned(row->characterModel)) {
    if (row) DebugLogger::LogInfo("USE REFUSED, LOCKED: " + row->characterModel);
    co_return;
  }
  std::shared_ptr<CharacterResource> resource = ResourceOf(cell);
  // Only a character on the device can be in use: the base waits for its
  // content, and gives up with a toast when it never comes.
  Routine store = CharacterSelect::UseCellRoutine(row.get());
  co_await std::move(store);
  if (!row || (resource && !resource->IsDownloaded())) co_return;
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  if (!resource) resource = std::make_shared<CharacterResource>();
  // selectId is the same prefix the unlock lookup uses: empty for the hero, "PT-" for the partner,
  // "OP-" for the opponent. Another prefix changes no selected character here.
  if (selectId.empty()) selected.SetHero(SelectedCharacter::ForHero(resource));
  else if (selectId == "PT-") selected.SetPartner(SelectedCharacter::ForPartner(resource));
  else if (selectId == "OP-") selected.SetOpponent(SelectedCharacter::ForOpponent(resource));
}

void CharacterResourceCollectionController::Reset() {
  CharacterSelect::Reset();
  SelectedCharacterResource::Instance().ResetSelectedCharacter();
}

}  // namespace game
