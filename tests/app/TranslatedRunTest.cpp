// The shipped screens in French and back in English, through the game's own
// wiring: a whole play to its result screen, the messages screen and the
// character list. In French no text may miss its translation; back in
// English the designed texts and fonts return.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "app/UiRoute.h"
#include "app/UiScript.h"
#include "core/play/controller/LevelLoadServices.h"
#include "core/play/countin/TimeCountDown.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/results/ResultServices.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/economy/PlayerDataStore.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/localisation/LanguageChoice.h"
#include "ui/localisation/TextTranslator.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/ToastManager.h"
#include "ui/sceneflow/SceneFlowServices.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection/SelectionScreenServices.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/settings/SettingsScreen.h"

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

TEST_F(TranslatedRunTest, TheMessagesAndCharacterScreensSwitchTextsAndFontsWithTheLanguage) {
  RegisterGame();
  game::PlayerDataStore::debugMode = true;
  engine::LogCapture log;
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("fr"));
  for (const std::string scene : {game::CharacterScreensScene::kListSceneName, game::MessagesScene::kSceneName}) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
    RunFrames(3);
  }
  // The screen opens with its question under a notice, all in French.
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->messageText->text, "Jouer la chanson suivante ?");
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
            "Voulez-vous quitter le jeu ?");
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
  EXPECT_EQ(route.tapsDone(), UiScript::DemoRoute().taps().size());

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
  for (const std::string scene : {game::SelectionHubScene::kSceneName, game::SelectionHubScene::kCharacterTestSceneName,
                                  game::CharacterScreensScene::kListSceneName, game::FreePlayScene::kSceneName}) {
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

  // Toasts from the scene flow, the level load and the character screens share one pool.
  game::SceneFlowServices::ShowToast(game::SceneFlowServices::Translate("text_3006", "Download failed"));
  game::DefaultLevelLoadHost().ShowToast("from the level load");
  game::SelectionScreenServices::Get().ShowToast(game::SelectionScreenServices::Get().Translate("Not enough coin!"));
  std::vector<std::string> shown;
  for (auto* t : engine::Object::FindObjectsOfType<game::Toast>()) shown.push_back(t->infoText);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Échec du téléchargement", "from the level load", "Pas assez de pièces !"}));

  EXPECT_EQ(game::ResultServices::translator->Lookup("VICTORY"), "VICTOIRE");
  EXPECT_EQ(game::TimeCountDown::translate("LOSE"), "DÉFAITE");
  EXPECT_EQ(game::SceneFlowServices::FontFor(nullptr), game::TextTranslator::FallbackFont());
}

}  // namespace
}  // namespace app
