/*
 * Builds the letter game's canvas in code and hooks it to the stage action. Install sets two
 * callbacks: one prepares the game ahead of time, the other builds it if needed, tells the outcome
 * which stage asked, and starts Play. Both keep the built game in TextGameController::ins, so a
 * prepared game is reused and not built twice. Build wires the parts together: buttons call the
 * controller, and the controller's events call the outcome.
 */
#include "modes/textgame/TextGamePanel.h"

#include <cmath>
#include <functional>
#include <memory>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/image/PaintAhead.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/textgame/TextGameOutcome.h"
#include "ui/toolkit/AnimationTool.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {

const char* const kTextGameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::vector<std::shared_ptr<Sprite>> TextGameAlphabet() {
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<std::string> names;
  for (const char* c = kTextGameLetters; *c; ++c) names.emplace_back(1, *c);
  names.emplace_back("1QUESTION");
  for (const std::string& n : names)
    if (auto sprite = Resources::Load<Sprite>(std::string(TextGamePanel::kLetterFolder) + n)) {
      // Play finds a letter's picture by this name, so it is set to the bare letter, without the
      // folder. A picture that fails to load is left out, which makes the list shorter.
      sprite->name = n;
      sprites.push_back(sprite);
    }
  return sprites;
}

}  // namespace

// A filled error does not mean an empty result: the good lists are still returned beside it. When
// several entries are dropped, error holds the last one only.
std::vector<TextGameTextList> TextGamePanel::ReadConfig(const std::string& text, std::string& error) {
  error.clear();
  std::vector<TextGameTextList> lists;
  auto doc = Json::Parse(text);
  if (!doc || !(*doc)["lists"].IsArray()) {
    error = doc ? "no lists" : doc.error;
    return lists;
  }
  for (const JsonNode& entry : (*doc)["lists"].AsArray()) {
    TextGameTextList l;
    l.time = entry["time"].AsFloat();
    l.percent = entry["percent"].AsFloat();
    // A countdown of no time, of days or of no number, or a weight below none, is no entry.
    if (!(l.time > 0 && l.time <= kMaxSeconds) || !(l.percent >= 0 && std::isfinite(l.percent))) {
      // The conditions above are written as negated ranges because NaN fails every ordered
      // comparison; it therefore counts as out of range and is dropped too.
      error = "an entry of " + std::to_string(l.time) + " s, weight " + std::to_string(l.percent) + ": left out";
      continue;
    }
    // Texts that are empty, longer than 32 bytes or not strings are skipped without a word. An
    // entry left with no texts is still added to lists, and Usable drops and logs it at the end.
    if (entry["listText"].IsArray())
      for (const JsonNode& t : entry["listText"].AsArray())
        if (t.IsString() && !t.Value().empty() && t.Value().size() <= 32) l.listText.push_back(t.Value());
    lists.push_back(std::move(l));
  }
  return TextGameController::Usable(lists);
}

