// The looks the content host serves with files of their own: "note-theme",
// "combo-text" and "count-in" templates naming pictures and sounds of the
// same archive. The input is an archive (see fuzz/ZipEntries.h). Every
// template entry builds once or is refused; a look built carries its part
// (the theme's tap area and notes, the pop-up, the count-in's signs) and is
// copied and torn down. Nothing stays open.
#include <memory>
#include <string>
#include <vector>

#include "content/resources/NoteThemeData.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/countin/IntroData.h"
#include "core/play/scene/ServedComboTexts.h"
#include "core/play/scene/ServedCountIns.h"
#include "core/play/scene/ServedNoteThemes.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/taps/TapAreaController.h"
#include "engine/archives/AssetArchive.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/ZipEntries.h"

namespace {

// The parts of the shipped theme a served one draws on.
void ShippedTheme(engine::GameObject& root) {
  auto* theme = root.AddComponent<game::NoteThemeData>();
  engine::GameObject* tap = engine::GameObject::Create("TapArea", root.transform());
  auto* row = tap->AddComponent<game::TapAreaController>();
  for (int lane = 0; lane < 4; ++lane)
    row->sNotesLayer1.emplace_back(
        engine::GameObject::Create("target", tap->transform())->AddComponent<engine::SpriteRenderer>());
  theme->tapArea = tap;
  for (auto* note : {&theme->shortNote, &theme->longNote}) {
    engine::GameObject* go = engine::GameObject::Create("note", root.transform());
    go->AddComponent<game::BoxBase>()->icon =
        engine::GameObject::Create("icon", go->transform())->AddComponent<engine::SpriteRenderer>();
    *note = go;
  }
}

void Check(engine::GameObject& root) {
  if (auto* theme = root.GetComponent<game::NoteThemeData>()) {
    RB_FUZZ_CHECK(theme->tapArea && theme->shortNote && theme->longNote);
    auto* box = theme->shortNote->GetComponent<game::BoxBase>();
    RB_FUZZ_CHECK(box && box->iconSpriteList.size() == 4 && box->iconSpriteListOpponent.size() == 4);
    for (const auto& head : box->iconSpriteList) RB_FUZZ_CHECK(head != nullptr);
  } else if (auto* text = root.GetComponent<game::TextScoreBonusEffect>()) {
    RB_FUZZ_CHECK(text->numSpritesSource.size() == 10);
    for (const auto& digit : text->numSpritesSource) RB_FUZZ_CHECK(digit != nullptr);
  } else if (auto* intro = root.GetComponent<game::IntroData>()) {
    RB_FUZZ_CHECK(intro->firstSprite && intro->readySprite && intro->setSprite && intro->goSprite);
    RB_FUZZ_CHECK(intro->intro3Clip && intro->intro2Clip && intro->intro1Clip && intro->introGoClip);
  } else {
    RB_FUZZ_CHECK(!"a served look built without its part");
  }
  engine::GameObject* copy = engine::Instantiate(&root);
  RB_FUZZ_CHECK(copy != nullptr);
  engine::Object::DestroyImmediate(copy);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  game::ServedNoteThemes::Register(&ShippedTheme);
  game::ServedComboTexts::Register();
  game::ServedCountIns::Register();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  if (auto archive = engine::AssetArchive::LoadFromMemory(fuzz::ArchiveBytes(data, size), "fuzz-look")) {
    for (const std::string& name : archive->GetAllAssetNames()) {
      if (archive->KindOf(name) != "template") continue;
      engine::GameObject* root = archive->LoadTemplate(name);
      RB_FUZZ_CHECK(archive->LoadTemplate(name) == root);
      if (root) Check(*root);
    }
    archive->Unload(true);
  }
  RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());
  return 0;
}
