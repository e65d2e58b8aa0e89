// Records read field by name from JSON (the song catalogue, the date
// service's answer, and a record with every kind of field the tables know).
// A read never throws; what the writer makes of a record always reads back,
// and one more write gives the same text. The fast view reads every text as
// the reader of nodes does: the same record, the same catalogue verdict; a
// record the plain reader takes is the one the view reads, and so are a
// song's addresses read on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "content/songs/SongData.h"
#include "content/songs/SongUrlCollection.h"
#include "content/songs/TimeData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonView.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "fuzz/FuzzEngine.h"

namespace {

enum class Side : int8_t { Hero, Rival, Pal = 9 };

struct Beat {
  float time = 0;
  Side side = Side::Hero;
  bool held = false;
  static void DescribeFields(engine::FieldList<Beat>& f) {
    f.Add("time", &Beat::time);
    f.Add("side", &Beat::side);
    f.Add("held", &Beat::held);
  }
};

struct Titled {
  std::string title = "untitled";
  static void DescribeFields(engine::FieldList<Titled>& f) { f.Add("title", &Titled::title); }
};

struct Stage : Titled {
  int bpm = 120;
  int16_t lanes = 4;
  uint8_t level = 1;
  int64_t ticks = 0;
  double offset = 0.5;
  std::vector<Beat> beats;
  std::vector<std::string> tags = {"demo"};
  std::vector<std::vector<int>> grid;
  Beat first;
  engine::Vector3 camera;
  engine::Color tint;
  static void DescribeFields(engine::FieldList<Stage>& f) {
    f.Base<Titled>();
    f.Add("bpm", &Stage::bpm);
    f.Add("lanes", &Stage::lanes);
    f.Add("level", &Stage::level);
    f.Add("ticks", &Stage::ticks);
    f.Add("offset", &Stage::offset);
    f.Add("beats", &Stage::beats);
    f.Add("tags", &Stage::tags);
    f.Add("grid", &Stage::grid);
    f.Add("first", &Stage::first);
    f.Add("camera", &Stage::camera);
    f.Add("tint", &Stage::tint);
  }
};

void RoundTrip(const std::string& text) {
  auto read = engine::Json::FromJson<Stage>(text);
  if (!read) return;
  const std::string once = engine::Json::ToJson(*read);
  auto back = engine::Json::FromJson<Stage>(once);
  RB_FUZZ_CHECK(back.ok());
  const std::string twice = engine::Json::ToJson(*back);
  auto again = engine::Json::FromJson<Stage>(twice);
  RB_FUZZ_CHECK(again.ok());
  RB_FUZZ_CHECK(engine::Json::ToJson(*again) == twice);
  RB_FUZZ_CHECK(engine::Json::FromJsonOverwrite(std::string_view(text), *again) == read.ok());
}

void ViewAgrees(const std::string& text) {
  auto nodes = engine::Json::Parse(text);
  auto view = engine::Json::ParseView(text);
  RB_FUZZ_CHECK(nodes.ok() == view.ok());
  if (!nodes || !view) return;
  Stage fromNodes, fromView;
  const bool readNodes = engine::Json::FromJsonOverwrite(*nodes, fromNodes);
  RB_FUZZ_CHECK(engine::Json::FromJsonOverwrite(view->Root(), fromView) == readNodes);
  RB_FUZZ_CHECK(engine::Json::ToJson(fromView) == engine::Json::ToJson(fromNodes));
  // A record read straight from the text is the parser's record of the
  // object it took.
  Stage plain;
  if (const size_t took = engine::ReadPlainRecord(std::string_view(text), plain)) {
    auto part = engine::Json::ParseView(std::string_view(text).substr(0, took));
    RB_FUZZ_CHECK(part.ok());
    Stage parsed;
    RB_FUZZ_CHECK(part && engine::Json::FromJsonOverwrite(part->Root(), parsed));
    RB_FUZZ_CHECK(engine::Json::ToJson(parsed) == engine::Json::ToJson(plain));
  }
  // A song's addresses left in the text and read on first use are the ones
  // read from the parsed object.
  if (view->Root().IsObject()) {
    const game::SongUrlCollection later(std::string_view(text), nullptr);
    game::SongUrlCollection now(std::vector<game::SongUrl>{});
    engine::Json::FromJsonOverwrite(view->Root(), now);
    RB_FUZZ_CHECK(engine::Json::ToJson(later) == engine::Json::ToJson(now));
  }
  std::string nodesError, viewError;
  const bool catalogue = game::SongData::FromDocument(*nodes, &nodesError) != nullptr;
  RB_FUZZ_CHECK((game::SongData::FromView(view->Root(), &viewError) != nullptr) == catalogue);
  RB_FUZZ_CHECK(viewError == nodesError);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  RoundTrip(text);
  ViewAgrees(text);
  // The catalogue read a song at a time is the one read from the whole text.
  std::string error, wholeError;
  auto streamed = game::SongData::FromJson(text, &error);
  if (!streamed) RB_FUZZ_CHECK(!error.empty());
  auto whole = engine::Json::ParseView(text);
  auto fromWhole = whole ? game::SongData::FromView(whole->Root(), &wholeError) : nullptr;
  if (!whole) wholeError = whole.error;
  RB_FUZZ_CHECK((streamed == nullptr) == (fromWhole == nullptr));
  RB_FUZZ_CHECK(error == wholeError || (streamed && fromWhole));
  if (streamed && fromWhole) {
    RB_FUZZ_CHECK(streamed->listSong.size() == fromWhole->listSong.size());
    for (size_t i = 0; i < streamed->listSong.size() && i < fromWhole->listSong.size(); ++i)
      RB_FUZZ_CHECK(engine::Json::ToJson(*streamed->listSong[i]) == engine::Json::ToJson(*fromWhole->listSong[i]) &&
                    engine::Json::ToJson(*streamed->listSong[i]->songUrlCollection) ==
                        engine::Json::ToJson(*fromWhole->listSong[i]->songUrlCollection));
    RB_FUZZ_CHECK(engine::Json::ToJson(streamed->tempSong) == engine::Json::ToJson(fromWhole->tempSong) &&
                  engine::Json::ToJson(streamed->eventData) == engine::Json::ToJson(fromWhole->eventData) &&
                  engine::Json::ToJson(streamed->weeksRelationships) ==
                      engine::Json::ToJson(fromWhole->weeksRelationships) &&
                  streamed->eventDataMasters.size() == fromWhole->eventDataMasters.size() &&
                  streamed->buildVersion == fromWhole->buildVersion);
  }
  const game::TimeData date = game::TimeData::FromResponse(true, text);
  RB_FUZZ_CHECK(date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31);
  return 0;
}
