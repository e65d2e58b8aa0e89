// The looks the content host serves with files of their own: a "note-theme",
// "combo-text" or "count-in" template builds its look from the pictures and
// sounds it names in its archive; a name the archive does not hold, or data
// of another shape, is refused with its reason and builds nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using nlohmann::json;

// The shipped theme's parts as the play's theme has them: a row of lane
// targets and two notes with a head each.
void ShippedTheme(GameObject& root) {
  // Everything is built under the root handed in: the theme component sits on it and the parts are
  // its children, so a look that was never built leaves the root with no child.
  auto* theme = root.AddComponent<NoteThemeData>();
  GameObject* tap = GameObject::Create("TapArea", root.transform());
  auto* row = tap->AddComponent<TapAreaController>();
  // The place in sNotesLayer1 is the lane number, 0 to 3. No sprite is set here, so the target
  // names checked later have to come from the served pictures.
  for (int lane = 0; lane < 4; ++lane)
    row->sNotesLayer1.emplace_back(
        GameObject::Create("target", tap->transform())->AddComponent<engine::SpriteRenderer>());
  theme->tapArea = tap;
  // The loop runs over the addresses of the two fields, so the write through the pointer at its
  // end fills the theme itself. A loop over their values would fill copies and leave both notes
  // unset.
  for (auto* note : {&theme->shortNote, &theme->longNote}) {
    GameObject* go = GameObject::Create("note", root.transform());
    go->AddComponent<BoxBase>()->icon =
        GameObject::Create("icon", go->transform())->AddComponent<engine::SpriteRenderer>();
    *note = go;
  }
}

// Picture and Sound gather files in one writer, and Served adds the template and loads the lot. A
// test must therefore write its files before it calls Served, since the archive's bytes are taken
// at that moment.
class ServedLookArchivesTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture comes up first, then the three kinds are registered, before any test loads
    // a template of theirs.
    EngineTest::SetUp();
    ServedNoteThemes::Register(&ShippedTheme);
    ServedComboTexts::Register();
    ServedCountIns::Register();
  }
  // A plain white square. It is stored as a .png, yet a look may name it by its stem alone, and
  // the sprite made from it carries that stem as its name.
  void Picture(const std::string& name, int size = 8) {
    writer.AddTexture("assets/" + name + ".png",
                      *engine::Texture2D::Painted(size, size, [](int, int) { return engine::Color(1, 1, 1, 1); }));
  }
  void Sound(const std::string& name) {
    // 2205 samples at 22050 a second make a tenth of a second of one constant level, enough for a
    // clip whose sample count is above zero.
    const std::vector<float> pcm(2205, 0.25f);
    writer.Add("assets/" + name + ".wav", "audio",
               engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, pcm, 1, 22050));
  }
  // The template `id` of an archive holding it and the files written so far.
  GameObject* Served(const std::string& id, const json& look) {
    // The archive's name, the template's file stem and the name asked of LoadTemplate are all the
    // same id.
    writer.name = id;
    writer.AddTemplate("assets/" + id + ".json", look.dump());
    // The archive is kept in the fixture, so it outlives this call while the test looks at what
    // was built. A failed load gives null just as a refused template does, and the tests stop on
    // null before they use the root.
    archive = engine::AssetArchive::LoadFromMemory(writer.ToBytes(), id);
    return archive ? archive->LoadTemplate(id) : nullptr;
  }
  engine::AssetArchiveWriter writer;
  std::shared_ptr<engine::AssetArchive> archive;
};

// The index is the lane number, and the tests compare each sprite list with this order, place by
// place.
const char* const kLanes[4] = {"left", "down", "up", "right"};

// Only names the pictures, heads and targets both in lane order. The test has to write the eight
// files itself.
json NoteTheme() {
  json look = {{"type", "note-theme"}, {"pixelsPerUnit", 120}, {"heads", json::array()}, {"targets", json::array()}};
  for (const char* lane : kLanes) {
    look["heads"].push_back(std::string("tide-") + lane);
    look["targets"].push_back(std::string("tide-target-") + lane);
  }
  return look;
}

