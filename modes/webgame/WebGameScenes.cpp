#include "modes/webgame/WebGameScenes.h"

#include <functional>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"
#include "modes/ModeScreens.h"
#include "modes/webgame/BannerCaptionLayout.h"
#include "modes/webgame/Html5Game.h"
#include "online/ads/banners/LoopBannerListScreen.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ImageLoader.h"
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

// One banner a game: its picture on the left, its caption beside it. The
// template waits inactive; the screen copies it per game of the list.
LoopGameBanner* WebGameBannerTemplate(Transform* parent) {
  GameObject* go = GameObject::CreateUI("BannerTemplate", parent);
  auto* button = go->AddComponent<Button>();
  go->AddComponent<ButtonController>();  // the standard click sound
  ButtonLook look;
  look.color = PanelColors::replay;
  look.size = {560, 130};
  DressButton(go, look);
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, look.size);
  auto* banner = go->AddComponent<LoopGameBanner>();
  Image* picture = AddPicture(go->transform(), "Picture", nullptr, Color::white());
  picture->raycastTarget = false;
  PlaceRect(picture->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {200, 104});
  auto* loader = picture->gameObject()->AddComponent<ImageLoader>();
  loader->image = picture;
  picture->gameObject()->SetActive(false);
  banner->imageLoader = loader;
  // Captions come from the list: shown as they are.
  Text* caption = AddLabel(go->transform(), "Caption", "", 34, TextAnchor::MiddleCenter, Color::white(), true);
  auto* captionLayout = caption->gameObject()->AddComponent<BannerCaptionLayout>();
  captionLayout->picture = picture->gameObject();
  captionLayout->Lay();  // a copy stands laid out from the frame it is made in
  banner->text = caption;
  button->onClick.AddPersistentListener(banner, &LoopGameBanner::OnClickBanner);
  go->SetActive(false);
  return banner;
}

void BuildWebGameList() {
  // Laid out top down: a banner scales the list down whole above it, its last game too.
  Transform* safe = BannerArea::ScreenAbove(MakeModeScreen("WebGameListCanvas", {720, 1280}, kWebBack).area);
  // A wide window shows the list on a frame a tall one's height, scaled up
  // to the window: its type reads as large as the other screens' there.
  GameObject* frame = GameObject::CreateUI("ListFrame", safe);
  StretchRect(frame);
  frame->AddComponent<WideFrame>();
  Transform* area = frame->transform();
  ScreenTrip::AddBackButton(area);
  WebLabel(area, "Heading", "WEB GAMES", 48, {0, -130}, {600, 70}, PanelColors::gold);
  GameObject* controllerObject = GameObject::Create("LoopBannerListScreen");
  auto* list = controllerObject->AddComponent<LoopBannerListScreen>();
  list->statusText = WebLabel(area, "txtStatus", "", 30, {0, -220}, {640, 50}, PanelColors::lavender, false);
  GameObject* rows = GameObject::CreateUI("Games", area);
  StretchRect(rows);
  list->loopGameBannerParent = rows->transform();
  list->loopGameBannerTemplate = WebGameBannerTemplate(area);
}

// The page's screen is turned sideways: a wide frame where the page shows,
// its name over the frame's left end and the view's close control at its
// right, the loading progress inside the frame.
void BuildWebGame() {
  Transform* area = MakeModeScreen("WebGameCanvas", {1280, 720}, kWebBack).area;
  GameObject* controllerObject = GameObject::Create("Html5Game");
  auto* game = controllerObject->AddComponent<Html5Game>();
  Ref<Html5Game> g(game);
  const LevelController* level = LevelController::ins;
  const std::string title = level && level->html5GameData ? level->html5GameData->bannerText : "";
  Text* name = WebLabel(area, "txtTitle", title, 44, {0, 0}, {0, 0}, PanelColors::gold, false);
  name->alignment = TextAnchor::MiddleLeft;
  PlaceRect(name->gameObject(), {0, 1}, {0, 1}, {0, 0.5f}, {48, -52}, {760, 64});
  GameObject* close = MakeModeButton(area, "btnCloseWeb", "CLOSE", PanelColors::home, {0, 0}, {200, 72}, [g] {
    if (Html5Game* h = g.get()) h->Close();
  });
  PlaceRect(close, {1, 1}, {1, 1}, {1, 0.5f}, {-48, -52}, {200, 72});
  Image* frame = AddPicture(area, "PageView", nullptr, Color(0.02f, 0.02f, 0.06f, 1));
  frame->raycastTarget = false;
  PlaceRect(frame->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -44}, {-96, -184});
  Transform* view = frame->transform();
  Text* playing = AddLabel(view, "txtPage", "Playing", 48, TextAnchor::MiddleCenter, PanelColors::go, true);
  TextTranslatorUI::AddTo(playing);
  StretchRect(playing->gameObject());
  PlaceRect(playing->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-48, 64});
  // What the stand-in reads of the page, under the mark.
  Text* content =
      AddLabel(playing->transform(), "txtPageContent", "", 28, TextAnchor::UpperCenter, PanelColors::lavender, false);
  PlaceRect(content->gameObject(), {0, 0}, {1, 0}, {0.5f, 1}, {0, -24}, {0, 400});
  game->pageText = content;
  playing->gameObject()->SetActive(false);
  game->pageShown = playing->gameObject();
  game->loadingText = AddLabel(view, "txtLoading", "", 36, TextAnchor::MiddleCenter, PanelColors::lavender, true);
  StretchRect(game->loadingText->gameObject());
  GameObject* failure = GameObject::CreateUI("FailurePanel", area);
  StretchRect(failure);
  AddDim(failure, Color(0, 0, 0, 0.7f));
  AddCard(failure, {0, 0}, {720, 320});
  game->failureText =
      AddLabel(failure->transform(), "txtFailure", "", 34, TextAnchor::MiddleCenter, PanelColors::danger, true);
  TextTranslatorUI::AddTo(game->failureText.get());
  PlaceCentred(game->failureText->gameObject(), {0, 60}, {660, 90});
  GameObject* back = MakeModeButton(failure->transform(), "btnBack", "BACK", PanelColors::home, {0, 0}, {260, 90}, [g] {
    if (Html5Game* h = g.get()) h->OnGoToHome();
  });
  PlaceCentred(back, {0, -80}, {260, 90});
  failure->SetActive(false);
  game->failurePanel = failure;
}

}  // namespace

void WebGameScenes::Register() {
  SceneManager::Register(SceneController::SCENE_WEB_GAME_LIST, BuildWebGameList);
  SceneManager::Register(SceneController::SCENE_GAME_HTML5, BuildWebGame);
}

}  // namespace game
