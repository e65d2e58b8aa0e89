#include "progression/rewards/CoinRewardPanel.h"

#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Button.h"
#include "progression/rewards/CoinAnimationController.h"
#include "progression/rewards/CoinRewardInfo.h"

namespace game {
using namespace engine;

namespace {
constexpr int kCoinPanelSlots = 3;

Slider* CoinPanelSlider(Transform* parent) {
  GameObject* go = GameObject::CreateUI("BoostSlider", parent);
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -96}, {196, 22});
  Image* track = go->AddComponent<Image>();
  track->sprite = PanelPictures::Button(196, 22, 11);
  track->color = Color(0.3f, 0.22f, 0.45f, 1);
  auto* slider = go->AddComponent<Slider>();
  slider->interactable = false;  // the sweep moves it, the player does not
  GameObject* fill = GameObject::CreateUI("Fill", go->transform());
  StretchRect(fill);
  fill->AddComponent<Image>()->color = PanelColors::advert;
  slider->fillRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(fill->transform()));
  GameObject* handle = GameObject::CreateUI("Handle", go->transform());
  PlaceCentred(handle, {0, 0}, {30, 30});
  Image* knob = handle->AddComponent<Image>();
  knob->sprite = PanelPictures::Disc(30);
  knob->color = Color::white();
  slider->handleRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(handle->transform()));
  return slider;
}
}  // namespace

GameObject* BuildCoinRewardPanel(Transform* screen) {
  GameObject* panel = GameObject::CreateUI("CoinReward", screen);
  panel->SetActive(false);
  PlaceRect(panel, {1, 1}, {1, 1}, {1, 1}, {-16, -420}, {220, 250});
  auto* info = panel->AddComponent<CoinRewardInfo>();
  Image* card = panel->AddComponent<Image>();
  card->sprite = PanelPictures::Card(220, 250, 18, PanelColors::cardFill, PanelColors::cardRim);
  Transform* t = panel->transform();

  Image* coin = AddPicture(t, "CoinIcon", PanelPictures::IconSprite(PanelPictures::Icon::Coin), PanelColors::gold);
  PlaceRect(coin->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-58, -16}, {52, 52});
  info->coinText = AddLabel(t, "txtCoin", "0", 44, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(info->coinText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {30, -14}, {120, 56});

  info->boostCoinSlider = CoinPanelSlider(t);
  info->boostCoinText = AddLabel(t, "txtBoostRate", "", 24, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(info->boostCoinText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -122}, {196, 30});

  GameObject* boost = GameObject::CreateUI("btnBoostCoin", t);
  boost->AddComponent<Button>()->onClick.AddListener(info, &CoinRewardInfo::OnBoostCoin);
  DressButton(boost, ButtonLook{"", PanelColors::advert, PanelPictures::Icon::Advert, {196, 64}});
  PlaceRect(boost, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -158}, {196, 64});
  info->boostCoinText2 =
      AddLabel(boost->transform(), "txtBoostRate2", "", 30, TextAnchor::MiddleCenter, Color::white(), true);
  // The face lays the rate beside the advert sign, as the rate changes.
  if (auto* face = boost->GetComponent<ButtonFaceLayout>()) {
    face->label = info->boostCoinText2;
    face->fontSize = 30;
    face->Lay();
  }
  info->boostCoinButton = boost;

  // The earned items, and the way to the gacha they feed.
  GameObject* items = GameObject::CreateUI("ItemRewards", t);
  PlaceRect(items, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -56}, {220, 48});
  for (int k = 0; k < kCoinPanelSlots; ++k) {
    GameObject* slot = GameObject::CreateUI("ItemReward" + std::to_string(k), items->transform());
    PlaceCentred(slot, {static_cast<float>(k - 1) * 56, 0}, {48, 48});
    info->listItemRewardIcon.emplace_back(AddPicture(slot->transform(), "icon", nullptr, Color::white()));
    info->listItemRewardNum.emplace_back(
        AddLabel(slot->transform(), "num", "", 18, TextAnchor::LowerRight, Color::white(), true));
    slot->SetActive(false);
    info->listItemReward.emplace_back(slot);
  }
  GameObject* gacha = GameObject::CreateUI("btnGacha", items->transform());
  DressButton(gacha, ButtonLook{"", PanelColors::go, PanelPictures::Icon::Star, {48, 48}, ButtonLook::Shape::Round});
  PlaceCentred(gacha, {2 * 56, 0}, {48, 48});
  gacha->SetActive(false);
  info->buttonGacha = gacha;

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
