/*
 * Builds the dialogue's template in code and handles its buttons. Registration stores a builder
 * that dresses a dialogue box, gives it its lines and wires three buttons to it. Yes brings up the
 * settings and the latency panel and moves the dialogue on, no ends it, and continue takes over
 * from both once yes was pressed.
 */
#include "core/music/RecommendAdjustLatencyDialog.h"

#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/music/SettingAdjustLatencyAudioController.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/DialogBoxTemplate.h"
#include "ui/settings/SettingsScreen.h"

namespace game {

namespace {

// The pal explains, asks, and says what the panel wants.
constexpr const char* kLines =
    ":pal:normal:Those wireless headphones play the music a little after the notes.\n"
    ":pal:happy:Shall we set the delay now? The latency test plays a note and a sound together.\n"
    ":pal:happy:Step the delay until the sound meets the line, then press Done.\n";
// The no-break space keeps the French question mark on the same row as the word before it.
constexpr const char* kLinesFrench =
    ":pal:normal:Ces écouteurs sans fil jouent la musique un peu après les notes.\n"
    ":pal:happy:On règle le décalage maintenant\u00a0? Le test de latence joue une note et un son ensemble.\n"
    ":pal:happy:Ajuste le décalage jusqu'à ce que le son tombe sur la ligne, puis appuie sur Terminé.\n";

// The asset gets the text's bytes without the closing zero.
std::shared_ptr<TextAsset> Lines(const char* text) {
  return std::make_shared<TextAsset>("adjust-latency", Bytes(text, text + std::char_traits<char>::length(text)));
}

// Buttons hang from the bottom middle of the canvas, with x counted from its centre. The label's
// translator is added after dressing, since it needs the text found among the button's children.
GameObject* AddButton(GameObject& canvas, const std::string& name, const std::string& label, Color color, float x) {
  GameObject* go = GameObject::CreateUI(name, canvas.transform());
  go->AddComponent<Button>();
  DressButton(go, {label, color, std::nullopt, {300, 110}, ButtonLook::Shape::Wide, 44});
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {x, 60}, {300, 110});
  return go;
}

}  // namespace

// Both searches ask for inactive objects too, because the settings and the panel may exist but be
// closed.
void RecommendAdjustLatencyDialog::OnClickYes() {
  SettingAdjustLatencyAudioController* panel = Object::FindObjectOfType<SettingAdjustLatencyAudioController>(true);
  SettingController* settings = Object::FindObjectOfType<SettingController>(true);
  // A play that never opened its settings has none yet: the screen is made now.
  if (!settings) settings = SettingsScreen::Open();
  // Opening the settings may have just created the panel, so a failed first search is repeated.
  if (!panel) panel = Object::FindObjectOfType<SettingAdjustLatencyAudioController>(true);
  // Without both screens there is nothing to adjust, and the dialogue ends instead of reading on.
  if (!settings || !panel) {
    End();
    return;
  }
  settings->gameObject()->SetActive(true);
  // Activating the panel is what runs its test: its OnEnable loads the stored latency, resets the
  // note and starts the cycle.
  panel->gameObject()->SetActive(true);
  ShowNextLine();
  // Continue replaces the two answers, so the question can't be answered twice.
  if (GameObject* yes = buttonYes.get()) yes->SetActive(false);
  if (GameObject* no = buttonNo.get()) no->SetActive(false);
  if (GameObject* next = buttonContinue.get()) next->SetActive(true);
}

void RecommendAdjustLatencyDialog::OnClickContinue() { ShowNextLine(); }

// Adds this class's three buttons to the references the base dialogue remaps; the base's own must
// still go through its version.
void RecommendAdjustLatencyDialog::RemapRefs(const RefRemap& remap) {
  Dialog::RemapRefs(remap);
  remap(buttonYes);
  remap(buttonNo);
  remap(buttonContinue);
}

void RecommendAdjustLatencyDialog::RegisterTemplate() {
  Templates::Register(kTemplateName, [](GameObject& root) {
    // The root is switched off before any component is added, so the template is put together
    // inactive.
    root.SetActive(false);
    auto* dialog = root.AddComponent<RecommendAdjustLatencyDialog>();
    DialogBoxTemplate::Dress(root, dialog);
    // No script file of its own: the lines come with the template.
    dialog->dialogTextId = "adjust-latency";
    dialog->dialogTextAsset = Lines(kLines);
    // The lines in each language the game has them in, by its place in the language list.
    const auto& codes = GameConfig::LANGUAGES_CODE;
    // One place per language code, in the same order; places other than French stay null.
    dialog->listDialogTextAsset.resize(codes.size());
    for (size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == "fr") dialog->listDialogTextAsset[i] = Lines(kLinesFrench);
    Transform* canvas = root.transform()->Find("BoxCanvas");
    // Without the canvas the template keeps its lines but gets no buttons.
    if (!canvas) return;
    GameObject& c = *canvas->gameObject();
    // Its buttons stand in the band under the box, where a story's line before shows.
    if (Transform* before = canvas->Find("DialogTextBefore")) before->gameObject()->SetActive(false);
    dialog->dialogTextBefore = nullptr;
    // Yes and no are 300 wide with centres at -170 and 170, which leaves a gap of 40 between them.
    GameObject* yes = AddButton(c, "buttonYes", "YES", PanelColors::go, -170);
    GameObject* no = AddButton(c, "buttonNo", "NO", PanelColors::muted, 170);
    GameObject* next = AddButton(c, "buttonContinue", "CONTINUE", PanelColors::replay, 0);
    yes->GetComponent<Button>()->onClick.AddPersistentListener(dialog, &RecommendAdjustLatencyDialog::OnClickYes,
                                                               "OnClickYes");
    // End belongs to the base class, so the listener is bound to the dialogue as a Dialog.
    no->GetComponent<Button>()->onClick.AddPersistentListener(static_cast<Dialog*>(dialog), &Dialog::End, "End");
    next->GetComponent<Button>()->onClick.AddPersistentListener(dialog, &RecommendAdjustLatencyDialog::OnClickContinue,
                                                                "OnClickContinue");
    // Continue sits in the middle, across both answers, and so must stay hidden until OnClickYes
    // swaps them.
    next->SetActive(false);
    dialog->buttonYes = yes;
    dialog->buttonNo = no;
    dialog->buttonContinue = next;
  });
}

}  // namespace game
