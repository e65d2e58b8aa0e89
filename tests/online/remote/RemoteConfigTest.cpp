// The operators' configuration onto the game's settings: the key table, how
// texts read, what a run keeps from the one before, the bundle, and when the
// load is announced.
#include "online/remote/RemoteConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/ColorUtil.h"
#include "online/remote/RemoteConfigKeys.h"
#include "platform/PlatformServices.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace game {
namespace {

using Values = std::map<std::string, std::string>;

class RemoteConfigTest : public engine::EngineTest {
 protected:
  // A new run of the game on this device: compiled defaults, a service
  // holding `values` (answered or not yet), the kept instance made and, when
  // the service is ready, one frame for its load. The stored settings stay.
  platform::FakeRemoteConfigService& NewRun(const Values& values, bool ready) {
    // Only the engine is reset; settings stored by an earlier NewRun survive, which lets one test
    // play several starts of the game in a row.
    engine::EngineLoop::ResetEngine();
    auto service = std::make_unique<platform::FakeRemoteConfigService>();
    platform::FakeRemoteConfigService& s = *service;
    platform::PlatformServices::Install(std::move(service));
    engine::SystemInfo::deviceModel = "hero-phone";
    s.values = values;
    RemoteConfig::EnsureInstance();
    // Readiness is set only after the instance exists: creation applies the stored texts, and the
    // service's values come with the frame that follows. Setting it earlier would blur the two
    // loads.
    s.ready = ready;
    if (ready) RunFrame();
    return s;
  }

