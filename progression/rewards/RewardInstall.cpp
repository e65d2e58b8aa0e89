/*
 * Builds the login bonus popup and its controller for the hub and registers what they need.
 * Install runs first: it registers the collection's loader and the templates, then hands
 * BuildLoginBonus to HomeScenes as a hook. When that hook is called, it lays out the hidden popup,
 * wires its buttons, loads the bonus collection, finishes waiting claims and returns the panel
 * with a function that opens it. That function is left empty when there is nothing to open.
 */
#include "progression/rewards/RewardInstall.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/math/Vector.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/resources/Resources.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/LoginBonusController.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/home/HomeScenes.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/LabelFitsScreen.h"

namespace game {

using namespace engine;

namespace {

// Four tiles make a row: 4 x 140 = 560 of the card's 680 units, so the three gaps between them
// have 120 to share.
constexpr float kTileW = 140, kTileH = 170;
constexpr float kCardHeight = 820;

void BuildLoginBonusTile(GameObject& root) {
  PlaceRect(&root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kTileW, kTileH});
  auto* item = root.AddComponent<LoginBonusItem>();
  Transform* t = root.transform();
  // The card is drawn in white so that the tint alone gives its colour; it starts in the locked
  // one.
  item->iconDay = AddPicture(
      t, "DayPicture",
      PanelPictures::Card(static_cast<int>(kTileW), static_cast<int>(kTileH), 18, Color::white(), Color::white()),
      LoginBonusItem::kLockedTint);
  StretchRect(item->iconDay->gameObject());
  item->txtDay = AddLabel(t, "Day", "", 24, TextAnchor::MiddleCenter, PanelColors::cardFill, true);
  PlaceRect(item->txtDay->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 34});
  item->iconReward = AddPicture(t, "RewardIcon", PanelPictures::Disc(80), PanelColors::gold);
  PlaceCentred(item->iconReward->gameObject(), {0, -14}, {80, 80});
  GameObject* claimed = GameObject::CreateUI("Claimed", t);
  StretchRect(claimed);
  Image* shade = AddPicture(claimed->transform(), "Shade", nullptr, Color(0, 0, 0, 0.35f));
  StretchRect(shade->gameObject());
  Text* done = AddLabel(claimed->transform(), "Mark", "CLAIMED", 22, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(done->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30});
  TextTranslatorUI::AddTo(done);
  // A new tile starts unclaimed; the item keeps this object to switch the shade and the mark
  // together.
  claimed->SetActive(false);
  item->iconRewardClaimed = claimed;
}

// One button of the popup: the handler goes on the Button, and the same size is given to the
// dressing and to the placing, so the drawn shape fills the area that takes taps.
GameObject* LoginButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                        Vector2 offset, std::function<void()> handler) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(handler));
  go->AddComponent<ButtonController>();  // the standard click sound
  DressButton(go, {label, color, std::nullopt, {240, 90}, ButtonLook::Shape::Wide, 34});
  // The label to translate is looked up among the children, so this must follow DressButton, which
  // makes it.
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceCentred(go, offset, {240, 90});
  return go;
}

