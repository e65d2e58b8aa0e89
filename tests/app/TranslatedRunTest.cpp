// The shipped screens in French and back in English, through the game's own
// wiring: a whole play to its result screen, a lost play's pause, game-over
// and revival panels, the messages screen and the character list. In French no text may miss its translation; back in
// English the designed texts and fonts return.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/UiRoute.h"
#include "app/UiScript.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/songs/Song.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/controller/LevelLoadServices.h"
#include "core/play/countin/TimeCountDown.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/results/KezGameResult.h"
#include "core/results/ResultServices.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/app/ChartTimeline.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/ToastManager.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection/SelectionScreenServices.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

class TranslatedRunTest : public engine::EngineTest {
 protected:
  static bool MissingLine(const std::string& line) {
    return line.find("Không có data") != std::string::npos || line.find("không giống nhau") != std::string::npos;
  }

  // A whole auto play in the language; the result screen's lines.
  std::vector<std::string> Play(const std::string& language, std::vector<std::string>& missing) {
    RunOptions options;
    options.language = language;
    options.debugMode = true;  // the translator reports missing texts only then
    HeadlessPlay play(options);
    play.onLog = [&](engine::LogLevel, const std::string& line) {
      if (MissingLine(line)) missing.push_back(line);
    };
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    EXPECT_TRUE(play.RunToResult());
    return play.ScreenLines();
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
};

TEST_F(TranslatedRunTest, APlayInFrenchMissesNoTextAndEnglishBringsTheDesignedOnesBack) {
  std::vector<std::string> missing;
  const std::string french = Joined(Play("fr", missing));
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_NE(french.find("TOTAL DES NOTES"), std::string::npos) << french;
  EXPECT_EQ(french.find("TOTAL NOTES"), std::string::npos) << french;

  const std::string english = Joined(Play("en", missing));
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_NE(english.find("TOTAL NOTES"), std::string::npos) << english;
}

// The result's figures are set in a fixed-width face: in French each
// count stands in the column of the total's, whatever its label's length.
TEST_F(TranslatedRunTest, TheFrenchResultsCountsStandInOneColumn) {
  std::vector<std::string> missing;
  const std::vector<std::string> lines = Play("fr", missing);
  // The column of a line's first digit, in characters (not bytes).
  auto column = [](const std::string& line) -> long {
    long at = 0;
    for (unsigned char c : line) {
      if (c >= '0' && c <= '9') return at;
      if ((c & 0xC0) != 0x80) ++at;
    }
    return -1;
  };
  std::map<std::string, long> columns;
  for (const char* label : {"TOTAL DES NOTES", "GÉNIAL", "BIEN", "MOYEN", "RATÉ", "MANQUÉES"})
    for (const std::string& line : lines)
      if (line.rfind(label, 0) == 0) columns[label] = column(line);
  ASSERT_EQ(columns.size(), 6U) << Joined(lines);
  for (const auto& [label, at] : columns) EXPECT_EQ(at, columns["TOTAL DES NOTES"]) << label << "\n" << Joined(lines);
}

TEST_F(TranslatedRunTest, AFirstRunTakesTheLanguageOfTheMachinesLocale) {
  const char* set = std::getenv("LC_ALL");
  const std::optional<std::string> before = set ? std::optional<std::string>(set) : std::nullopt;
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  std::vector<std::string> missing;
  const std::string lines = Joined(Play("", missing));
  if (before) setenv("LC_ALL", before->c_str(), 1);
  else unsetenv("LC_ALL");
  EXPECT_NE(lines.find("TOTAL DES NOTES"), std::string::npos) << lines;
}

// Labels code writes follow a language change on the settings panel, and
// the note-delay, latency and song-preview screens read in the language.
TEST_F(TranslatedRunTest, CodeWrittenLabelsAndTheDelayAndPreviewScreensFollowTheLanguage) {
  RegisterGame();
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("en"));
  game::StoredSettings::SetFPSSetting(-1);  // the platform's own rate: "Auto"
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SettingsScreen::kSceneName));
  RunFrames(2);
  auto value = [](const std::string& row) {
    engine::GameObject* go = engine::GameObject::Find(row);
    engine::Transform* label = go ? go->transform()->Find("value") : nullptr;
    return label ? label->GetComponent<engine::Text>()->text : std::string("(none)");
  };
  EXPECT_EQ(value("Quality"), "Medium");
  EXPECT_EQ(value("TapAreaPosition"), "MEDIUM");
  EXPECT_EQ(value("FPS"), "Auto");
  // Steps through the languages to French, as the row's arrow does.
  engine::GameObject* next = engine::GameObject::Find("Language")->transform()->Find("btnNext")->gameObject();
  while (game::LanguageChoice::Code() != "fr") ASSERT_TRUE(next->GetComponent<engine::Button>()->Press());
  EXPECT_EQ(value("Quality"), "Moyen");
  EXPECT_EQ(value("TapAreaPosition"), "MOYEN");
  engine::GameObject::Find("Quality")
      ->transform()
      ->Find("btnNext")
      ->gameObject()
      ->GetComponent<engine::Button>()
      ->Press();
  EXPECT_EQ(value("Quality"), "Haut");
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("en"));
  game::SettingController* panel = engine::Object::FindObjectOfType<game::SettingController>();
  ASSERT_NE(panel, nullptr);
  panel->OnUpdateLanguageText();
  EXPECT_EQ(value("Quality"), "High");

  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  auto label = [](const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : std::string("(none)");
  };
  const std::pair<std::string, std::vector<std::pair<const char*, const char*>>> screens[] = {
      {game::DelayScreenScenes::kMusicDelayScene, {{"btnReplay", "Rejouer"}, {"btnClose", "Fermer"}}},
      {game::DelayScreenScenes::kLatencyScene, {{"title", "Latence audio"}, {"btnDone", "Terminé"}}},
      {game::MusicPlayerScene::kSceneName, {{"title", "Extraits des chansons"}, {"btnShowPlayer", "Lecteur"}}},
  };
  for (const auto& [scene, labels] : screens) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    RunFrames(3);
    for (const auto& [name, french] : labels) EXPECT_EQ(label(name), french) << name;
    if (scene == game::DelayScreenScenes::kLatencyScene) {
      EXPECT_EQ(label("deviceLatency").rfind("Latence de sortie\u00a0: ", 0), 0u) << label("deviceLatency");
    }
  }
  // The loading screen's failure popup (a song whose files do not load).
  game::SceneLoading* loading = game::SceneLoading::Instance();
  ASSERT_NE(loading, nullptr);
  loading->ShowLoadFailed("x");
  RunFrames(1);
  EXPECT_EQ(label("SceneLoadingCanvas(Clone)/FailPopup/BtnHome"), "Accueil");
}

