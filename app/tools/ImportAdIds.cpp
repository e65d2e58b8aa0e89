// rb_import_ad_ids [ASSET] [--input FILE]
// Fills the ad networks' ids of the advertising asset from the text the
// networks' consoles give (name lines, each with its id under it, the app
// id's pair first): the pasted text in the asset, or FILE put there first.
// Writes the asset back and exits 1 when the import said an error.
#include <cstdio>
#include <string>

#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "misc/ads/AdsData.h"

namespace {

int Usage(const char* problem) {
  std::fprintf(stderr,
               "rb_import_ad_ids: %s\n"
               "usage: rb_import_ad_ids [ASSET] [--input FILE]\n"
               "  ASSET         the advertising asset (default assets/%s.json)\n"
               "  --input FILE  the networks' text to import, kept in the asset's inputAdNetwork\n",
               problem, game::AdsData::kResourcePath);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string asset = std::string("assets/") + game::AdsData::kResourcePath + ".json";
  std::string input;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--input") {
      if (i + 1 >= argc) return Usage("--input needs a file");
      input = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else {
      asset = a;
    }
  }
  const auto text = engine::File::ReadAllText(asset);
  if (!text) return Usage(("cannot read " + asset).c_str());
  std::optional<game::AdsData> data = game::AdsData::Read(*text);
  if (!data) return Usage((asset + " is not an advertising asset").c_str());
  if (!input.empty()) {
    const auto pasted = engine::File::ReadAllText(input);
    if (!pasted) return Usage(("cannot read " + input).c_str());
    data->inputAdNetwork = *pasted;
  }
  engine::Debug::SetMinimumLevel(engine::LogLevel::Info);
  const bool ok = data->ImportAdNetworkInput();
  if (!engine::File::WriteAllText(asset, data->ToText())) {
    std::fprintf(stderr, "rb_import_ad_ids: cannot write %s\n", asset.c_str());
    return 1;
  }
  return ok ? 0 : 1;
}
