/*
 * Edits a character description as JSON and previews it on a character. Update and Save parse the
 * JSON box, give the result to the character and refresh its look; Load fills the box from a saved
 * file and then acts as Update. The form built by LoadListCharacterDataIntoTextField writes
 * straight into the current record instead, and its edits reach the box, and so Update and Save,
 * only through CharacterDataToJson. characterTypeIndex selects which of three stored choices,
 * hero, partner or op, is read and written.
 */
#include "ui/selection/CharacterBuilderView.h"

#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "engine/files/SafePath.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "progression/economy/CommonUtils.h"
#include "ui/selection/CustomCharacterListController.h"
#include "ui/selection/SelectionScreenServices.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kInUse = "InUseCharacter";

void Toast(const std::string& message) { SelectionScreenServices::Get().ShowToast(message); }
// A toast naming a character: the sentence is translated as a whole, the id
// put in its place, so one row of the table serves every id.
void Toast(const std::string& english, const std::string& id) {
  Toast(Format(TextTranslator::InPlayerLanguage(english), id));
}

// The invariant culture keeps the decimal point a point, so 0.5 is never shown as "0,5" in a
// field.
std::string NumberText(float v) { return Number::ToString(v, {}, Culture::Invariant); }
std::string NumberText(int v) { return Number::ToString(v, {}, Culture::Invariant); }

// Builds the form's elements under one parent from the templates.
class FormBuilder {
 public:
  // Keeps a reference to the view and a bare pointer to the parent, so it must not outlive them.
  // The listeners it installs capture only their callbacks, so the builder itself can go once the
  // form is built.
  FormBuilder(CharacterBuilderView& view, Transform* holder) : view_(view), holder_(holder) {}

  void Label(const std::string& text) {
    // A template that is not set leaves its kind of element out, and the rest of the form is still
    // built.
    if (!view_.labelTemplate) return;
    GameObject* go = Object::Instantiate(view_.labelTemplate->gameObject(), holder_, false);
    go->SetActive(true);
    go->GetComponent<Text>()->text = TextTranslator::InPlayerLanguage(text);
  }
  void TextInput(const std::string& value, std::function<void(const std::string&)> write, int letters = 0) {
    if (!view_.inputFieldTemplate) return;
    GameObject* go = Object::Instantiate(view_.inputFieldTemplate->gameObject(), holder_, false);
    go->SetActive(true);
    auto* field = go->GetComponent<InputField>();
    field->characterLimit = letters;
    // Filled without notifying and before the listener is added, so building the form never counts
    // as an edit.
    field->SetTextWithoutNotify(value);
    field->onEndEdit.AddListener([write](std::string text) { write(text); });
  }
  void Decimal(const std::string& label, float value, std::function<void(float)> write) {
    Inline(label, NumberText(value), InputField::ContentType::DecimalNumber, [write](const std::string& text) {
      // Text that does not parse is dropped, and the record keeps its previous number.
      if (auto v = Number::TryParseFloat(text)) write(*v);
    });
  }
  // `seen` hears the edited text before it is parsed.
  void Integer(const std::string& label, int value, std::function<void(int)> write,
               std::function<void(const std::string&, bool parsed)> seen = {}) {
    Inline(label, NumberText(value), InputField::ContentType::IntegerNumber, [write, seen](const std::string& text) {
      auto v = Number::TryParseInt(text);
      // Called for unparsable text as well, while write below runs only for a real number.
      if (seen) seen(text, v.has_value());
      if (v) write(*v);
    });
  }
  void Switch(const std::string& label, bool value, std::function<void(bool)> write) {
    if (!view_.toggleTemplate) return;
    GameObject* go = Object::Instantiate(view_.toggleTemplate->gameObject(), holder_, false);
    go->SetActive(true);
    if (auto* text = go->GetComponentInChildren<Text>(true)) text->text = TextTranslator::InPlayerLanguage(label);
    auto* toggle = go->GetComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(value);
    toggle->onValueChanged.AddListener([write](bool on) { write(on); });
  }

 private:
  void Inline(const std::string& label, const std::string& value, InputField::ContentType kind,
              std::function<void(const std::string&)> write) {
    if (!view_.inlineInputTemplate) return;
    GameObject* go = Object::Instantiate(view_.inlineInputTemplate->gameObject(), holder_, false);
    go->SetActive(true);
    go->GetComponent<Text>()->text = TextTranslator::InPlayerLanguage(label);
    // The label sits on the template's root and the input field is looked for among its children;
    // without a field the labelled row stays but takes no input.
    auto* field = go->GetComponentInChildren<InputField>(true);
    if (!field) return;
    field->contentType = kind;
    field->SetTextWithoutNotify(value);
    field->onEndEdit.AddListener([write](std::string text) { write(text); });
  }
  CharacterBuilderView& view_;
  Transform* holder_;
};

