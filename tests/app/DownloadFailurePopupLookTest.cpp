// The download failure popup as a player sees it, measured in the window's
// fonts: its ids, its cause and its two paragraphs show whole in a tall and
// a wide window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenCheck.h"
#include "app/ScreenFonts.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/InputField.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using namespace engine;

class DownloadFailurePopupLookTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Captions fit their faces in the window's fonts, as the game measures them.
    MeasureLabelsInWindowFonts();
    game::RegisterCommonPopupTemplate();
  }
  void TearDown() override {
    TextLabel::SetWidthMeasure(nullptr);
    InputField::SetDrawsCharacter(nullptr);
    EngineTest::TearDown();
  }
  std::vector<std::string> Findings() {
    RunFrame();
    RunFrame();
    std::vector<std::string> out;
    for (const auto& f : check.Look()) out.push_back(f.Text());
    return out;
  }
  ScreenCheck check{WindowFontsMeasure()};
};

TEST_F(DownloadFailurePopupLookTest, ADamagedArchivesCauseShowsWholeWithTheIdsAndParagraphs) {
  game::PlayerDataStore::SetCountryCode("FR");  // the fullest form: a country line too
  game::Song song;
  song.id = "cinder-drift";
  for (const Vector2 size : {Vector2(450, 800), Vector2(800, 450)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    game::SceneController::DownloadSongFailPopup(song, "the archive of 'cinder-drift' does not match its SHA-256",
                                                 [] {});
    game::CommonPopup* popup = game::CommonPopup::ins();
    ASSERT_TRUE(popup && popup->isShown());
    EXPECT_EQ(Findings(), std::vector<std::string>());
    popup->Hide();
  }
}

}  // namespace
}  // namespace app
