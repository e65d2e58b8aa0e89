#include "progression/rewards/CoinRewardPanel.h"

#include <functional>
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "progression/rewards/CoinAnimationController.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "ui/home/HomeScenes.h"

namespace game {
using namespace engine;

namespace {
constexpr int kCoinPanelSlots = 3;
constexpr float kSlotStep = 50;
// The items' slots, and the room the row keeps from the card's foot: a
// count drawn at a slot's foot stays clear of the rim. Each slot holds its
// picture with the count under it, so neither hides the other.
constexpr float kSlotSize = 48, kRowFoot = 10, kSlotHeight = 68, kCountHeight = 28;
constexpr int kGachaLayer = 1060;
// Tall enough for the item row under the boost, short of the song rows below it.
constexpr float kPanelHeight = 272;

// The boost's track, and its knob: a disc as high as the track.
constexpr Vector2 kTrackSize{196, 22};

Slider* CoinPanelSlider(Transform* parent) {
  GameObject* go = GameObject::CreateUI("BoostSlider", parent);
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -82}, kTrackSize);
  Image* track = go->AddComponent<Image>();
  track->sprite = PanelPictures::Button(static_cast<int>(kTrackSize.x), static_cast<int>(kTrackSize.y), 11);
  track->color = Color(0.3f, 0.22f, 0.45f, 1);
  auto* slider = go->AddComponent<Slider>();
  slider->interactable = false;  // the sweep moves it, the player does not
  GameObject* fill = GameObject::CreateUI("Fill", go->transform());
  StretchRect(fill);
  fill->AddComponent<Image>()->color = PanelColors::advert;
  slider->fillRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(fill->transform()));
  // The knob's centre runs a knob's radius in from either end, so at either
  // end of the sweep the knob still stands on the track, short of the card's rim.
  const float knobSide = kTrackSize.y;
  GameObject* area = GameObject::CreateUI("HandleArea", go->transform());
  StretchRect(area, {-knobSide, 0});
  GameObject* handle = GameObject::CreateUI("Handle", area->transform());
  PlaceCentred(handle, {0, 0}, {knobSide, knobSide});
  Image* knob = handle->AddComponent<Image>();
  knob->sprite = PanelPictures::Disc(static_cast<int>(knobSide));
  knob->color = Color::white();
  slider->handleRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(handle->transform()));
  return slider;
}
}  // namespace

