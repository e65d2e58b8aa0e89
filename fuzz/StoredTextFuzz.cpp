// Texts the game keeps in its stored settings or takes from replies and
// reads back later: the top performance-point list, stored song info and the
// coin purchase log (JSON), stored dates and times, and the small value
// readers behind them (numbers, ids, addresses, colours, rich text). A text
// that does not read gives the documented fallback; none of it throws, and
// what a value reader reads formats back to a text it reads alike.
#include <string>

#include "base/store/PlayerDataStore.h"
#include "content/util/GameUtils.h"
#include "content/util/TextUtility.h"
#include "core/play/level/GameStatic.h"
#include "engine/settings/Settings.h"
#include "engine/text/ColorUtil.h"
#include "engine/text/DateTime.h"
#include "engine/text/Guid.h"
#include "engine/text/Number.h"
#include "engine/text/TimeSpan.h"
#include "engine/text/Uri.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/web/WebAddress.h"
#include "fuzz/FuzzEngine.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/stores/StoreTimeText.h"

namespace {

void StoredJson(const std::string& text) {
  engine::Settings::SetString(game::PlayerPPSystem::TopPPKey(), text);
  game::PlayerPPSystem pp;
  (void)pp.LoadTopPPList();
  (void)pp.CalculateTotalPP();
  (void)pp.UpdateTopPP("fuzz-song", 50);

  engine::Settings::SetString("song_info_fuzz", text);
  if (auto info = game::GameStatic::getSongInfo("fuzz")) RB_FUZZ_CHECK(info->IsObject());

  engine::Settings::SetString("log_buy_coin_data", text);
  RB_FUZZ_CHECK(game::GameStatic::getLogBuyCoinData().IsArray());
  game::GameStatic::logBuyCoin("pack", 10, 20, "order-1");
  RB_FUZZ_CHECK(game::GameStatic::getLogBuyCoinData().IsArray());
}

void Dates(const std::string& text) {
  (void)game::PlayerDataStore::ParseStoredDate("fuzz_day", text);
  if (auto when = game::ParseStoreTime("fuzz_time", text)) {
    const std::string stored = game::FormatStoreTime(*when);
    auto back = game::ParseStoreTime("fuzz_time", stored);
    RB_FUZZ_CHECK(back && game::FormatStoreTime(*back) == stored);
  }
  (void)game::GameUtils::ParseDate(text);
  (void)engine::DateTime::TryParse(text);
  (void)engine::TimeSpan::TryParse(text);
}

void Values(const std::string& text) {
  if (auto n = engine::Number::TryParseInt(text)) RB_FUZZ_CHECK(engine::Number::TryParseInt(std::to_string(*n)) == n);
  if (auto n = engine::Number::TryParseLong(text)) RB_FUZZ_CHECK(engine::Number::TryParseLong(std::to_string(*n)) == n);
  (void)engine::Number::TryParseFloat(text);
  (void)engine::Number::TryParseDouble(text, engine::NumberStyle::FloatThousands, engine::Culture::Current());
  if (auto id = engine::Guid::TryParse(text)) {
    for (const char* form : {"D", "N", "B", "P"}) RB_FUZZ_CHECK(engine::Guid::TryParse(id->ToString(form)) == id);
  }
  (void)engine::Uri::TryParse(text);
  (void)engine::Uri::ParseQuery(text);
  (void)engine::WebAddress::Parse(text);
  (void)engine::ColorUtil::TryParseHtml(text);
  (void)game::TextUtility::ParseHexColor(text);
  (void)engine::RichTextMarkup::Parse(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  StoredJson(text);
  Dates(text);
  Values(text);
  return 0;
}