// Returns the game with its panel hidden. The caller stores it in ins, since Start, which also
// does so, has not run yet.
TextGameController* TextGamePanel::Build() {
  GameObject* root = GameObject::CreateUI("TextGameCanvas");
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 60;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  // The card is nearly as wide as the reference: a narrower window takes it by the width.
  root->AddComponent<NarrowFollowsWidth>();
  GameObject* holder = GameObject::CreateUI("TextGame", root->transform());
  StretchRect(holder);
  auto* game = holder->AddComponent<TextGameController>();
  // The first child is the panel the game shows and hides.
  GameObject* panel = GameObject::CreateUI("TextGamePanel", holder->transform());
  StretchRect(panel);
  AddCard(panel, {0, 120}, {700, 360});
  Text* clock = AddLabel(panel->transform(), "txtCountdown", "", 40, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(clock->gameObject(), {0, 250}, {300, 56});
  auto* countdown = panel->AddComponent<TimeCountDown>();
  countdown->text = clock;
  game->timeCountDown = countdown;
  game->missingAlphaBet = TextGameAlphabet();
  Ref<TextGameController> g(game);
  for (int i = 0; i < kSlots; ++i) {
    // Ten slots at steps of 66 run from -297 to -297 + 9 * 66 = 297, so the row is centred; slots
    // 56 wide leave gaps of 10. A change of kSlots needs a new start value to stay centred.
    const float x = -297.0f + 66.0f * static_cast<float>(i);
    GameObject* slot = GameObject::CreateUI("Slot" + std::to_string(i), panel->transform());
    PlaceCentred(slot, {x, 160}, {56, 80});
    auto* image = slot->AddComponent<Image>();
    image->raycastTarget = false;
    auto* animate = slot->AddComponent<ImageAnimate>();
    animate->uiImage = image;
    Image* cover = AddPicture(slot->transform(), "Cover", nullptr, PanelColors::muted);
    StretchRect(cover->gameObject());
    // Slot and cover are pictures only and take no taps; the buttons below them do.
    cover->raycastTarget = false;
    // Each pass adds one slot here and one label to textList further down. Play relies on the
    // equal indexes when it shows slot i and button i together.
    game->missingTextList.emplace_back(animate);
    GameObject* button = GameObject::CreateUI("Letter" + std::to_string(i), panel->transform());
    ButtonLook look;
    look.label = "W";  // the widest letter: the label is made for a text, wide enough for any
    look.color = PanelColors::replay;
    look.size = {60, 60};
    look.fontSize = 30;
    DressButton(button, look);
    PlaceCentred(button, {x, 40}, {60, 60});
    Text* label = button->GetComponentInChildren<Text>(true);
    Ref<Text> l(label);
    // The listener holds references and asks them again at each tap, so a tap after the controller
    // has gone does nothing.
    button->AddComponent<Button>()->onClick.AddListener([g, l] {
      if (TextGameController* c = g.get()) c->OnLetterTapped(l.get());
    });
    button->AddComponent<ButtonController>();
    game->textList.emplace_back(label);
  }
  std::string error;
  // Without the config file dataConfig stays empty, and the game still runs on the controller's
  // fallback text.
  if (auto asset = Resources::Load<TextAsset>(kConfigPath)) game->dataConfig = ReadConfig(asset->text, error);
  else error = "missing";
  if (!error.empty()) Debug::LogWarning(std::string(kConfigPath) + ": " + error);
  // The word of the outcome stands over the play after the panel has gone.
  auto* outcome = holder->AddComponent<TextGameOutcome>();
  Text* word = AddLabel(root->transform(), "txtOutcome", "", 56, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(word);
  PlaceCentred(word->gameObject(), {0, 200}, {700, 90});
  word->gameObject()->SetActive(false);
  outcome->word = word;
  Ref<TextGameOutcome> o(outcome);
  // The controller knows nothing of health or words; these three listeners are its link to the
  // outcome.
  game->onCompleteText.AddListener([o] {
    if (TextGameOutcome* x = o.get()) x->OnSpelled();
  });
  game->onWrongText.AddListener([o] {
    if (TextGameOutcome* x = o.get()) x->OnWrongLetter();
  });
  game->onOutOfTime.AddListener([o] {
    if (TextGameOutcome* x = o.get()) x->OnOutOfTime();
  });
  // Hidden only now, when all children are in place; Play shows it again.
  panel->SetActive(false);
  return game;
}

void TextGamePanel::Install() {
  AnimationTool::showTextGame = [](AnimationTool& stage, int seconds) {
    TextGameController* game = TextGameController::ins.get();
    if (!game) {
      game = Build();
      TextGameController::ins = game;  // before its first frame: the stage's call comes now
    }
    // Set on each call, before Play, because one game serves several stage actions and the result
    // must reach the one that asked last.
    if (auto* outcome = game->GetComponent<TextGameOutcome>()) outcome->stage = &stage;
    game->Play(seconds);
  };
  AnimationTool::prepareTextGame = [] {
    // A game that already exists is left alone, even in the middle of a round.
    if (TextGameController::ins) return;
    TextGameController* game = Build();
    TextGameController::ins = game;
    // Its pictures too, when a window will draw them.
    if (!PaintAhead::wanted) return;
    // The search starts at the root so that it takes in the whole canvas, and it includes inactive
    // objects, as the panel is hidden at this point.
    for (Image* image : game->transform()->root()->gameObject()->GetComponentsInChildren<Image>(true))
      if (const std::shared_ptr<Sprite> sprite = image->activeSprite(); sprite && sprite->sharedTexture())
        sprite->sharedTexture()->pixels();  // reading paints it
  };
}

}  // namespace game
