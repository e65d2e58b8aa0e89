#include "progression/achievements/AchievementOverlay.h"

#include <algorithm>
#include <string>

#include "core/play/scene/PanelLooks.h"
#include "engine/input/Screen.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementServices.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ChildStack.h"

namespace game {

using namespace engine;

namespace {

constexpr float kItemWidth = 660, kItemHeight = 132;
constexpr float kTopControls = 130;
constexpr float kWideWidth = 1240;
constexpr float kSpacing = 10;
// The title's box is the card less this; a title goes no smaller than kSmallestTitle.
constexpr float kTitleInset = 220;
constexpr int kSmallestTitle = 20;

// The batch's cards stand for a moment under the top strip, then fade out
// and the panel hides, so they cover the play or the result only briefly;
// a wide window puts them two a line.
class AnnouncementFade : public CopyableComponent<AnnouncementFade, Behaviour> {
 public:
  std::string TypeName() const override { return "AnnouncementFade"; }
  static constexpr float kReadTime = 2.5f;
  static constexpr float kFadeTime = 0.4f;
  Ref<RectTransform> cards;

  void OnEnable() override { Restart(); }
  void RemapRefs(const RefRemap& remap) override { remap(cards); }

  void LateUpdate() override {
    RectTransform* stackRect = cards.get();
    if (!stackRect) return;
    const bool wide = Screen::width() > Screen::height();
    const float cardWidth = wide ? (kWideWidth - kSpacing) / 2 : kItemWidth;
    if (auto* stack = stackRect->gameObject()->GetComponent<ChildStack>()) stack->columns = wide ? 2 : 1;
    stackRect->sizeDelta.x = wide ? kWideWidth : kItemWidth;
    // A new batch is added at the end: its last card is new.
    const int count = stackRect->childCount();
    const int last = count > 0 ? stackRect->GetChild(count - 1)->gameObject()->GetInstanceID() : 0;
    if (last != lastCard_ || wide != wide_) {
      lastCard_ = last;
      wide_ = wide;
      Restart();
      FitTitles(*stackRect, cardWidth);
    }
    shown_ += Time::deltaTime();
    const float fade = std::clamp((shown_ - kReadTime) / kFadeTime, 0.0f, 1.0f);
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1 - fade;
    if (fade < 1) return;
    if (auto* panel = gameObject()->GetComponent<AchievementNotificationController>()) panel->Hide();
  }

 private:
  void Restart() {
    shown_ = 0;
    if (auto* group = gameObject()->GetComponent<CanvasGroup>()) group->alpha = 1;
  }
  // A long title keeps its one line on the narrower cards of a wide window.
  static void FitTitles(RectTransform& stackRect, float cardWidth) {
    const float room = (cardWidth - kTitleInset) / 1.1f;
    for (int i = 0; i < stackRect.childCount(); ++i) {
      auto* item = stackRect.GetChild(i)->gameObject()->GetComponent<AchievementNotificationItemController>();
      Text* title = item ? item->txtTitle.get() : nullptr;
      if (!title) continue;
      while (title->fontSize > kSmallestTitle && title->preferredWidth() > room) --title->fontSize;
    }
  }
  int lastCard_ = 0;
  bool wide_ = false;
  float shown_ = 0;
};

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
  PlaceRect(item->txtTitle->gameObject(), {0, 1}, {1, 1}, {0, 1}, {130, -14}, {-kTitleInset, 40});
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
  // Turned in a wide window, so the cards keep readable type there.
  root->AddComponent<ReferenceFollowsAspect>();

  GameObject* panelObject = GameObject::CreateUI("AchievementNotifications", area);
  PlaceRect(panelObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* panel = panelObject->AddComponent<AchievementNotificationController>();
  GameObject* container = GameObject::CreateUI("CollectedAchievements", panelObject->transform());
  // Below the top strip where the play keeps its pause button and time bar.
  PlaceRect(container, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTopControls}, {kItemWidth, 0});
  auto* stack = container->AddComponent<ChildStack>();
  stack->spacing = kSpacing;
  stack->fitInParent = true;
  stack->parentMargin = 24;
  panel->collectedAchievementContainer = container->transform();
  panel->collectedAchievementPrefab = Templates::Get(kItemTemplate);
  panelObject->AddComponent<CanvasGroup>();
  panelObject->AddComponent<AnnouncementFade>()->cards = dynamic_cast<RectTransform*>(container->transform());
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