const char* ColourLabel(size_t k) { return k == 0 ? "Red" : k == 1 ? "Green" : "Blue"; }

}  // namespace

// Put before kInUse, this gives each role its own entry: "InUseCharacter", "PT-InUseCharacter" and
// "OP-InUseCharacter". ResetCharacter lists the same prefixes and has to change along with it.
std::string CharacterBuilderView::RolePrefix() const {
  return characterTypeIndex == 0 ? "" : characterTypeIndex == 1 ? "PT-" : "OP-";
}

std::string CharacterBuilderView::RoleWord() const {
  return characterTypeIndex == 0 ? "hero" : characterTypeIndex == 1 ? "partner" : "op";
}

void CharacterBuilderView::ShowText(const Ref<InputField>& box, const std::string& text) {
  if (box) box->set_text(text);
}

// A missing box is parsed as empty text; callers take a null result to mean there is nothing to
// do.
std::shared_ptr<CharacterGifData> CharacterBuilderView::ParseDataBox() const {
  return CharacterGifData::FromJson(inputFieldData ? inputFieldData->text() : std::string());
}

void CharacterBuilderView::Start() {
  const std::string id = Settings::GetString(kInUse, "");
  ShowText(inputFieldId, id);
  // With no stored choice, the sample text, or failing that the current record, fills the box and
  // is applied as if Update had been pressed.
  if (id.empty()) {
    if (sampleData) ShowText(inputFieldData, sampleData->text);
    else if (auto record = Record()) ShowText(inputFieldData, record->ToJson());
    OnUpdateButtonClick();
    return;
  }
  // An id whose data cannot be loaded leaves the character's present data in place, and the box is
  // then filled from the current record.
  if (auto saved = CharacterGifData::LoadSavedGifData(id); saved && character) character->characterData = saved;
  if (auto record = Record()) {
    const std::string json = record->ToJson();
    if (!json.empty()) ShowText(inputFieldData, json);
  }
  RefreshCharacter();
}

void CharacterBuilderView::PlayAnimation() {
  auto record = Record();
  if (!character || !record || record->animations.empty()) return;
  const GifAnimation& a = record->animations[static_cast<size_t>(animationIndex)];
  character->SetTrigger(a.name);
  if (statusText) statusText->text = NumberText(animationIndex) + "." + a.name;
}

void CharacterBuilderView::OnUpdateButtonClick() {
  auto data = ParseDataBox();
  // Text that does not parse leaves the preview as it was.
  if (!data || !character) return;
  character->characterData = data;
  // A new description may have fewer animations than the index.
  const int count = static_cast<int>(data->animations.size());
  // Wraps the index into the new list: 5 with three animations gives 2. The remainder of a
  // negative number is negative in C++, so count is added before the second one: -1 gives (-1 + 3)
  // % 3 = 2. An empty list takes 0, as a remainder by zero is undefined.
  animationIndex = count == 0 ? 0 : ((animationIndex % count) + count) % count;
  RefreshCharacter();
  PlayAnimation();
  PlaceCharacter();
  // Filled only when empty, so an id already typed is kept.
  if (inputFieldId && inputFieldId->text().empty()) ShowText(inputFieldId, data->id);
}

void CharacterBuilderView::PlaceCharacter() {
  if (!character || !tFloor) return;
  const auto& data = character->characterData;
  const Vector3 foot = data ? data->FootPosition() : Vector3(0, 0, 0);
  Transform* t = character->transform();
  t->localScale = Vector3(previewScale, previewScale, 1);
  // Puts the foot point on the floor marker. The foot offset is in unscaled units and must be
  // scaled like the character: with the floor at y 1, a foot at y -3 and a scale of 2, the
  // character goes to y 7, and its foot to 7 - 6 = 1.
  t->localPosition = tFloor->localPosition - foot * previewScale;
}

bool CharacterBuilderView::IsSavableId(const std::string& id) {
  if (!SafePath::IsSafeId(id) || id.find(',') != std::string::npos) return false;
  int letters = 0;
  // Counts characters rather than bytes of UTF-8: continuation bytes have 10 as their top two bits
  // and are passed over, so "é", two bytes long, counts once. The cast keeps the test independent
  // of whether char is signed.
  for (const char c : id)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  return letters <= kIdLetters;
}

