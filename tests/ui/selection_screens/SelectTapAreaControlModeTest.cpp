// The landscape list's layout chooser: one layout shown and tinted at a
// time, the choice kept by the level controller across songs, and play
// starting the remembered song.
#include <gtest/gtest.h>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "ui/selection_screens/GameLandscapeSongUI.h"
#include "ui/selection_screens/SelectGameNoteDirection.h"
#include "ui/selection_screens/SelectTapAreaControlMode.h"

namespace game {
namespace {

// Sets up a level controller and a chooser with three layouts and three buttons. The chooser
// switches the layouts, while the chosen number is read from the level controller.
class SelectTapAreaControlModeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    level = Create("LevelController")->AddComponent<LevelController>();
    GameObject* root = Create("Chooser");
    chooser = root->AddComponent<SelectTapAreaControlMode>();
    chooser->container = Create("container", root->transform());
    // The container starts hidden, so a test can tell that a row's press opened it.
    chooser->container->SetActive(false);
    // Pointers to the chooser's own fields let the loop fill all three pairs without repeating the
    // code.
    Ref<GameObject>* previews[] = {&chooser->tapAreaControl1, &chooser->tapAreaControl2, &chooser->tapAreaControl3};
    Ref<Image>* buttons[] = {&chooser->imageButtonControl1, &chooser->imageButtonControl2,
                             &chooser->imageButtonControl3};
    for (int k = 0; k < 3; ++k) {
      *previews[k] = Create("layout", root->transform());
      *buttons[k] = GameObject::CreateUI("button", root->transform())->AddComponent<Image>();
    }
    // The components start up in this frame. The static instance and the first layout are expected
    // to be in place after it.
    RunFrame();
  }
  // Layouts 1, 2 and 3 in that order, so {false, true, false} means that only layout 2 shows.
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
  // The tint is wiped by hand so that a repeated choice which painted the button again would be
  // noticed.
  chooser->imageButtonControl2->color = Color::white();
  chooser->OnSelectControlMode2();  // already chosen: nothing changes
  EXPECT_EQ(chooser->imageButtonControl2->color, Color::white());

  auto* entry = Create("entry")->AddComponent<GameLandscapeSongUI>();
  entry->songID = "neon-stride";
  // On a landscape row this only opens the chooser and remembers the row. The song is set on the
  // level controller by OnPlaySong.
  entry->StartGameWithSong();
  EXPECT_TRUE(chooser->container->activeSelf());
  chooser->OnSelectControlMode3();
  chooser->OnPlaySong();
  EXPECT_EQ(level->tapAreaControlMode, 3);
  ASSERT_TRUE(level->GetCurrentSong());
  EXPECT_EQ(level->GetCurrentSong()->id, "neon-stride");
  // Closing and opening again must read the kept mode 3 rather than fall back to layout 1.
  chooser->Hide();
  chooser->Show(entry);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true})) << "another song still shows layout 3";
}

TEST_F(SelectTapAreaControlModeTest, TheEntrysNoteDirectionPicksTheSidewaysMode) {
  auto fake = std::make_unique<platform::FakeAnalyticsService>();
  platform::FakeAnalyticsService* analytics = fake.get();
  platform::PlatformServices::Install(std::move(fake));
  auto* entry = Create("entry")->AddComponent<GameLandscapeSongUI>();
  auto* direction = Create("direction", entry->transform())->AddComponent<SelectGameNoteDirection>();
  entry->selectGameNoteDirection = direction;
  auto song = std::make_shared<Song>();
  song->id = "neon-stride";
  // The song does have a rising chart, so the hidden selector below comes from the row being
  // sideways and not from the song.
  song->hasNoteUpMode = true;
  entry->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_FALSE(direction->gameObject()->activeSelf()) << "a sideways row offers no direction, even with a rising chart";
  for (auto [way, mode] : {std::pair{NoteDirection::UP_TO_DOWN, GameMode::FreePlayLandscape},
                           std::pair{NoteDirection::DOWN_TO_UP, GameMode::FreePlayNoteUpLandscape}}) {
    // The direction is set on the component directly because its object is hidden. The row must
    // still read it when play is pressed.
    direction->noteDirection = way;
    entry->StartGameWithSong();
    chooser->OnPlaySong();
    EXPECT_EQ(level->gameMode, mode);
  }
  const auto events = analytics->DesignEventIds();
  // Both plays are reported under the FreePlayLandscape name, including the one that ran in
  // FreePlayNoteUpLandscape, hence 2.
  EXPECT_EQ(std::count(events.begin(), events.end(), "FreePlayLandscape:PlaySong:neon-stride"), 2);
}

TEST_F(SelectTapAreaControlModeTest, PlayWithNoOrAPortraitEntryStartsNothing) {
  // The current song may be empty here, so the test compares before and after instead of expecting
  // a given value.
  const auto before = level->GetCurrentSong();
  chooser->OnPlaySong();
  // A plain SongUI is not a GameLandscapeSongUI. It carries a song id, so an ignored play is due
  // to the kind of row and not to a missing id.
  auto* portrait = Create("entry")->AddComponent<SongUI>();
  portrait->songID = "neon-stride";
  chooser->Show(portrait);
  chooser->OnPlaySong();
  EXPECT_EQ(level->GetCurrentSong(), before);
}

}  // namespace
}  // namespace game
