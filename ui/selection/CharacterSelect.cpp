/*
 * Runs a selection list for characters and other play objects: it marks which entry is locked,
 * selected or in use, stages a live preview of the clicked one, and unlocks entries by coins, ads
 * or an event scene. A click goes through OnCellClick to SelectCellRoutine, which refreshes the
 * cells, fills in the details and then builds the preview; using an entry takes a separate path
 * through UseCellRoutine, which stores the id under InUseKey. The two paths run as separate
 * coroutines and share selectedCell and previewId. Cells are held through Ref and tested again
 * after waits, because they can be destroyed in between.
 */
#include "ui/selection/CharacterSelect.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterDataUnitTest.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "core/play/countin/IntroData.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/taps/TouchEffect.h"
#include "core/timing/BPMTick.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/tweens/WidgetTweens.h"
#include "platform/PlatformServices.h"
#include "progression/economy/CommonUtils.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/selection/CharacterVoiceButton.h"
#include "ui/selection_screens/TabHeader.h"
#include "ui/toolkit/SceneController.h"

namespace game {
using namespace engine;

namespace {
void ShowObject(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
void NoAdsToast() {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(CharacterSelect::kNoAdsKey, CharacterSelect::kNoAdsText));
}
}  // namespace

// Reads the stored choice, with the first default entry as fallback. If the store holds "B", the
// first default is "A" and the role does not know "B", the result is "A". The stored "B" is not
// overwritten, so it counts again once the role knows it.
std::string CharacterSelect::InUseId() const {
  std::string fallback = listSpriteDefault.empty() ? std::string() : listSpriteDefault.front();
  std::string id = Settings::GetString(InUseKey(), fallback);
  // A character the role no longer knows (its downloaded collection cleared
  // and not fetched again) plays as the default one, so the lists show that.
  const std::optional<CharacterSlot> slot = ShowsDefaultForUnknown() ? RoleSlot() : std::nullopt;
  // With no default entry there is nothing to fall back to, so even an unknown id is returned as
  // stored.
  if (slot && !fallback.empty() && id != fallback && !SelectedCharacterResource::Instance().Knows(*slot, id))
    return fallback;
  return id;
}

// The selectId prefix decides the role, and an empty prefix means the hero. A list with another
// prefix gets nullopt, which switches off the unknown-id check in InUseId.
std::optional<CharacterSlot> CharacterSelect::RoleSlot() const {
  if (selectId.empty()) return CharacterSlot::Hero;
  if (selectId == "PT-") return CharacterSlot::Partner;
  if (selectId == "OP-") return CharacterSlot::Opponent;
  return std::nullopt;
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
  return PlayerDataStore::IsResourceUnlocked(selectId, id);
}

void CharacterSelect::UnlockDefaults() const {
  for (const auto& id : listSpriteDefault) PlayerDataStore::SetResourceUnlocked(selectId, id, 1);
}

// The previewed id wins over the selected cell, so an entry can be used or unlocked without being
// the selected cell. The result is empty when there is neither, and callers must allow for that.
std::string CharacterSelect::TargetId() const {
  if (!previewId.empty()) return previewId;
  return selectedCell ? selectedCell->characterModel : std::string();
}

void CharacterSelect::Start() {
  if (nextButton)
    nextButton->onClick.AddListener(this, [this] {
      // onNext is read at the click, not captured here, so a callback given later through Open
      // still takes effect.
      if (onNext) onNext();
    });
  if (scroller && scroller->scrollRect)
    scroller->scrollRect->onValueChanged.AddListener(this, [this](Vector2 p) { OnScrollRect(p); });
  if (sliderBar) sliderBar->onValueChanged.AddListener(this, [this](float v) { OnVerticalSlide(v); });
}

void CharacterSelect::OnEnable() {
  if (guideText) guideText->text.clear();
  // The first enable loads the list; later ones only bring the preview back, which keeps the
  // selection.
  if (isLoaded) StartCoroutine(ReshowRoutine());
  else LoadList();
}

void CharacterSelect::OnDisable() {
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
  if (SmallLoadingUI* loading = SmallLoadingUI::instance.get()) loading->HideLoading();
}

// Undoes the hiding in OnDisable after a short delay, then replays the last click so that the
// preview is built anew. ShowCellDetails sets lastCellSelected again during that replay.
Routine CharacterSelect::ReshowRoutine() {
  co_await Seconds(kReshowDelay);
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
  if (Ref<CharacterSelectCell> last = lastCellSelected) {
    lastCellSelected = nullptr;
    OnCellClick(last.get());
  }
}

void CharacterSelect::Open(std::function<void()> next) {
  // An empty callback leaves the earlier onNext in place.
  if (next) onNext = std::move(next);
  if (nextButton) nextButton->gameObject()->SetActive(true);
  Open();
}

void CharacterSelect::Open() {
  if (tabCharacter) tabCharacter->setActive(true);
  if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
  // OnEnable can load the list as well; the isLoaded test keeps it from being loaded twice.
  if (!isLoaded) LoadList();
  for (auto& hidden : listDisable) ShowObject(hidden, false);
}

void CharacterSelect::Close() {
  if (gameObject()) gameObject()->SetActive(false);
  SceneFlowServices::Ads().ShowAdsAndLoading(false, nullptr, nullptr);
  // Shows again what Open hid. The objects in listDisable are switched on whatever their state was
  // before Open.
  for (auto& hidden : listDisable) ShowObject(hidden, true);
}

void CharacterSelect::LoadList() {
  // Set before any other work, so that a further Open or OnEnable does not start a second load.
  isLoaded = true;
  UnlockDefaults();
  UpdateState();
  // On a fresh list UpdateState has just picked the cell in use as selectedCell. If no active cell
  // matches the id in use, nothing is previewed or used here.
  if (Ref<CharacterSelectCell> cell = selectedCell) {
    OnCellClick(cell.get());
    UseCell(cell.get());
  }
  if (ScrollRect* scroll = scrollRect.get()) Tweens::NormalizedPosH(scroll, 0, 1);
}

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
  if (!cell) return;
  // The old preview goes before the new routine starts, and a selection still in progress is
  // stopped. Otherwise quick clicks on two cells could leave two previews on the stage.
  if (tCharacterShow) CommonUtils::DestroyChildren(tCharacterShow->gameObject());
  if (selectRoutine.IsSet()) StopCoroutine(selectRoutine);
  selectRoutine = StartCoroutine(SelectCellRoutine(cell));
}

