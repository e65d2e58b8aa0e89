#pragma once
// Writes a chart file record as one JSON text without spaces or line breaks.
#include <optional>
#include <string>

#include "content/charts/ChartFileData.h"

namespace game {

class ChartFileWriter {
 public:
  explicit ChartFileWriter(ChartFileData chart_) : chart(std::move(chart_)) {}

  const ChartFileData& GetChart() const { return chart; }

  // The file text; none (with the reason in the log) for a record without
  // sections or with a section that has no note list.
  std::optional<std::string> BuildText() const;
  // Builds the whole text first, then writes it atomically: a failed save
  // leaves no partial file and answers false, with the reason in the log.
  bool Save(const std::string& path) const;

  const ChartFileData chart;  // the writer never changes it
};

}  // namespace game
