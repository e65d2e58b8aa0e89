/*
 * Turns JSON text into an achievement collection or a challenge, leaving out each record that
 * can't be used and reporting why. Both readers take the same path: parse the text, build its
 * filter set, then walk the records through a RecordReader, which checks ids, fills fields and
 * resolves filter ids against that set. A failure goes to the log and, when the caller passed a
 * list, to that list too. Reading challenges also claims stored progress keys in a map kept for
 * the run, so the result for one challenge can depend on those read before it.
 */
#include "progression/achievements/AchievementReader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "core/play/level/LevelController.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/resources/Resources.h"
#include "progression/achievements/GeneralAchievement.h"
#include "progression/achievements/HiddenAchievement.h"
#include "progression/achievements/LostGameAchievement.h"
#include "progression/conditions/FilterReader.h"
#include "progression/conditions/SongFilter.h"
#include "progression/conditions/WeekFilter.h"

namespace game {

namespace {

using engine::JsonNode;

// The stored progress key of a task ("<challenge>_<task>") and whose it is,
// for the challenges this run has read (GameRun).
struct KeyOwnersOfRun {
  // Full key to the pair (challenge id, task id) that claimed it first.
  std::map<std::string, std::pair<std::string, std::string>> owners;
};
std::map<std::string, std::pair<std::string, std::string>>& KeyOwners() {
  return engine::GameRun::Part<KeyOwnersOfRun>().owners;
}

// Holds the filter set by reference, so the set must outlive the reader; both callers declare it
// first. The error list may be null.
class RecordReader {
 public:
  RecordReader(FilterSet& filters, std::string source, std::vector<std::string>* errors)
      : filters_(filters), source_(std::move(source)), errors_(errors) {}

  void Error(const std::string& message) {
    engine::Debug::LogError(message);
    if (errors_) errors_->push_back(message);
  }

  // The fields of the record's own kind, the shared ones among them; false
  // (with the error) when the record is left out.
  template <class Kind>
  bool Fill(Kind& a, const JsonNode& node, const std::string& where) {
    // The overwrite comes first because it sets the id, which the name and the filter lookup below
    // then use.
    engine::Json::FromJsonOverwrite(node, a);
    a.name = a.id;
    if (node["icon"].IsString()) a.icon = engine::Resources::Load<engine::Sprite>(node["icon"].Value());
    for (auto& reward : RewardData::ListFromNode(node["rewards"])) a.rewards.push_back(std::move(reward));
    std::vector<std::string> ids;
    // Entries that are not strings are skipped without an error.
    for (const JsonNode& f : node["filters"])
      if (f.IsString()) ids.push_back(f.Value());
    // The set's error list also holds errors from earlier reads, so its size is noted here: the
    // entry at that index is the first one Resolve adds. With 3 errors before the call, the
    // message quotes Errors()[3]. This relies on a failed Resolve adding at least one.
    const size_t before = filters_.Errors().size();
    auto resolved = filters_.Resolve(a.id, ids);
    if (!resolved) {
      Error(where + " is left out: " + filters_.Errors()[before]);
      return false;
    }
    a.filters = std::move(*resolved);
    return true;
  }

  // Null when the task is left out. The error is already reported by then, by Fill or below, so
  // callers just drop the null.
  ChallengeAchievementPtr Task(const JsonNode& node, const std::string& where) {
    auto task = engine::CreateInstance<ChallengeAchievement>();
    if (!Fill(*task, node, where)) return nullptr;
    const JsonNode song = node["songFilter"];
    // FindAs yields null both for an id the set lacks and for a filter of another kind, so the two
    // share one message; a missing or non-string songFilter gets its own.
    task->songFilter = song.IsString() ? filters_.FindAs<SongFilter>(song.Value()) : nullptr;
    if (!task->songFilter) {
      Error(where + " is left out: " +
            (song.IsString() ? "its songFilter \"" + song.Value() + "\" is no song filter of " + source_
                             : std::string("it has no songFilter")));
      return nullptr;
    }
    return task;
  }

