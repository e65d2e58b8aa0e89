// The demo week's songs open with their dialogue in a real headless play:
// the stage map brings the box, the play loads the song's script in the
// player's language, and the headless player reads each line to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Object.h"
#include "engine/testing/EngineTest.h"
#include "ui/dialogs/Dialog.h"

namespace app {
namespace {

class StoryDialoguePlayTest : public engine::EngineTest {};

TEST_F(StoryDialoguePlayTest, TheSongWaitsForItsDialogueReadInThePlayersLanguage) {
  struct Case {
    std::string song;
    std::string language;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"neon-stride",
       "en",
       {"dialogue rival: So the new voice in town finally shows up.", "dialogue hero: I came to sing, not to talk!",
        "dialogue pal: Both of you, on the beat! Ready?", "dialogue rival: Keep up with me if you can, hero."}},
      {"echo-bloom",
       "fr",
       {"dialogue rival: L'écho revient plus fort à chaque fois.", "dialogue rival: ÉCOUTE-LE ÉCLORE !",
        "dialogue hero: Alors je lui réponds note pour note.", "dialogue pal: Décompte... c'est parti !"}},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.song = c.song;
    options.language = c.language;
    HeadlessPlay play(options);
    std::vector<std::string> read;
    std::optional<int> playingWhenRead;
    play.onEvent = [&](const std::string& what) {
      if (what.rfind("dialogue ", 0) != 0) return;
      read.push_back(what);
      if (play.firstPlayingFrame()) playingWhenRead = *play.firstPlayingFrame();
    };
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    game::LevelController::ins->StartGame(game::GameMode::StoryMode, c.song, false);
    // The box shows with the stage, before the song plays.
    game::Dialog* box = nullptr;
    for (int i = 0; i < 3000 && !box; ++i) {
      play.Step();
      for (game::Dialog* d : engine::Object::FindObjectsOfType<game::Dialog>())
        if (d->gameObject()->activeInHierarchy()) box = d;
    }
    ASSERT_NE(box, nullptr) << c.song;
    EXPECT_FALSE(play.firstPlayingFrame()) << c.song;
    EXPECT_EQ(box->dialogTextId, "");
    for (int i = 0; i < 3000 && !play.firstPlayingFrame(); ++i) play.Step();
    ASSERT_TRUE(play.firstPlayingFrame()) << c.song;
    EXPECT_EQ(read, c.lines) << c.song;
    EXPECT_FALSE(playingWhenRead) << "no line is read after the song began";
    ASSERT_TRUE(play.RunToResult()) << c.song;
    play.Stop();
  }
}

}  // namespace
}  // namespace app