TEST_F(ServedLookArchivesTest, ANoteThemeDrawsItsOwnHeadsAndTargetsOnEveryLane) {
  for (const char* lane : kLanes) {
    Picture(std::string("tide-") + lane, 96);
    Picture(std::string("tide-target-") + lane, 96);
  }
  GameObject* root = Served("tide-note", NoteTheme());
  ASSERT_NE(root, nullptr);
  auto* theme = root->GetComponent<NoteThemeData>();
  // An ASSERT ends the test here if a part is missing, so the lines below can follow these
  // pointers without checks of their own.
  ASSERT_TRUE(theme && theme->shortNote && theme->longNote && theme->tapArea);
  for (GameObject* note : {theme->shortNote.get(), theme->longNote.get()}) {
    auto* box = note->GetComponent<BoxBase>();
    // Both sizes are settled before the loop indexes the lists up to 3.
    ASSERT_EQ(box->iconSpriteList.size(), 4u);
    ASSERT_EQ(box->iconSpriteListOpponent.size(), 4u);
    for (size_t lane = 0; lane < 4; ++lane) {
      EXPECT_EQ(box->iconSpriteList[lane]->name, std::string("tide-") + kLanes[lane]);
      // Compares the sprites themselves and not their names: the opponent's list holds the very
      // same sprite for a lane.
      EXPECT_EQ(box->iconSpriteListOpponent[lane], box->iconSpriteList[lane]) << "both sides' notes";
    }
    // 96 pixels over 0.8 units, as the shipped heads stand.
    EXPECT_FLOAT_EQ(box->iconSpriteList[0]->pixelsPerUnit(), 120);
  }
  auto* row = theme->tapArea->GetComponent<TapAreaController>();
  for (size_t lane = 0; lane < 4; ++lane)
    EXPECT_EQ(row->sNotesLayer1[lane]->sprite->name, std::string("tide-target-") + kLanes[lane]);
}

TEST_F(ServedLookArchivesTest, AComboTextCountsInItsOwnDigitsAndPoolsApart) {
  json look = {{"type", "combo-text"}, {"pixelsPerUnit", 100}, {"digits", json::array()}};
  // Digit d is pushed at place d, so entry 7 of the built list must be the picture of 7.
  for (int d = 0; d < 10; ++d) {
    Picture("tide-combo-" + std::to_string(d));
    look["digits"].push_back("tide-combo-" + std::to_string(d));
  }
  GameObject* root = Served("tide-combo", look);
  ASSERT_NE(root, nullptr);
  auto* text = root->GetComponent<TextScoreBonusEffect>();
  ASSERT_NE(text, nullptr) << "the pop-up on the look's root, which the play copies";
  ASSERT_EQ(text->numSpritesSource.size(), 10u);
  EXPECT_EQ(text->numSpritesSource[7]->name, "tide-combo-7");
  EXPECT_EQ(text->id, "tide-combo") << "a pool of its own, not the shipped pop-up's";
  // The working list is filled by the load already, apart from the source list checked above.
  EXPECT_FALSE(text->numSprites.empty());
}

TEST_F(ServedLookArchivesTest, ACountInShowsItsSignsAndSoundsItsBells) {
  json look = {{"type", "count-in"}, {"pixelsPerUnit", 100}, {"pictures", json::array()}, {"sounds", json::array()}};
  // The order carries the meaning: the first entry becomes the first sign, the last one the go
  // sign, and the sounds follow the same steps.
  for (const char* step : {"3", "2", "1", "go"}) {
    Picture(std::string("bell-") + step);
    Sound(std::string("bell-") + step);
    // A sign and its sound share a stem: each is named whole.
    look["pictures"].push_back(std::string("bell-") + step + ".png");
    look["sounds"].push_back(std::string("bell-") + step + ".wav");
  }
  GameObject* root = Served("bell-count", look);
  ASSERT_NE(root, nullptr);
  auto* intro = root->GetComponent<IntroData>();
  ASSERT_TRUE(intro && intro->firstSprite && intro->readySprite && intro->setSprite && intro->goSprite);
  // The look named "bell-3.png" with its ending, while the sprite's name is the stem without it.
  EXPECT_EQ(intro->firstSprite->GetComponent<engine::SpriteRenderer>()->sprite->name, "bell-3");
  EXPECT_EQ(intro->goSprite->GetComponent<engine::SpriteRenderer>()->sprite->name, "bell-go");
  EXPECT_FALSE(intro->goSprite->activeSelf()) << "hidden till its beat";
  ASSERT_TRUE(intro->intro3Clip && intro->introGoClip);
  EXPECT_GT(intro->intro3Clip->samples(), 0);
}

