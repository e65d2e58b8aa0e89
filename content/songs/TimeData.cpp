/*
 * Reads the date service's answer into a date and falls back to the device's clock when the
 * request failed or the answer is unusable.
 */
#include "content/songs/TimeData.h"

#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"

namespace game {

TimeData TimeData::Today() {
  // The clock is read once, so the three parts belong to the same day even around midnight.
  auto now = engine::DateTime::Now();
  return TimeData{now.Year(), now.Month(), now.Day()};
}

TimeData TimeData::FromResponse(bool succeeded, std::string_view text) {
  if (!succeeded) return Today();
  auto doc = engine::Json::Parse(text);
  TimeData t;
  // A missing month or day keeps its default 0 and so fails the range check.
  if (!doc || !doc->IsObject() || !engine::Json::FromJsonOverwrite(*doc, t) || t.month < 1 || t.month > 12 ||
      t.day < 1 || t.day > 31) {
    engine::Debug::LogWarning("The date service's answer is not a date; the device's date stands in");
    return Today();
  }
  return t;
}

}  // namespace game
