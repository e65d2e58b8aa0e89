#include "ui/localisation/LanguageSettingPopup.h"

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

namespace {
// The room above and below the list inside its box.
constexpr float kLanguageListMargin = 30;
// OK's height on the card's foot, under the list's bottom margin.
constexpr float kCloseHeight = 64;
}  // namespace

void LanguageSettingPopup::OnSelectLanguage(const std::string& code) {
  const int index = LanguageChoice::IndexOf(code);
  if (index >= 0) LanguageChoice::Store(index);
}

void LanguageSettingPopup::BuildLanguageList() {
  if (isBuilt) return;
  isBuilt = true;
  TabHeader* source = headerTemplate.get();
  Transform* under = container.get();
  if (!source || !under) return;
  const auto& names = GameConfig::LANGUAGES_NAME;
  const auto& codes = GameConfig::LANGUAGES_CODE;
  const int current = LanguageChoice::Index();
  float row = 0;
  float rowHeight = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!LanguageChoice::Offered(static_cast<int>(i))) continue;
    GameObject* copy = Object::Instantiate(source->gameObject(), under, false);
    copy->SetActive(true);
    copy->name = "Language:" + (i < codes.size() ? codes[i] : std::to_string(i));
    // One after another down the list, as a vertical layout would place them.
    if (auto* r = dynamic_cast<RectTransform*>(copy->transform())) {
      r->anchoredPosition.y = -(r->sizeDelta.y / 2 + 6) - row * (r->sizeDelta.y + 6);
      rowHeight = r->sizeDelta.y;
    }
    ++row;
    auto* header = copy->GetComponent<TabHeader>();
    if (!header) continue;
    const std::string code = i < codes.size() ? codes[i] : std::string();
    if (Text* label = header->text.get()) {
      label->text = names[i];
      // Each name stands in its own script: one the fallback face lacks gets its language's face.
      if (auto face = TextTranslator::FontForLanguage(code); face != TextTranslator::FallbackFont()) label->font = face;
    }
    if (auto* button = copy->GetComponent<Button>()) {
      button->onClick.AddListener(this, [this, code, h = Ref<TabHeader>(header)] {
        OnSelectLanguage(code);
        if (TabHeader* picked = h.get()) picked->setActive(true);
      });
    }
    header->setActive(static_cast<int>(i) == current);
    headers.emplace_back(header);
  }
  if (TabController* tabs = tabController.get()) tabs->Init();
  // The box as tall as its rows: a short list leaves no empty card.
  auto* list = dynamic_cast<RectTransform*>(under);
  auto* box = list ? dynamic_cast<RectTransform*>(list->parent()) : nullptr;
  if (box && row > 0) {
    const float height = row * (rowHeight + 6) + 6;
    list->sizeDelta.y = height;
    list->anchoredPosition.y = -(kLanguageListMargin + height / 2);
    box->sizeDelta.y = height + 3 * kLanguageListMargin + kCloseHeight;
  }
}

void LanguageSettingPopup::Close() { gameObject()->SetActive(false); }

void LanguageSettingPopup::OnEnable() {
  // The rows are the offered languages only: the stored one is found by its code.
  const std::string row = "Language:" + LanguageChoice::Code();
  for (const Ref<TabHeader>& header : headers)
    if (TabHeader* h = header.get(); h && h->gameObject()->name == row) h->setActive(true);
}

void LanguageSettingPopup::OnDisable() {
  // The settings screen it was opened from shows the new language.
  if (auto* settings = Object::FindObjectOfType<SettingController>()) {
    TextTranslatorUI::RefreshUnder(*settings->gameObject());
    settings->OnUpdateLanguageText();
  }
}

void LanguageSettingPopup::RemapRefs(const RefRemap& remap) {
  for (auto& h : headers) remap(h);
}

namespace {

void BuildLanguageSettingPopup(GameObject& root) {
  root.AddComponent<Canvas>()->sortingOrder = 1010;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // The game's other screens' canvas: the names read at their popups' size.
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 1;
  // A wide window's canvas is 1280 x 720: the list keeps readable type.
  root.AddComponent<ReferenceFollowsAspect>()->portrait = Vector2(720, 1280);
  auto* self = static_cast<RectTransform*>(root.transform());
  self->anchorMin = Vector2(0, 0);
  self->anchorMax = Vector2(1, 1);
  auto* popup = root.AddComponent<LanguageSettingPopup>();
  RectTransform* dim = layout::Box("Dim", self, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
  dim->anchorMin = Vector2(0, 0);
  dim->anchorMax = Vector2(1, 1);
  layout::Fill(dim, Color(0, 0, 0, 0.6f));
  // A press outside the list closes the popup.
  dim->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(popup, &LanguageSettingPopup::Close,
                                                                           "Close");
  RectTransform* box = layout::Box("Box", self, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(520, 720));
  layout::Fill(box, Color(0.14f, 0.1f, 0.26f, 0.97f));
  RectTransform* list = layout::Box("List", box, Vector2(0.5f, 1), Vector2(0, -360), Vector2(480, 660));
  popup->tabController = list->gameObject()->AddComponent<TabController>();
  popup->container = list;

  // OK on the card's foot, under the names.
  RectTransform* done = layout::Box("btnClose", box, Vector2(0.5f, 0),
                                    Vector2(0, kLanguageListMargin + kCloseHeight / 2), Vector2(220, kCloseHeight));
  layout::Fill(done, Color(0.35f, 0.3f, 0.6f, 1));
  layout::Label(done, "Caption", "OK", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 60));
  done->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(popup, &LanguageSettingPopup::Close,
                                                                            "Close");

  // The header copied per language: a row laid out by its place in the list.
  RectTransform* row = layout::Box("HeaderTemplate", box, Vector2(0.5f, 1), Vector2(0, 0), Vector2(460, 54));
  layout::Fill(row, Color(0.22f, 0.18f, 0.38f, 1));
  row->gameObject()->AddComponent<Button>();
  auto* header = row->gameObject()->AddComponent<TabHeader>();
  header->text = layout::Label(row, "Name", "", 28, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(440, 50));
  RectTransform* mark = layout::Box("Selected", row, Vector2(0, 0.5f), Vector2(20, 0), Vector2(14, 14));
  layout::Fill(mark, Color(1, 1, 1, 1))->sprite = PanelPictures::Disc(14);  // a dot by the chosen language
  header->listObjActive.emplace_back(mark->gameObject());
  popup->headerTemplate = header;
  row->gameObject()->SetActive(false);
  root.SetActive(false);
}

}  // namespace

void RegisterLanguageSettingPopupTemplate() {
  Templates::RegisterUI(LanguageSettingPopup::kTemplateName, BuildLanguageSettingPopup);
}

}  // namespace game
