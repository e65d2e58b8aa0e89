/*
 * Loads the list of web games, shows it as rows and opens the picked game's scene. The fetch
 * coroutine ends in Show on every path, so a refused address or a failed request reads to the
 * player like a list with no games. A row's click and the automatic pick both go through Pick,
 * which leaves the game in a static for the next scene to find.
 */
#include "modes/webgame/WebGameListController.h"

#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"
#include "modes/webgame/Html5Game.h"
#include "modes/webgame/WebGameTexts.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {
using namespace engine;

void WebGameListController::Start() {
  SceneController::Start();
  StartCoroutine(LoadListRoutine());
}

Routine WebGameListController::LoadListRoutine() {
  const std::string url = GameConfig::HTML5_GAME_URL;
  // An empty address is passed over silently; a refused one is logged, and neither is ever
  // requested.
  if (url.empty() || !WebGameList::IsAllowedAddress(url)) {
    if (!url.empty()) Debug::LogWarning("web games: the list's address is refused: " + url);
    Show({});
    co_return;
  }
  if (Text* t = statusText.get()) t->text = WebGameTexts::Translate("Loading games...");
  auto request = WebRequest::Get(url);
  request->maxReplyBytes = WebGameList::kMaxListBytes;
  co_await request->Send();
  if (request->result() != WebRequest::Result::Success) {
    Debug::LogWarning("web games: the list did not come: " + request->error());
    Show({});
    co_return;
  }
  Show(WebGameList::Read(request->text(), url));
}

void WebGameListController::Show(const WebGameList& loaded) {
  list = loaded;
  for (const std::string& why : list.skipped) Debug::LogWarning("web games: left out " + why);
  if (Text* t = statusText.get()) t->text = list.games.empty() ? WebGameTexts::Translate("No web games right now") : "";
  Transform* parent = rows.get();
  if (parent && makeRow) {
    // Rows step down by 120: the first game sits at -260, the third at -500.
    float y = -260;
    for (const Html5GameData& g : list.games) {
      // The click may come after this controller is gone, hence the Ref; the game is captured by
      // value, so the row does not lean on the list.
      Ref<WebGameListController> self(this);
      makeRow(parent, "Game:" + g.bannerText, g.bannerText, y, [self, g] {
        if (WebGameListController* c = self.get()) c->Pick(g);
      });
      y -= 120;
    }
  }
  if (!autoPick.empty()) {
    // The name is static and outlives the scene. Clearing it before the lookup makes it count
    // once, found or not, so coming back to the list does not open the game again.
    const std::string wanted = autoPick;
    autoPick.clear();
    if (const Html5GameData* g = list.Find(wanted)) Pick(*g);
    else Debug::LogWarning("web games: no game named " + wanted);
  }
}

void WebGameListController::Pick(const Html5GameData& game) {
  if (isLoadingSceneStarted()) return;
  // Must be set before the scene loads, since LoadScene passes no game along.
  Html5Game::chosen = game;
  platform::PlatformServices::analytics().NewDesignEvent("WebGame:Open:" + game.bannerText);
  Ref<WebGameListController> self(this);
  // The flag is ignored: the scene opens whichever value the callback gets.
  auto open = [self](bool) {
    if (WebGameListController* c = self.get()) c->LoadScene(SCENE_GAME_HTML5);
  };
  if (ISceneAds* ads = SceneFlowServices::ads.get()) ads->ShowAdsAndLoading(true, open, nullptr);
  else open(false);
}

}  // namespace game
