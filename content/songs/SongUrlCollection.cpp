/*
 * Keeps a song's download entries and picks the one that serves a difficulty. Entries given as
 * catalogue text are parsed on the first SongUrls() call, which the list, selection and deletion
 * methods all go through. The getters for address, digest and names share Select, so they agree on
 * the entry for the same difficulty. Cache paths go through SongFiles, which may refuse the id.
 */
#include "content/songs/SongUrlCollection.h"

#include <algorithm>

#include "content/songs/SongFiles.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonView.h"
#include "progression/economy/CommonUtils.h"

namespace game {

std::string SongDifficultySuffix(Difficulty d) { return CommonUtils::DifficultySuffix(d); }

std::optional<std::string> SongUrl::GetCachedAssetPath(const std::string& songId, Difficulty d) {
  // The id is checked together with its suffix: id "abc" on hard gives the name "abc-hard" in the
  // bundles folder.
  return SongFiles::Join(engine::Application::persistentDataPath() + "/bundles", songId + SongDifficultySuffix(d));
}

void SongUrl::DeleteCachedFile(const std::string& songId) const {
  auto path = GetCachedAssetPath(songId, difficultMode);
  if (path && engine::File::Exists(*path)) engine::File::Delete(*path);
}

SongUrlCollection::SongUrlCollection() {
  songUrls.reserve(4);
  for (Difficulty d : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::hell}) {
    SongUrl u;
    u.difficultMode = d;
    songUrls.push_back(u);
  }
}

// Tries the plain reader first and falls back to the full JSON parser; if that fails too, the list
// stays empty.
void SongUrlCollection::ReadSource() const {
  const std::string_view text = source_;
  // Emptied before reading, because the field table reaches the list through SongUrls(), which
  // calls Read() again; with source_ still set that would recurse without end. The local view
  // keeps the text reachable.
  source_ = {};
  // Every member is mutable: the entries are filled as if on construction.
  auto& self = const_cast<SongUrlCollection&>(*this);
  songUrls.clear();
  // Text the plain reader leaves goes to the parser, as a whole read would.
  if (!engine::ReadPlainRecord(text, self)) {
    // Drops whatever entries the plain reader added before it gave up.
    songUrls.clear();
    if (auto doc = engine::Json::ParseView(text)) engine::Json::FromJsonOverwrite(doc->Root(), self);
  }
  // Released last, since the text being read belongs to keep_.
  keep_.reset();
}

std::vector<std::string> SongUrlCollection::AssetUrls() const {
  std::vector<std::string> out;
  for (const auto& u : SongUrls())
    if (!u.assetUrl.empty()) out.push_back(u.assetUrl);
  return out;
}

std::vector<std::string> SongUrlCollection::BackupAssetUrls() const {
  std::vector<std::string> out;
  for (const auto& u : SongUrls())
    if (!u.backupAssetUrl.empty()) out.push_back(u.backupAssetUrl);
  return out;
}

std::vector<std::string> SongUrlCollection::AllUrls() const {
  std::vector<std::string> out;
  // Keeps the first occurrence of an address, so a backup equal to a main address is not listed
  // twice.
  auto add = [&](const std::vector<std::string>& urls) {
    for (const auto& u : urls)
      if (std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
  };
  add(AssetUrls());
  add(BackupAssetUrls());
  return out;
}

// With hard requested and both its addresses empty, the normal entry is returned. The pointer
// refers into songUrls and lasts only until that list changes.
const SongUrl* SongUrlCollection::Select(Difficulty d) const {
  for (const auto& u : SongUrls())
    if (u.difficultMode == d) {
      if (u.IsValid()) return &u;
      // Only the first entry of a difficulty counts; a later duplicate is not tried.
      break;
    }
  for (const auto& u : SongUrls())
    if (u.difficultMode == Difficulty::normal) return &u;
  return nullptr;
}

std::optional<std::string> SongUrlCollection::GetAssetUrl(Difficulty d) const {
  if (const SongUrl* u = Select(d)) return u->assetUrl;
  return std::nullopt;
}

std::optional<std::string> SongUrlCollection::GetBackupAssetUrl(Difficulty d) const {
  if (const SongUrl* u = Select(d)) return u->backupAssetUrl;
  return std::nullopt;
}

std::optional<std::string> SongUrlCollection::GetAssetSha256(Difficulty d) const {
  if (const SongUrl* u = Select(d)) return u->sha256;
  return std::nullopt;
}

std::optional<std::string> SongUrlCollection::GetCachedAssetPath(const std::string& songId, Difficulty d) const {
  // When hard falls back to normal, the path has no suffix, so both difficulties share one cached
  // file.
  if (const SongUrl* u = Select(d)) return SongUrl::GetCachedAssetPath(songId, u->difficultMode);
  return std::nullopt;
}

std::optional<std::string> SongUrlCollection::GetChartFileName(const std::string& songId, Difficulty d) const {
  if (const SongUrl* u = Select(d)) return songId + SongDifficultySuffix(u->difficultMode);
  return std::nullopt;
}

void SongUrlCollection::DeleteCachedFiles(const std::string& songId) const {
  // Goes by each entry's own difficulty without the fallback of Select; entries lacking both
  // addresses are skipped.
  for (const auto& u : SongUrls())
    if (u.IsValid()) u.DeleteCachedFile(songId);
}

}  // namespace game