  // A field's value as text, whatever its kind, to compare runs.
  static std::string FieldText(const std::string& name) {
    const GameConfigField* f = GameConfig::Find(name);
    if (!f) return "<none>";
    switch (f->kind) {
      case GameConfigKind::Int: return std::to_string(*GameConfig::GetInt(name));
      case GameConfigKind::Float: return std::to_string(*GameConfig::GetFloat(name));
      case GameConfigKind::String: return *GameConfig::GetString(name);
      case GameConfigKind::Color: return engine::ColorUtil::ToHtmlRGBA(*GameConfig::GetColor(name));
      case GameConfigKind::FloatList: {
        std::string out;
        const GameConfig::FloatList list = *GameConfig::GetFloatList(name);
        for (float v : list) out += std::to_string(v) + ";";
        return out;
      }
      default: return "<other>";
    }
  }
};

TEST_F(RemoteConfigTest, EveryRowNamesAFieldOfItsKindUnderAShortUniqueKeyInLoadOrder) {
  const auto& table = RemoteConfigKeys::Table();
  ASSERT_EQ(table.size(), 251u);
  EXPECT_STREQ(table.front().key, "LLRCFM") << "the load policy is read before every other key";
  std::set<std::string> keys;
  int order = 0;
  for (const RemoteConfigKey& row : table) {
    SCOPED_TRACE(row.key);
    // Starting from 0, every row must be above the one before it, so orders are positive and no
    // two rows share one.
    EXPECT_GT(row.order, order);
    order = row.order;
    const std::string key = row.Key();
    EXPECT_EQ(key, row.key) << "a switch row reads the switch's own key";
    EXPECT_LE(key.size(), RemoteConfig::kMaxKeyLength);
    EXPECT_TRUE(keys.insert(key).second) << "twice in the table";
    const GameConfigField* field = GameConfig::Find(row.field);
    ASSERT_NE(field, nullptr) << row.field;
    // Maps a row's kind to the kind its field must have. LatencyByDevice is the one that differs
    // in shape: its text is a JSON object by device, but its field is a single float.
    GameConfigKind expected = GameConfigKind::Int;
    switch (row.kind) {
      case RemoteConfigKind::Int: expected = GameConfigKind::Int; break;
      case RemoteConfigKind::Float:
      case RemoteConfigKind::LatencyByDevice: expected = GameConfigKind::Float; break;
      case RemoteConfigKind::Text: expected = GameConfigKind::String; break;
      case RemoteConfigKind::Color: expected = GameConfigKind::Color; break;
      case RemoteConfigKind::FloatList: expected = GameConfigKind::FloatList; break;
    }
    EXPECT_EQ(field->kind, expected) << row.field;
  }
}

TEST_F(RemoteConfigTest, TheServiceValuesReachTheirFields) {
  struct Case {
    const char* key;
    const char* text;
    std::function<bool()> applied;
  };
  // How texts read: spaces around a number are ignored, a comma inside a single number is dropped
  // (1,5 is 15), an exponent is accepted (1e1 is 10), and a color may be #RGB, with #ABC meaning
  // #AABBCC, or carry alpha, where 80 is 128 / 255.
  const std::vector<Case> cases = {
      {"LLRCFM", "1", [] { return GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY == 1; }},
      {"maColor", "#FF000080", [] { return GameConfig::mainColor == engine::Color(1, 0, 0, 128 / 255.0f); }},
      {"daColor", "#ABC", [] { return GameConfig::darkerColor == *engine::ColorUtil::TryParseHtml("#AABBCC"); }},
      {"MAXHEL", " 45 ", [] { return GameConfig::MAX_HEALTH == 45; }},
      {"CTMUW", "4", [] { return GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK == 4; }},
      {"TFMUW", "3", [] { return GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK == 3; }},
      {"EBANTF", "0", [] { return GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL == 0; }},
      {"DBSPEED", "1,5", [] { return GameConfig::DEFAULT_BOX_SPEED == 15.0f; }},
      {"TFDBSPEED", "1e1", [] { return GameConfig::TWO_DRUMMEL_DEFAULT_BOX_SPEED == 10.0f; }},
      {"LINEPOSY", "-3.25", [] { return GameConfig::LINE_POS_Y == -3.25f; }},
      {"GDPRENABLE", "1", [] { return GameConfig::IS_GDPR_ENABLE == 1.0f; }},
      {"POLICYURL", "https://rhythmbattle.example/privacy",
       [] { return GameConfig::PRIVACY_POLICY_URL == "https://rhythmbattle.example/privacy"; }},
      {"UNLOCKCID", "hero,rival,pal", [] { return GameConfig::UNLOCK_CHARACTER_ID_DEFAULT == "hero,rival,pal"; }},
      {"CHEALTHBARE", "0", [] { return GameConfig::CUSTOM_HEALTH_BAR_ENABLE == 0; }},
      {"CUSTOMMOS", "2", [] { return GameConfig::CUSTOM_MAP_OR_SONG_ENABLE == GameConfig::CUSTOM_MAP_ENABLE; }},
      {"ISCLLAPI", "0", [] { return GameConfig::IS_CALL_API_REQUEST == 0; }},
      {"LCOINBRBA", "1,2.5,3",
       [] {
         return GameConfig::LIST_COIN_BOOST_RATE_BY_ADS == GameConfig::FloatList{1, 2.5f, 3};
       }},
      // This device's latency wins over the plain key; another device's does not.
      {"DLATENCYT", "10", [] { return GameConfig::DEFAULT_LATENCY_TIME == 35.0f; }},
      {"ADJLATIMED", R"({"rival-tab": 99, "hero-phone": 35})",
       [] { return GameConfig::DEFAULT_LATENCY_TIME == 35.0f; }},
      {"DLATENCYBT", "300", [] { return GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME == 300.0f; }},
      {"ADJLABTIMED", R"({"rival-tab": 99})", [] { return GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME == 300.0f; }},
      {"HTML5GU", "https://games.rhythmbattle.example/list",
       [] { return GameConfig::HTML5_GAME_URL == "https://games.rhythmbattle.example/list"; }},
  };
  Values values;
  // All the texts go into one load, so the two latency keys meet: DLATENCYT alone would give 10,
  // and the entry for hero-phone makes it 35. Both cases therefore expect 35.
  for (const Case& c : cases) values[c.key] = c.text;
  NewRun(values, true);
  ASSERT_NE(RemoteConfig::ins, nullptr);
  EXPECT_TRUE(RemoteConfig::ins->isLoad);
  for (const Case& c : cases) EXPECT_TRUE(c.applied()) << c.key << " = " << c.text;
  // Only the service's texts are stored, under "RemoteConfig/" and the key.
  EXPECT_EQ(engine::Settings::GetString("RemoteConfig/MAXHEL"), " 45 ");
  EXPECT_FALSE(engine::Settings::HasKey("MAXHEL"));
}

TEST_F(RemoteConfigTest, AKeysEarlierSpellingStillReadsWhenTheKeyIsNotThere) {
  // The fields belong to TFMUW and EBANTF; TDMUW and EBANTD are other spellings read for them only
  // when the key itself is missing.
  NewRun({{"TDMUW", "2"}, {"EBANTD", "0"}}, true);
  EXPECT_EQ(GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK, 2);
  EXPECT_EQ(GameConfig::ENABLE_BANNER_IN_TWO_DRUMMEL, 0);
  NewRun({{"TDMUW", "2"}, {"TFMUW", "5"}}, true);
  EXPECT_EQ(GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK, 5) << "the key itself wins";
}

TEST_F(RemoteConfigTest, ATextThatDoesNotReadLeavesItsFieldAndTheLoadGoesOn) {
  struct Case {
    const char* key;
    const char* text;
    const char* field;
  };
  // Each text fails for its own reason: 3.0 and 0x1F are not plain integers, 99999999999 is beyond
  // an int, 1e39 and 1e300 are beyond a float, and one bad or empty element refuses a whole list.
  // A bundle cut off midway is ignored.
  const Case cases[] = {
      {"MAXHEL", "3.0", "MAX_HEALTH"},
      {"MAXHEL", "", "MAX_HEALTH"},
      {"MAXHEL", "99999999999", "MAX_HEALTH"},
      {"MAXHEL", "0x1F", "MAX_HEALTH"},
      {"DBSPEED", "fast", "DEFAULT_BOX_SPEED"},
      {"DBSPEED", "1e39", "DEFAULT_BOX_SPEED"},
      {"DBSPEED", "NaN", "DEFAULT_BOX_SPEED"},
      {"maColor", "#12", "mainColor"},
      {"maColor", "hero-blue", "mainColor"},
      {"LCOINBRBA", "2,,3", "LIST_COIN_BOOST_RATE_BY_ADS"},
      {"LCOINBRBA", "2,x,3", "LIST_COIN_BOOST_RATE_BY_ADS"},
      {"LCOINBRBA", ",", "LIST_COIN_BOOST_RATE_BY_ADS"},
      {"ADJLATIMED", "[35]", "DEFAULT_LATENCY_TIME"},
      {"ADJLATIMED", R"({"hero-phone": "fast"})", "DEFAULT_LATENCY_TIME"},
      {"ADJLATIMED", R"({"hero-phone": 1e300})", "DEFAULT_LATENCY_TIME"},
      {"ADJLATIMED", "{broken", "DEFAULT_LATENCY_TIME"},
      {"MULTI_CONFIG", R"({"MAXHEL": )", "MAX_HEALTH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.text);
    NewRun({}, false);
    // Taken from a run whose service does not answer, so it is the value the field has before the
    // bad text arrives.
    const std::string before = FieldText(c.field);
    NewRun({{c.key, c.text}, {"HTML5GU", "https://games.rhythmbattle.example/list"}}, true);
    EXPECT_EQ(FieldText(c.field), before);
    EXPECT_EQ(GameConfig::HTML5_GAME_URL, "https://games.rhythmbattle.example/list") << "the rows after it still load";
  }
}

TEST_F(RemoteConfigTest, ARunWithoutNetworkStartsWithTheLastRunsValuesUnderEitherPolicy) {
  for (const char* policy : {"0", "1"}) {
    SCOPED_TRACE(std::string("policy ") + policy);
    // Each policy starts with nothing stored, or the second would inherit the first one's texts.
    engine::Settings::DeleteAll();
    NewRun({{"LLRCFM", policy}, {"MAXHEL", "45"}, {"POLICYURL", "https://rhythmbattle.example/p"}}, true);
    ASSERT_EQ(GameConfig::MAX_HEALTH, 45);

    // No network: the stored texts apply at creation, and nothing else comes.
    NewRun({}, false);
    EXPECT_EQ(GameConfig::MAX_HEALTH, 45);
    EXPECT_EQ(GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/p");
    // isLoad marks a load from the service; the stored texts applied at creation do not set it.
    RunFrames(3);
    EXPECT_FALSE(RemoteConfig::ins->isLoad);

    // The service stops sending the keys.
    NewRun({}, true);
    EXPECT_EQ(GameConfig::MAX_HEALTH, 45) << "this run keeps what it started with";
    EXPECT_EQ(GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/p");
    const bool keepsLast = std::string(policy) == "1";
    // Under policy 0 a load without the key overwrites the stored 45 with an empty text; under
    // policy 1 the 45 is left. The running game shows 45 either way, since it was applied at
    // creation, so the difference appears only at the next start.
    EXPECT_EQ(engine::Settings::GetString("RemoteConfig/MAXHEL"), keepsLast ? "45" : "");

    NewRun({}, false);
    EXPECT_EQ(GameConfig::MAX_HEALTH, keepsLast ? 45 : 30) << "under policy 0 the compiled default is back";
    EXPECT_EQ(GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/p") << "a text is its own fallback";
  }
}

TEST_F(RemoteConfigTest, ABundleMemberWinsOverTheKeysOwnValueAlsoFromStorage) {
  // A member may be a text or a bare number, and both reach their fields: 60 from the bundle
  // replaces the key's 45, and 8 sets a key the service does not send by itself.
  NewRun({{"MAXHEL", "45"},
          {"POLICYURL", "https://rhythmbattle.example/own"},
          {"MULTI_CONFIG", R"({"MAXHEL": "60", "DBSPEED": 8, "SOMEKEY": "x"})"}},
         true);
  EXPECT_EQ(GameConfig::MAX_HEALTH, 60);
  EXPECT_EQ(GameConfig::DEFAULT_BOX_SPEED, 8.0f);
  EXPECT_EQ(GameConfig::PRIVACY_POLICY_URL, "https://rhythmbattle.example/own") << "no member: the key's own value";

  // This run's service sends nothing, so 60 can come only from the stored bundle, which beats the
  // stored 45 too.
  NewRun({}, false);
  EXPECT_EQ(GameConfig::MAX_HEALTH, 60) << "the stored bundle, before the service is ready";
}

TEST_F(RemoteConfigTest, EachLoadIsAnnouncedOnceItsValuesAreInAndTheServiceLoadsOnlyOnce) {
  engine::Settings::SetString("RemoteConfig/MAXHEL", "40");  // the last run's value
  std::vector<std::string> calls;
  // Listeners are added before the instance is made, because the stored load is announced from
  // within EnsureInstance. They run in the order they were added, and the first one reads ins,
  // which must already be set by then.
  RemoteConfig::OnRemoteConfigLoad().Add([&] {
    calls.push_back("first " + std::string(RemoteConfig::ins->isLoad ? "service " : "stored ") +
                    std::to_string(GameConfig::MAX_HEALTH));
  });
  RemoteConfig::OnRemoteConfigLoad().Add([&] { calls.push_back("second"); });
  // Installed by hand, since NewRun makes the instance and runs the frame in one go and leaves no
  // point in between to look at the calls.
  auto service = std::make_unique<platform::FakeRemoteConfigService>();
  platform::FakeRemoteConfigService& remote = *service;
  platform::PlatformServices::Install(std::move(service));
  remote.values = {{"MAXHEL", "45"}};

  RemoteConfig* config = RemoteConfig::EnsureInstance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"first stored 40", "second"}));
  RunFrames(3);
  EXPECT_EQ(calls.size(), 2u) << "not ready: nothing more";

  // The frame after Complete brings the second round of calls, again with the values already in:
  // 45 in place of 40.
  remote.Complete(true);
  RunFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first stored 40", "second", "first service 45", "second"}));

  // A later delivery and a second component change nothing.
  remote.values = {{"MAXHEL", "50"}};
  remote.Complete(true);
  // The second component gives way with its whole object: ins stays the first one, and the copy
  // can no longer be found.
  engine::GameObject* copy = engine::GameObject::Create("AnotherRemoteConfig");
  copy->AddComponent<RemoteConfig>();
  RunFrames(3);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(GameConfig::MAX_HEALTH, 45);
  EXPECT_EQ(RemoteConfig::ins, config);
  EXPECT_EQ(engine::GameObject::Find("AnotherRemoteConfig"), nullptr);
}

TEST_F(RemoteConfigTest, GettersReadTheirTypesAndALongKeyIsStillRead) {
  NewRun({{"ABCDEFGHIJKLM", "7"}, {"NUM", "(2)"}, {"HEX", "#FF000080"}}, true);
  engine::LogCapture logs;
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLM", 0), 7);
  // The length limit is only reported: the 13-character key logs an error and still returns its 7.
  EXPECT_EQ(logs.Texts(engine::LogLevel::Error), std::vector<std::string>{"ERROR : KEY IS NOT ALLOW THAN 12"});
  // Parentheses mark a negative number, so (2) reads as -2. GetRemoteInt below does not accept
  // that form and returns its fallback, 5.
  EXPECT_EQ(RemoteConfig::GetRemoteFloat("NUM", 0), -2.0f);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "NUM = -2"));
  EXPECT_EQ(RemoteConfig::GetRemoteInt("NUM", 5), 5);
  EXPECT_EQ(RemoteConfig::GetRemoteColor("HEX", engine::Color::white()).a, 128 / 255.0f);
  EXPECT_EQ(RemoteConfig::GetRemoteString("MISSING", "fallback"), "fallback");