// A lost play as a player meets it: paused and resumed, then the game-over
// screen, the revival offer declined and the result screen. Each panel's
// labels read in the run's language, drawn in its font.
class TranslatedPanelsTest : public TranslatedRunTest {
 protected:
  struct Label {
    const char* panel;  // a child of the play's UI, or "Result" for the result screen
    const char* child;
    const char* en;
    const char* fr;
  };
  static constexpr Label kLabels[] = {
      {"PauseScreen", "txtTitle", "PAUSED", "PAUSE"},
      {"PauseScreen", "btnResume", "Resume", "Reprendre"},
      {"PauseScreen", "btnReplay", "Replay", "Rejouer"},
      {"PauseScreen", "btnSettings", "Settings", "Réglages"},
      {"PauseScreen", "btnExit", "Exit", "Quitter"},
      {"GameOver", "txtTitle", "GAME OVER", "PERDU\u00a0!"},
      {"GameOver", "btnNext", "Next", "Suivant"},
      {"GameOver", "btnReplay", "Retry", "Réessayer"},
      {"GameOver", "btnHome", "Home", "Accueil"},
      {"ReplayScreen", "txtTitle", "SECOND CHANCE", "SECONDE CHANCE"},
      {"ReplayScreen", "txtOffer", "Revive and play on", "Ressuscite et continue"},
      {"ReplayScreen", "btnFreeRevival", "Revive free", "Revivre gratis"},
      {"ReplayScreen", "btnRevival", "Watch ad to revive", "Pub pour revivre"},
      {"ReplayScreen", "btnSkip", "No thanks", "Non merci"},
      {"Result", "btnHome", "Home", "Accueil"},
      {"Result", "btnReplay", "Replay", "Rejouer"},
  };

