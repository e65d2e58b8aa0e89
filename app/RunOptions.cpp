#include "app/RunOptions.h"

#include <cstdlib>

#include "engine/text/Uri.h"

namespace app {

namespace {

// Options the platform services read for themselves.
bool IsPlatformOption(const std::string& a) {
  for (const char* prefix : {"--platform=", "--ads=", "--ads-delivery=", "--remote-config=", "--cloud-config="})
    if (a.rfind(prefix, 0) == 0) return true;
  return a == "--debug-console";
}

}  // namespace

std::optional<game::Difficulty> DifficultyFromName(const std::string& name) {
  using game::Difficulty;
  if (name == "easy") return Difficulty::easy;
  if (name == "normal") return Difficulty::normal;
  if (name == "hard") return Difficulty::hard;
  if (name == "hell") return Difficulty::hell;
  return std::nullopt;
}

std::string DifficultyName(game::Difficulty d) {
  switch (d) {
    case game::Difficulty::easy: return "easy";
    case game::Difficulty::hard: return "hard";
    case game::Difficulty::hell: return "hell";
    default: return "normal";
  }
}

std::string UsageText() {
  return "usage: rhythmbattle [--song ID] [--difficulty easy|normal|hard|hell] [--autoplay | --input FILE]\n"
         "                    [--result-json FILE] [--data-dir DIR] [--assets DIR] [--content-host URL]\n"
         "                    [--music FILE|URL] [--verbose] [--help]\n"
         "  --song ID            song to play (default neon-stride)\n"
         "  --difficulty NAME    easy, normal (default), hard or hell\n"
         "  --autoplay           the notes play themselves (the default without --input)\n"
         "  --input FILE         touches to play: lines '<song seconds> <down|up> <lane 0-3>', '#' comments\n"
         "  --result-json FILE   write the play result as one JSON object (its folder must exist)\n"
         "  --data-dir DIR       user data folder (default $XDG_DATA_HOME/rhythmbattle or ~/.local/share/rhythmbattle)\n"
         "  --assets DIR         installed assets folder (default $RB_ASSETS or assets/ beside the executable)\n"
         "  --content-host URL   fetch the song catalogue (and the songs outside the build) from this\n"
         "                       http(s) host, e.g. rb_content_server's; later runs reuse the device copies\n"
         "  --music FILE|URL     play the song's notes to this music instead (wav, ogg, mp3, flac): a file\n"
         "                       of the data folder (a name inside it) or an http(s) address; its\n"
         "                       rhythm is analysed first, as the custom-music screen does\n"
         "  --verbose            print the game's log lines too\n"
         "  --frames N           boot check: load the first scene, run N frames and stop\n"
         "  --platform=local|fake, --ads=completed|skipped|failed|nofill, --ads-delivery=immediate|main|worker,\n"
         "  --remote-config=SRC, --cloud-config=SRC, --debug-console: platform service options\n";
}

ParseOutcome ParseRunOptions(const std::vector<std::string>& args, RunOptions& o, std::string& error) {
  bool autoplayAsked = false, songAsked = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") return ParseOutcome::Help;
    if (a == "--song") {
      if (!value(o.song)) return ParseOutcome::Error;
      songAsked = true;
    } else if (a == "--difficulty") {
      std::string name;
      if (!value(name)) return ParseOutcome::Error;
      auto d = DifficultyFromName(name);
      if (!d) {
        error = "--difficulty must be easy, normal, hard or hell, got '" + name + "'";
        return ParseOutcome::Error;
      }
      o.difficulty = *d;
    } else if (a == "--autoplay") {
      autoplayAsked = true;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return ParseOutcome::Error;
    } else if (a == "--result-json") {
      if (!value(o.resultJson)) return ParseOutcome::Error;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return ParseOutcome::Error;
    } else if (a == "--assets") {
      if (!value(o.assets)) return ParseOutcome::Error;
    } else if (a == "--content-host") {
      if (!value(o.contentHost)) return ParseOutcome::Error;
      if (!engine::UrlPolicy::IsWebUrl(o.contentHost)) {
        error = "--content-host must be an http or https address, got '" + o.contentHost + "'";
        return ParseOutcome::Error;
      }
      while (!o.contentHost.empty() && o.contentHost.back() == '/') o.contentHost.pop_back();
    } else if (a == "--music") {
      if (!value(o.music)) return ParseOutcome::Error;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--frames") {
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      char* end = nullptr;
      long v = std::strtol(n.c_str(), &end, 10);
      if (*end != '\0' || v < 0 || v > 100000000) {
        error = "--frames needs a whole number from 0, got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.bootFrames = static_cast<int>(v);
    } else if (IsPlatformOption(a)) {
      o.platformArgs.push_back(a);
    } else {
      error = "unknown option '" + a + "'";
      return ParseOutcome::Error;
    }
  }
  if (autoplayAsked && !o.inputFile.empty()) {
    error = "--autoplay and --input exclude each other";
    return ParseOutcome::Error;
  }
  if (o.bootFrames && (songAsked || !o.inputFile.empty() || !o.resultJson.empty())) {
    error = "--frames runs the boot check only; it takes no --song, --input or --result-json";
    return ParseOutcome::Error;
  }
  return ParseOutcome::Run;
}

}  // namespace app