// The popup and its controller under the hub's area; the popup starts hidden.
HomeScenes::HubScreen BuildLoginBonus(Transform* area) {
  RewardInstall::RegisterTemplates();
  GameObject* panel = GameObject::CreateUI("LoginBonusPopup", area);
  StretchRect(panel);
  // The card and its buttons stand above the advertising banner; the dim
  // reaches on down under it, so the popup takes every tap outside its card.
  BannerArea::StandAbove(panel, "LoginBonusDock");
  // An anchor of -1 puts the dim's lower edge one whole panel height below the panel.
  if (auto* dim = dynamic_cast<RectTransform*>(AddDim(panel, Color(0, 0, 0, 0.65f))->transform()))
    dim->anchorMin = Vector2(0, -1);
  AddCard(panel, {0, 0}, {680, kCardHeight});
  auto* popup = panel->AddComponent<LoginBonusPopup>();
  Transform* t = panel->transform();
  Text* heading = AddLabel(t, "Heading", "LOGIN BONUS", 48, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(heading->gameObject(), {0, 350}, {640, 64});
  TextTranslatorUI::AddTo(heading);
  // A language's longer heading is set smaller on one line, not cut to its first.
  heading->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 34;
  popup->loginDayTxt = AddLabel(t, "LoginDay", "", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  PlaceCentred(popup->loginDayTxt->gameObject(), {0, 290}, {640, 44});
  InScriptTextTranslatorUI::AddTo(popup->loginDayTxt.get());
  GameObject* days = GameObject::CreateUI("Days", t);
  // Room for two rows of four tiles. The rows alone are 340 tall, so around y 70 they reach from
  // -100 to 240, below the day line, whose lower edge is at 268.
  PlaceCentred(days, {0, 70}, {4 * kTileW + 3 * LoginBonusPopup::kTileGap, 2 * kTileH + LoginBonusPopup::kTileGap});
  popup->container = days->transform();
  popup->itemTemplate = Templates::Get(RewardInstall::kTileTemplate);
  // The buttons' centres stand at -330, 80 above the card's lower edge at -410; being 90 tall,
  // they end 35 above it.
  popup->btnClaim = LoginButton(t, "btnClaim", "CLAIM", PanelColors::go, {-LoginBonusPopup::kButtonColumn, -330},
                                engine::WhileAlive(popup, &LoginBonusPopup::Claim));
  popup->btnClose = LoginButton(t, "btnCloseLogin", "CLOSE", PanelColors::home, {LoginBonusPopup::kButtonColumn, -330},
                                engine::WhileAlive(popup, &LoginBonusPopup::Hide));
  panel->SetActive(false);

  // The controller gets an object of its own beside the panel, as the panel has just been switched
  // off and the controller has to work while the popup is hidden.
  GameObject* controllerObject = GameObject::Create("LoginBonusController", area);
  auto* controller = controllerObject->AddComponent<LoginBonusController>();
  controller->loginBonusCollection = Resources::Load<LoginBonusCollection>(LoginBonusCollection::kResourcePath);
  controller->loginBonusPopup = popup;
  // The opener returned below may be called after the controller is gone, so it holds a Ref and
  // checks it instead of keeping the bare pointer.
  Ref<LoginBonusController> owner(controller);
  // What a stopped run left waiting is granted as the player comes back.
  RewardSystem::ins()->FinishAllPendingClaims();
  // Switched off, or no bonus running: nothing to open, so the hub offers no button.
  const auto& bonuses = controller->loginBonusCollection;
  if (GameConfig::IS_LOGIN_BONUS_ENABLED < 1 || !bonuses || bonuses->GetActiveLoginBonuses().empty())
    return {panel, {}, kCardHeight + 20};
  return {panel,
          [owner] {
            if (LoginBonusController* c = owner.get()) c->ShowLoginBonusPopup();
          },
          kCardHeight + 20};
}

}  // namespace

// May be called repeatedly, as Install and BuildLoginBonus both do: a registered template is left
// alone. The reward system's path stands for its popups' paths too, since the three are registered
// together.
void RewardInstall::RegisterTemplates() {
  if (!Templates::Has(RewardSystem::kTemplatePath)) RewardReceivedPopup::RegisterTemplates();
  if (!Templates::Has(kTileTemplate)) Templates::RegisterUI(kTileTemplate, BuildLoginBonusTile);
}

void RewardInstall::Install() {
  // The static's initialiser runs once, however often Install is called; the comma expression only
  // gives it a value to hold.
  static const bool loaders = (LoginBonusCollection::RegisterLoader(), true);
  (void)loaders;
  RegisterTemplates();
  HomeScenes::buildLoginBonus = BuildLoginBonus;
  // A handler set before Install is kept; tracing is the default.
  if (!RewardSystem::onGrantStep) RewardSystem::onGrantStep = RewardSystem::TraceGrantStep;
}

}  // namespace game
