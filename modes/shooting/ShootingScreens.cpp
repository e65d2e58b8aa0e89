#include "modes/shooting/ShootingScreens.h"

#include "base/constants/PlayerProperty.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/image/Sprite.h"
#include "engine/objects/WhileAlive.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/SelectGunController.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponShopData.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {

using namespace engine;

namespace {

// The shop's entries side by side, each this wide with its gap.
constexpr float kCellStep = 140;
// The wide list's left column: GUNS and SHOP this far from its top, over
// RANDOM and TOP at its foot, the four in two columns this wide and apart,
// the column's margin of 20 round them. RANDOM and TOP are lower than the
// free list's, so a tall banner raising the foot leaves them under GUNS and SHOP.
constexpr float kWideButtonsTop = 280;
constexpr float kWideColumnWidth = 250, kWideColumnGap = 20;
constexpr Vector2 kWideFootButton{kWideColumnWidth, 76};
// The panels' cards in a wide window, and the room kept round them.
constexpr Vector2 kGunsWideCard{1000, 560};
constexpr Vector2 kShopCard{640, 700}, kShopWideCard{800, 600};
constexpr float kWideCardMargin = 40;

GameObject* ShootingButton(Transform* parent, const std::string& name, const ButtonLook& look,
                           std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  go->AddComponent<ButtonController>();  // the standard click sound
  DressButton(go, look);
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  return go;
}

// A panel over the list: dimmed behind, a card in the middle, a title on it.
// In a wide window the card takes its wide shape, so that it fits the room
// a banner leaves at a readable size; its pieces take the spots the caller adds.
ShapeRects* ShootingPanel(Transform* parent, const std::string& name, const std::string& title, Vector2 card,
                          Vector2 wideCard) {
  GameObject* panel = GameObject::CreateUI(name, parent);
  StretchRect(panel);
  AddDim(panel, Color(0, 0, 0, 0.72f));
  Ref<Image> face(AddCard(panel, {0, 0}, card));
  Text* heading = AddLabel(panel->transform(), "Title", title, 42, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(heading);
  PlaceCentred(heading->gameObject(), {0, card.y / 2 - 60}, {card.x - 40, 60});
  auto* places = panel->AddComponent<ShapeRects>();
  places->Add(
      std::vector<WideSpot>{{"Card", {0, 0}, wideCard}, {"Title", {0, wideCard.y / 2 - 60}, {wideCard.x - 40, 60}}});
  // The card's picture drawn at the card's size: its corners keep their round.
  places->onShape = [face, card, wideCard](bool wide) {
    const Vector2 size = wide ? wideCard : card;
    if (Image* f = face.get())
      f->sprite = PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y), 36, PanelColors::cardFill,
                                      PanelColors::cardRim);
  };
  panel->SetActive(false);
  return places;
}

}  // namespace

SelectGunController* ShootingScreens::BuildGunChooser(Transform* parent, const GunsConfig& guns) {
  ShapeRects* places = ShootingPanel(parent, "GunChooser", "GUNS", {600, 820}, kGunsWideCard);
  GameObject* panel = places->gameObject();
  Transform* t = panel->transform();
  // Wide: the gun between its arrows on the left, its guide and buttons on the right.
  places->Add(std::vector<WideSpot>{{"Showcase", {-250, -10}},
                                    {"btnPrevGun", {-440, -10}},
                                    {"btnNextGun", {-60, -10}},
                                    {"txtGuide", {230, 100}, {480, 90}},
                                    {"btnSelectGun", {230, -20}},
                                    {"btnCloseGuns", {230, -150}}});
  auto* chooser = panel->AddComponent<SelectGunController>();
  chooser->gunsConfig = guns;
  GameObject* showcase = GameObject::CreateUI("Showcase", t);
  PlaceCentred(showcase, {0, 110}, {200, 330});
  chooser->container = showcase->transform();
  PlaceCentred(ShootingButton(t, "btnPrevGun", {"<", PanelColors::muted, std::nullopt, {90, 90}},
                              engine::WhileAlive(chooser, &SelectGunController::PrevGun)),
               {-215, 110}, {90, 90});
  PlaceCentred(ShootingButton(t, "btnNextGun", {">", PanelColors::muted, std::nullopt, {90, 90}},
                              engine::WhileAlive(chooser, &SelectGunController::NextGun)),
               {215, 110}, {90, 90});
  chooser->guideText = AddLabel(t, "txtGuide", "", 28, TextAnchor::MiddleCenter, PanelColors::lavender);
  // Room for two lines between the gun and its button: other languages say it longer.
  PlaceCentred(chooser->guideText->gameObject(), {0, -108}, {540, 90});
  GameObject* choose =
      ShootingButton(t, "btnSelectGun", {"USE THIS GUN", PanelColors::advert, PanelPictures::Icon::Advert, {420, 96}},
                     engine::WhileAlive(chooser, &SelectGunController::SelectGun));
  PlaceCentred(choose, {0, -210}, {420, 96});
  chooser->btnSelectGun = choose;
  PlaceCentred(ShootingButton(t, "btnCloseGuns", {"CLOSE", PanelColors::home, std::nullopt, {300, 84}},
                              engine::WhileAlive(chooser, &SelectGunController::Hide)),
               {0, -320}, {300, 84});
  return chooser;
}