  // The development editor answers its own table and counts as ready.
  engine::Application::isEditor = true;
  EXPECT_TRUE(RemoteConfig::IsRemoteConfigsReady());
  EXPECT_EQ(RemoteConfig::GetRemoteFloat("OBOXT", 0), 2.5f);
  EXPECT_EQ(RemoteConfig::GetRemoteConfigsValueAsString(RemoteConfig::multiConfigKey, "x"), "");
  // isEditor is static, so it is put back for the tests that follow.
  engine::Application::isEditor = false;
}

// Every numeric row at the ends of its range, just past them, at 0 and
// below it: a value inside reaches its field, one outside is refused with a
// line naming the key and leaves the compiled default.
TEST_F(RemoteConfigTest, EveryNumericRowTakesItsRangeAndRefusesWhatLiesOutsideIt) {
  struct Row {
    const RemoteConfigKey* row;
    RemoteRange range;
    bool whole;  // an integer field
  };
  std::vector<Row> rows;
  for (const RemoteConfigKey& row : RemoteConfigKeys::Table()) {
    const bool numeric = row.kind == RemoteConfigKind::Int || row.kind == RemoteConfigKind::Float ||
                         row.kind == RemoteConfigKind::LatencyByDevice || row.kind == RemoteConfigKind::FloatList;
    // The range is looked up by field, not by key, and its presence must match the numeric kinds
    // exactly.
    const std::optional<RemoteRange> range = RemoteConfigKeys::RangeOf(row.field);
    EXPECT_EQ(numeric, range.has_value()) << row.field << ": every numeric row has a range, no other";
    if (!range) continue;
    EXPECT_LE(range->min, range->max) << row.field;
    rows.push_back({&row, *range, row.kind == RemoteConfigKind::Int});
  }
  // Guards against a table or lookup that yields nothing, which would let the loops below pass
  // without checking.
  ASSERT_GT(rows.size(), 200u);
  // The compiled defaults lie inside their ranges.
  for (const Row& r : rows) {
    const double value = r.row->kind == RemoteConfigKind::Int         ? *GameConfig::GetInt(r.row->field)
                         : r.row->kind == RemoteConfigKind::FloatList ? GameConfig::GetFloatList(r.row->field)->front()
                                                                      : *GameConfig::GetFloat(r.row->field);
    EXPECT_TRUE(r.range.Holds(value)) << r.row->field << " = " << value;
  }

  enum Probe { Min, Max, BelowMin, AboveMax, Zero, Negative };
  auto valueOf = [](const Row& r, Probe p) {
    // The step past an end is 1 for integers, otherwise one percent of that end but at least 0.01:
    // a maximum of 300 is probed at 303, one of 0.5 at 0.51.
    const double step = r.whole ? 1 : std::max(0.01, std::fabs(r.range.max) * 0.01);
    switch (p) {
      case Min: return r.range.min;
      case Max: return r.range.max;
      case BelowMin: return r.range.min - (r.whole ? 1 : std::max(0.01, std::fabs(r.range.min) * 0.01));
      case AboveMax: return r.range.max + step;
      case Zero: return 0.0;
      // Doubling a negative minimum and taking 1 more lands below it, as -10 gives -21. With a
      // minimum of 0 or more, -1 is already outside.
      case Negative: return r.range.min < 0 ? r.range.min * 2 - 1 : -1.0;
    }
    return 0.0;
  };
  auto textOf = [](const Row& r, double v) {
    std::ostringstream out;
    out.precision(9);
    // Written as an integer because nine digits of precision would turn 2147483647 into
    // 2.14748365e+09, which is not an integer text.
    if (r.whole) out << static_cast<long long>(v);
    else out << v;
    const std::string number = out.str();
    // The number goes under this device's name, since an entry for another device would not be
    // used.
    if (r.row->kind == RemoteConfigKind::LatencyByDevice) return R"({"hero-phone": )" + number + "}";
    if (r.row->kind == RemoteConfigKind::FloatList) return number + "," + number;
    return number;
  };
  for (Probe p : {Min, Max, BelowMin, AboveMax, Zero, Negative}) {
    SCOPED_TRACE("probe " + std::to_string(static_cast<int>(p)));
    // Texts stored by the previous probe would otherwise be applied at creation, and the values
    // noted as defaults would not be the compiled ones.
    engine::Settings::DeleteAll();
    NewRun({}, false);
    std::map<std::string, std::string> defaults;
    Values values;
    for (const Row& r : rows) {
      defaults[r.row->field] = FieldText(r.row->field);
      // Two rows can share a field, as DLATENCYT and ADJLATIMED do. Their range comes from the
      // field, so both get the same probe value and the result does not depend on which row wins.
      values[r.row->Key()] = textOf(r, valueOf(r, p));
    }
    engine::LogCapture log;
    NewRun(values, true);
    for (const Row& r : rows) {
      const double v = valueOf(r, p);
      // The integer past an int's end does not read as one at all: kept as well.
      const bool readable = !r.whole || (v >= -2147483648.0 && v <= 2147483647.0);
      SCOPED_TRACE(std::string(r.row->field) + " = " + textOf(r, v));
      if (r.range.Holds(v) && readable) {
        const double got = r.row->kind == RemoteConfigKind::Int ? *GameConfig::GetInt(r.row->field)
                           : r.row->kind == RemoteConfigKind::FloatList
                               ? GameConfig::GetFloatList(r.row->field)->front()
                               : *GameConfig::GetFloat(r.row->field);
        // Many decimals have no exact float, so the match allows a relative error of one in a
        // million plus the same absolute amount for values at or near 0.
        EXPECT_NEAR(got, v, std::fabs(v) * 1e-6 + 1e-6) << "taken";
      } else {
        EXPECT_EQ(FieldText(r.row->field), defaults[r.row->field]) << "refused, the default kept";
        // A text that does not parse as an int is left out here, as the warning is checked for
        // values refused by their range.
        if (readable) {
          EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(r.row->Key()) + " = ")) << "said";
        }
      }
    }
  }
}

