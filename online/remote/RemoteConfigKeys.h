#pragma once
// The contract with the operators: every remote key the full load reads, the
// GameConfig field it fills and how its text reads. Rows are in load order;
// the first, the load policy, decides how the rows after it read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/remote/RemoteFeature.h"

namespace game {

enum class RemoteConfigKind {
  Int,
  Float,
  Text,
  Color,
  // Comma-separated numbers in the device's culture; replaces the whole list.
  FloatList,
  // A JSON object of numbers by device model; this device's member, if any.
  LatencyByDevice,
};

// The values a numeric row's field may take, bounds included.
struct RemoteRange {
  double min;
  double max;
  bool Holds(double value) const { return value >= min && value <= max; }
};

struct RemoteConfigKey {
  int order;
  const char* key;
  const char* field;
  RemoteConfigKind kind;
  // Rows that are feature switches take their key from the switch.
  std::optional<RemoteFeature> feature = std::nullopt;
  // The key's earlier spelling, still read from stored configurations when
  // the key itself is not there.
  const char* formerKey = nullptr;

  std::string Key() const { return feature ? RemoteKeyOf(*feature) : std::string(key); }
};

struct RemoteConfigKeys {
  static const std::vector<RemoteConfigKey>& Table();
  // Reads every row in order and writes its field at once; a text that is
  // empty or does not read as the row's kind leaves the field as it is.
  static void Apply();
  // One row onto its field. A number outside the field's range (RangeOf) is
  // refused with one logged line, the field keeping what it has; a list is
  // refused whole for one such number.
  static void ApplyRow(const RemoteConfigKey& row);
  // The range of a numeric field the table fills; none for texts and colours.
  static std::optional<RemoteRange> RangeOf(std::string_view field);
  // The list a "LCOINBRBA" text gives; none when a piece is not a number.
  static std::optional<std::vector<float>> ParseRateList(const std::string& text);
  // This device's value in a latency object; none without a numeric member.
  static std::optional<float> LatencyForDevice(const std::string& text, const std::string& deviceModel);
};

}  // namespace game