WeaponSelect* ShootingScreens::BuildShop(Transform* parent, const WeaponShopData& stock) {
  ShapeRects* places = ShootingPanel(parent, "WeaponShop", "WEAPON SHOP", kShopCard, kShopWideCard);
  GameObject* panel = places->gameObject();
  Transform* t = panel->transform();
  // Down the card in both shapes: the name of the weapon in use under the
  // title, the row of weapons, its offer, CLOSE; closer together when wide.
  places->Add(std::vector<WideSpot>{{"txtName", {0, 170}, {640, 44}},
                                    {"WeaponScroll", {0, 35}},
                                    {"btnUse", {0, -115}},
                                    {"btnUnlockAds", {0, -115}},
                                    {"btnUnlockCoin", {0, -115}},
                                    {"btnCloseShop", {0, -215}}});
  auto* shop = panel->AddComponent<WeaponSelect>();
  shop->listDefault = stock.defaults;
  // The preview would hold a character showing the weapon, yet the shop loads
  // none into it: it shows nothing, so it takes no room on the card.
  GameObject* preview = GameObject::CreateUI("WeaponShow", t);
  PlaceCentred(preview, {0, 0}, {0, 0});
  GameObject* holder = GameObject::CreateUI("Holder", preview->transform());
  StretchRect(holder);
  holder->AddComponent<PlayerProperty>();
  shop->tWeaponShow = preview->transform();
  shop->tName = AddLabel(t, "txtName", "", 30, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceCentred(shop->tName->gameObject(), {0, 205}, {560, 44});

  // The weapons in a row that scrolls sideways.
  GameObject* view = GameObject::CreateUI("WeaponScroll", t);
  PlaceCentred(view, {0, 50}, {580, 190});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  PlaceRect(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {static_cast<float>(stock.weapons.size()) * kCellStep, 0});
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  shop->scrollRect = scroll;
  shop->tParentIcon = content->transform();
  float x = kCellStep / 2;
  for (const WeaponEntry& weapon : stock.weapons) {
    GameObject* cellObject = GameObject::CreateUI("Weapon:" + weapon.id, content->transform());
    PlaceRect(cellObject, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {kCellStep - 10, 180});
    x += kCellStep;
    auto* cell = cellObject->AddComponent<WeaponSelectCell>();
    Image* face = AddPicture(cellObject->transform(), "Face", PanelPictures::Button(130, 180, 20), PanelColors::muted);
    StretchRect(face->gameObject());
    face->raycastTarget = true;
    Ref<WeaponSelectCell> target(cell);
    face->gameObject()->AddComponent<Button>()->onClick.AddListener([target] {
      if (WeaponSelectCell* c = target.get()) c->OnClick();
    });
    GameObject* model = GameObject::CreateUI(weapon.id, cellObject->transform());
    PlaceCentred(model, {0, 6}, {110, 110});
    auto* picture = model->AddComponent<Image>();
    picture->sprite = Resources::Load<Sprite>(weapon.picture);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    cell->Init(shop, model);
    cell->coin = weapon.coin;
    // The lock mark and the price go together once the weapon is unlocked.
    GameObject* lock = GameObject::CreateUI("Lock", cellObject->transform());
    StretchRect(lock);
    Image* mark = AddPicture(lock->transform(), "Mark", PanelPictures::IconSprite(PanelPictures::Icon::Lock),
                             PanelColors::lavender);
    PlaceCentred(mark->gameObject(), {38, 62}, {36, 36});
    Text* price =
        AddLabel(lock->transform(), "Price", weapon.coin > 0 ? std::to_string(weapon.coin) : std::string("AD"), 20,
                 TextAnchor::MiddleCenter, PanelColors::gold, true);
    PlaceCentred(price->gameObject(), {-26, 62}, {70, 28});
    TextTranslatorUI::AddTo(price);
    cell->gLock = lock;
    Image* frame = AddPicture(cellObject->transform(), "Selected", PanelPictures::Button(130, 180, 20),
                              Color(1, 0.85f, 0.3f, 0.35f));
    StretchRect(frame->gameObject());
    cell->gSelect = frame->gameObject();
    // On a dark pill of its own: green straight on the chosen cell's tan does not read.
    Image* pill =
        AddPicture(cellObject->transform(), "InUse", PanelPictures::Button(116, 30, 15), PanelColors::cardFill);
    PlaceCentred(pill->gameObject(), {0, -68}, {116, 30});
    pill->raycastTarget = false;
    Text* used = AddLabel(pill->transform(), "Label", "IN USE", 20, TextAnchor::MiddleCenter, PanelColors::go, true);
    TextTranslatorUI::AddTo(used);
    StretchRect(used->gameObject());
    cell->gInUse = pill->gameObject();
  }

  GameObject* use = ShootingButton(t, "btnUse", {"USE", PanelColors::go, std::nullopt, {260, 90}},
                                   engine::WhileAlive(shop, &WeaponSelect::OnPreviewUse));
  PlaceCentred(use, {0, -120}, {260, 90});
  shop->gButtonUse = use;
  GameObject* ads =
      ShootingButton(t, "btnUnlockAds", {"WATCH AD", PanelColors::advert, PanelPictures::Icon::Advert, {300, 90}},
                     engine::WhileAlive(shop, &WeaponSelect::OnPreviewUnlockWithAds));
  PlaceCentred(ads, {0, -120}, {300, 90});
  shop->gButtonUnlockAds = ads;
  GameObject* coin =
      ShootingButton(t, "btnUnlockCoin", {"BUY", PanelColors::gold, PanelPictures::Icon::Coin, {300, 90}},
                     engine::WhileAlive(shop, &WeaponSelect::OnUnlockWithCoin));
  PlaceCentred(coin, {0, -120}, {300, 90});
  shop->tCoinNumber = AddLabel(coin->transform(), "txtPrice", "", 26, TextAnchor::MiddleRight, Color::white(), true);
  StretchRect(shop->tCoinNumber->gameObject(), {-24, 0});
  shop->gButtonUnlockCoin = coin;
  for (GameObject* b : {use, ads, coin}) b->SetActive(false);
  PlaceCentred(ShootingButton(t, "btnCloseShop", {"CLOSE", PanelColors::home, std::nullopt, {300, 84}},
                              engine::WhileAlive(shop, &WeaponSelect::Close)),
               {0, -245}, {300, 84});
  return shop;
}

GameObject* ShootingScreens::BuildList(Transform* area, std::function<void()> onBack) {
  FreePlayController* screen = FreePlayScene::BuildScreen(area);
  if (!screen) return nullptr;
  GameObject* root = screen->gameObject();
  root->name = kListName;
  if (Transform* title = root->transform()->Find("Title"))
    if (Text* text = title->GetComponent<Text>()) {
      text->text = "SHOOTING";
      // The label is translated from its designed text, now this one.
      if (auto* translated = title->GetComponent<TextTranslatorUI>()) translated->originText = text->text;
    }
  // The list's rows for this mode: shooting entries of the free-play look.
  Transform* templates = root->transform()->Find("RowTemplates");
  SongUI* row =
      FreePlayScene::BuildSongRow(templates ? templates : root->transform(), kSongRowName,
                                  [](GameObject& go) -> SongUI* { return go.AddComponent<ShottingGameSongUI>(); });
  row->gameObject()->SetActive(true);  // active inside the asleep holder: copies wake up
  FreePlaySetting setting;
  setting.gameMode = GameMode::FreePlayShottingGame;
  setting.songPrefab = row;
  screen->freePlaySettings.push_back(setting);
  Ref<FreePlayController> self(screen);
  screen->onBack = [self, onBack] {
    if (FreePlayController* s = self.get()) s->gameObject()->SetActive(false);
    if (onBack) onBack();
  };

  Transform* t = root->transform();
  SelectGunController* guns = BuildGunChooser(t, GunsConfig::Load());
  WeaponSelect* shop = BuildShop(t, WeaponShopData::Load());
  Ref<SelectGunController> g(guns);
  Ref<WeaponSelect> w(shop);
  GameObject* gunButton = ShootingButton(t, "btnGuns", {"GUNS", PanelColors::danger, std::nullopt, {170, 64}}, [g] {
    if (SelectGunController* c = g.get()) c->Show();
  });
  PlaceRect(gunButton, {1, 1}, {1, 1}, {1, 1}, {-210, -212}, {170, 64});
  GameObject* shopButton = ShootingButton(t, "btnShop", {"SHOP", PanelColors::advert, std::nullopt, {170, 64}}, [w] {
    if (WeaponSelect* s = w.get()) s->Open();
  });
  PlaceRect(shopButton, {1, 1}, {1, 1}, {1, 1}, {-24, -212}, {170, 64});
  // Under the list's rating layer, which dims them with the rest of the screen.
  if (Transform* rating = t->Find("RatingLayer")) {
    const int under = rating->GetSiblingIndex();
    shopButton->transform()->SetSiblingIndex(under);
    gunButton->transform()->SetSiblingIndex(under);
  }
  // In a wide window the list takes the right: the two stand under the search
  // row, in the two columns of RANDOM and TOP at the column's foot, so a
  // banner raising the foot leaves the rows apart.
  if (auto* places = root->GetComponent<ShapeRects>()) {
    const float middle = FreePlayScene::kWideSide / 2;
    const float apart = (kWideColumnWidth + kWideColumnGap) / 2;
    const Vector2 top(0, 1), topPivot(0.5f, 1), foot(0, 0), footPivot(0.5f, 0);
    for (const auto& [button, x] : {std::pair{gunButton, middle - apart}, std::pair{shopButton, middle + apart}})
      places->Add(button, {.at = {x, -kWideButtonsTop},
                           .size = Vector2(kWideColumnWidth, 64),
                           .anchorMin = top,
                           .anchorMax = top,
                           .pivot = topPivot});
    for (const auto& [part, x] : {std::pair{"RandomPlay", middle - apart}, std::pair{"GoToTop", middle + apart}})
      places->Add(std::string(FreePlayScene::kButtonDock) + "/" + part,
                  {.at = {x, 20}, .size = kWideFootButton, .anchorMin = foot, .anchorMax = foot, .pivot = footPivot});
    // Their faces and labels were laid for the tall sizes: laid again for the column's.
    gunButton->AddComponent<ButtonFacesFollowShape>();
    shopButton->AddComponent<ButtonFacesFollowShape>();
  }
  // Near square the free list lifts RANDOM and TOP to where GUNS and SHOP
  // stand here: in this list they, the boost bar and the rows keep their tall places.
  if (auto* places = root->GetComponent<ShapeRects>()) {
    const std::string buttons = std::string(FreePlayScene::kButtonDock) + "/";
    for (const std::string& part : {buttons + "RandomPlay", buttons + "GoToTop", buttons + "BoostBar",
                                    std::string(FreePlayScene::kListDock) + "/SongScroll"})
      if (auto* r = dynamic_cast<RectTransform*>(root->transform()->Find(part)))
        places->AddNearSquare(part, {.at = r->anchoredPosition,
                                     .size = r->sizeDelta,
                                     .anchorMin = r->anchorMin,
                                     .anchorMax = r->anchorMax,
                                     .pivot = r->pivot});
  }
  if (auto* frame = root->GetComponent<WideFrame>()) {
    frame->Fit(guns->gameObject(), kGunsWideCard.y + kWideCardMargin);
    frame->Fit(shop->gameObject(), kShopWideCard.y + kWideCardMargin);
  }
  // The panels draw over the list and its header, and stand above the
  // advertising banner: their buttons at the card's foot stay in reach.
  guns->transform()->SetAsLastSibling();
  shop->transform()->SetAsLastSibling();
  BannerArea::StandAbove(guns->gameObject(), "GunChooserDock");
  BannerArea::StandAbove(shop->gameObject(), "WeaponShopDock");
  return root;
}

}  // namespace game