TEST_F(ServedLookArchivesTest, ALookNamingWhatItsArchiveLacksIsRefused) {
  Picture("a");
  Picture("b");
  Sound("s");
  // One picture may stand on all four lanes, so repeating "a" is no reason for a refusal in the
  // cases below.
  const json four = {"a", "a", "a", "a"};
  // Each look departs from a good one in a single point, so the refusal can be laid to the point
  // its label names. Nine digits, for example, are all valid names, only one short of ten.
  const std::pair<const char*, json> looks[] = {
      {"no scale", {{"type", "note-theme"}, {"heads", four}, {"targets", four}}},
      {"scale 0", {{"type", "note-theme"}, {"pixelsPerUnit", 0}, {"heads", four}, {"targets", four}}},
      {"three heads", {{"type", "note-theme"}, {"pixelsPerUnit", 100}, {"heads", {"a", "a", "a"}}, {"targets", four}}},
      {"missing picture",
       {{"type", "note-theme"}, {"pixelsPerUnit", 100}, {"heads", four}, {"targets", {"a", "a", "a", "gone"}}}},
      {"climbing name",
       {{"type", "note-theme"}, {"pixelsPerUnit", 100}, {"heads", four}, {"targets", {"a", "a", "a", "../a"}}}},
      {"nine digits",
       {{"type", "combo-text"}, {"pixelsPerUnit", 100}, {"digits", json(std::vector<std::string>(9, "a"))}}},
      {"digit a number", {{"type", "combo-text"}, {"pixelsPerUnit", 100}, {"digits", json(std::vector<int>(10, 1))}}},
      {"sound as picture",
       {{"type", "count-in"},
        {"pixelsPerUnit", 100},
        {"pictures", {"a", "b", "a", "s"}},
        {"sounds", {"s", "s", "s", "s"}}}},
      {"picture as sound",
       {{"type", "count-in"}, {"pixelsPerUnit", 100}, {"pictures", four}, {"sounds", {"s", "s", "s", "b"}}}},
      {"no sounds", {{"type", "count-in"}, {"pixelsPerUnit", 100}, {"pictures", four}}}};
  // Each is refused by its kind's reader; the archive's load gives none.
  for (const auto& [what, look] : looks) {
    SCOPED_TRACE(what);
    const std::string type = look["type"];
    // The builder is called directly on a bare object, since LoadTemplate returns only a pointer
    // and the reason would not be seen.
    GameObject* root = GameObject::Create("look");
    std::string why;
    writer.name = "look";
    // No template was added, so the bytes hold just the two pictures and the sound. The case's
    // label makes the archive's id differ from case to case.
    archive = engine::AssetArchive::LoadFromMemory(writer.ToBytes(), std::string("look-") + what);
    ASSERT_NE(archive, nullptr);
    // Starts as true, so a type that matches none of the three builders fails the check below and
    // does not pass as a refusal.
    bool built = true;
    if (type == "note-theme") built = ServedNoteThemes::Build(*root, look, *archive, &ShippedTheme, why);
    if (type == "combo-text") built = ServedComboTexts::Build(*root, look, *archive, why);
    if (type == "count-in") built = ServedCountIns::Build(*root, look, *archive, why);
    EXPECT_FALSE(built);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(root->GetComponent<NoteThemeData>(), nullptr);
    EXPECT_EQ(root->GetComponent<TextScoreBonusEffect>(), nullptr);
    EXPECT_EQ(root->GetComponent<IntroData>(), nullptr);
    // The shipped theme's parts would hang here as children, so a count of zero shows that a
    // refused note theme left none of them behind.
    EXPECT_EQ(root->transform()->childCount(), 0);
    archive->Unload(true);
  }
}

}  // namespace
}  // namespace game