TEST_F(RemoteConfigTest, ABundleIsReadOnceForTheWholeTableAndOneOverItsBoundIsNeitherReadNorKept) {
  // One reading serves every row: the service is asked for the bundle once a load.
  auto& service = NewRun({{"MULTI_CONFIG", R"({"MAXHEL": "60", "DBSPEED": 8, "PALKEY": 5, "PALKEY": [1]})"}}, false);
  // Forgets what creation asked for, so the count covers one load.
  service.queriedKeys.clear();
  service.ready = true;
  RunFrame();
  EXPECT_EQ(GameConfig::MAX_HEALTH, 60);
  EXPECT_EQ(GameConfig::DEFAULT_BOX_SPEED, 8.0f);
  EXPECT_EQ(std::count(service.queriedKeys.begin(), service.queriedKeys.end(), "MULTI_CONFIG"), 1)
      << "one reading for the whole table";
  EXPECT_EQ(RemoteConfig::GetRemoteString("PALKEY"), "[1]") << "a key outside the table, its last member";
  // A policy the load changes reads the bundle once more, under the new policy.
  service.values["LLRCFM"] = "1";
  service.queriedKeys.clear();
  // Runs the table again directly, without a new run. The policy row comes first and changes the
  // policy, so the bundle is read before it and again after it: two queries.
  RemoteConfigKeys::Apply();
  EXPECT_EQ(GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY, 1);
  EXPECT_EQ(std::count(service.queriedKeys.begin(), service.queriedKeys.end(), "MULTI_CONFIG"), 2);

  std::string huge = R"({"MAXHEL": "70", "pad": ")";
  // The filler alone is as long as the limit, so the text around it takes the bundle over. The
  // JSON is well formed and offers 70, which leaves size as the only reason to refuse it.
  huge.append(RemoteConfig::kMaxBundleBytes, 'x');
  huge += "\"}";
  engine::LogCapture log;
  NewRun({{"MULTI_CONFIG", huge}, {"MAXHEL", "45"}}, true);
  EXPECT_EQ(GameConfig::MAX_HEALTH, 45) << "the key's own value, the bundle unread";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "bundle of"));
  EXPECT_EQ(engine::Settings::GetString("RemoteConfig/MULTI_CONFIG"), "") << "not kept for the next start";
}

}  // namespace
}  // namespace game
