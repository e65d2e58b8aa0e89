#include "ui/selection_screens/WeekProgressionItem.h"

#include "engine/objects/EngineStatics.h"
#include "ui/helpers/UIUtility.h"

namespace game {

using namespace engine;

namespace {
[[maybe_unused]] const int kResetHook = EngineStatics::OnReset([] { WeekProgressionItem::onTap = nullptr; });
}

void WeekProgressionItem::Awake() {
  if (Button* b = button.get()) b->onClick.AddListener(this, &WeekProgressionItem::OnClick);
}

void WeekProgressionItem::OnClick() {
  if (onTap) onTap(week);
}

void WeekProgressionItem::SetInfo(std::shared_ptr<WeekInfo> row, bool isUnlocked, bool isComplete) {
  info = std::move(row);
  week = info ? info->week : 0;
  weekId = info ? info->weekId : std::string();
  unlocked = isUnlocked;
  complete = isComplete;
  if (Image* i = icon.get()) {
    i->sprite = info ? info->iconOP : nullptr;
    UIUtility::FitHeightToSprite(i);
  }
  if (Text* t = weekNameText.get()) t->text = info ? info->weekName : std::string();
  if (GameObject* l = lockIcon.get()) l->SetActive(!unlocked);
  if (GameObject* c = clearIcon.get()) c->SetActive(complete);
}

void WeekProgressionItem::SetScale(float scale) { transform()->localScale = Vector3(scale, scale, scale); }

void WeekProgressionItem::SetWeekSelected(bool selected) {
  weekSelected = selected;
  if (GameObject* b = selectedBorder.get()) b->SetActive(selected);
}

void WeekProgressionItem::DrawLine(float length, int variant, bool isUnlocked) {
  lines.push_back({length, variant, isUnlocked});
  if (GameObject* container = lineContainer.get()) {
    GameObject* line = GameObject::CreateUI("Line" + std::to_string(variant), container->transform());
    if (auto* rect = dynamic_cast<RectTransform*>(line->transform())) rect->sizeDelta = Vector2(8, length);
    line->AddComponent<Image>()->color = isUnlocked ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1);
  }
}

void WeekProgressionItem::DisableAllLine() {
  lines.clear();
  if (GameObject* container = lineContainer.get()) {
    Transform* t = container->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
  }
}

GameObject* WeekProgressionItem::BuildTemplate(GameObject& root) {
  auto* item = root.AddComponent<WeekProgressionItem>();
  if (auto* rect = dynamic_cast<RectTransform*>(root.transform())) rect->sizeDelta = Vector2(300, 100);
  item->button = root.AddComponent<Button>();
  GameObject* icon = GameObject::CreateUI("Icon", root.transform());
  item->icon = icon->AddComponent<Image>();
  GameObject* name = GameObject::CreateUI("WeekName", root.transform());
  item->weekNameText = name->AddComponent<Text>();
  item->lockIcon = GameObject::CreateUI("Lock", root.transform());
  item->clearIcon = GameObject::CreateUI("Clear", root.transform());
  item->selectedBorder = GameObject::CreateUI("Selected", root.transform());
  item->lineContainer = GameObject::CreateUI("Lines", root.transform());
  return &root;
}

}  // namespace game
