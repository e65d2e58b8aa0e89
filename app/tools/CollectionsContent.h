#pragma once
// The collections built into the game: the character manager with its three
// role collections, the five cosmetic kinds' lists (the shipped looks and one
// more of each), and the character test records.
#include <string>
#include <vector>

#include "app/tools/FormsContent.h"

namespace content {

std::vector<ContentFile> CollectionFiles(const std::vector<std::string>& songIds);

// The character the content server offers for download, not in the build.
inline constexpr const char* kServedCharacter = "spark";
// Its list picture, shipped with the game so its row shows it before the download.
inline std::string ServedCharacterIconPath() { return std::string("characters/icons/") + kServedCharacter; }
// The content server's character manager (its text): the shipped roles, each
// with the served character, whose archive lies at `archivePath` on the host.
std::string ServedCharacterManager(const std::string& archivePath);

}  // namespace content
