#pragma once
// A screen of the game shown alone in the desktop window on the real clock,
// for modders and testers: the character preview plays poses from the
// keyboard. Runs until the window closes, the game quits or an Escape finds
// no way back on the screen, or, with a screenshot asked for, until the
// picture after the given frame is saved. The whole game runs the same way
// from its home screen, until the window closes or the player quits.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/delivery/ModListScene.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/stage/CharacterBenchScene.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/popups/MessagesScene.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/KitScene.h"
#include "ui/toolkit/SceneController.h"

namespace platform {
class DesktopWindow;
}

namespace app {

class WindowScene {
 public:
  // One row a screen --screen can open: its command-line name, the scene it
  // loads, its line of the usage text and its landmark: the object path a
  // journey expects when the player has reached that screen from home by
  // taps (JourneyCoverageTest finds it in tests/journeys). A new screen is
  // one more row, and a journey that reaches it.
  struct Screen {
    const char* name;
    std::string scene;
    const char* help;
    const char* landmark;
  };
  static const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"character-bench", game::CharacterBenchScene::kSceneName,
         "the character preview (keys: arrows sing, Space hey, 1 tap mode, 2 miss mode, 0 back; Escape closes)",
         "BenchCanvas"},
        {"mod-list", game::ModListScene::kSceneName, "the catalogue's mods, their weeks and the song search",
         "ModListPanel"},
        {"music-delay", game::DelayScreenScenes::kMusicDelayScene,
         "the note delay measured by tapping along with the practice song (Space or a tap on TAP taps)",
         "SettingMusicDelay/Canvas/SafeArea/PanelDock/PanelDockFit/Panel/title"},
        {"latency", game::DelayScreenScenes::kLatencyScene,
         "the note delay set by ear (Space or a tap on TAP taps, the mouse presses the buttons)",
         "SettingAdjustLatencyAudio/Canvas/SafeArea/PanelDock/PanelDockFit/Panel/title"},
        {"song-options", game::SongOptionScenes::kSongOptionScene,
         "a song's play options (--song, default neon-stride; click a time field or Tab, then digits; PLAY "
         "starts the play)",
         "SongOptionPopup/container/songName"},
        {"count-in-list", game::SongOptionScenes::kCountInListScene, "the count-ins", "CountInList"},
        {"kit", game::KitScene::kSceneName,
         "the screen kit's buttons, check box, option stepper and note colour picker", "KitCanvas"},
        {"music-player", game::MusicPlayerScene::kSceneName,
         "the song previews of the catalogue (with --content-host, its songs' previews)", "MusicPlayerScreen"},
        {"character-list", game::CharacterScreensScene::kListSceneName, "the custom characters with the role switch",
         "CharacterListCanvas"},
        {"gif-builder", game::CharacterScreensScene::kBuilderSceneName, "the GIF character builder",
         "GifBuilderCanvas"},
        {"messages", game::MessagesScene::kSceneName,
         "a question in the common popup under a toast, the language list, the warning panel (Escape asks to "
         "quit; with --language fr in French)",
         "MessagesCanvas"},
        {"languages", game::MessagesScene::kLanguagesSceneName,
         "the messages screen opening on the language list (a pick is stored for the next screens)",
         "LanguageSettingPopup(Clone)/Box"},
        {"free-play-tabs", game::FreePlayTabsScene::kSceneName,
         "the free-play tab strip with its pin and search, the older tab bar and the practice tab bar",
         "FreePlayTabs/ScreenDock/ScreenDockFit/FreePlay/TabStrip"},
        {"selection", game::SelectionHubScene::kSceneName,
         "the pick-one lists: heroes with their preview, coin and event unlocks, and the custom song",
         "ListIconCharacter/Icons/hero"},
        {"character-test", game::SelectionHubScene::kCharacterTestSceneName,
         "the character test list with its song panel", "CharacterTestCanvas"},
        {"settings", game::SettingsScreen::kSceneName,
         "the settings panel (switches, language, frame rate, quality, zoom, tap area, volume, note delay, data)",
         "ScrollView/Content/title"},
        {"home", game::SceneController::SCENE_HOME, "the home screen: its start-up, then ENTER opens the mode hub",
         "HomeCanvas"},
        {"mode-hub", game::SceneController::SCENE_MODE_SELECT, "the mode hub and its story weeks", "ModeSelectCanvas"},
        {"credits", game::CreditsScene::kSceneName,
         "the credits roll, revealed line by line on the beat (a click skips)",
         "SettingCredits/Canvas/SafeArea/ScreenDock/ScreenDockFit/CreditsRoll"},
        {"music-loop", game::SceneController::SCENE_GAME_MUSIC_LOOP,
         "the music-loop toy: pick a slot, then a character; solo, mute, the horror stage", "MusicLoopCanvas"},
        {"web-games", game::SceneController::SCENE_WEB_GAME_LIST,
         "the web-game list (its address from the remote configuration or --content-host)", "WebGameListCanvas"},
        {"free-play", game::FreePlayScene::kSceneName,
         "the free-play song list (tabs ALL, LIKED and NEW, the search, unlocks, random play; click PLAY to play)",
         "FreePlay/Title"},
    };
    return screens;
  }

  // The scene a command-line name of --screen opens; empty for an unknown
  // name. Inline, so the option reader needs no window code.
  static std::string SceneFor(const std::string& name) {
    for (const Screen& s : Screens())
      if (name == s.name) return s.scene;
    return {};
  }

  // The names, comma-separated, for the usage and error texts.
  static std::string ScreenNames() {
    std::string names;
    for (const Screen& s : Screens()) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
  }

  struct Settings {
    std::string name;                     // a name SceneFor knows
    std::vector<std::string> characters;  // the preview's characters; empty keeps its own
    std::string song;                     // the song options' song; empty: the catalogue's first
    std::optional<int> fps;
    std::string screenshot;  // save the window here after frame screenshotFrame, then stop
    int screenshotFrame = 0;
    bool endOnEscape = true;           // false: the game as a player has it, Escape is only its back key
    std::function<void()> afterFrame;  // runs after each frame (what the run says of the screens)
  };

  // The game is registered. False with `error` set when the name is unknown
  // or the screenshot could not be taken or saved; `shotSaved` tells whether
  // the picture was saved (a window closed first saves none).
  static bool Run(platform::DesktopWindow& window, const Settings& settings, std::string& error,
                  bool* shotSaved = nullptr);
};

}  // namespace app
