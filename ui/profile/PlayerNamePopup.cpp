#include "ui/profile/PlayerNamePopup.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "misc/ads/BannerArea.h"
#include "ui/home/HubWidgets.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {
// The card, tall and in a wide window.
constexpr Vector2 kTallCard{620, 470}, kWideCard{1040, 420};
}  // namespace

std::string PlayerNamePopup::FilterName(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
    if (kept && out.size() < kLongest) out += c;
  }
  return out;
}

void PlayerNamePopup::Show() {
  gameObject()->SetActive(true);
  BannerArea::RaiseOverSiblings(transform());
}

void PlayerNamePopup::Hide() { gameObject()->SetActive(false); }

bool PlayerNamePopup::IsShown() const { return gameObject()->activeInHierarchy(); }

void PlayerNamePopup::OnEnable() {
  InputField* field = nameField.get();
  // Built active and hidden at once: the first real show fills the field.
  if (filled_ || !field) return;
  filled_ = true;
  IProfileStorage& profile = ApplicationStorageRegistry::Instance().PlayerData();
  // A stored name shows as it is; the filter runs from the next edit on.
  field->SetTextWithoutNotify(profile.HasPlayerName() ? profile.GetPlayerName() : "");
  field->onValueChanged.AddListener(this, &PlayerNamePopup::FilterNameInput);
}

void PlayerNamePopup::OnDisable() {
  if (onClose) onClose();
}

void PlayerNamePopup::FilterNameInput(const std::string& text) {
  const std::string filtered = FilterName(text);
  if (InputField* field = nameField.get(); field && filtered != text) field->set_text(filtered);
}

void PlayerNamePopup::SaveName() {
  InputField* field = nameField.get();
  const std::string name = field ? field->text() : "";
  if (name.size() < kShortest) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kTooShort));
    return;
  }
  ApplicationStorageRegistry::Instance().PlayerData().SetPlayerName(name);
  Hide();
  ChangePlayerNameEvent.Invoke(name);
}

PlayerNamePopup* PlayerNamePopup::Build(Transform* area) {
  GameObject* panel = GameObject::CreateUI(kName, area);
  StretchRect(panel);
  // The game's popup: a dim taking every tap, the rounded rimmed card over it.
  Image* dim = AddDim(panel, Color(0, 0, 0, 0.7f));
  // Tall, the card reaches down over the profile's CHANGE NAME, which would
  // peek out under a shorter one.
  GameObject* card = AddCard(panel, {}, kTallCard)->gameObject();
  PlaceRect(card, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -585}, kTallCard);
  auto* popup = panel->AddComponent<PlayerNamePopup>();
  Transform* t = panel->transform();
  HubLabel(t, "Heading", "YOUR NAME", 40, {0, -420}, {560, 60}, PanelColors::gold);
  HubLabel(t, "Rule", "4 to 15 letters, digits or spaces", 24, {0, -480}, {560, 40}, PanelColors::lavender);
  GameObject* box = GameObject::CreateUI("NameInput", t);
  PlaceRect(box, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -570}, {520, 80});
  box->AddComponent<Image>()->color = Color(1, 1, 1, 0.15f);
  auto* field = box->AddComponent<InputField>();
  field->characterLimit = 0;
  Text* text = AddLabel(box->transform(), "text", "", 32, TextAnchor::MiddleLeft);
  StretchRect(text->gameObject(), {-24, -10});
  field->textComponent = text;
  Text* hint = AddLabel(box->transform(), "placeholder", "Type your name", 28, TextAnchor::MiddleLeft,
                        Color(0.6f, 0.6f, 0.7f, 1));
  StretchRect(hint->gameObject(), {-24, -10});
  TextTranslatorUI::AddTo(hint);
  field->placeholder = hint;
  popup->nameField = field;
  Ref<PlayerNamePopup> self(popup);
  HubButton(t, "btnSaveName", "SAVE", PanelColors::go, {130, -720}, {220, 80}, [self] {
    if (PlayerNamePopup* p = self.get()) p->SaveName();
  });
  HubButton(t, "btnCloseName", "CLOSE", PanelColors::home, {-130, -720}, {220, 80}, [self] {
    if (PlayerNamePopup* p = self.get()) p->Hide();
  });
  // Wide: the card and its insides higher, inside the shorter frame, and the
  // card wider, over the profile's name and coin buttons beside its middle.
  // The card's picture is drawn for the size it stands at, its rim and corners kept.
  auto redraw = [face = Ref<Image>(card->GetComponent<Image>())](bool wide) {
    if (Image* c = face.get()) {
      const Vector2 size = wide ? kWideCard : kTallCard;
      c->sprite = PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y), 36, PanelColors::cardFill,
                                      PanelColors::cardRim);
    }
  };
  PlaceWhenWide(panel,
                {{"Card", {0, -360}, kWideCard},
                 {"Heading", {0, -210}},
                 {"Rule", {0, -270}},
                 {"NameInput", {0, -350}},
                 {"btnSaveName", {130, -480}},
                 {"btnCloseName", {-130, -480}}},
                720, redraw);
  // Above the advertising banner: scaled down whole to the room it leaves
  // (wide, the card's foot is 570 units down), the dim still under it.
  BannerArea::StandAboveFitted(panel, "NamePopupDock", 590, {0.5f, 0.5f});
  BannerArea::ReachUnder(dim->transform());
  panel->SetActive(false);
  return popup;
}

}  // namespace game
