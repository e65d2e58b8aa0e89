#include "progression/challenges/ChallengeController.h"

#include "base/log/DebugLogger.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/WhileAlive.h"
#include "engine/resources/Resources.h"
#include "engine/tweens/Tweens.h"
#include "progression/economy/CommonUtils.h"

namespace game {

namespace {
// Places a map piece relative to what it is attached to.
void ChallengeMapPlace(engine::Transform* t, float x, float y) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->anchoredPosition = {x, y};
  else t->localPosition = {x, y, 0};
}
}  // namespace

void ChallengeController::Show() {
  // Activating the screen runs its enable step, which shows it: once is enough.
  if (building_) return;
  building_ = true;
  gameObject()->SetActive(true);
  RebuildMap();
  building_ = false;
}

void ChallengeController::Hide() { gameObject()->SetActive(false); }

void ChallengeController::Update() {
  if (scrollRestored) return;
  scrollRestored = true;
  RestoreMapScroll();
}

void ChallengeController::RebuildMap() {
  engine::Transform* root = rootContainer.get();
  if (!challengeRoadMap && !roadMapPath.empty())
    challengeRoadMap = engine::Resources::Load<ChallengeRoadMap>(roadMapPath);
  if (!root || !challengeRoadMap || !challengeRoadMap->StartChallenge()) return;
  // The old items go now, not at the frame's end: the new map takes their place at once.
  while (root->childCount() > 0) engine::Object::DestroyImmediate(root->GetChild(0)->gameObject());
  items.clear();
  deepest_ = 0;
  // The start is always playable.
  BuildMapFrom(root, {challengeRoadMap->StartChallenge()}, 0, true);
  if (auto* content = dynamic_cast<engine::RectTransform*>(root)) {
    content->sizeDelta.y = static_cast<float>(deepest_ + 1) * rowHeight;
  }
}

void ChallengeController::BuildMapFrom(engine::Transform* parent, std::vector<ChallengePtr> list, int depth,
                                       bool reachable) {
  while (true) {
    DebugLogger::LogInfo(list.empty() ? std::string() : list.front()->id);
    if (list.empty()) return;
    // Playable when the one it is reached from here is passed: written just
    // before its item, so each copy of a challenge on two paths shows its own.
    for (const auto& c : list) c->CanPlay = reachable;
    deepest_ = std::max(deepest_, depth);
    if (list.size() == 1) {
      const ChallengePtr c = list.front();
      parent = AddChallengeItem(parent, c, ItemPosition::Alone());
      reachable = c->IsGotOver();
      list = c->NextChallenges();
      ++depth;
      continue;
    }
    engine::GameObject* row = engine::Object::Instantiate(forkChallengePrefab.get());
    row->name = "Fork";
    row->SetActive(true);
    CommonUtils::AttachToParent(row->transform(), parent);
    // Below the item it follows (the map's top for a fork at the start).
    ChallengeMapPlace(row->transform(), 0, parent == rootContainer.get() ? 0 : -rowHeight);
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      const ItemPosition position =
          i == 0 ? ItemPosition::Left() : (i + 1 == n ? ItemPosition::Right() : ItemPosition::Center());
      list[i]->CanPlay = reachable;
      engine::Transform* item = AddChallengeItem(row->transform(), list[i], position);
      const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * forkSpacing;
      ChallengeMapPlace(item, x, 0);
      BuildMapFrom(item, list[i]->NextChallenges(), depth + 1, list[i]->IsGotOver());
    }
    return;
  }
}

engine::Transform* ChallengeController::AddChallengeItem(engine::Transform* parent, const ChallengePtr& challenge,
                                                         const ItemPosition& position) {
  engine::GameObject* go = engine::Object::Instantiate(singleChallengePrefab.get());
  go->name = "Challenge:" + challenge->id;
  go->SetActive(true);
  auto* item = go->GetComponent<ChallengeItemController>();
  item->Show(challenge, position, challengeAchievementDetail);
  CommonUtils::AttachToParent(go->transform(), parent);
  // Each item sits a row below the one it follows; the first at the map's top.
  const bool top = parent == rootContainer.get();
  ChallengeMapPlace(go->transform(), 0, top ? 0 : -rowHeight);
  item->OnChallengeItemClickedEvent.emplace_back(engine::WhileAlive(this, &ChallengeController::SaveMapScroll));
  items.emplace_back(item);
  return go->transform();
}

void ChallengeController::SaveMapScroll() {
  if (engine::ScrollRect* scroll = scrollContainer.get())
    BaseChallenge::VerticalMapScrollValue() = scroll->verticalNormalizedPosition();
}

void ChallengeController::RestoreMapScroll() {
  if (!BaseChallenge::PlayingChallenge()) return;
  engine::ScrollRect* scroll = scrollContainer.get();
  if (!scroll) return;
  engine::Ref<engine::ScrollRect> target(scroll);
  engine::Tweens::Float([target] { return target ? target->verticalNormalizedPosition() : 0.0f; },
                        [target](float v) {
                          if (engine::ScrollRect* s = target.get()) s->set_verticalNormalizedPosition(v);
                        },
                        BaseChallenge::VerticalMapScrollValue(), 1.0f)
      ->SetTarget(target);
}

}  // namespace game