  // Each of the player's notes touched on the lane across from it: the play is lost.
  std::string inputFile() {
    int notes = 0;
    return testing::WriteChartTimeline(dataDir() + "/wrong-lanes.txt", 2, &notes);
  }

  // What the panel's label reads once shown; "(hidden)" when the panel or
  // the button is not shown.
  static std::string Read(engine::GameObject* panel, const char* child) {
    engine::Transform* t = panel ? panel->transform()->Find(child) : nullptr;
    if (!t || !t->gameObject()->activeInHierarchy()) return "(hidden)";
    auto* text = t->gameObject()->GetComponentInChildren<engine::Text>(true);
    return text ? text->text : "(no label)";
  }

  // Every shown translated label under `root` is drawn in the language's font.
  static void FontsFollow(engine::GameObject* root, bool french, int& checked) {
    ASSERT_NE(root, nullptr);
    for (auto* ui : root->GetComponentsInChildren<game::TextTranslatorUI>()) {
      if (!ui->isInitialized || !ui->textUI) continue;
      ++checked;
      EXPECT_EQ(ui->textUI->font, french ? game::TextTranslator::FallbackFont() : ui->originFont)
          << root->name << ": " << ui->originText;
    }
  }

  // Runs the lost play; returns what each label of kLabels read while its panel showed.
  std::map<std::string, std::string> PlayAndRead(const std::string& language, std::vector<std::string>& missing) {
    std::map<std::string, std::string> read;
    RunOptions options;
    options.language = language;
    options.debugMode = true;
    options.inputFile = inputFile();
    HeadlessPlay play(options);
    play.declineRevival = false;  // this test answers the panels itself
    play.onLog = [&](engine::LogLevel, const std::string& line) {
      if (MissingLine(line) && std::find(missing.begin(), missing.end(), line) == missing.end())
        missing.push_back(line);
    };
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    for (int i = 0; i < 60 * 30 && !play.firstPlayingFrame(); ++i) play.Step();
    EXPECT_TRUE(play.firstPlayingFrame());
    auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
    if (!ui) {
      ADD_FAILURE() << "no play screen";
      return read;
    }
    const bool french = language == "fr";
    int fonts = 0;
    auto readPanel = [&](engine::GameObject* panel, const std::string& name) {
      for (const Label& l : kLabels)
        if (name == l.panel) read[name + "/" + l.child] = Read(panel, l.child);
      FontsFollow(panel, french, fonts);
    };
    auto stepUntil = [&](const std::function<bool()>& shown) {
      for (int i = 0; i < 60 * 120 && !shown(); ++i) play.Step();
      return shown();
    };

    engine::GameObject* pause = ui->transform()->Find("PauseDock/PauseScreen")->gameObject();
    for (int i = 0; i < 180; ++i) play.Step();  // into the song, past the lead-in
    // Paused: the pause screen over the play, then back to it.
    EXPECT_TRUE(ui->buttonPause->GetComponent<engine::Button>()->Press());
    for (int i = 0; i < 3; ++i) play.Step();
    EXPECT_TRUE(pause->activeInHierarchy());
    readPanel(pause, "PauseScreen");
    EXPECT_TRUE(pause->transform()->Find("btnResume")->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(stepUntil([&] { return !pause->activeInHierarchy(); }));
    // The touches land on the wrong lanes: the play is lost, the game-over screen shows.
    EXPECT_TRUE(stepUntil([&] { return ui->gGameOver->activeInHierarchy(); }));
    for (int i = 0; i < 60; ++i) play.Step();  // the picture glides in, the next button grows
    readPanel(ui->gGameOver.get(), "GameOver");
    // The HUD's score line is written translated; its font follows too.
    FontsFollow(ui->hudContainer->gameObject(), french, fonts);
    // Every label of the play's panels, shown or not yet, has its row in the table.
    for (auto* label : ui->GetComponentsInChildren<game::TextTranslatorUI>(true)) {
      if (dynamic_cast<game::InScriptTextTranslatorUI*>(label)) continue;
      const std::string designed = label->isInitialized ? label->originText : label->textUI->text;
      EXPECT_NE(game::TextTranslator::Instance()->GetText(designed, "fr"), "")
          << label->gameObject()->name << ": " << designed;
    }
    EXPECT_TRUE(ui->gGameOver->transform()->Find("btnNext")->GetComponent<engine::Button>()->Press());

    // The revival offer; declining it ends on the result screen.
    engine::GameObject* offer = ui->gReplayScreen.get();
    EXPECT_TRUE(stepUntil([&] { return offer->activeInHierarchy() || ui->gReplayAutoScreen->activeInHierarchy(); }));
    EXPECT_TRUE(offer->activeInHierarchy()) << "a first lost play is offered a free revival";
    for (int i = 0; i < 3; ++i) play.Step();
    readPanel(offer, "ReplayScreen");
    EXPECT_TRUE(offer->transform()->Find("btnSkip")->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(play.RunToResult());
    auto* result = engine::Object::FindObjectOfType<game::KezGameResult>();
    if (!result) {
      ADD_FAILURE() << "no result screen";
      return read;
    }
    for (const Label& l : kLabels)
      if (std::string(l.panel) == "Result")
        read[std::string("Result/") + l.child] = Read(result->btnHome->transform()->parent()->gameObject(), l.child);
    FontsFollow(result->gameObject(), french, fonts);
    EXPECT_GE(fonts, 20) << "translated labels shown";
    return read;
  }
};

TEST_F(TranslatedPanelsTest, ALostPlaysPanelsInFrenchMissNoTextAndEnglishBringsTheDesignedOnesBack) {
  for (const std::string language : {"fr", "en"}) {
    SCOPED_TRACE(language);
    std::vector<std::string> missing;
    const std::map<std::string, std::string> read = PlayAndRead(language, missing);
    EXPECT_TRUE(missing.empty()) << Joined(missing);
    for (const Label& l : kLabels) {
      const std::string key = std::string(l.panel) + "/" + l.child;
      const auto it = read.find(key);
      ASSERT_NE(it, read.end()) << key;
      // Of the two revival buttons one shows.
      if (it->second == "(hidden)" && (key == "ReplayScreen/btnFreeRevival" || key == "ReplayScreen/btnRevival"))
        continue;
      EXPECT_EQ(it->second, language == "fr" ? l.fr : l.en) << key;
    }
    const bool oneRevival =
        read.at("ReplayScreen/btnFreeRevival") != "(hidden)" || read.at("ReplayScreen/btnRevival") != "(hidden)";
    EXPECT_TRUE(oneRevival);
  }
}

TEST_F(TranslatedRunTest, TheMessagesAndCharacterScreensSwitchTextsAndFontsWithTheLanguage) {
  RegisterGame();
  game::PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  for (const std::string scene : {game::CharacterScreensScene::kListSceneName, game::MessagesScene::kSceneName}) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    RunFrames(3);
  }
  // The screen opens with its question under a notice, all in French.
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->messageText->text, "Jouer la chanson suivante\u00a0?");
  EXPECT_EQ(popup->buttonTexts[1]->text, "Plus tard");
  auto toasts = engine::Object::FindObjectsOfType<game::Toast>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->infoText, "Réglages enregistrés");
  // The quit question is not shown yet: its labels translate when it shows.
  auto* exit = engine::Object::FindObjectOfType<game::ExitGamePopup>();
  ASSERT_NE(exit, nullptr);
  exit->Show();
  RunFrame();
  EXPECT_EQ(engine::GameObject::Find("Question")->GetComponentInChildren<engine::Text>()->text,
            "Tu veux quitter le jeu\u00a0?");
  std::vector<game::TextTranslatorUI*> labels = engine::Object::FindObjectsOfType<game::TextTranslatorUI>(true);
  ASSERT_GE(labels.size(), 10u);
  std::vector<std::shared_ptr<engine::Font>> designed;
  for (auto* ui : labels) {
    designed.push_back(ui->originFont);
    EXPECT_EQ(ui->textUI->font, game::TextTranslator::FallbackFont()) << ui->originText;
  }
  EXPECT_EQ(engine::GameObject::Find("Title")->GetComponent<engine::Text>()->text, "Messages");
  EXPECT_EQ(engine::GameObject::Find("BtnQuestion")->GetComponentInChildren<engine::Text>()->text,
            "Poser une question");
  std::vector<std::string> missing;
  for (const auto& l : log.Texts(engine::LogLevel::Error))
    if (MissingLine(l)) missing.push_back(l);
  EXPECT_EQ(missing, std::vector<std::string>{});

  // Back in English: what the labels were designed with.
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("en"));
  game::TextTranslatorUI::RefreshAll();
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->textUI->text, labels[i]->originText);
    EXPECT_EQ(labels[i]->textUI->font, designed[i]);
  }
  EXPECT_EQ(engine::GameObject::Find("BtnQuestion")->GetComponentInChildren<engine::Text>()->text, "Show a question");
}