void CharacterBuilderView::OnSaveButtonClick() {
  auto data = ParseDataBox();
  if (!data || !character || !inputFieldId) return;
  // The id box wins over the id inside the JSON, which serves only when the box is empty.
  const std::string id = inputFieldId->text().empty() ? data->id : inputFieldId->text();
  // The id names the file: one that is not a plain name changes nothing and is never listed.
  if (!IsSavableId(id)) {
    Toast("Character not saved: {0}", id);
    return;
  }
  // The preview is touched only once the id is accepted, so a refused one leaves the character and
  // both boxes unchanged.
  character->characterData = data;
  ShowText(inputFieldId, id);
  // Save takes no id, so the record has to carry the chosen one before the call.
  data->id = id;
  if (!data->Save()) {
    Toast("Character not saved: {0}", id);
    return;
  }
  RefreshCharacter();
  // Reached only after a successful save, so a failed one adds nothing to the list.
  CustomCharacterListController::AddNewCharacter(id);
  Toast("Character saved: {0}", id);
}

void CharacterBuilderView::OnLoadButtonClick() {
  auto saved = CharacterGifData::LoadSavedGifData(inputFieldId ? inputFieldId->text() : std::string());
  if (!saved) return;
  // The saved data goes through the box, so what is shown as text and what is previewed stay the
  // same.
  ShowText(inputFieldData, saved->ToJson());
  OnUpdateButtonClick();
}

void CharacterBuilderView::OnRemoveButtonClick() {
  auto data = ParseDataBox();
  if (!data || !character) return;
  character->characterData = data;
  data->DeleteDownloadedFiles();
  const std::string id = inputFieldId ? inputFieldId->text() : std::string();
  CustomCharacterListController::RemoveCharacter(id);
  Toast("Character removed: {0}", id);
}

void CharacterBuilderView::UseThisCharacter() {
  if (!inputFieldId || inputFieldId->text().empty()) {
    Toast(TextTranslator::InPlayerLanguage("Please input character id"));
    return;
  }
  auto record = Record();
  if (!record) return;
  // The id stored is the record's own; the id box only has to be filled in.
  SelectionStore::Get().SetValue(RolePrefix() + kInUse, record->id);
  // Comes after the store is written, so whoever reads the selection next finds the new id.
  SelectedCharacterResource::Instance().ResetSelectedCharacter();
  // The role word is part of the sentence that is looked up, so each role needs its own row in the
  // table; only the id is put in afterwards.
  Toast("Character changed to {0} as " + RoleWord(), record->id);
}

void CharacterBuilderView::ResetCharacter() {
  // Deleted rather than emptied: an empty id would stand for no character at all.
  for (const char* prefix : {"", "PT-", "OP-"}) SelectionStore::Get().DeleteValue(std::string(prefix) + kInUse);
  SelectedCharacterResource::Instance().ResetSelectedCharacter();
}

void CharacterBuilderView::OnSwitchCharacterType() {
  ++characterTypeIndex;
  // The number of icons sets the cycle: with three sprites the roles run hero, partner, op and
  // back to hero.
  if (characterTypeIndex >= static_cast<int>(spritesIcon.size())) characterTypeIndex = 0;
  if (imgIconType && static_cast<size_t>(characterTypeIndex) < spritesIcon.size())
    imgIconType->sprite = spritesIcon[characterTypeIndex];
  const std::string id = Settings::GetString(RolePrefix() + kInUse, "");
  ShowText(inputFieldId, id);
  // A role with no stored choice empties the id box but leaves the character and its JSON on show.
  if (id.empty() || !character) return;
  auto saved = CharacterGifData::LoadSavedGifData(id);
  if (!saved) return;
  character->characterData = saved;
  ShowText(inputFieldData, saved->ToJson());
  RefreshCharacter();
}

void CharacterBuilderView::OnLeftButtonClick() {
  auto record = Record();
  if (!record || record->animations.empty()) return;
  // Stepping back from the first animation leads to the last: of four, 0 becomes -1 and then 3.
  if (--animationIndex < 0) animationIndex = static_cast<int>(record->animations.size()) - 1;
  PlayAnimation();
}

void CharacterBuilderView::OnRightButtonClick() {
  auto record = Record();
  if (!record || record->animations.empty()) return;
  if (++animationIndex >= static_cast<int>(record->animations.size())) animationIndex = 0;
  PlayAnimation();
}

void CharacterBuilderView::RefreshCharacter() {
  if (!character) return;
  character->RefreshGif();
  // Copies the icons the character holds at this moment; any that arrive later need another
  // ShowLook.
  ShowLook();
}

void CharacterBuilderView::ShowLook() {
  if (!character) return;
  // An icon not there yet leaves its place empty rather than a white box.
  auto show = [](const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (!image) return;
    // Both writes are made only on a difference, so repeated calls with the same icons change
    // nothing.
    if (image->sprite != sprite) image->sprite = sprite;
    if (image->gameObject()->activeSelf() != (sprite != nullptr)) image->gameObject()->SetActive(sprite != nullptr);
  };
  show(imgIcon, character->icon);
  show(imgIconDie, character->iconDie);
  show(imgIconFull, character->iconFull);
  if (imgHealthBarColor) imgHealthBarColor->color = character->healthBarColor;
}

