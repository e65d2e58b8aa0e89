// The web-game list a host serves. A text gives a list or none, never a
// crash, and every game kept is one the game may fetch: packaged under the
// assets, or on the list's own host with a digest to check, its local path
// inside the cache.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "modes/webgame/Html5Game.h"
#include "modes/webgame/WebGameList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  for (const char* host : {"https://list.example/webgames/list.json", "http://127.0.0.1:9/list.json"}) {
    const game::WebGameList list = game::WebGameList::Read(text, host);
    if (list.games.size() > game::WebGameList::kMaxEntries) std::abort();
    for (const game::Html5GameData& g : list.games) {
      if (!g.isStreamming && (g.sha256.size() != 64 || !game::WebGameList::IsAllowedAddress(g.fileUrl))) std::abort();
      const auto path = game::Html5Game::GetPathForUrl(g);
      if (path && path->rfind(game::Html5Game::CacheRoot() + "/", 0) != 0) std::abort();
    }
  }
  return 0;
}
