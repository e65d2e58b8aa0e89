#include "progression/items/ItemsInstall.h"

#include <string>
#include <utility>
#include <vector>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/SameTypeSize.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CentredRow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/items/BoostItem.h"
#include "progression/items/BoostItemUI.h"
#include "ui/home/ModeSelectController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/toolkit/ButtonController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBoostBarHeight = 84, kBoostGap = 4;
// Six buttons as wide as the list's rows, so the bar keeps the rows' margin from the window's sides.
constexpr float kBoostButtonWidth = (FreePlayScene::kRowWidth - 5 * kBoostGap) / 6;

GameObject* BoostBarButton(Transform* parent, const std::string& name, const std::string& label, Color color, float x) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>();
  go->AddComponent<ButtonController>();
  DressButton(go, {label, color, std::nullopt, {kBoostButtonWidth, 64}, ButtonLook::Shape::Wide, 20});
  // Six to a row leave each face little room: its word may run near the
  // rounded ends, which curve away from it only at the face's top and foot,
  // and the fonts are given only the slack a tall window's small type draws
  // beyond their measure, so a language's longest word (SPECTRE) keeps the
  // bar's size.
  auto* face = go->GetComponent<ButtonFaceLayout>();
  face->sideMargin = 1;
  face->fontSlack = 0.04f;
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {kBoostButtonWidth, 64});
  return go;
}

BoostItem* AddBoost(Transform* bar, BoostType type, const std::string& label, float x) {
  GameObject* go = BoostBarButton(bar, std::string("Boost") + BoostItem::KindName(type), label, PanelColors::advert, x);
  auto* boost = go->AddComponent<BoostItem>();
  boost->boostType = type;
  boost->txtInfo = go->GetComponentInChildren<Text>(true);
  GameObject* marker = GameObject::CreateUI("InUse", go->transform());
  PlaceRect(marker, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-8, -8}, {26, 26});
  Image* mark =
      AddPicture(marker->transform(), "Mark", PanelPictures::IconSprite(PanelPictures::Icon::Star), PanelColors::go);
  StretchRect(mark->gameObject());
  marker->SetActive(false);
  boost->gInUse = marker;
  return boost;
}

// The speed chooser above the bar: a slider from 1 to 2.
void AddSpeedPanel(Transform* bar, BoostItem* speed) {
  GameObject* panel = GameObject::CreateUI("SpeedPanel", bar);
  // Standing on the bar, its track clear of the song rows above it in a low window.
  PlaceRect(panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0}, {420, 60});
  // Its card and track take the finger: a tap on the chooser must not fall
  // through to the song row or the screen behind it.
  Image* back = AddPicture(panel->transform(), "Back", nullptr, PanelColors::cardFill, true);
  StretchRect(back->gameObject());
  back->raycastTarget = true;
  GameObject* track = GameObject::CreateUI("SpeedSlider", panel->transform());
  PlaceRect(track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -30});
  Image* face = AddPicture(track->transform(), "Track", nullptr, PanelColors::muted, true);
  StretchRect(face->gameObject());
  face->raycastTarget = true;
  auto* slider = track->AddComponent<Slider>();
  slider->set_maxValue(2);
  slider->set_minValue(1);
  // The handle marks the chosen speed along the track.
  GameObject* handle = GameObject::CreateUI("Handle", track->transform());
  PlaceRect(handle, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {24, 12});
  Image* knob = AddPicture(handle->transform(), "Knob", PanelPictures::Disc(32), PanelColors::advert);
  StretchRect(knob->gameObject());
  slider->handleRect = dynamic_cast<RectTransform*>(handle->transform());
  panel->SetActive(false);
  speed->slider = slider;
}

void BuildBoostBar(Transform* screen) {
  GameObject* bar = GameObject::CreateUI("BoostBar", screen);
  PlaceRect(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 130}, {0, kBoostBarHeight});
  Image* back = AddPicture(bar->transform(), BoostItemUI::kBackdrop, nullptr, Color(0.08f, 0.05f, 0.16f, 0.92f), true);
  StretchRect(back->gameObject());
  back->raycastTarget = true;
  Transform* t = bar->transform();
  const float step = kBoostButtonWidth + kBoostGap;
  AddBoost(t, BoostType::Health, "HEALTH", -2.5f * step);
  AddBoost(t, BoostType::GhostTap, "GHOST", -1.5f * step);
  AddBoost(t, BoostType::LuckyStar, "STAR", -0.5f * step);
  AddSpeedPanel(t, AddBoost(t, BoostType::Speed, "SPEED", 0.5f * step));
  // Shortcuts into the character view's lists (the hub's "character" screen).
  auto* shortcuts = bar->AddComponent<BoostItemUI>();
  shortcuts->showView = [] {
    if (auto* hub = Object::FindObjectOfType<ModeSelectController>()) hub->OpenSubScreen("character");
  };
  Ref<BoostItemUI> owner(shortcuts);
  GameObject* notes = BoostBarButton(t, "btnShortcutNotes", "NOTES", PanelColors::replay, 1.5f * step);
  notes->GetComponent<Button>()->onClick.AddListener([owner] {
    if (BoostItemUI* u = owner.get()) u->OnClickListNotes();
  });
  GameObject* heroes = BoostBarButton(t, "btnShortcutHeroes", "HEROES", PanelColors::replay, 2.5f * step);
  heroes->GetComponent<Button>()->onClick.AddListener([owner] {
    if (BoostItemUI* u = owner.get()) u->OnClickListHeroes();
  });
  // A boost the mode has not (GHOST in the shooting list) hides itself: the rest close up.
  auto* row = bar->AddComponent<CentredRow>();
  row->step = step;
  std::vector<Ref<ButtonFaceLayout>> faces;
  for (int i = 0; i < t->childCount(); ++i)
    if (t->GetChild(i)->GetComponent<Button>()) {
      row->pieces.emplace_back(dynamic_cast<RectTransform*>(t->GetChild(i)));
      faces.emplace_back(t->GetChild(i)->GetComponent<ButtonFaceLayout>());
    }
  // One type size along the bar: a language's longer word sets it for all.
  bar->AddComponent<SameTypeSize>()->faces = std::move(faces);
}

}  // namespace

void ItemsInstall::Install() { FreePlayScene::buildBoostBar = BuildBoostBar; }

}  // namespace game