  // The records of a list with their ids, each id once; `make` reads one.
  template <class Make>
  void EachRecord(const JsonNode& list, const std::string& what, Make make) {
    std::vector<std::string> seen;
    long long index = 0;
    for (const JsonNode& node : list) {
      // The position counts every entry from 0, bad ones included: the third entry is "#2" even if
      // the first two were rejected.
      const std::string at = source_ + ": " + what + " #" + std::to_string(index++);
      if (!node.IsObject() || !node["id"].IsString() || node["id"].Value().empty()) {
        Error(at + " has no id");
        continue;
      }
      const std::string id = node["id"].Value();
      const std::string where = source_ + ": " + what + " \"" + id + "\"";
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
        Error(where + " is left out: the id is taken by an earlier one");
        continue;
      }
      // The id is taken before the record is read, so a record that `make` then leaves out still
      // blocks a later one with the same id.
      seen.push_back(id);
      make(node, where);
    }
  }

 private:
  FilterSet& filters_;
  std::string source_;
  std::vector<std::string>* errors_;
};

// For types that need nothing beyond the shared filling; a task also needs its song filter and
// goes through Task instead.
template <class T>
AchievementPtr Kind(RecordReader& reader, const JsonNode& node, const std::string& where) {
  auto a = engine::CreateInstance<T>();
  if (!reader.Fill(*a, node, where)) return nullptr;
  return a;
}

AchievementPtr ReadAchievement(RecordReader& reader, const JsonNode& node, const std::string& where) {
  // A missing or non-string type means GeneralAchievement; an empty string is a type like any
  // other and ends as unknown.
  const std::string type = node["type"].IsString() ? node["type"].Value() : "GeneralAchievement";
  if (type == "GeneralAchievement") return Kind<GeneralAchievement>(reader, node, where);
  if (type == "HiddenAchievement") return Kind<HiddenAchievement>(reader, node, where);
  if (type == "LostGameAchievement") return Kind<LostGameAchievement>(reader, node, where);
  if (type == "ChallengeAchievement") return reader.Task(node, where);
  reader.Error(where + " is left out: unknown type \"" + type + "\"");
  return nullptr;
}

// A week filter the catalogue has no songs for can never be met; said once,
// when the records are read (only once a song list is there to ask).
void WarnOfUnknownWeeks(const FilterSet& set, const std::string& source) {
  const LevelController* level = LevelController::ins;
  if (!level || level->listSong.empty()) return;
  set.Each([&](const std::string& id, const FilterPtr& filter) {
    const auto* week = dynamic_cast<const WeekFilter*>(filter.get());
    if (!week) return;
    // The lookup follows the filter's own choice between week id and week number, so the field not
    // in use is never tested.
    const bool known =
        week->useWeekId ? !level->GetWeekSong(week->weekId).empty() : !level->GetWeekSong(week->week).empty();
    if (known) return;
    engine::Debug::LogWarning(source + ": filter \"" + id + "\" names week " +
                              (week->useWeekId ? "\"" + week->weekId + "\"" : std::to_string(week->week)) +
                              ", which the catalogue does not have");
  });
}

// Called before any record is read: errors that Resolve adds later reach the caller through
// RecordReader::Error, under the record's name, and would otherwise appear twice.
void CollectFilterErrors(const FilterSet& set, std::vector<std::string>* errors) {
  if (errors) errors->insert(errors->end(), set.Errors().begin(), set.Errors().end());
}

}  // namespace

std::shared_ptr<AchievementCollection> AchievementReader::ReadCollection(std::string_view json,
                                                                         const std::string& source,
                                                                         std::vector<std::string>* errors) {
  auto collection = engine::CreateInstance<AchievementCollection>();
  auto doc = engine::Json::Parse(json);
  if (!doc || !doc->IsObject()) {
    const std::string message = source + ": " + (doc ? std::string("not an object") : doc.error);
    engine::Debug::LogError(message);
    if (errors) errors->push_back(message);
    return collection;
  }
  FilterSet filters = FilterReader::Read((*doc)["filters"], FilterReader::OwnersOf((*doc)["achievements"]), source);
  CollectFilterErrors(filters, errors);
  WarnOfUnknownWeeks(filters, source);
  RecordReader reader(filters, source, errors);
  reader.EachRecord((*doc)["achievements"], "achievement", [&](const JsonNode& node, const std::string& where) {
    if (auto a = ReadAchievement(reader, node, where)) collection->allAchievements.push_back(std::move(a));
  });
  return collection;
}

