#include "progression/gacha/GachaInstall.h"

#include <cmath>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/countin/TimeCountDown.h"
#include "core/play/scene/CardFollowsRect.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EvenLines.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "progression/gacha/GachaController.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/home/HomeScenes.h"
#include "ui/toolkit/ButtonController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGachaRingRadius = 250, kGachaTileSize = 104;

void BuildGachaTile(Transform* ring, int index, GachaPopup* popup) {
  const float angle = static_cast<float>(index) / GachaInstall::kTiles * 6.2831853f;
  GameObject* go = GameObject::CreateUI("Tile" + std::to_string(index), ring);
  PlaceCentred(go, {kGachaRingRadius * std::sin(angle), kGachaRingRadius * std::cos(angle)},
               {kGachaTileSize, kGachaTileSize});
  auto* tile = go->AddComponent<GachaRewardItemUI>();
  tile->backgroundImg =
      AddPicture(go->transform(), "Background",
                 PanelPictures::Card(static_cast<int>(kGachaTileSize), static_cast<int>(kGachaTileSize), 16,
                                     Color::white(), Color::white()),
                 Color::white());
  StretchRect(tile->backgroundImg->gameObject());
  tile->selected = AddPicture(go->transform(), "Selected",
                              PanelPictures::Card(static_cast<int>(kGachaTileSize), static_cast<int>(kGachaTileSize),
                                                  16, PanelColors::gold, PanelColors::gold),
                              Color(1, 0.85f, 0.3f, 0));
  StretchRect(tile->selected->gameObject(), {10, 10});
  tile->icon = AddPicture(go->transform(), "Icon", nullptr, Color::white());
  PlaceCentred(tile->icon->gameObject(), {0, 8}, {64, 64});
  tile->numText = AddLabel(go->transform(), "Num", "", 24, TextAnchor::LowerCenter, PanelColors::cardFill, true);
  PlaceRect(tile->numText->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30});
  popup->listRewardUI.emplace_back(tile);
}

Button* GachaPopupButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                         Vector2 offset, Vector2 size) {
  GameObject* go = GameObject::CreateUI(name, parent);
  auto* button = go->AddComponent<Button>();
  go->AddComponent<ButtonController>();
  DressButton(go, {label, color, std::nullopt, size, ButtonLook::Shape::Wide, 34});
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceCentred(go, offset, size);
  return button;
}

