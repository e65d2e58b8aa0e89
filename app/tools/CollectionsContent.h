#pragma once
// The collections built into the game: the character manager with its three
// role collections, the five cosmetic kinds' lists (the shipped looks and one
// more of each), and the character test records.
#include <string>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> CollectionFiles(const std::vector<std::string>& songIds);

// The line each shipped and served character's list row shows under its
// name, in English: the translation table gives it in French.
inline constexpr const char* kHeroDescription = "The one with the microphone.";
inline constexpr const char* kRivalDescription = "Sings back every note, louder.";
inline constexpr const char* kPalDescription = "Cheers from the side, every song.";
inline constexpr const char* kReedDescription = "All bones, and each one keeps time.";
inline constexpr const char* kGlimDescription = "Flickers brighter on every note.";
// Longer than the others, as a served character's line may be: the boxes
// showing it set it smaller to fit.
inline constexpr const char* kSparkDescription =
    "Comes by download, crackling with light: each note he sings throws sparks across the stage.";

// The character the content server offers for download, not in the build.
inline constexpr const char* kServedCharacter = "spark";
// Its list picture, shipped with the game so its row shows it before the download.
inline std::string ServedCharacterIconPath() { return std::string("characters/icons/") + kServedCharacter; }
// The content server's character manager (its text): the shipped roles, each
// with the served character, whose archive lies at `archivePath` on the host.
std::string ServedCharacterManager(const std::string& archivePath);

// Where the game asks the content server for each kind's collection.
struct ServedLookPaths {
  std::string healthBars, touchEffects, noteThemes, comboTexts, countIns;
};
// The looks the content server offers for download, not in the build: two
// health bars, a touch effect, a note theme, a combo text and a count-in.
// Each look's archive ("skins/<id>": a "health-bar", "touch-effect",
// "note-theme", "combo-text" or "count-in" template, with the pictures and
// sounds it names) and its kind's collection, which lists them after the
// shipped looks (an archive holding the kind's collection), at the given
// paths on the host. Their list pictures ship with the game ("<kind
// folder>/icons/<id>").
std::vector<ContentFile> ServedLookFiles(const ServedLookPaths& paths);

}  // namespace content
