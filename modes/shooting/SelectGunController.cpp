/*
 * Shows one gun picture at a time on a panel and makes the shown gun the chosen one after a
 * rewarded advertisement. The first Show builds a picture for each template; browsing then moves
 * currentIndex and swaps which picture is active. Each picture object is named with its gun's id,
 * so ShownGunId reads the id back from the scene, and both the status and the choice rest on it.
 * The choice itself changes in OnGunAdRewarded alone.
 */
#include "modes/shooting/SelectGunController.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "modes/shooting/GunController.h"

namespace game {

namespace {
constexpr const char* kSelectedKey = "text_3017";
constexpr const char* kSelectedText = "You are selected this gun";
constexpr const char* kTryKey = "text_3018";
constexpr const char* kTryText = "Watch an ads to try this gun";
constexpr const char* kNoAdsKey = "text_3001";
constexpr const char* kNoAdsText = "No ads or network is not available, please try again later";
}  // namespace

void SelectGunController::Show() {
  gameObject()->SetActive(true);
  // Built once: later calls keep the pictures and the gun last browsed to.
  if (isLoaded) return;
  LoadGuns();
  isLoaded = true;
}

void SelectGunController::Hide() { gameObject()->SetActive(false); }

void SelectGunController::LoadGuns() {
  gunCount = static_cast<int>(gunsConfig.listGuns.size());
  if (gunCount < 1) return;
  const std::string& chosen = PlayerDataStore::ThisRun().currentGunId;
  for (int i = 0; i < gunCount; ++i) {
    GunController* templ = gunsConfig.listGuns[static_cast<size_t>(i)].get();
    // A missing template still gets an entry, with an empty id, so that listGuns stays in step
    // with gunCount, as HasShowcase demands.
    const std::string id = templ ? templ->gunID : std::string();
    // The showcase draws on the panel: the body's picture as a panel image.
    GameObject* copy = GameObject::CreateUI(id, container.get());
    copy->transform()->localPosition = Vector3(0, 0, 0);
    copy->transform()->localScale = Vector3::one();
    if (auto* rect = dynamic_cast<RectTransform*>(copy->transform())) rect->sizeDelta = Vector2(192, 320);
    auto* picture = copy->AddComponent<Image>();
    Transform* body = templ ? templ->gunTrans.get() : nullptr;
    SpriteRenderer* look = body ? body->GetComponent<SpriteRenderer>() : nullptr;
    if (look) picture->sprite = look->sprite;
    picture->preserveAspect = true;
    const bool isChosen = !id.empty() && id == chosen;
    copy->SetActive(isChosen);
    if (isChosen) {
      if (btnSelectGun) btnSelectGun->SetActive(false);
      currentIndex = i;
      SetGuide(kSelectedKey, kSelectedText);
    }
    listGuns.emplace_back(copy);
  }
}

// Expects an index from 0 to gunCount - 1; callers check HasShowcase first. The old picture is
// hidden before currentIndex moves, and the status comes last because it reads the new index.
void SelectGunController::ShowAt(int index) {
  if (GameObject* shown = listGuns[static_cast<size_t>(currentIndex)].get()) shown->SetActive(false);
  currentIndex = index;
  if (GameObject* shown = listGuns[static_cast<size_t>(currentIndex)].get()) shown->SetActive(true);
  UpdateStatus();
}

void SelectGunController::NextGun() {
  if (!HasShowcase()) return;
  // Wraps at the end: with 3 guns, index 2 gives 3, which is not below gunCount, so 0 is shown.
  ShowAt(currentIndex + 1 >= gunCount ? 0 : currentIndex + 1);
}

void SelectGunController::PrevGun() {
  if (!HasShowcase()) return;
  // Wraps at the start: with 3 guns, index 0 gives -1, so 2 is shown.
  ShowAt(currentIndex - 1 < 0 ? gunCount - 1 : currentIndex - 1);
}

void SelectGunController::UpdateStatus() {
  const bool isChosen = ShownGunId() == PlayerDataStore::ThisRun().currentGunId.get();
  if (btnSelectGun) btnSelectGun->SetActive(!isChosen);
  if (isChosen) SetGuide(kSelectedKey, kSelectedText);
  else SetGuide(kTryKey, kTryText);
}

std::string SelectGunController::ShownGunId() const {
  if (!HasShowcase()) return "";
  GameObject* shown = listGuns[static_cast<size_t>(currentIndex)].get();
  return shown ? shown->name : "";
}

void SelectGunController::SelectGun() {
  // An empty id means no showcase or a missing template: no advertisement is asked for.
  if (ShownGunId().empty()) return;
  auto noAds = [] { SceneFlowServices::ShowToast(SceneFlowServices::Translate(kNoAdsKey, kNoAdsText)); };
  SceneFlowServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &SelectGunController::OnGunAdRewarded), noAds, noAds,
                                          true);
}

void SelectGunController::OnGunAdRewarded() {
  const std::string id = ShownGunId();
  if (id.empty()) return;
  // The run's value is what UpdateStatus compares with, so it changes along with the stored one.
  PlayerDataStore::ThisRun().currentGunId = id;
  PlayerDataStore::SetCurrentGunId(id);
  if (btnSelectGun) btnSelectGun->SetActive(false);
  SetGuide(kSelectedKey, kSelectedText);
}

void SelectGunController::SetGuide(const std::string& key, const std::string& text) {
  if (Text* guide = guideText.get()) guide->text = SceneFlowServices::Translate(key, text);
}

}  // namespace game