// Over the wheel when a spin lacks items: a count of 3, then an advert that
// pays what the spin is short of. Hidden until a spin asks for it.
RewardFullAutoShow* BuildGachaAdOffer(Transform* parent) {
  GameObject* panel = GameObject::CreateUI("AdOffer", parent);
  StretchRect(panel);
  AddDim(panel, Color(0, 0, 0, 0.6f));
  AddCard(panel, {0, 0}, {560, 560});
  Text* title =
      AddLabel(panel->transform(), "Title", "FREE SPIN", 44, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(title->gameObject(), {0, 210}, {520, 60});
  TextTranslatorUI::AddTo(title);
  Text* line = AddLabel(panel->transform(), "txtOffer", "An advert pays this spin in", 28, TextAnchor::MiddleCenter,
                        PanelColors::lavender);
  PlaceCentred(line->gameObject(), {0, 140}, {520, 44});
  TextTranslatorUI::AddTo(line);
  Image* ring = AddPicture(panel->transform(), "CountRing", PanelPictures::Ring(150, 12), PanelColors::gold);
  PlaceCentred(ring->gameObject(), {0, 10}, {150, 150});
  Text* count = AddLabel(panel->transform(), "txtCountDown", "", 80, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceCentred(count->gameObject(), {0, 10}, {150, 150});
  auto* timer = count->gameObject()->AddComponent<TimeCountDown>();
  timer->text = Ref<Text>(count);
  auto* offer = panel->AddComponent<RewardFullAutoShow>();
  offer->txtCountDown = timer;
  // The popup binds it to Skip as it wakes; the back key answers it too.
  Button* skip =
      GachaPopupButton(panel->transform(), "btnSkipOffer", "No thanks", PanelColors::muted, {0, -180}, {300, 84});
  if (GachaInstall::markBackButton) GachaInstall::markBackButton(skip->gameObject());
  panel->SetActive(false);
  return offer;
}

void BuildGachaPopup(GameObject& root) {
  StretchRect(&root);
  // Its holder stands above the advertising banner (see BuildGachaEntry); the dim reaches on under it.
  BannerArea::ReachUnder(AddDim(&root, Color(0, 0, 0, 0.7f))->transform());
  // A wide window lays the wheel and the buttons side by side on a wide card.
  CardFollowsRect::AddTo(AddCard(&root, {0, 0}, {680, 1040})->gameObject());
  auto* popup = root.AddComponent<GachaPopup>();
  Transform* t = root.transform();
  Text* heading = AddLabel(t, "Heading", "LUCKY WHEEL", 48, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(heading->gameObject(), {0, 460}, {640, 64});
  TextTranslatorUI::AddTo(heading);
  GameObject* ring = GameObject::CreateUI("Wheel", t);
  PlaceCentred(ring, {0, 60}, {2 * kGachaRingRadius + kGachaTileSize, 2 * kGachaRingRadius + kGachaTileSize});
  for (int i = 0; i < GachaInstall::kTiles; ++i) BuildGachaTile(ring->transform(), i, popup);
  // The wheel's centre: what a draw costs and what the player holds.
  popup->iconItemInfo = AddPicture(ring->transform(), "ItemIcon", nullptr, Color::white());
  PlaceCentred(popup->iconItemInfo->gameObject(), {-50, 30}, {72, 72});
  popup->numPlayerItemText =
      AddLabel(ring->transform(), "Owned", "0", 44, TextAnchor::MiddleLeft, Color::white(), true);
  // Clear of its icon, with room for four digits of tickets; more are set
  // smaller, short of the tiles.
  PlaceCentred(popup->numPlayerItemText->gameObject(), {70, 30}, {160, 60});
  engine::ShrinkToFitBox(*popup->numPlayerItemText, 28);
  // Under the wheel's centre here; a wide window stands it beside the wheel, with room for a larger type.
  popup->descriptionText = AddLabel(t, "Description", "", 22, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceCentred(popup->descriptionText->gameObject(), {0, 0}, {340, 90});
  InScriptTextTranslatorUI::AddTo(popup->descriptionText.get());
  // A language's longer first line goes on two of one length, not one with its last words alone under it.
  popup->descriptionText->gameObject()->AddComponent<EvenLines>();

  // The glow behind the draw button while a draw is affordable.
  GameObject* glow = GameObject::CreateUI("DrawEffect", t);
  PlaceCentred(glow, {-130, -400}, {268, 124});
  Image* shine =
      AddPicture(glow->transform(), "Glow", PanelPictures::Card(268, 124, 34, PanelColors::gold, PanelColors::gold),
                 Color(1, 0.85f, 0.3f, 0.45f));
  StretchRect(shine->gameObject());
  popup->buttonDrawEffect = glow;
  Button* draw = GachaPopupButton(t, "btnDraw", "SPIN", PanelColors::go, {-130, -400}, {240, 96});
  popup->btnDraw = draw;
  popup->buttonDrawImg = draw->gameObject()->GetComponent<Image>();
  popup->iconItemInButton = AddPicture(t, "CostIcon", nullptr, Color::white());
  PlaceCentred(popup->iconItemInButton->gameObject(), {-170, -478}, {40, 40});
  popup->numItemPerRoundText = AddLabel(t, "Cost", "", 28, TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceCentred(popup->numItemPerRoundText->gameObject(), {-90, -478}, {110, 40});
  popup->btnClose = GachaPopupButton(t, "btnClose", "CLOSE", PanelColors::home, {130, -400}, {240, 96});
  // Between the wheel's lowest tile and the buttons, clear of both: where its
  // toast rises (the glow is hidden while a spin is short of items).
  GameObject* band = GameObject::CreateUI("NoticeBand", t);
  PlaceCentred(band, {0, -298}, {600, 88});
  popup->noticeBand = dynamic_cast<RectTransform*>(band->transform());
  popup->adOffer = BuildGachaAdOffer(t);
  root.SetActive(false);
}

// The hub's wheel: a controller over the shipped collection, shown by its button.
std::function<void()> BuildGachaEntry(Transform* area, GameObject* button) {
  GachaInstall::RegisterTemplates();
  GameObject* go = GameObject::CreateUI("GachaController", area);
  StretchRect(go);
  // The wheels open in the room above the advertising banner, scaled down
  // whole in a wide window to the room it leaves (the wide card is 660 units tall).
  BannerArea::StandAboveFitted(go, "GachaDock", 690, {0.5f, 0.5f});
  auto* controller = go->AddComponent<GachaController>();
  controller->listGachasCollection = GachaMasterCollection::Load();
  controller->gachaButton = button;
  Ref<GachaController> owner(controller);
  return [owner] {
    if (GachaController* c = owner.get()) c->OnClickGachaButton();
  };
}

}  // namespace

void GachaInstall::RegisterTemplates() {
  if (!Templates::Has(GachaController::kPopupTemplate))
    Templates::RegisterUI(GachaController::kPopupTemplate, BuildGachaPopup);
}

void GachaInstall::Install() {
  GachaMasterCollection::RegisterLoader();
  RegisterTemplates();
  RewardSystem::refreshGachaDisplays = GachaPopup::UpdateAllShown;
  HomeScenes::buildGacha = BuildGachaEntry;
}

}  // namespace game