void CharacterSelect::UpdateState() {
  Transform* parent = tParentIcon.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    GameObject* child = parent->GetChild(i)->gameObject();
    auto* cell = child->GetComponent<CharacterSelectCell>();
    // Inactive cells are skipped and keep whatever status they had last.
    if (cell && child->activeSelf()) UpdateStateCell(cell);
  }
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const bool inUse = InUseId() == cell->characterModel;
  const bool selected = selectedCell && selectedCell->characterModel == cell->characterModel;
  cell->UpdateStatus(!IsUnlocked(cell->characterModel), selected, inUse);
  // Adopts the cell in use when nothing is selected yet. This comes after UpdateStatus, so the
  // cell is first reported as not selected; the next UpdateState, which the click in LoadList
  // leads to, corrects that.
  if (inUse && !selectedCell) selectedCell = cell;
}

// Picks the buttons from the lock, price and event of the cell. A locked cell with coin 50 and no
// event gets the coin button; with coin 0 and canUnlockByAds it gets the ad button. With eventTest
// false, an event no longer hides the coin button.
void CharacterSelect::ShowUseButtons(const CharacterSelectCell& cell, bool eventTest) {
  const bool locked = cell.isLock;
  const bool free = eventTest ? cell.eventId.empty() : true;
  // One flag test in both routines: an ad unlocks what may be unlocked by ads.
  ShowObject(gButtonUnlockAds, locked && cell.coin <= 0 && cell.canUnlockByAds);
  ShowObject(gButtonUnlockCoin, locked && cell.coin > 0 && free);
  ShowObject(gButtonUse, !locked && !cell.isInUse);
}

Routine CharacterSelect::SelectCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  selectedCell = row;
  previewId = row->characterModel;
  // Refreshes the cell states before ShowCellDetails reads the lock and in-use flags to choose the
  // buttons.
  UpdateState();
  if (!row) co_return;
  ShowCellDetails(*row);
  Routine preview = ShowPreviewRoutine(row.get());
  co_await std::move(preview);
}