// The demo route from home, then the selection hub's lists, the free-play
// screen, the settings panel and its question, all as the game opens them.
TEST_F(TranslatedRunTest, TheSelectionScreensInFrenchMissNoTextAndEnglishBringsTheDesignedOnesBack) {
  RunOptions options;
  options.language = "fr";
  options.debugMode = true;
  UiRoute route(options, UiScript::DemoRoute());
  std::string error;
  ASSERT_TRUE(route.Start(error)) << error;
  engine::LogCapture log;  // above the sinks the game's start puts in
  ASSERT_TRUE(route.Run(error)) << error;
  EXPECT_EQ(route.stepsDone(), UiScript::DemoRoute().steps().size());

  size_t labels = 0;
  // Every translated label shown now is drawn in the language's font (hidden
  // ones translate when they first show).
  auto fontsFollow = [&](const std::string& where) {
    for (auto* ui : engine::Object::FindObjectsOfType<game::TextTranslatorUI>()) {
      if (!ui->isInitialized || !ui->textUI) continue;
      ++labels;
      EXPECT_EQ(ui->textUI->font, game::TextTranslator::FallbackFont()) << where << ": " << ui->originText;
    }
  };
  auto label = [](const char* name) -> std::string {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text : "(none)";
  };
  // The song options panel and the count-in list the song list opens.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SongOptionScenes::kSongOptionScene));
  RunFrames(5);
  fontsFollow("song options");
  EXPECT_EQ(label("title"), "OPTIONS DU MORCEAU");
  EXPECT_EQ(label("playAs"), "Jouer en tant que");
  EXPECT_EQ(label("noteDown"), "BAS");
  EXPECT_EQ(label("storyMode"), "HISTOIRE");
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SongOptionScenes::kCountInListScene));
  RunFrames(5);
  fontsFollow("count-in list");
  EXPECT_EQ(label("title"), "DÉCOMPTE");
  for (const std::string scene : {game::SelectionHubScene::kSceneName, game::SelectionHubScene::kCharacterTestSceneName,
                                  game::CharacterScreensScene::kListSceneName, game::FreePlayScene::kSceneName}) {
    // The character test leaves its mode set; the free-play list is met from the hub, in its own.
    if (scene == game::FreePlayScene::kSceneName) game::LevelController::Ensure().SetGameMode(game::GameMode::FreePlay);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << scene;
    RunFrames(5);
    fontsFollow(scene);
  }
  // The free-play screen's tabs and its rows' buttons.
  EXPECT_EQ(label("TabAll(Clone)"), "TOUTES");
  EXPECT_EQ(label("TabFavorite(Clone)"), "FAVORIS");
  EXPECT_EQ(label("TabNew(Clone)"), "NOUV.");
  EXPECT_EQ(label("Play"), "JOUER");
  EXPECT_EQ(label("RandomPlay"), "AU HASARD");
  EXPECT_EQ(label("Title"), "JEU LIBRE");

  // The settings panel over the free-play screen, and its question.
  game::SettingController* settings = game::SettingsScreen::Open();
  ASSERT_NE(settings, nullptr);
  RunFrames(3);
  fontsFollow("settings");
  EXPECT_EQ(label("title"), "RÉGLAGES");
  engine::GameObject* clear = engine::GameObject::Find("btnClearData");
  ASSERT_NE(clear, nullptr);
  ASSERT_TRUE(clear->GetComponent<engine::Button>()->Press());
  RunFrames(2);
  ASSERT_NE(game::CommonPopup::ins(), nullptr);
  EXPECT_EQ(game::CommonPopup::ins()->buttonTexts[0]->text, "Oui");
  game::CommonPopup::ins()->Hide();
  EXPECT_GE(labels, 60u);

  std::vector<std::string> missing;
  for (const auto& l : log.Texts(engine::LogLevel::Error))
    if (MissingLine(l) && std::find(missing.begin(), missing.end(), l) == missing.end()) missing.push_back(l);
  EXPECT_TRUE(missing.empty()) << Joined(missing);

  // Back in English the panel's closing refreshes the labels: designed texts and fonts.
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("en"));
  settings->OnClickClose();
  RunFrames(2);
  for (auto* ui : engine::Object::FindObjectsOfType<game::TextTranslatorUI>(true)) {
    if (!ui->isInitialized || !ui->textUI) continue;
    if (!ui->originText.empty()) {
      EXPECT_EQ(ui->textUI->text, ui->originText);
    }
    EXPECT_EQ(ui->textUI->font, ui->originFont) << ui->originText;
  }
  EXPECT_EQ(label("TabAll(Clone)"), "ALL");
  EXPECT_EQ(label("Play"), "PLAY");
  EXPECT_EQ(label("Title"), "FREE PLAY");
}

