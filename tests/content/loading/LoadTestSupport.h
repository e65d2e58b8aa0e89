#pragma once
// Stepping load routines by hand in tests, and the little templates and
// archives the loader tests load.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/loading/LoadResults.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"

namespace load_test {

// A component the test templates carry.
class Marker : public engine::CopyableComponent<Marker, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "Marker"; }
  std::string label;
};

// What one step gave: "wait", "success <name>" ("success none" when empty),
// "failure", or the download item's type name.
inline std::string Describe(const game::LoadValue& value) {
  if (const auto* s = game::AsSuccess(value)) {
    engine::Object* o = s->LoadedObject.get();
    return "success " + (o ? o->TypeName() + ":" + o->name : std::string("none"));
  }
  if (game::IsFailure(value)) return "failure";
  const game::HttpResult& item = std::get<game::HttpResult>(value);
  return item ? engine::detail::SimpleTypeName(typeid(*item)) : std::string("null item");
}

// Steps the routine to its end (at most `limit` steps), noting each step and
// then "end" in the journal, where callbacks may note themselves between.
inline void StepInto(game::LoadRoutine& routine, std::vector<std::string>& journal, int limit = 50) {
  for (int i = 0; i < limit; ++i) {
    if (!routine.MoveNext()) {
      journal.push_back("end");
      return;
    }
    journal.push_back(routine.HasValue() ? Describe(routine.Value()) : "wait");
  }
  journal.push_back("still running");
}

inline std::vector<std::string> StepAll(game::LoadRoutine& routine, int limit = 50) {
  std::vector<std::string> seen;
  StepInto(routine, seen, limit);
  return seen;
}

// "template" entries of this type become an object with a Marker labelled by the entry's "label".
inline void RegisterMarkerTemplates() {
  engine::AssetArchive::RegisterTemplateBuilder("marker",
                                                [](engine::GameObject& root, const nlohmann::json& data, std::string&) {
                                                  root.AddComponent<Marker>()->label = data.value("label", "");
                                                  return true;
                                                });
}

inline void AddMarker(engine::AssetArchiveWriter& writer, const std::string& entry, const std::string& label) {
  writer.AddTemplate(entry, "{\"type\": \"marker\", \"label\": \"" + label + "\"}");
}

}  // namespace load_test
