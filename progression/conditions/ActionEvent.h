#pragma once
// Names one scripted action event; animations fire it and action-event
// conditions wait for it.
#include <string>

#include "engine/reflect/Fields.h"
#include "engine/resources/DataAsset.h"

namespace game {

class ActionEvent : public engine::DataAsset {
 public:
  std::string eventId;

  const std::string& EventId() const { return eventId; }
  std::string TypeName() const override { return "ActionEvent"; }

  static void DescribeFields(engine::FieldList<ActionEvent>& f) { f.Add("eventId", &ActionEvent::eventId); }
};

}  // namespace game
