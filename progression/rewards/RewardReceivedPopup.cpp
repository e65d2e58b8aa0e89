#include "progression/rewards/RewardReceivedPopup.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/helpers/UIUtility.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

using namespace engine;

namespace {

// Over the hub's screens and the achievement cards.
constexpr int kRewardSortingOrder = 1100;
// Units kept between the card and the banner, or the window's edge.
constexpr float kFitMargin = 12;

void BuildRewardSystem(GameObject& root) {
  // Over a play or result in a wide window the popups keep their type as
  // large as the pause card's, instead of shrinking to the window's height.
  RectTransform* area = RewardReceivedPopup::BuildOverlayCanvas(root, kRewardSortingOrder, true);
  area->gameObject()->name = "Area";
  root.AddComponent<RewardSystem>();
}

void BuildRewardPopup(GameObject& root, Vector2 card) {
  StretchRect(&root);
  auto* popup = root.AddComponent<RewardReceivedPopup>();
  // Standing above the advertising banner, the popup shrinks to the room a
  // wide window leaves there; its dim reaches on down under the banner, so
  // it takes every tap outside its card.
  auto* fit = root.AddComponent<BannerFitFrame>();
  fit->width = card.x + 2 * kFitMargin;
  fit->height = card.y + 2 * kFitMargin;
  fit->pinned = Vector2(0.5f, 0.5f);
  if (auto* dim = dynamic_cast<RectTransform*>(AddDim(&root, Color(0, 0, 0, 0.6f))->transform()))
    dim->anchorMin = Vector2(0, -1);
  AddCard(&root, {0, 0}, card);
  Transform* t = root.transform();
  Text* heading = AddLabel(t, "Heading", "REWARD", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(heading->gameObject(), {0, card.y / 2 - 60}, {card.x - 40, 60});
  TextTranslatorUI::AddTo(heading);

  GameObject* container = GameObject::CreateUI("Container", t);
  PlaceCentred(container, {0, 10}, {card.x - 40, card.y - 220});
  popup->container = container;
  popup->rewardIcon = AddPicture(container->transform(), "Icon", nullptr, Color::white());
  PlaceCentred(popup->rewardIcon->gameObject(), {0, 60}, {160, 160});
  popup->numText = AddLabel(container->transform(), "Num", "", 40, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceCentred(popup->numText->gameObject(), {0, -50}, {card.x - 60, 50});
  popup->guideText = AddLabel(container->transform(), "Guide", "", 26, TextAnchor::MiddleCenter, PanelColors::lavender);
  // Two lines tall: a French line of what was received wraps at this width.
  PlaceCentred(popup->guideText->gameObject(), {0, -112}, {card.x - 60, 64});

  popup->rewardText = AddLabel(t, "Message", "", 32, TextAnchor::MiddleCenter, Color::white());
  PlaceCentred(popup->rewardText->gameObject(), {0, 10}, {card.x - 60, card.y - 220});

  GameObject* close = GameObject::CreateUI("btnClose", t);
  popup->btnClose = close->AddComponent<Button>();
  close->AddComponent<ButtonController>();  // the standard click sound
  DressButton(close, {"OK", PanelColors::go, std::nullopt, {260, 90}, ButtonLook::Shape::Wide, 36});
  TextTranslatorUI::AddTo(close->GetComponentInChildren<Text>(true));
  PlaceCentred(close, {0, -card.y / 2 + 70}, {260, 90});
  root.SetActive(false);
}

}  // namespace

RectTransform* RewardReceivedPopup::BuildOverlayCanvas(GameObject& root, int sortingOrder, bool turnsInWideWindow) {
  root.AddComponent<Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  return FitCanvasToScreen(&root, turnsInWideWindow);
}

void RewardReceivedPopup::RegisterTemplates() {
  Templates::RegisterUI(RewardSystem::kTemplatePath, BuildRewardSystem);
  Templates::RegisterUI(RewardSystem::kPopupPath, [](GameObject& root) { BuildRewardPopup(root, {560, 560}); });
  Templates::RegisterUI(RewardSystem::kLandscapePopupPath, [](GameObject& root) {
    BuildRewardPopup(root, {760, 480});
  });
}

void RewardReceivedPopup::Awake() {
  if (Button* b = btnClose.get()) b->onClick.AddListener(this, &RewardReceivedPopup::Hide);
}

void RewardReceivedPopup::ShowRewardPopup(const std::shared_ptr<Sprite>& icon, const std::string& num,
                                          const std::string& guide) {
  if (GameObject* c = container.get()) c->SetActive(true);
  if (Text* t = numText.get()) t->text = num;
  if (Text* t = guideText.get()) t->text = guide;
  if (Text* t = rewardText.get()) t->text.clear();
  if (Image* image = rewardIcon.get()) {
    image->sprite = icon;
    UIUtility::FitHeightToSprite(image);
    // No picture: no blank square over the amount.
    image->set_enabled(icon != nullptr);
  }
  gameObject()->SetActive(true);
  StartCoroutine(TakeTapsAfterTheMoment());
}

void RewardReceivedPopup::ShowRewardPopup(const std::string& text) {
  if (GameObject* c = container.get()) c->SetActive(false);
  if (Text* t = rewardText.get()) t->text = text;
  if (Text* t = numText.get()) t->text.clear();
  if (Text* t = guideText.get()) t->text.clear();
  gameObject()->SetActive(true);
  StartCoroutine(TakeTapsAfterTheMoment());
}

engine::Routine RewardReceivedPopup::TakeTapsAfterTheMoment() {
  // Closing a notice shows the next at once in its place, under the finger.
  auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  co_await engine::RealSeconds(GameConfig::ANIM_TIME);
  if (auto* shown = gameObject()->GetComponent<engine::CanvasGroup>()) shown->interactable = true;
}

void RewardReceivedPopup::Hide() {
  gameObject()->SetActive(false);
  if (RewardSystem* system = RewardSystem::Existing()) system->ShowRewardReceivedPopup();
}

}  // namespace game
