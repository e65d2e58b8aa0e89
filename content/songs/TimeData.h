#pragma once
// A calendar date from the current-date service ({"year", "month", "day"};
// other members are ignored).
#include <string_view>

#include "engine/reflect/Fields.h"

namespace game {

struct TimeData {
  int year = 0;
  int month = 0;
  int day = 0;

  // The service's answer, or the device's local date when the answer is
  // missing or does not read as a date.
  static TimeData FromResponse(bool succeeded, std::string_view text);
  static TimeData Today();

  static void DescribeFields(engine::FieldList<TimeData>& f) {
    f.Add("year", &TimeData::year);
    f.Add("month", &TimeData::month);
    f.Add("day", &TimeData::day);
  }
};

}  // namespace game
