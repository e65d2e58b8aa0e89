#pragma once
// Catalogues of many songs for the start benchmarks, made in code: a folder
// beside the benchmark songs' own (each of their files linked in) whose
// SongData.json holds those songs and made-up ones after them, three or so
// to a week, each week linked to the next as a catalogue host links them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/songs/Song.h"
#include "content/songs/SongCatalogueRecords.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"

namespace bench_catalogue {

// Writes the folder; false with a message when the songs' own catalogue
// does not read or a file cannot be written.
inline bool Make(const std::string& from, const std::string& to, int songs, int weeks, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directories(to, ec);
  for (const auto& entry : fs::directory_iterator(from, ec))
    if (entry.path().filename() != "SongData.json")
      fs::create_symlink(entry.path(), fs::path(to) / entry.path().filename(), ec);
  std::ifstream in(fs::path(from) / "SongData.json", std::ios::binary);
  const std::string own((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto catalogue = engine::Json::ParseOrderedDocument(own);
  if (!catalogue || !catalogue->is_object() || !(*catalogue)["listSong"].is_array()) {
    error = from + "/SongData.json does not read as a catalogue";
    return false;
  }
  engine::OrderedJson& list = (*catalogue)["listSong"];
  engine::OrderedJson& links = (*catalogue)["weeksRelationships"];
  if (!links.is_array()) links = engine::OrderedJson::array();
  static const char* const syllables[] = {"glo", "ra", "mi", "zen", "bea", "to", "nix", "pal", "vo", "ki"};
  static const char* const singers[] = {"Hero", "Rival", "Pal"};
  const int made = songs - static_cast<int>(list.size());
  auto weekId = [](int w) {
    char id[24];
    std::snprintf(id, sizeof id, "made-week-%04d", w);
    return std::string(id);
  };
  for (int i = 0; i < made; ++i) {
    game::Song s;
    char id[24];
    std::snprintf(id, sizeof id, "made-%05d", i);
    s.id = id;
    s.name = s.songName = std::string(syllables[i % 10]) + syllables[(i / 10) % 10] + " " + syllables[(i / 100) % 10];
    s.singer = singers[i % 3];
    const int w = static_cast<int>(static_cast<long long>(i) * weeks / made);
    s.week = 2 + w;  // after the benchmark songs' week
    s.weekId = weekId(w);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/2026", i % 12 + 1, i % 28 + 1);
    s.createdDate = date;
    s.bpm = 90 + i % 80;
    s.maxPP = 100;
    for (auto& url : s.songUrlCollection->SongUrls()) url.assetUrl = std::string("bundles/") + id;
    auto entry = engine::Json::ParseOrderedDocument(engine::Json::ToJson(s));
    if (!entry) {
      error = "a made song does not write";
      return false;
    }
    (*entry)["songUrlCollection"] = *engine::Json::ParseOrderedDocument(engine::Json::ToJson(*s.songUrlCollection));
    (*entry)["myCharacterIcon"] = "avatars/hero";
    (*entry)["opCharacterIcon"] = i % 2 ? "avatars/rival" : "avatars/pal";
    list.push_back(std::move(*entry));
  }
  for (int w = 0; w < weeks && made > 0; ++w) {
    game::WeekRelationship link;
    link.weekId = weekId(w);
    if (w + 1 < weeks) link.nextWeeksId = link.nextWeeksIdCanUnlock = {weekId(w + 1)};
    if (w > 0) link.previousWeeksId = {weekId(w - 1)};
    links.push_back(*engine::Json::ParseOrderedDocument(engine::Json::ToJson(link)));
  }
  std::ofstream out(fs::path(to) / "SongData.json", std::ios::binary | std::ios::trunc);
  out << catalogue->dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
  if (!out) {
    error = "cannot write " + to + "/SongData.json";
    return false;
  }
  return true;
}

}  // namespace bench_catalogue
