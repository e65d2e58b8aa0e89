// Dialogue scripts and the credits roll: text resources a mod may replace.
// A script is read in its plain or JSON form and played to its end by taps;
// whatever it holds, the box ends once, hidden, and never shows a line the
// script does not have. The roll reveals its blocks and removes itself.
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzEngine.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/SetUITextFromFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  engine::Resources::RegisterProvider<engine::TextAsset>(
      [&text](const std::string& path) -> std::shared_ptr<engine::TextAsset> {
        if (path != "maps/fuzzDialogue") return nullptr;
        auto a = std::make_shared<engine::TextAsset>();
        a->text = text;
        return a;
      });
  {
    engine::GameObject* box = engine::GameObject::Create("DialogueBox");
    box->SetActive(false);
    auto* dialog = box->AddComponent<game::Dialog>();
    dialog->dialogText = engine::GameObject::Create("Text", box->transform())->AddComponent<engine::Text>();
    int ended = 0;
    dialog->Load("maps/fuzzDialogue", [&ended] { ++ended; });
    // Each line takes at most a completing tap and a moving-on tap.
    const int taps = 2 * dialog->GetLineCount() + 2;
    for (int i = 0; i < taps && box->activeSelf(); ++i) {
      RB_FUZZ_CHECK(dialog->lineIndex < dialog->GetLineCount());
      dialog->OnSkip();
    }
    RB_FUZZ_CHECK(!box->activeSelf());
    RB_FUZZ_CHECK(ended == 1);
    engine::Object::DestroyImmediate(box);
    RB_FUZZ_CHECK(ended == 1);
  }
  {
    engine::GameObject* roll = engine::GameObject::Create("Roll");
    roll->SetActive(false);
    auto* reveal = roll->AddComponent<game::SetUITextFromFile>();
    reveal->uiText = roll->AddComponent<engine::Text>();
    reveal->textFile = std::make_shared<engine::TextAsset>();
    reveal->textFile->text = text;
    roll->SetActive(true);
    engine::EngineLoop::RunFrame();
    engine::Ref<game::SetUITextFromFile> alive(reveal);
    // A click per block skips to its end; the last one removes the roll.
    const size_t blocks = reveal->blocks.size();
    for (size_t i = 0; i < blocks && alive; ++i) {
      alive->OnClick();
      engine::EngineLoop::RunFrame();
    }
    RB_FUZZ_CHECK(!alive);
  }
  engine::Resources::ResetForTests();
  return 0;
}
