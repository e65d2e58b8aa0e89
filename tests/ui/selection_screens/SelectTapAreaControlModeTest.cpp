// The landscape list's layout chooser: one layout shown and tinted at a
// time, the choice kept by the level controller across songs, and play
// starting the remembered song.
#include <gtest/gtest.h>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "ui/selection_screens/GameLandscapeSongUI.h"
#include "ui/selection_screens/SelectTapAreaControlMode.h"

namespace game {
namespace {

class SelectTapAreaControlModeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    level = Create("LevelController")->AddComponent<LevelController>();
    GameObject* root = Create("Chooser");
    chooser = root->AddComponent<SelectTapAreaControlMode>();
    chooser->container = Create("container", root->transform());
    chooser->container->SetActive(false);
    Ref<GameObject>* previews[] = {&chooser->tapAreaControl1, &chooser->tapAreaControl2, &chooser->tapAreaControl3};
    Ref<Image>* buttons[] = {&chooser->imageButtonControl1, &chooser->imageButtonControl2,
                             &chooser->imageButtonControl3};
    for (int k = 0; k < 3; ++k) {
      *previews[k] = Create("layout", root->transform());
      *buttons[k] = GameObject::CreateUI("button", root->transform())->AddComponent<Image>();
    }
    RunFrame();
  }
  std::vector<bool> Shown() const {
    return {chooser->tapAreaControl1->activeSelf(), chooser->tapAreaControl2->activeSelf(),
            chooser->tapAreaControl3->activeSelf()};
  }
  LevelController* level = nullptr;
  SelectTapAreaControlMode* chooser = nullptr;
};

TEST_F(SelectTapAreaControlModeTest, OneLayoutAtATimeAndTheChoiceStaysForTheNextSong) {
  EXPECT_EQ(SelectTapAreaControlMode::ins.get(), chooser);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "layout 1 when the level controller starts";
  chooser->OnSelectControlMode2();
  EXPECT_EQ(level->tapAreaControlMode, 2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(chooser->imageButtonControl2->color, Color(0, 1, 28 / 255.0f, 1));
  EXPECT_EQ(chooser->imageButtonControl1->color, Color::white());
  chooser->imageButtonControl2->color = Color::white();
  chooser->OnSelectControlMode2();  // already chosen: nothing changes
  EXPECT_EQ(chooser->imageButtonControl2->color, Color::white());

  auto* entry = Create("entry")->AddComponent<GameLandscapeSongUI>();
  entry->songID = "neon-stride";
  entry->StartGameWithSong();
  EXPECT_TRUE(chooser->container->activeSelf());
  chooser->OnSelectControlMode3();
  chooser->OnPlaySong();
  EXPECT_EQ(level->tapAreaControlMode, 3);
  ASSERT_TRUE(level->GetCurrentSong());
  EXPECT_EQ(level->GetCurrentSong()->id, "neon-stride");
  chooser->Hide();
  chooser->Show(entry);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true})) << "another song still shows layout 3";
}

TEST_F(SelectTapAreaControlModeTest, PlayWithNoOrAPortraitEntryStartsNothing) {
  const auto before = level->GetCurrentSong();
  chooser->OnPlaySong();
  auto* portrait = Create("entry")->AddComponent<SongUI>();
  portrait->songID = "neon-stride";
  chooser->Show(portrait);
  chooser->OnPlaySong();
  EXPECT_EQ(level->GetCurrentSong(), before);
}

}  // namespace
}  // namespace game