void CharacterSelect::ShowCellDetails(CharacterSelectCell& cell) {
  Ref<CharacterSelectCell> row(&cell);
  ShowObject(gButtonVoice, false);
  ShowUseButtons(*row, true);
  // A free or owned entry has no price to show: a lone 0 would read as one.
  ShowObject(pricePill, row->isLock && row->coin > 0 && row->eventId.empty());
  // The ad button doubles as the entrance to an event. Its label and its "InUse" child follow
  // eventId, in step with the branch in OnPreviewUnlockWithAds.
  if (GameObject* ads = gButtonUnlockAds.get()) {
    if (Text* label = ads->GetComponentInChildren<Text>(true))
      label->text = SceneFlowServices::TranslateContent(row->eventId.empty() ? "FREE" : "EVENT");
    for (int i = 0; i < ads->transform()->childCount(); ++i) {
      GameObject* child = ads->transform()->GetChild(i)->gameObject();
      if (child->name == "InUse") child->SetActive(row->eventId.empty());
    }
  }
  if (tCoinNumber) tCoinNumber->text = std::to_string(row->coin);
  row->WriteName(tName.get());
  if (tDescription) tDescription->text = row->characterDescription;
  lastCellSelected = row;
}

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
  if (!cell) return;
  // A new use replaces one still waiting for its download, so a slow earlier choice cannot
  // overwrite a later one.
  if (useRoutine.IsSet()) StopCoroutine(useRoutine);
  useRoutine = StartCoroutine(UseCellRoutine(cell));
}

Routine CharacterSelect::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> target(cell);
  if (!target) co_return;
  std::shared_ptr<CharacterResource> resource = target->Resource();
  // Content that never arrives must not hold the list for ever.
  float waited = 0;
  // Waits frame by frame until the content is downloaded. On timeout the routine ends before the
  // store is touched, so the earlier choice stays in use.
  while (!resource->IsDownloaded()) {
    if (waited >= kUseWaitSeconds) {
      Debug::LogWarning("Use of " + target->characterModel + " gave up: its content is not on the device");
      NoAdsToast();
      co_return;
    }
    co_await NextFrame();
    waited += Time::deltaTime();
    // The cell may have been destroyed while the routine was waiting.
    if (!target) co_return;
  }
  const std::string id = target->characterModel;
  // Compared before the new id is stored, since InUseId reads that same key. Using the entry
  // already in use therefore raises no change event.
  if (InUseId() != id) onCharacterChange.Invoke();
  SelectionStore::Get().SetValue(InUseKey(), id);
  UpdateState();
  ShowUseButtons(*target, false);
  usedCell = target;
  CacheLoadedObject();
}

void CharacterSelect::CacheLoadedObject() {
  // With nothing of the entry loaded yet (a locked one shows its picture),
  // the play loads the entry in use itself, never the one used before.
  if (!gameObject()) return;
  CustomObjectCacheManager& cache = CustomObjectCacheManager::Instance();
  const std::string& name = gameObject()->name;
  // The name of the scene object selects the cache slot, so renaming one of these objects stops
  // its list from filling the cache. A list with another name caches nothing.
  if (name == "ListIconCharacter") cache.hero = loadedObject;
  else if (name == "ListIconPartner") cache.partner = loadedObject;
  else if (name == "ListIconOP") cache.opponent = loadedObject;
  else if (name == "ListNote") cache.noteTheme = loadedObject;
  else if (name == "ListIconCountDownStartGame") cache.countDownStartGame = loadedObject;
  else if (name == "ListIconComboText") cache.comboText = loadedObject;
  else if (name == "ListIconHealthBar") cache.healthBar = loadedObject;
  else if (name == "ListIconTouchEffect") cache.touchEffect = loadedObject;
}

void CharacterSelect::OnPreviewUse() {
  const std::string id = TargetId();
  if (selectedCell && selectedCell->characterModel == id) {
    UseCell(selectedCell.get());
  } else if (!id.empty()) {
    // The target has no selected cell here, so the id is stored directly, without the download
    // wait or the caching of UseCellRoutine. The three buttons are then hidden, as there is no
    // cell to take their state from.
    if (InUseId() != id) onCharacterChange.Invoke();
    SelectionStore::Get().SetValue(InUseKey(), id);
    UpdateState();
    ShowObject(gButtonUnlockAds, false);
    ShowObject(gButtonUnlockCoin, false);
    ShowObject(gButtonUse, false);
  }
  platform::PlatformServices::analytics().NewDesignEvent("Game:" + selectId + "CharacterSelect:" + id, 1.0f);
}

