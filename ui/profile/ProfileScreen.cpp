#include "ui/profile/ProfileScreen.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/home/HubWidgets.h"
#include "ui/profile/PlayerInfo.h"
#include "ui/profile/PlayerNameButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/LabelFitsScreen.h"

namespace game {
using namespace engine;

GameObject* ProfileScreen::Build(Transform* area, std::function<void()> onBack) {
  GameObject* panel = GameObject::CreateUI(kName, area);
  StretchRect(panel);
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, Color(0.09f, 0.05f, 0.18f, 1), true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  Transform* t = panel->transform();
  HubLabel(t, "Heading", "PROFILE", 48, {0, -110}, {680, 70}, PanelColors::gold);

  // The name button: the avatar above, the name under it.
  GameObject* nameButton = GameObject::CreateUI("NameButton", t);
  StretchRect(nameButton);
  auto* button = nameButton->AddComponent<PlayerNameButtonController>();
  Ref<PlayerNameButtonController> ref(button);
  GameObject* frame = GameObject::CreateUI("AvatarFrame", nameButton->transform());
  PlaceRect(frame, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -340}, {280, 280});
  frame->AddComponent<Image>()->color = PanelColors::cardRim;
  Image* avatar = AddPicture(frame->transform(), "Avatar", nullptr, Color::white(), true);
  StretchRect(avatar->gameObject(), {-16, -16});
  avatar->preserveAspect = true;
  avatar->set_enabled(false);
  button->playerAvatarImg = avatar;
  HubButton(nameButton->transform(), "btnAvatar", "CHANGE AVATAR", PanelColors::replay, {0, -540}, {320, 80}, [ref] {
    if (PlayerNameButtonController* b = ref.get()) b->OpenSelectPlayerAvatarPopup();
  });
  HubLabel(nameButton->transform(), "NameCaption", "NAME", 26, {0, -630}, {400, 40}, PanelColors::lavender);
  Text* name = AddLabel(nameButton->transform(), "PlayerName", "", 40, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(name->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -680}, {560, 60});
  // A name at its longest, of wide letters, is set smaller to keep within the screen.
  name->gameObject()->AddComponent<LabelFitsScreen>()->smallest = 24;
  button->playerName = name;
  HubButton(nameButton->transform(), "btnPlayerName", "CHANGE NAME", PanelColors::go, {0, -760}, {320, 80}, [ref] {
    if (PlayerNameButtonController* b = ref.get()) b->OnPlayerNameEdittingButtonClicked();
  });

  // The coin display.
  GameObject* coins = GameObject::CreateUI("CoinDisplay", t);
  StretchRect(coins);
  auto* display = coins->AddComponent<PlayerInfo>();
  HubLabel(coins->transform(), "CoinCaption", "COINS", 26, {-120, -880}, {200, 40}, PanelColors::lavender);
  Text* coinText = AddLabel(coins->transform(), "Coins", "", 40, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceRect(coinText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {-120, -930}, {220, 60});
  display->coinText = coinText;
  Ref<PlayerInfo> displayRef(display);
  display->getMoreCoinButton = HubButton(coins->transform(), "btnGetMoreCoin", "GET MORE", PanelColors::advert,
                                         {130, -915}, {240, 84}, [displayRef] {
                                           if (PlayerInfo* d = displayRef.get()) d->OnAddMoreCoin();
                                         });

  // Tall, BACK keeps 30 units over the foot, as MORE's does: a banner's strip is drawn a little taller than it says.
  HubButton(t, "btnBack", "BACK", PanelColors::home, {0, -1195}, {300, 90}, std::move(onBack));
  // Wide: the avatar on the left, the name and the coins on the right.
  PlaceWhenWide(panel, {{"Heading", {0, -80}},
                        {"NameButton/AvatarFrame", {-280, -320}},
                        {"NameButton/btnAvatar", {-280, -520}},
                        {"NameButton/NameCaption", {250, -190}},
                        {"NameButton/PlayerName", {250, -240}},
                        {"NameButton/btnPlayerName", {250, -320}},
                        {"CoinDisplay/CoinCaption", {130, -430}},
                        {"CoinDisplay/Coins", {130, -480}},
                        {"CoinDisplay/btnGetMoreCoin", {380, -465}},
                        {"btnBack", {0, -630}}});
  // The screen stands above the advertising banner, scaled down whole to the
  // room it leaves: wide, BACK's foot is 675 units under the frame's top.
  BannerArea::StandAboveFitted(panel, "ProfileDock", 700, {0.5f, 1});
  if (auto* frame = panel->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  // The popups over the whole hub.
  button->playerNamePopup = PlayerNamePopup::Build(area);
  SelectPlayerAvatarPopup* avatars = SelectPlayerAvatarPopup::Build(area);
  avatars->imgAvatar = avatar;
  button->selectPlayerAvatarPopup = avatars;
  return panel;
}

}  // namespace game
