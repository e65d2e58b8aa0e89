#include "modes/webgame/WebGameScenes.h"

#include <functional>
#include <string>

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "modes/ModeScreens.h"
#include "modes/webgame/Html5Game.h"
#include "modes/webgame/WebGameListController.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {

const Color kWebBack(0.07f, 0.06f, 0.16f, 1);

Text* WebLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 position,
               Vector2 box, Color color, bool translated = true) {
  Text* t = AddLabel(parent, name, text, size, TextAnchor::MiddleCenter, color, true);
  if (translated) TextTranslatorUI::AddTo(t);
  PlaceRect(t->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, box);
  return t;
}

void BuildWebGameList() {
  Transform* area = MakeModeScreen("WebGameListCanvas", {720, 1280}, kWebBack).area;
  ScreenTrip::AddBackButton(area);
  WebLabel(area, "Heading", "WEB GAMES", 48, {0, -130}, {600, 70}, PanelColors::gold);
  GameObject* controllerObject = GameObject::Create("WebGameListController");
  auto* list = controllerObject->AddComponent<WebGameListController>();
  list->statusText = WebLabel(area, "txtStatus", "", 30, {0, -220}, {640, 50}, PanelColors::lavender, false);
  GameObject* rows = GameObject::CreateUI("Games", area);
  StretchRect(rows);
  list->rows = rows->transform();
  // Game names come from the list: shown as they are.
  list->makeRow = [](Transform* parent, const std::string& name, const std::string& label, float y,
                     std::function<void()> onClick) {
    MakeModeButton(parent, name, label, PanelColors::replay, {0, y}, {520, 100}, std::move(onClick), false);
  };
}

void BuildWebGame() {
  Transform* area = MakeModeScreen("WebGameCanvas", {1280, 720}, kWebBack).area;
  GameObject* controllerObject = GameObject::Create("Html5Game");
  auto* game = controllerObject->AddComponent<Html5Game>();
  Ref<Html5Game> g(game);
  const std::string title = Html5Game::chosen ? Html5Game::chosen->bannerText : "";
  WebLabel(area, "txtTitle", title, 44, {0, -120}, {640, 64}, PanelColors::gold, false);
  Text* playing = WebLabel(area, "txtPage", "Playing", 40, {0, -330}, {640, 56}, PanelColors::go);
  playing->gameObject()->SetActive(false);
  game->pageShown = playing->gameObject();
  game->loadingText = WebLabel(area, "txtLoading", "", 34, {0, -330}, {640, 56}, PanelColors::lavender, false);
  // The native view's own close control.
  MakeModeButton(area, "btnCloseWeb", "CLOSE", PanelColors::home, {0, -220}, {220, 80}, [g] {
    if (Html5Game* h = g.get()) h->Close();
  });
  GameObject* failure = GameObject::CreateUI("FailurePanel", area);
  StretchRect(failure);
  AddDim(failure, Color(0, 0, 0, 0.7f));
  AddCard(failure, {0, 0}, {640, 360});
  game->failureText = WebLabel(failure->transform(), "txtFailure", "", 34, {0, -300}, {600, 60}, PanelColors::danger);
  MakeModeButton(failure->transform(), "btnBack", "BACK", PanelColors::home, {0, -440}, {260, 90}, [g] {
    if (Html5Game* h = g.get()) h->OnGoToHome();
  });
  failure->SetActive(false);
  game->failurePanel = failure;
}

}  // namespace

void WebGameScenes::Register() {
  SceneManager::Register(SceneController::SCENE_WEB_GAME_LIST, BuildWebGameList);
  SceneManager::Register(SceneController::SCENE_GAME_HTML5, BuildWebGame);
}

}  // namespace game
