#pragma once
// A map's note mapping asset: rewrite rules for chart notes (run-time rules
// first, then the authored ones), note templates, the load-time side
// conversions of ids 4 to 7 and the map's chart offset.
#include <string>
#include <vector>

#include "core/notes/NoteMappingItem.h"
#include "core/notes/NoteMappingPrefab.h"
#include "engine/resources/DataAsset.h"

namespace game {

class BoxBaseData;

class NoteMappingData : public engine::DataAsset {
 public:
  static constexpr int ID_FOR_ALL_NOTE = -2;

  std::vector<NoteMappingItem> list;
  bool isConvertHeroToOpId4_7 = false;
  bool isConvertOpToHeroId4_7 = false;
  float dataOffsetTime = 0;  // milliseconds
  std::vector<NoteMappingItem> listRuntime;
  std::vector<NoteMappingPrefab> listNotePrefab;

  std::string TypeName() const override { return "NoteMappingData"; }

  // First matching rule of listRuntime, then of list; none otherwise. The
  // pointer is valid until the lists change.
  const NoteMappingItem* FindMappingItem(int noteId, const std::string& noteTag, bool playerSide) const;
  const NoteMappingPrefab* FindNotePrefab(int noteId, const std::string& noteTag, bool playerSide) const;
  engine::Ref<engine::GameObject> GetNotePrefabObject(int noteId, const std::string& noteTag, bool playerSide,
                                                      bool isLong) const;

  // Run-time rules of another mapping asset during a song: the rules of
  // listRuntime that source's authored rules replace (same id, tag and side
  // filter) go, then source's rules follow in their order.
  void MergeRuntime(const NoteMappingData& source);

  // Load-time side conversion of one unmapped chart note with an id of 4 to 7.
  void ConvertSide(BoxBaseData& note) const;

  static void DescribeFields(engine::FieldList<NoteMappingData>& f) {
    f.Add("list", &NoteMappingData::list);
    f.Add("isConvertHeroToOpId4_7", &NoteMappingData::isConvertHeroToOpId4_7);
    f.Add("isConvertOpToHeroId4_7", &NoteMappingData::isConvertOpToHeroId4_7);
    f.Add("dataOffsetTime", &NoteMappingData::dataOffsetTime);
    f.Add("listRuntime", &NoteMappingData::listRuntime).NotSerialized();
    f.Add("listNotePrefab", &NoteMappingData::listNotePrefab);
  }
};

}  // namespace game
