// rb_make_content: writes the demo songs, charts, stage, characters, count-in
// and catalogue into an assets folder. Everything comes from fixed seeds, so
// running it again gives the same files. --long-song writes a content folder
// whose one song is long and dense, for measuring whole plays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/tools/ContentBuilder.h"

namespace {

const char* const kUsage =
    "usage: rb_make_content [--no-audio] [OUT_DIR]  (default OUT_DIR: assets)\n"
    "       rb_make_content --long-song DIR [--minutes N] [--notes M] [--silent] [--no-audio]\n"
    "         DIR gets a whole content folder with one song, \"long-haul\": about N minutes\n"
    "         (default 5) holding M chart notes (default 4000); --silent: its music is silence\n";

bool ReadNumber(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "assets";
  content::BuildOptions options;
  bool longSong = false;
  double minutes = 5, notes = 4000;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(arg, "--no-audio") == 0) {
      options.audio = false;
    } else if (std::strcmp(arg, "--silent") == 0) {
      options.silentMusic = true;
    } else if (std::strcmp(arg, "--long-song") == 0 && hasValue) {
      longSong = true;
      out = argv[++i];
    } else if ((std::strcmp(arg, "--minutes") == 0 || std::strcmp(arg, "--notes") == 0) && hasValue) {
      double& value = arg[2] == 'm' ? minutes : notes;
      if (!ReadNumber(argv[++i], value)) {
        std::fprintf(stderr, "rb_make_content: %s wants a positive number, not %s\n", arg, argv[i]);
        return 1;
      }
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::printf("%s", kUsage);
      return 0;
    } else if (arg[0] == '-') {
      std::fprintf(stderr, "rb_make_content: unknown option %s\n%s", arg, kUsage);
      return 1;
    } else {
      out = arg;
    }
  }
  if (longSong) options.songs = {content::MakeLongSong(minutes, static_cast<int>(notes))};
  auto result = content::BuildContent(out, options);
  for (const auto& f : result.files) std::printf("%s/%s\n", out.c_str(), f.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "rb_make_content: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}