void CharacterSelect::OnUnlockWithCoin() {
  Ref<CharacterSelectCell> cell = selectedCell;
  if (!cell || !cell->isLock || cell->coin <= 0) return;
  const int price = cell->coin;
  // Read again at the charge: a balance short of the price buys nothing.
  if (PlayerDataStore::GetPlayerCoin() < price) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Not enough coin!"));
    return;
  }
  const std::string id = cell->characterModel;
  // The unlock is handed to BuyWithCoins as a callback, so charge and grant are made together.
  // When the purchase is refused, nothing below runs.
  if (!PlayerDataStore::BuyWithCoins(
          price, [&] { PlayerDataStore::SetResourceUnlocked(selectId, id, 1); },
          PlayerDataStore::GetResourceUnlockKey(selectId, id))) {
    return;
  }
  if (updatePlayerCoin) updatePlayerCoin();
  // The entry is already unlocked by the purchase, so the grant in UnlockPreviewed is skipped and
  // it goes on to use the entry and refresh its details.
  UnlockPreviewed();
  platform::PlatformServices::analytics().NewResourceEvent(
      platform::ResourceFlowType::Sink, "Coin", static_cast<float>(price), "BonusCoin", "UnlockCharacter" + id);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
  Ref<CharacterSelectCell> cell = selectedCell;
  if (!cell) return;
  // An event entry is not unlocked here: the button opens the event's scene and no ad is shown.
  if (!cell->eventId.empty()) {
    auto* controller = Object::FindObjectOfType<SceneController>();
    if (!controller) {
      Debug::LogError("NOT FOUND SceneController in scene");
      return;
    }
    // The id comes with the content: only a scene of this game is opened.
    if (!SceneManager::IsRegistered(cell->eventId)) {
      Debug::LogError("No event scene named " + cell->eventId);
      return;
    }
    controller->LoadScene(cell->eventId);
    return;
  }
  // The ad finishes later, when this list may be gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  Ref<CharacterSelect> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (self) self->UnlockPreviewed();
      },
      [] { NoAdsToast(); }, nullptr, true);
}

void CharacterSelect::UnlockPreviewed() {
  const std::string id = TargetId();
  if (id.empty()) return;
  // On disk before the list shows it owned.
  if (!IsUnlocked(id))
    PlayerDataStore::GrantAndSave([&] { PlayerDataStore::SetResourceUnlocked(selectId, id, 1); },
                                  PlayerDataStore::GetResourceUnlockKey(selectId, id));
  if (selectedCell && selectedCell->characterModel == id) {
    Ref<CharacterSelectCell> cell = selectedCell;
    // Puts the new entry into use, then replays the click so that buttons, price and preview are
    // rebuilt for the unlocked state.
    UseCell(cell.get());
    OnCellClick(cell.get());
  } else {
    OnPreviewUse();
  }
  platform::PlatformServices::analytics().NewDesignEvent("Game:" + selectId + "CharacterUnlock:" + id, 1.0f);
  if (AlphaLoading* cover = AlphaLoading::instance.get()) cover->EndLoading(0.5f);
}

void CharacterSelect::OnSelectLastCell() {
  if (Ref<CharacterSelectCell> cell = selectedCell) {
    OnCellClick(cell.get());
    UseCell(cell.get());
  }
}

void CharacterSelect::Reset() {
  // With the key deleted, InUseId falls back to the first default entry. The selected cell and its
  // preview stay as they are.
  SelectionStore::Get().DeleteValue(InUseKey());
  UpdateState();
}

void CharacterSelect::OnScrollRect(Vector2) {
  if (sliderBar && scroller && scroller->scrollRect)
    sliderBar->set_value(scroller->scrollRect->horizontalNormalizedPosition());
}

// Counterpart of OnScrollRect: despite its name, it drives the horizontal position of the list.
void CharacterSelect::OnVerticalSlide(float value) {
  if (scroller && scroller->scrollRect) scroller->scrollRect->set_horizontalNormalizedPosition(value);
}

void CharacterSelect::AddBeatTicker(GameObject* object) {
  if (!object) return;
  auto* tick = object->AddComponent<BPMTick>();
  tick->bpm = kPreviewBpm;
  tick->Add(object);
}

Routine CharacterSelect::LoadPreviewRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  // Cleared first, so that a failed load leaves it empty and ShowPreviewRoutine stops there
  // instead of working on an earlier object.
  stagedObject = nullptr;
  const std::string path = prefabFolder + "/" + row->characterModel;
  std::shared_ptr<GameObject> source;
  if (isLoadAsync) {
    std::shared_ptr<ResourceRequest> request = Resources::LoadAsync<GameObject>(path);
    co_await WaitFor(request);
    source = request->Get<GameObject>();
  } else {
    source = Resources::Load<GameObject>(path);
  }
  if (!source) {
    Debug::LogError("Character selection khong ton tai trong Resources/" + prefabFolder +
                    ". Kiem tra lai id cua nhan vat trong CharacterSelectCell->characterModel");
    co_return;
  }
  if (!tCharacterShow) co_return;
  // Lists that reset positions start at the origin and get stageOffset later in
  // ShowPreviewRoutine; the others keep the position stored in the prefab.
  const Vector3 at = isResetPosition ? Vector3(0, 0, 0) : source->transform()->localPosition;
  GameObject* copy = Object::Instantiate(source.get(), at, Quaternion::identity(), tCharacterShow.get());
  copy->SetActive(true);
  stagedObject = copy;
}