ChallengePtr AchievementReader::ReadChallenge(std::string_view json, const std::string& source,
                                              std::vector<std::string>* errors) {
  auto fail = [&](const std::string& message) -> ChallengePtr {
    engine::Debug::LogError(message);
    if (errors) errors->push_back(message);
    return nullptr;
  };
  auto doc = engine::Json::Parse(json);
  if (!doc || !doc->IsObject()) return fail(source + ": " + (doc ? std::string("not an object") : doc.error));
  // Checked before anything is built, since every task's progress key starts with this id.
  if (!(*doc)["id"].IsString() || (*doc)["id"].Value().empty()) return fail(source + ": the challenge has no id");
  // "EmptyChallenge": no play passes it; anything else is the ordinary kind.
  const bool empty = (*doc)["type"].IsString() && (*doc)["type"].Value() == "EmptyChallenge";
  // Both branches are converted to ChallengePtr because the two classes give unrelated pointer
  // types, which ?: can't join.
  ChallengePtr challenge = empty ? ChallengePtr(engine::CreateInstance<EmptyChallenge>())
                                 : ChallengePtr(engine::CreateInstance<GeneralChallenge>());
  engine::Json::FromJsonOverwrite(*doc, *challenge);
  challenge->name = challenge->id;
  const JsonNode tasks = (*doc)["challengeAchievements"];
  FilterSet filters = FilterReader::Read((*doc)["filters"], FilterReader::OwnersOf(tasks), source);
  CollectFilterErrors(filters, errors);
  RecordReader reader(filters, source, errors);
  reader.EachRecord(tasks, "task", [&](const JsonNode& node, const std::string& where) {
    auto task = reader.Task(node, where);
    if (!task) return;
    // The task's progress is stored under "<challenge>_<task>": no other
    // challenge's task may come to the same key.
    const std::string key = challenge->id + "_" + task->id;
    const auto owner = std::make_pair(challenge->id, task->id);
    // emplace keeps an existing entry, so the first claimant wins. Challenge "a" with task "b_c"
    // and challenge "a_b" with task "c" both give "a_b_c", and the second is left out. Reading the
    // same challenge again finds its own pair and passes. A task that Task rejected never claims a
    // key.
    auto [it, added] = KeyOwners().emplace(key, owner);
    if (!added && it->second != owner) {
      reader.Error(where + " is left out: its stored progress key \"" + key + "\" is that of task \"" +
                   it->second.second + "\" of challenge \"" + it->second.first + "\"");
      return;
    }
    challenge->challengeAchievements.push_back(std::move(task));
  });
  return challenge;
}

// Challenges already read keep their tasks; only later reads are affected, as they claim keys
// afresh.
void AchievementReader::ForgetChallenges() { KeyOwners().clear(); }

void AchievementReader::RegisterLoaders() {
  // The static's initialiser runs once, so repeated calls register nothing twice.
  static const bool registered = [] {
    engine::Resources::RegisterStandingLoader<AchievementCollection>(
        "achievement-collection", {".json"}, [](const std::string& file) -> std::shared_ptr<AchievementCollection> {
          auto text = engine::File::ReadAllText(file);
          if (!text) return nullptr;
          auto collection = ReadCollection(*text, file);
          // The name comes from the file, as the text gives the collection none. Malformed JSON
          // still loads as an empty collection here; only an unreadable file gives null. The
          // challenge loader below gives null for both.
          collection->name = engine::Path::GetFileNameWithoutExtension(file);
          return collection;
        });
    engine::Resources::RegisterStandingLoader<BaseChallenge>(
        "challenge", {".json"}, [](const std::string& file) -> std::shared_ptr<BaseChallenge> {
          auto text = engine::File::ReadAllText(file);
          return text ? ReadChallenge(*text, file) : nullptr;
        });
    return true;
  }();
  (void)registered;
}

}  // namespace game
