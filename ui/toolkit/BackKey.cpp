#include "ui/toolkit/BackKey.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Selectable.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
using namespace engine;

namespace {

bool BackKeySaysBack(const std::string& name) {
  // "btnQuit" leaves the event screen for the hub: its only way back.
  if (name == "btnBack" || name == "Back" || name == "Close" || name == "btnQuit") return true;
  // "btnClose", "btnCloseMap", the common popup's "BtnClose" around its box.
  return name.size() >= 8 && (name.compare(0, 8, "btnClose") == 0 || name.compare(0, 8, "BtnClose") == 0);
}

bool BackKeyIsUnder(GameObject* go, GameObject* ancestor) {
  for (GameObject* o = go; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

// The camera a canvas object is drawn through; none on an overlay.
const Camera* BackKeyCamera(GameObject* go) {
  auto* canvas = go->GetComponentInParent<Canvas>(true);
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!root || root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera.get();
}

int BackKeySortingOrder(GameObject* go) {
  auto* canvas = go->GetComponentInParent<Canvas>(true);
  return canvas ? canvas->effectiveSortingOrder() : 0;
}

// Where it stands in the hierarchy, root first: of two on one canvas the
// later draws on top (the pause screen over the pause button beside it).
std::vector<int> BackKeyPlace(GameObject* go) {
  std::vector<int> place;
  for (Transform* t = go->transform(); t; t = t->parent()) place.insert(place.begin(), t->GetSiblingIndex());
  return place;
}

bool BackKeyInteractable(GameObject* go) {
  bool ok = true;
  go->ForEachComponent([&](Component* c) {
    if (auto* s = dynamic_cast<Selectable*>(c); s && s->isActiveAndEnabled() && !s->IsInteractable()) ok = false;
  });
  return ok;
}

// A key pressed under a loading cover, kept for the screen it lifts from.
struct HeldBackKey {
  bool held = false;
  int scene = 0;
  float since = 0;
};

HeldBackKey& TheHeldKey() {
  static HeldBackKey key;
  static const int reset = EngineStatics::OnReset([] { key = HeldBackKey{}; });
  (void)reset;
  return key;
}

bool BackKeyCoverShown(const Ref<GameObject>& bg) { return bg != nullptr && bg->activeInHierarchy(); }

// The press again, as the keyboard would send it: read at the next frame.
void BackKeyPressAgain() {
  const bool down = Input::GetKey(KeyCode::Escape);
  if (down) Input::Inject(InputEvent::KeyUp(KeyCode::Escape));
  Input::Inject(InputEvent::KeyDown(KeyCode::Escape));
  if (!down) Input::Inject(InputEvent::KeyUp(KeyCode::Escape));
}

}  // namespace

BackKey::Cover BackKey::CoverShown() {
  Cover cover = Cover::None;
  // Lifting while every cover shown is; one still loading keeps it down.
  auto see = [&cover](bool shown, bool lifting) {
    if (!shown) return;
    if (!lifting) cover = Cover::Loading;
    else if (cover == Cover::None) cover = Cover::Lifting;
  };
  if (SceneLoading* loading = SceneLoading::instance.get()) see(BackKeyCoverShown(loading->bg), loading->isLifting());
  if (SceneLoadingIcon* icons = SceneLoadingIcon::instance.get()) see(BackKeyCoverShown(icons->bg), icons->isLifting());
  // The fading overlay stands over the screen, clear or not, until it is gone.
  if (AlphaLoading* fading = AlphaLoading::instance.get())
    see(fading->gameObject()->activeInHierarchy(), fading->isLifting());
  return cover;
}

void BackKey::Mark(GameObject* button) {
  if (button && !button->GetComponent<BackKeyButton>()) button->AddComponent<BackKeyButton>();
}

void BackKey::MarkDrawer(GameObject* button) {
  Mark(button);
  if (button) button->GetComponent<BackKeyButton>()->drawer = true;
}

bool BackKey::Reachable(GameObject* go) {
  auto* rect = dynamic_cast<RectTransform*>(go->transform());
  if (!rect || !go->activeInHierarchy()) return false;
  const Camera* cam = BackKeyCamera(go);
  const Rect box = RectGeometry::WorldRect(rect);
  const Vector2 centre = RectTransformUtility::WorldToScreenPoint(cam, Vector3(box.center().x, box.center().y, 0));
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (centre.x < 0 || centre.y < 0 || centre.x > w || centre.y > h) return false;
  const auto hits = EventSystem::RaycastAll(centre);
  if (hits.empty()) return false;
  if (EventSystem::PressTarget(hits.front()) == go) return true;
  // A popup's backdrop lies under its own card: what covers its middle is its popup's.
  const Vector2 low = RectTransformUtility::WorldToScreenPoint(cam, Vector3(box.xMin(), box.yMin(), 0));
  const Vector2 high = RectTransformUtility::WorldToScreenPoint(cam, Vector3(box.xMax(), box.yMax(), 0));
  const bool coversScreen = low.x <= 0 && low.y <= 0 && high.x >= w && high.y >= h;
  GameObject* parent = go->ParentObject();
  return coversScreen && parent && BackKeyIsUnder(hits.front(), parent);
}

GameObject* BackKey::Target() {
  GameObject* best = nullptr;
  int bestOrder = 0;
  bool bestDrawer = false;
  std::vector<int> bestPlace;
  for (Transform* t : Object::FindObjectsOfType<Transform>(false)) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) continue;
    auto* mark = go->GetComponent<BackKeyButton>();
    if (!BackKeySaysBack(go->name) && !mark) continue;
    if (EventSystem::PressTarget(go) != go || !BackKeyInteractable(go) || !Reachable(go)) continue;
    // The one drawn in front: the higher canvas, then a drawer on it, then
    // the later in the hierarchy.
    const int order = BackKeySortingOrder(go);
    const bool drawer = mark && mark->drawer;
    std::vector<int> place = BackKeyPlace(go);
    const bool before = order != bestOrder ? order > bestOrder : (drawer != bestDrawer ? drawer : place > bestPlace);
    if (!best || before) {
      best = go;
      bestOrder = order;
      bestDrawer = drawer;
      bestPlace = std::move(place);
    }
  }
  return best;
}

void BackKey::Answer() {
  HeldBackKey& kept = TheHeldKey();
  const int scene = SceneManager::GetActiveScene().handle;
  if (kept.held && !Input::GetKeyDown(KeyCode::Escape)) {
    // Another screen, or a cover that stays (a download): the press was for what is gone.
    if (scene != kept.scene || Time::unscaledTime() - kept.since > kHoldSeconds) kept.held = false;
    else if (CoverShown() == Cover::None) {
      kept.held = false;
      BackKeyPressAgain();
    }
  }
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  kept.held = false;
  GameObject* button = Target();
  if (!button) {
    // Nothing under a cover takes what the player cannot see yet; the
    // screen a lifting one uncovers gets it once it is gone.
    const Cover cover = CoverShown();
    if (cover != Cover::None) Input::UseKeyDown(KeyCode::Escape);
    if (cover == Cover::Lifting) kept = HeldBackKey{true, scene, Time::unscaledTime()};
    return;
  }
  Input::UseKeyDown(KeyCode::Escape);
  EventSystem::PointerClick(button);
}

void BackKey::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // After the engine's own input stage, so the key is this frame's and a text field has had it.
  Input::InstallLoopHook();
  EngineLoop::AddHook(FrameStage::Input, [] { Answer(); });
}

}  // namespace game
