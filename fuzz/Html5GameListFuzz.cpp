// The HTML5 game list a host serves. A text gives a list or none, never a
// crash, and every game kept is one the game may fetch: packaged under the
// assets, or on the list's own host (or the backend's) with a digest to
// check, its local path inside the cache; a picture only over https or from
// this machine.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "online/ads/banners/Html5GameList.h"
#include "online/ads/banners/Html5GamePages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  for (const char* host : {"https://list.example/webgames/list.json", "http://127.0.0.1:9/list.json"}) {
    const game::Html5GameList list = game::Html5GameList::Read(text, host, "http://127.0.0.1:7");
    if (list.games.size() > game::Html5GameList::kMaxEntries) std::abort();
    if (!list.complete && !list.games.empty() && list.skipped.empty()) std::abort();
    for (const game::Html5GameData& g : list.games) {
      if (!g.isStreamming && (g.sha256.size() != 64 || !game::Html5GameList::IsAllowedAddress(g.fileUrl))) std::abort();
      if (!g.bannerUrl.empty() && !game::Html5GameList::IsAllowedAddress(g.bannerUrl)) std::abort();
      const auto path = game::Html5GamePages::GetPathForUrl(g);
      if (path && path->rfind(game::Html5GamePages::CacheRoot() + "/", 0) != 0) std::abort();
    }
  }
  return 0;
}