void CharacterBuilderView::CharacterDataToJson() {
  if (auto record = Record()) ShowText(inputFieldData, record->ToJson());
}

void CharacterBuilderView::LoadListCharacterDataIntoTextField() {
  // The listeners below hold this shared record, so the form goes on editing it, and keeps it
  // alive, even after the character is given another.
  auto r = Record();
  if (!r || !transformInputFieldHolder) return;
  // Old rows go first, so building the form again replaces it rather than adding a second one.
  CommonUtils::DestroyChildren(transformInputFieldHolder->gameObject());
  FormBuilder form(*this, transformInputFieldHolder.get());
  // Writes only to an entry that exists: indexing past the end of a short or empty list would be
  // undefined, and the form never lengthens one.
  auto entry = [](std::vector<float>& list, size_t k, float v) {
    if (k < list.size()) list[k] = v;
  };
  form.Label("Id");
  // The id box's length here too: Use names the character by the record's id.
  form.TextInput(
      r->id, [r](const std::string& t) { r->id = t; }, kIdLetters);
  form.Label("Health Icon");
  form.TextInput(r->health_icon_url, [r](const std::string& t) { r->health_icon_url = t; });
  form.Label("Health Die Icon");
  form.TextInput(r->health_icon_die_url, [r](const std::string& t) { r->health_icon_die_url = t; });
  form.Label("Foot Position");
  form.Decimal("X", r->FootPosition().x, [r, entry](float v) { entry(r->footPosition, 0, v); });
  form.Decimal("Y", r->FootPosition().y, [r, entry](float v) { entry(r->footPosition, 1, v); });
  form.Switch("Is Hero", r->is_hero, [r](bool on) { r->is_hero = on; });
  form.Label("Health Bar Colors");
  for (size_t k = 0; k < r->healthbar_colors.size(); ++k)
    form.Integer(
        ColourLabel(k), r->healthbar_colors[k],
        [r, k](int v) {
          // Checked again at the time of the edit, since the list may have become shorter after
          // the form was built.
          if (k < r->healthbar_colors.size()) r->healthbar_colors[k] = v;
        },
        [k](const std::string& text, bool parsed) {
          DebugLogger::LogInfo("color: " + text);
          if (parsed) DebugLogger::LogInfo("color 2: " + text + " index: " + std::to_string(k));
        });
  form.Label("Miss Colors");
  for (size_t k = 0; k < r->miss_colors.size(); ++k)
    form.Integer(ColourLabel(k), r->miss_colors[k], [r, k](int v) {
      if (k < r->miss_colors.size()) r->miss_colors[k] = v;
    });
  form.Label("Camera Position");
  // A coordinate missing from the list is shown as 0.
  const float cx = r->camera_position.size() > 0 ? r->camera_position[0] : 0;
  const float cy = r->camera_position.size() > 1 ? r->camera_position[1] : 0;
  form.Decimal("X", cx, [r, entry](float v) { entry(r->camera_position, 0, v); });
  form.Decimal("Y", cy, [r, entry](float v) { entry(r->camera_position, 1, v); });
  form.Decimal("Sing Duration", r->sing_duration, [r](float v) { r->sing_duration = v; });
  form.Decimal("Scale", r->scale, [r](float v) { r->scale = v; });
  form.Decimal("Speed", r->speed, [r](float v) { r->speed = v; });
  form.Integer("Dance Every Num Beats", r->danceEveryNumBeats, [r](int v) { r->danceEveryNumBeats = v; });
  for (size_t k = 0; k < r->animations.size(); ++k) {
    const GifAnimation& a = r->animations[k];
    // Turns a function of an animation and a value into a callback that takes the value alone. The
    // animation is looked up by index at each edit, because a captured reference would dangle once
    // the vector moved its elements. The generic parameter lets the same wrapper serve the text
    // and the number fields.
    auto anim = [r, k](auto write) {
      return [r, k, write](auto v) {
        if (k < r->animations.size()) write(r->animations[k], v);
      };
    };
    form.Label(a.name);
    form.TextInput(a.url, anim([](GifAnimation& g, const std::string& t) { g.url = t; }));
    form.Decimal("Speed", a.speed, anim([](GifAnimation& g, float v) { g.speed = v; }));
    form.Decimal("Scale", a.scale, anim([](GifAnimation& g, float v) { g.scale = v; }));
    form.Decimal("X Offset", a.xOffset, anim([](GifAnimation& g, float v) { g.xOffset = v; }));
    form.Decimal("Y Offset", a.yOffset, anim([](GifAnimation& g, float v) { g.yOffset = v; }));
  }
}

}  // namespace game
