// The achievement and challenge conditions of a content file: filter assets
// under "filters", owners (achievements and tasks) under "achievements" and
// "tasks". Whatever the text, reading ends with a set of sound filters and
// a list of errors; every owner's filters then answer each kind of event,
// describe themselves and judge a record without an error escaping, since
// the reader stamped every counting filter that can be reached.
#include <string>

#include "base/config/GameConfig.h"
#include "fuzz/FuzzEngine.h"
#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterReader.h"
#include "progression/economy/ActionAchievementEvent.h"
#include "progression/economy/MatchRecordEvent.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  game::GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  const std::string text = fuzz::Text(data, size);
  auto doc = engine::Json::Parse(text);
  game::FilterSet set = game::FilterReader::ReadText(text, "fuzz.json", {"achievements", "tasks"});
  if (!doc) {
    RB_FUZZ_CHECK(set.Count() == 0 && set.Errors().size() == 1);
    return 0;
  }

  auto record = std::make_shared<game::MatchRecorder>();
  record->Score = 1000;
  record->MissCount = 2;
  record->Accuracy = 92.5f;
  record->SongId = "s1";
  record->AddPressedLane(0);
  const auto played = std::make_shared<game::MatchRecordEvent>(record);
  auto action = engine::CreateInstance<game::ActionEvent>();
  action->eventId = "door";
  const auto fired = std::make_shared<game::ActionAchievementEvent>(action);
  const game::IAchievementEvent* events[] = {played.get(), fired.get(), nullptr};

  for (const char* list : {"achievements", "tasks"}) {
    for (const auto& owner : game::FilterReader::OwnersOf((*doc)[list])) {
      auto filters = set.Resolve(owner.id, owner.filters);
      if (!filters) continue;
      for (const auto& f : *filters) {
        RB_FUZZ_CHECK(f != nullptr);
        f->SetAchievementId(owner.id);
        for (const auto* e : events) (void)f->IsMatched(e);
        (void)f->Progress();
        (void)f->Description();
        (void)f->IsAvatarAchievementFilter();
        if (auto* r = dynamic_cast<game::IResultFilter*>(f.get())) {
          (void)r->IsBroken(*record);
          (void)r->DescribeResult(*record);
          (void)r->DescribeResultCondition(*played);
        }
        if (auto* k = dynamic_cast<game::IKeywordFilter*>(f.get()))
          (void)k->ReplaceKeywords("~mode~ ~week~ ~songName~");
      }
    }
  }
  return 0;
}
