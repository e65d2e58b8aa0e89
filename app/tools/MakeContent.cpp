// rb_make_content: writes the demo songs, charts, stage, characters, count-in
// and catalogue into an assets folder, or with --server the content server's
// folder (the archives of the songs outside the build and their catalogue).
// Everything comes from fixed seeds, so running it again gives the same files.
// With --long-song it writes a folder of long songs for measuring instead
// (into a build tree, not assets/).
#include <cstdio>
#include <cstring>
#include <string>

#include "app/tools/ContentBuilder.h"

int main(int argc, char** argv) {
  std::string out = "assets";
  bool quiet = false;
  content::BuildOptions options;
  bool server = false;
  bool outGiven = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-audio") == 0) {
      options.audio = false;
    } else if (std::strcmp(argv[i], "--server") == 0) {
      server = true;
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (std::strcmp(argv[i], "--silent") == 0) {
      options.silentMusic = true;
    } else if (std::strcmp(argv[i], "--long-song") == 0 && i + 1 < argc) {
      auto song = content::ParseLongSong(argv[++i]);
      if (!song) {
        std::fprintf(stderr, "rb_make_content: --long-song wants ID:SECONDS[:NOTES], not %s\n", argv[i]);
        return 1;
      }
      options.longSongs.push_back(*song);
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf(
          "usage: rb_make_content [--no-audio] [--quiet] [--silent] [--long-song ID:SECONDS[:NOTES]]... [OUT_DIR]\n"
          "  (default OUT_DIR: assets; with --long-song the folder holds those songs in place of the demo songs;\n"
          "   --silent: the songs' music is silence)\n"
          "       rb_make_content --server [--no-audio] OUT_DIR   the content server's folder\n");
      return 0;
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr, "rb_make_content: unknown option %s\n", argv[i]);
      return 1;
    } else {
      out = argv[i];
      outGiven = true;
    }
  }
  if (server && !outGiven) {
    std::fprintf(stderr, "rb_make_content: --server needs the folder to write\n");
    return 1;
  }
  auto result = server ? content::BuildContentServer(out, options) : content::BuildContent(out, options);
  if (!quiet)
    for (const auto& f : result.files) std::printf("%s/%s\n", out.c_str(), f.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "rb_make_content: %s\n", result.error.c_str());
    return 1;
  }
  return 0;
}
