#pragma once
// One difficulty's chart of a stage. A stage names a chart for each
// difficulty, but only the one played is read, when it is played, and the
// stage keeps none of its text after: a dense song's charts are megabytes
// each.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"

namespace game {

class StageChart {
 public:
  // Reads the chart anew; none (said by the reader) when it cannot be had.
  using Reader = std::function<std::shared_ptr<const engine::TextAsset>()>;

  StageChart() = default;
  // A chart already in memory (a song archive's, a tool's): read as it
  // stands while whoever holds it keeps it.
  StageChart(engine::TextAsset* asset) : asset_(asset) {}
  StageChart(const engine::Ref<engine::TextAsset>& asset) : asset_(asset) {}
  // A chart of that name read by `read` each time it is played.
  StageChart(std::string name, Reader read) : name_(std::move(name)), read_(std::move(read)) {}

  // Whether the slot names a chart: an empty slot keeps the others at their
  // difficulty, and one whose chart is gone reads as empty.
  bool IsSet() const { return read_ ? true : static_cast<bool>(asset_); }
  std::string Name() const { return read_ ? name_ : asset_ ? asset_->name : std::string(); }

  // The chart, or none. What a reader made goes with the last holder of the
  // result; an asset in memory is only lent.
  std::shared_ptr<const engine::TextAsset> Read() const {
    if (read_) return read_();
    if (engine::TextAsset* asset = asset_.get()) return {std::shared_ptr<void>(), asset};
    return nullptr;
  }

 private:
  engine::Ref<engine::TextAsset> asset_;
  std::string name_;
  Reader read_;
};

}  // namespace game
