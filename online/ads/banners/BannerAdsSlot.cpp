#include "online/ads/banners/BannerAdsSlot.h"

#include <memory>

#include "core/play/scene/PanelLooks.h"
#include "core/results/KezGameResult.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Image.h"
#include "ui/home/HomeServices.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;

struct BannerAdsFace {
  BannerAds* slot = nullptr;
  GameObject* panel = nullptr;
  GameObject* card = nullptr;
};

// The slot's object (always on, so it keeps deciding) and its hidden panel
// with the background, the picture, the caption and the tap area.
BannerAdsFace BannerAdsMakeFace(Transform* parent, const std::string& name, const std::string& id,
                                engine::Vector2 cardSize, engine::Vector2 pictureSize, int fontSize, bool dim) {
  BannerAdsFace face;
  GameObject* root = GameObject::CreateUI(name, parent);
  StretchRect(root);
  face.slot = root->AddComponent<BannerAds>();
  face.slot->id = id;
  face.panel = GameObject::CreateUI("Panel", root->transform());
  StretchRect(face.panel);
  face.slot->gShow = face.panel;
  // A full-screen panel keeps taps off the screen below.
  if (dim) AddDim(face.panel, Color(0.03f, 0.01f, 0.08f, 0.85f));
  Ref<BannerAds> self(face.slot);
  face.card = AddPressButton(face.panel->transform(), "Banner", {"", PanelColors::cardFill, std::nullopt, cardSize},
                             {0, 0}, [self] {
                               if (BannerAds* s = self.get()) s->OnClick();
                             });
  engine::Image* bg = AddPicture(face.card->transform(), "Background", nullptr, Color::white());
  bg->raycastTarget = false;
  StretchRect(bg->gameObject(), {-8, -8});
  bg->gameObject()->SetActive(false);
  face.slot->imageBg = bg;
  engine::Image* picture = AddPicture(face.card->transform(), "Picture", nullptr, Color::white());
  picture->raycastTarget = false;
  PlaceRect(picture->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -16}, pictureSize);
  picture->gameObject()->SetActive(false);  // until its picture arrives
  face.slot->image = picture;
  engine::Text* caption =
      AddLabel(face.card->transform(), "Caption", "", fontSize, engine::TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(caption->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {cardSize.x - 40, 80});
  face.slot->text = caption;
  face.panel->SetActive(false);
  return face;
}

}  // namespace

BannerAds* BannerAdsSlot::BuildFullScreen(Transform* parent, const std::string& name, const std::string& id) {
  BannerAdsFace face = BannerAdsMakeFace(parent, name, id, {620, 720}, {560, 560}, 34, true);
  Ref<BannerAds> self(face.slot);
  Ref<GameObject> panel(face.panel);
  AddPressButton(face.panel->transform(), "btnCloseBanner", {"CLOSE", PanelColors::muted, std::nullopt, {300, 84}},
                 {0, -440}, [self, panel] {
                   if (GameObject* p = panel.get()) p->SetActive(false);
                   if (BannerAds* s = self.get()) s->Close();
                 });
  return face.slot;
}

BannerAds* BannerAdsSlot::BuildStrip(Transform* parent, const std::string& name, const std::string& id) {
  BannerAdsFace face = BannerAdsMakeFace(parent, name, id, {640, 110}, {90, 90}, 28, false);
  // Above the screen's bottom row of buttons.
  PlaceRect(face.slot->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 175}, {640, 110});
  // The picture at the left, the caption beside it.
  PlaceRect(face.slot->image->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {90, 90});
  PlaceRect(face.slot->text->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {500, 100});
  return face.slot;
}

BannerAds* BannerAdsSlot::ShowOnResult(const std::string& id) {
  KezGameResult* result = engine::FindObjectOfType<KezGameResult>(true);
  if (!result) return nullptr;
  // Over the buttons on their dock, so a banner raises it with them.
  Transform* panel = result->transform();
  if (Transform* dock = panel->Find(KezGameResult::kBannerDockName)) panel = dock;
  BannerAds* slot = nullptr;
  if (Transform* existing = panel->Find(kResultSlotName))
    slot = existing->gameObject()->GetComponentInChildren<BannerAds>(true);
  if (!slot) slot = BuildStrip(panel, kResultSlotName, id);
  slot->id = id;
  return slot;
}

void BannerAdsSlot::Install() {
  HomeServices::weekBanners = [] {
    // The slots decide before the catalogue may be in: the game's weeks are
    // taken again when the week screen asks.
    if (BannerAds::OfRun().listBanner)
      BannerAds::OfRun().listWeekBanner =
          BannerAds::WeekBannersOf(*BannerAds::OfRun().listBanner, BannerAds::GameWeekNames());
    return BannerAds::OfRun().listWeekBanner;
  };
}

}  // namespace game
