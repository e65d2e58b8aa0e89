#include "progression/achievements/AchievementOverlay.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementServices.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ChildStack.h"

namespace game {

using namespace engine;

namespace {

constexpr float kItemWidth = 660, kItemHeight = 132;
constexpr float kTopControls = 130;

void BuildItem(GameObject& root) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kItemWidth, kItemHeight});
  auto* item = root.AddComponent<AchievementNotificationItemController>();
  Transform* t = root.transform();
  Image* card = AddPicture(t, "Card",
                           PanelPictures::Card(static_cast<int>(kItemWidth), static_cast<int>(kItemHeight), 22,
                                               PanelColors::cardFill, PanelColors::gold),
                           Color::white());
  StretchRect(card->gameObject());
  item->icon = AddPicture(t, "Icon", nullptr, Color::white());
  PlaceRect(item->icon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {96, 96});
  item->txtTitle = AddLabel(t, "Title", "", 30, TextAnchor::UpperLeft, PanelColors::gold, true);
  PlaceRect(item->txtTitle->gameObject(), {0, 1}, {1, 1}, {0, 1}, {130, -14}, {-220, 40});
  item->txtContent = AddLabel(t, "Content", "", 22, TextAnchor::UpperLeft, PanelColors::lavender);
  PlaceRect(item->txtContent->gameObject(), {0, 1}, {1, 1}, {0, 1}, {130, -58}, {-220, 62});
  item->secondaryIcon = AddPicture(t, "SecondaryIcon", nullptr, Color::white());
  PlaceRect(item->secondaryIcon->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {64, 64});
  item->secondaryIcon->gameObject()->SetActive(false);
}

}  // namespace

void AchievementOverlay::RegisterTemplates() { Templates::RegisterUI(kItemTemplate, BuildItem); }

AchievementEventHandler* AchievementOverlay::Ensure() {
  if (GameObject* existing = GameObject::Find(kObjectName))
    if (auto* handler = existing->GetComponent<AchievementEventHandler>()) return handler;
  if (!Templates::Has(kItemTemplate)) RegisterTemplates();
  GameObject* root = GameObject::CreateUI(kObjectName);
  Object::DontDestroyOnLoad(root);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* area = FitCanvasToScreen(root);

  GameObject* panelObject = GameObject::CreateUI("AchievementNotifications", area);
  PlaceRect(panelObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* panel = panelObject->AddComponent<AchievementNotificationController>();
  GameObject* container = GameObject::CreateUI("CollectedAchievements", panelObject->transform());
  // Below the top strip where the play keeps its pause button and time bar.
  PlaceRect(container, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTopControls}, {kItemWidth, 0});
  auto* stack = container->AddComponent<ChildStack>();
  stack->spacing = 10;
  stack->fitInParent = true;
  stack->parentMargin = 24;
  panel->collectedAchievementContainer = container->transform();
  panel->collectedAchievementPrefab = Templates::Get(kItemTemplate);
  panelObject->SetActive(false);

  auto* handler = root->AddComponent<AchievementEventHandler>();
  handler->achievementNotificationController = panel;
  handler->achievementCollection = Resources::Load<AchievementCollection>(AchievementServices::kCollectionPath);
  if (!handler->achievementCollection) {
    // A build without its collection still announces the mode unlocks.
    handler->achievementCollection = std::make_shared<AchievementCollection>();
  }
  return handler;
}

}  // namespace game
