#pragma once
// A note template rule: notes selected by id, tag and side are shown with
// their own short and long templates.
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/reflect/Fields.h"

namespace game {

class NoteMappingPrefab {
 public:
  int id = 0;
  std::string tag;
  engine::Ref<engine::GameObject> prefab;
  engine::Ref<engine::GameObject> prefabLong;
  bool isShortNoteOnly = false;
  int noteType = 0;

  // prefabLong for a long note unless the rule keeps notes short; may be none.
  engine::Ref<engine::GameObject> GetPrefab(bool isLong) const {
    return isLong && !isShortNoteOnly ? prefabLong : prefab;
  }

  static void DescribeFields(engine::FieldList<NoteMappingPrefab>& f) {
    f.Add("id", &NoteMappingPrefab::id);
    f.Add("tag", &NoteMappingPrefab::tag);
    f.Add("prefab", &NoteMappingPrefab::prefab);
    f.Add("prefabLong", &NoteMappingPrefab::prefabLong);
    f.Add("isShortNoteOnly", &NoteMappingPrefab::isShortNoteOnly);
    f.Add("noteType", &NoteMappingPrefab::noteType);
  }
};

}  // namespace game
