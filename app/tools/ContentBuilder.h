#pragma once
// Writes the whole demo content (songs, charts, stage maps, characters,
// count-in, catalogue) under one folder, laid out as the game's assets/.
#include <optional>
#include <string>
#include <vector>

#include "app/ContentHost.h"
#include "app/tools/SongPlan.h"

namespace content {

// A long song for measuring (start-up, long plays), made to a length and a note count.
struct LongSong {
  std::string id;
  double seconds = 60;
  int notes = 0;  // 0: the usual melody's notes
};

struct BuildOptions {
  bool audio = true;         // skip the slow audio encoding (chart-only runs)
  bool silentMusic = false;  // song tracks of silence, at the songs' lengths
  // When given, the folder holds these songs in place of the demo songs
  // (characters, count-in and stages as ever): for benchmarks, outside assets/.
  std::vector<LongSong> longSongs = {};  // "= {}": options may leave it out
};

struct BuildResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> files;  // relative paths, in writing order
};

BuildResult BuildContent(const std::string& outDir, const BuildOptions& options = {});

// Where the content server's catalogue lies under its folder (and its host):
// where the game asks for it, as for the paths below.
inline constexpr const char* kServedCataloguePath = app::ContentHost::kCataloguePath;
// The same catalogue with an event whose first week names a reward no record
// holds (a host's slip the event screen must get past).
inline constexpr const char* kStrayRewardCataloguePath = "SongData/catalogue-stray-reward";
// The content server's character manager (an archive holding "resourceManager")
// and the archive of the character it offers for download.
inline constexpr const char* kServedCharacterManagerPath = app::ContentHost::kCharacterManagerPath;
inline constexpr const char* kServedCharacterArchivePath = "characters/spark";
// The same manager and character with a sheet smaller than its frames.
inline constexpr const char* kServedCharacterSmallSheetManagerPath = "characters/resourceManager-small-sheet";
inline constexpr const char* kServedCharacterSmallSheetArchivePath = "characters/spark-small-sheet";
// The content server's look collections.
inline constexpr const char* kServedHealthBarCollectionPath = app::ContentHost::kHealthBarCollectionPath;
inline constexpr const char* kServedTouchEffectCollectionPath = app::ContentHost::kTouchEffectCollectionPath;
inline constexpr const char* kServedNoteThemeCollectionPath = app::ContentHost::kNoteThemeCollectionPath;
inline constexpr const char* kServedComboTextCollectionPath = app::ContentHost::kComboTextCollectionPath;
inline constexpr const char* kServedCountInCollectionPath = app::ContentHost::kCountInCollectionPath;
// Our own mod, served: its catalogues (the host's songs and the mod's week;
// the same with the song's music left out of its archive; with music that does
// not decode; with its charts not JSON), its song and the picture the game ships for it (without ".png").
inline constexpr const char* kOwnModCataloguePath = "SongData/catalogue-lune-doree";
inline constexpr const char* kOwnModNoMusicCataloguePath = "SongData/catalogue-lune-doree-no-music";
inline constexpr const char* kOwnModBadMusicCataloguePath = "SongData/catalogue-lune-doree-bad-music";
inline constexpr const char* kOwnModBadChartCataloguePath = "SongData/catalogue-lune-doree-bad-chart";
inline constexpr const char* kOwnModUnknownSingerCataloguePath = "SongData/catalogue-lune-doree-unknown-singer";
// The character that slip's stage names for its player: none the game holds.
inline constexpr const char* kOwnModUnknownSinger = "characters/lumen/lumen";
inline constexpr const char* kOwnModId = "lune-doree";
inline constexpr const char* kOwnModName = "Lune Dorée";
inline constexpr const char* kOwnModWeek = "lune-doree-1";
inline constexpr const char* kOwnModSong = "moonlit-steps";
inline constexpr const char* kOwnModIconPath = "ui/mods/lune-doree";
// Mods as modders get them wrong, on one catalogue with our own good mod: a
// second mod record under our mod's id (its own week and song), a mod under a
// shipped character's id whose songs' archives each hold one slip (and a song
// whose name runs to thousands of letters), and a mod whose song has a
// shipped song's id.
inline constexpr const char* kModSlipsCataloguePath = "SongData/catalogue-mod-slips";
inline constexpr const char* kTwinModName = "Lune Jumelle";
inline constexpr const char* kTwinModWeek = "lune-jumelle-1";
inline constexpr const char* kTwinModSong = "twin-steps";
inline constexpr const char* kSlipsModId = "hero";
inline constexpr const char* kSlipsModName = "Faux Pas";
inline constexpr const char* kSlipsModWeek = "faux-pas-1";
inline constexpr const char* kHugeNameSong = "slip-huge-name";
inline constexpr const char* kClashModId = "neon-clash";
inline constexpr const char* kClashModName = "Neon Copy";
inline constexpr const char* kClashModWeek = "neon-clash-1";
inline constexpr const char* kClashModSong = "neon-stride";
// A long song on a catalogue of its own (the host's and it): some 1,800 notes
// in a hundred seconds, so a play on hard counts a combo past a thousand.
inline constexpr const char* kLongSongCataloguePath = "SongData/catalogue-long-run";
inline constexpr const char* kLongSong = "long-run";
inline constexpr int kLongSongSeconds = 100, kLongSongNotes = 1800;
// The served song whose hard map the host lists but does not serve.
inline constexpr const char* kHalfServedSong = "cinder-echo";
// How long the songs' previews ("previews/<id>.ogg", shipped and served) run at most, in seconds.
inline constexpr int kPreviewSeconds = 30;

// The content server's folder: the archive of each song outside the build
// ("bundles/<id>") and a catalogue archive listing the demo songs and those,
// each with its relative address and its archive's SHA-256.
BuildResult BuildContentServer(const std::string& outDir, const BuildOptions& options = {});

// The songs the content server hands out, not in the build.
std::vector<SongPlan> ServedSongs();
// The served mod's song.
SongPlan MakeOwnModSong();

// The demo songs, in catalogue order.
std::vector<SongPlan> DemoSongs();

// "ID:SECONDS[:NOTES]" (id of lower-case letters, digits and '-'); none when malformed.
std::optional<LongSong> ParseLongSong(const std::string& text);

// Lower-case hex SHA-256, as catalogue entries give it.
std::string Sha256Hex(const std::vector<uint8_t>& bytes);

// A built-in avatar's picture (without ".png"), named after its character:
// the songs' icons, which the avatar popup lists by name.
inline std::string AvatarIconPath(const std::string& character) { return "avatars/" + character; }

// Music file base names as the song record derives them from the id.
std::vector<std::string> MusicFileNames(const SongPlan& plan);

}  // namespace content