GameObject* BuildCoinRewardPanel(Transform* screen) {
  GameObject* panel = GameObject::CreateUI("CoinReward", screen);
  panel->SetActive(false);
  PlaceRect(panel, {1, 1}, {1, 1}, {1, 1}, {-16, -376}, {220, kPanelHeight});
  auto* info = panel->AddComponent<CoinRewardInfo>();
  Image* card = panel->AddComponent<Image>();
  card->sprite =
      PanelPictures::Card(220, static_cast<int>(kPanelHeight), 18, PanelColors::cardFill, PanelColors::cardRim);
  Transform* t = panel->transform();

  Image* coin = AddPicture(t, "CoinIcon", PanelPictures::IconSprite(PanelPictures::Icon::Coin), PanelColors::gold);
  PlaceRect(coin->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-58, -16}, {52, 52});
  info->coinText = AddLabel(t, "txtCoin", "0", 44, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(info->coinText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {30, -14}, {120, 56});

  info->boostCoinSlider = CoinPanelSlider(t);
  info->boostCoinText = AddLabel(t, "txtBoostRate", "", 24, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(info->boostCoinText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -104}, {196, 28});

  GameObject* boost = GameObject::CreateUI("btnBoostCoin", t);
  boost->AddComponent<Button>()->onClick.AddListener(info, &CoinRewardInfo::OnBoostCoin);
  DressButton(boost, ButtonLook{"", PanelColors::advert, PanelPictures::Icon::Advert, {196, 60}});
  PlaceRect(boost, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -132}, {196, 60});
  info->boostCoinText2 =
      AddLabel(boost->transform(), "txtBoostRate2", "", 30, TextAnchor::MiddleCenter, Color::white(), true);
  // The face lays the rate beside the advert sign, as the rate changes.
  if (auto* face = boost->GetComponent<ButtonFaceLayout>()) {
    face->label = info->boostCoinText2;
    face->fontSize = 30;
    face->Lay();
  }
  info->boostCoinButton = boost;

  // The earned items, and the way to the gacha they feed, in a row along
  // the card's foot.
  GameObject* items = GameObject::CreateUI("ItemRewards", t);
  PlaceRect(items, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kRowFoot}, {220, kSlotHeight});
  for (int k = 0; k < kCoinPanelSlots; ++k) {
    GameObject* slot = GameObject::CreateUI("ItemReward" + std::to_string(k), items->transform());
    PlaceCentred(slot, {(static_cast<float>(k) - 1.5f) * kSlotStep, 0}, {kSlotSize, kSlotHeight});
    const float pictureSide = kSlotHeight - kCountHeight;
    Image* icon = AddPicture(slot->transform(), "icon", nullptr, Color::white());
    PlaceRect(icon->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {pictureSide, pictureSide});
    icon->preserveAspect = true;
    info->listItemRewardIcon.emplace_back(icon);
    Text* num = AddLabel(slot->transform(), "num", "", CoinRewardInfo::kItemCountSize, TextAnchor::MiddleCenter,
                         Color::white(), true);
    PlaceRect(num->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kCountHeight});
    info->listItemRewardNum.emplace_back(num);
    slot->SetActive(false);
    info->listItemReward.emplace_back(slot);
  }
  GameObject* gacha = GameObject::CreateUI("btnGacha", items->transform());
  DressButton(
      gacha,
      ButtonLook{"", PanelColors::go, PanelPictures::Icon::Star, {kSlotSize, kSlotSize}, ButtonLook::Shape::Round});
  PlaceCentred(gacha, {1.5f * kSlotStep, 0}, {kSlotSize, kSlotSize});
  gacha->SetActive(false);
  info->buttonGacha = gacha;
  // The wheel the items feed, over the result (its controller starts with the screen).
  std::function<void()> openGacha;
  Ref<Transform> gachaHolder;
  if (HomeScenes::buildGacha) {
    // The first piece it adds holds the wheels (the banner's strip may follow it).
    const int before = screen->childCount();
    openGacha = HomeScenes::buildGacha(screen, nullptr);
    if (screen->childCount() > before) gachaHolder = Ref<Transform>(screen->GetChild(before));
    // Over the result's prompts, under the prize's popup.
    if (Transform* holder = gachaHolder.get()) {
      auto* layer = holder->gameObject()->AddComponent<Canvas>();
      layer->overrideSorting = true;
      layer->sortingOrder = kGachaLayer;
    }
  }
  gacha->AddComponent<Button>()->onClick.AddListener([openGacha, gachaHolder] {
    if (Transform* holder = gachaHolder.get()) holder->SetAsLastSibling();
    if (openGacha) openGacha();
  });

  // Earned coins fly from the panel's coin to the screen's top corner.
  auto* fly = panel->AddComponent<CoinAnimationController>();
  GameObject* coinTemplate = GameObject::CreateUI("Coin", t);
  PlaceCentred(coinTemplate, {0, 0}, {40, 40});
  Image* face = coinTemplate->AddComponent<Image>();
  face->sprite = PanelPictures::IconSprite(PanelPictures::Icon::Coin);
  face->color = PanelColors::gold;
  face->raycastTarget = false;
  coinTemplate->SetActive(false);
  fly->coinTemplate = coinTemplate;
  fly->fromPosition = coin->transform();
  GameObject* target = GameObject::CreateUI("CoinTarget", screen);
  PlaceRect(target, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {10, 10});
  fly->toPosition = target->transform();
  return panel;
}

}  // namespace game