// Loads the object, then adapts it by the components it carries. The order matters: the character
// scale is set before customScale multiplies it, and OnPreviewCreated sees the object already
// placed and scaled.
Routine CharacterSelect::ShowPreviewRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  Resources::UnloadUnusedAssets();
  co_await FixedStep();
  if (!row) co_return;
  Routine load = LoadPreviewRoutine(row.get());
  co_await std::move(load);
  Ref<GameObject> preview = stagedObject;
  // Either the load failed, or the preview or its cell was destroyed during the wait.
  if (!preview || !row) co_return;
  Transform* t = preview->transform();
  if (auto* character = preview->GetComponent<Character>()) {
    AddBeatTicker(preview.get());
    const float k = character->characterSelectionScale;
    t->localScale = Vector3(k, k, k);
    if (auto* sprite = preview->GetComponentInChildren<SpriteRenderer>(true)) sprite->sortingOrder = 1000;
    if (character->HasVoiceData() && gButtonVoice) {
      gButtonVoice->SetActive(true);
      if (auto* voice = gButtonVoice->GetComponent<CharacterVoiceButton>()) voice->Enable(row->Resource());
    }
    if (PlayerDataStore::ThisRun().debugMode) CharacterDataUnitTest::CheckCharacter(preview.get());
  }
  if (auto* map = preview->GetComponent<MapData>()) {
    // A map is previewed without its characters; any of the three may be unset.
    for (Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
      if (c) c->gameObject()->SetActive(false);
  }
  if (auto* bar = preview->GetComponent<HealthBar>()) bar->Init();
  if (isResetPosition) t->localPosition = stageOffset;
  t->localRotation = Quaternion::identity();
  // Multiplies the scale set so far. A characterSelectionScale of 0.8 with a customScale of 1.5
  // gives 1.2; an object without a Character starts from its prefab scale.
  t->localScale = Vector3(t->localScale.x * customScale, t->localScale.y * customScale, t->localScale.z * customScale);
  OnPreviewCreated(preview.get());
  if (preview->GetComponent<TouchEffect>()) {
    Routine loop = TouchEffectLoop(preview);
    // The loop lasts as long as the preview exists, so the steps below are not meant for touch
    // effects.
    co_await std::move(loop);
    co_return;
  }
  if (auto* bonus = preview->GetComponent<TextScoreBonusEffect>()) bonus->Preview();
  // A count-in's template may hold its count-in below its root.
  if (auto* intro = preview->GetComponentInChildren<IntroData>(true)) {
    // Over the stage, wherever the screen stands it.
    const Vector3 stage = tCharacterShow ? tCharacterShow->position() : Vector3(0, 0.9f, 0);
    // Sets a world position and so replaces the stageOffset placement above. With no stage object,
    // the height is 0.9 + 0.6 = 1.5.
    t->set_position(stage + Vector3(0, 0.6f, 0));
    intro->Preview();
  }
}

Routine CharacterSelect::TouchEffectLoop(Ref<GameObject> preview) {
  // Ends once the preview is destroyed, which OnCellClick does when another cell is clicked.
  while (preview) {
    // A played effect hides itself once its time is up, as the play's pool
    // wants: each showing here brings it back first.
    preview->SetActive(true);
    if (auto* effect = preview->GetComponent<TouchEffect>()) effect->Play(Random::Range(0, 4));
    co_await Seconds(kTouchEffectPreviewSeconds);
  }
}

// Here the recycled list gets size 0 and, from GetCellView, no view; UpdateState finds its cells
// among the children of tParentIcon instead.
float CharacterSelect::GetCellViewSize(RecycledList*, int) { return 0; }

RecycledCellView* CharacterSelect::GetCellView(RecycledList*, int, int) { return nullptr; }

CharacterSelect::CharacterSelect() = default;
// Copies member by member, so a copy of a loaded list also counts as loaded and refers to the same
// cells.
CharacterSelect::CharacterSelect(const CharacterSelect&) = default;
CharacterSelect::~CharacterSelect() = default;

}  // namespace game