TEST_F(TranslatedRunTest, TheScreensHooksReachTheGamesPopupToastsAndTranslator) {
  RegisterGame();
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  // The play's one-button popup closes before its action runs.
  bool closedFirst = false;
  game::PlayScreenServices::showCommonPopup(
      game::PlayScreenServices::TranslateKey("text_3009", "Error"),
      game::PlayScreenServices::TranslateKey("text_3001", "No ads or network is not available, please try again later"),
      game::PlayScreenServices::TranslateKey("text_3014", "OK"),
      [&] { closedFirst = !game::CommonPopup::ins()->isShown(); });
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->titleText->text, "Erreur");
  EXPECT_EQ(popup->buttonTexts[0]->text, "OK");
  ASSERT_TRUE(popup->buttons[0]->Press());
  EXPECT_TRUE(closedFirst);

  // A song that could not be delivered: the popup's two paragraphs in French, the ids over them.
  game::Song song;
  song.id = "cinder-drift";
  game::SceneController::DownloadSongFailPopup(song, game::AssetDeliveryDownload::kShownNotOnServer, [] {});
  EXPECT_NE(popup->messageText->text.find("\nsId: cinder-drift"), std::string::npos) << popup->messageText->text;
  EXPECT_NE(popup->messageText->text.find("\nLa chanson n'est pas sur le serveur</color>"), std::string::npos)
      << "the red cause line in French too: " << popup->messageText->text;
  EXPECT_NE(popup->messageText->text.find("Échec du téléchargement de la chanson"), std::string::npos)
      << popup->messageText->text;
  EXPECT_EQ(popup->messageText->text.find("Download song fail"), std::string::npos) << popup->messageText->text;
  popup->Hide();
  // Its download's progress on the loading cover, the size too.
  game::Song far;
  far.id = "far-song";
  far.songName = "Drift";
  far.bundleFileSize = 12.5;
  EXPECT_EQ(game::AssetDeliveryDownload::DownloadingText(far, 0.5f),
            "Téléchargement de la carte Drift...50% sur 12.5 Mo");

  // Toasts from the scene flow, the level load and the character screens share one pool.
  game::SceneFlowServices::ShowToast(game::SceneFlowServices::Translate("text_3006", "Download failed"));
  game::DefaultLevelLoadHost().ShowToast("from the level load");
  game::SelectionScreenServices::Get().ShowToast(game::SceneFlowServices::TranslateContent("Not enough coin!"));
  std::vector<std::string> shown;
  for (auto* t : engine::Object::FindObjectsOfType<game::Toast>()) shown.push_back(t->infoText);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Échec du téléchargement", "from the level load", "Pas assez de pièces\u00a0!"}));

  EXPECT_EQ(game::ResultServices::translator->Lookup("VICTORY"), "VICTOIRE");
  EXPECT_EQ(game::TimeCountDown::translate("LOSE"), "DÉFAITE");
  EXPECT_EQ(game::SceneFlowServices::FontFor(nullptr), game::TextTranslator::FallbackFont());
}

}  // namespace
}  // namespace app
