// rb_import_beatmap FILE.osu --data-dir DIR [--id ID] [--voices] [--assets DIR]
#include <cstdio>
#include <string>

#include "app/tools/BeatmapImport.h"
#include "engine/log/Debug.h"

namespace {

// Prints the problem and the option list to stderr and hands back 2, so main can leave with one
// return. Exit code 2 thus means a bad command line and 1 a failed import.
int Usage(const char* problem) {
  std::fprintf(stderr,
               "rb_import_beatmap: %s\n"
               "usage: rb_import_beatmap FILE.osu --data-dir DIR [--id ID] [--voices] [--assets DIR]\n"
               "  --data-dir DIR  the game's data folder that receives the song\n"
               "  --id ID         the song's id (lower-case letters, digits, \"-\"; default from the file name)\n"
               "  --voices        mix the beatmap's hit sounds into a voice track (needs ffmpeg)\n"
               "  --assets DIR    the installed assets, for the demo stage (default $RB_ASSETS)\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  app::BeatmapImportOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the argument after the option and moves i past it, so the loop doesn't read it again
    // as an option or as the beatmap. False when the option is the last argument; out then keeps
    // its old value.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (a == "--data-dir") {
      if (!value(options.dataDir)) return Usage("--data-dir needs a folder");
    } else if (a == "--id") {
      if (!value(options.id)) return Usage("--id needs a value");
    } else if (a == "--assets") {
      if (!value(options.assets)) return Usage("--assets needs a folder");
    } else if (a == "--voices") {
      options.voices = true;
    } else if (a == "--help") {
      // Asking for help is no error, so the 2 from Usage is dropped and the tool exits 0; the text
      // still goes to stderr.
      Usage("turns a beatmap into a song of the data folder");
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      return Usage(("unknown option " + a).c_str());
    } else if (options.beatmap.empty()) {
      options.beatmap = a;
    } else {
      return Usage("one beatmap file only");
    }
  }
  // Checked after the loop since the options may come in any order; nothing is imported until both
  // are there.
  if (options.beatmap.empty()) return Usage("no beatmap file given");
  if (options.dataDir.empty()) return Usage("no --data-dir given");
  // The converter's own chatter stays out of the tool's output.
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  const app::BeatmapImportResult r = app::ImportBeatmap(options);
  if (!r) {
    std::fprintf(stderr, "rb_import_beatmap: %s\n", r.error.c_str());
    return 1;
  }
  std::printf("imported %s: %d notes, %s\n", r.id.c_str(), r.notes, r.archivePath.c_str());
  return 0;
}
