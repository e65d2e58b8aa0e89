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
  Image* dim = AddPicture(panel->transform(), "Dim", nullptr, Color(0, 0, 0, 0.7f), true);
  StretchRect(dim->gameObject());
  dim->raycastTarget = true;
  GameObject* card = GameObject::CreateUI("Card", panel->transform());
  PlaceRect(card, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -560}, {620, 420});
  Image* back = AddPicture(card->transform(), "Back", nullptr, Color(0.16f, 0.1f, 0.3f, 1), true);
  StretchRect(back->gameObject());
  auto* popup = panel->AddComponent<PlayerNamePopup>();
  Transform* t = panel->transform();
  HubLabel(t, "Heading", "YOUR NAME", 40, {0, -410}, {560, 60}, PanelColors::gold);
  HubLabel(t, "Rule", "4 to 15 letters, digits or spaces", 24, {0, -470}, {560, 40}, PanelColors::lavender);
  GameObject* box = GameObject::CreateUI("NameInput", t);
  PlaceRect(box, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -550}, {520, 80});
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
  HubButton(t, "btnSaveName", "SAVE", PanelColors::go, {130, -680}, {220, 80}, [self] {
    if (PlayerNamePopup* p = self.get()) p->SaveName();
  });
  HubButton(t, "btnCloseName", "CLOSE", PanelColors::home, {-130, -680}, {220, 80}, [self] {
    if (PlayerNamePopup* p = self.get()) p->Hide();
  });
  // Wide: the card and its insides higher, inside the shorter frame.
  PlaceWhenWide(panel, {{"Card", {0, -360}},
                        {"Heading", {0, -210}},
                        {"Rule", {0, -270}},
                        {"NameInput", {0, -350}},
                        {"btnSaveName", {130, -480}},
                        {"btnCloseName", {-130, -480}}});
  // Above the advertising banner: scaled down whole to the room it leaves
  // (wide, the card's foot is 570 units down), the dim still under it.
  BannerArea::StandAboveFitted(panel, "NamePopupDock", 590, {0.5f, 0.5f});
  BannerArea::ReachUnder(dim->transform());
  panel->SetActive(false);
  return popup;
}

}  // namespace game
