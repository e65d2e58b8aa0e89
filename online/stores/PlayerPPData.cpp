/*
 * Converts the list of song ids and points to an object graph and back for the object file store.
 * ToGraph wraps the records in an array, the array in a list object and that in the outer object;
 * FromGraph unwraps them in the same order and checks each layer. A wrong shape throws
 * ObjectFileError, which LocalObjectStore::Load turns into an empty result.
 */
#include "online/stores/PlayerPPData.h"

namespace engine {

ObjectValuePtr ObjectFileTraits<game::ListPlayerPPData>::ToGraph(const game::ListPlayerPPData& v) {
  std::vector<ObjectValuePtr> items;
  for (const auto& d : v.listPlayerPP) {
    items.push_back(ObjectValue::Object("PlayerPPData", game::kGameObjectLibrary,
                                        {{"songId", ObjectValue::String(d.songId)}, {"pp", ObjectValue::Int32(d.pp)}}));
  }
  auto list = ObjectList::Make(std::string("PlayerPPData, ") + game::kGameObjectLibrary,
                               ObjectValue::Array("PlayerPPData", game::kGameObjectLibrary, std::move(items)));
  return ObjectValue::Object("ListPlayerPPData", game::kGameObjectLibrary, {{"listPlayerPP", std::move(list)}});
}

game::ListPlayerPPData ObjectFileTraits<game::ListPlayerPPData>::FromGraph(const ObjectValue& g) {
  if (g.kind != ObjectValue::Kind::Object || g.typeName != "ListPlayerPPData") {
    throw ObjectFileError("not a ListPlayerPPData: " + g.typeName);
  }
  game::ListPlayerPPData out;
  const ObjectValue* list = g.Member("listPlayerPP");
  if (!list) throw ObjectFileError("ListPlayerPPData without listPlayerPP");
  // A null list reads as an empty one; a missing member is an error.
  if (list->IsNull()) return out;
  for (const auto& item : ObjectList::Items(*list)) {
    // Null items are dropped, so the result can be shorter than the stored list.
    if (item->IsNull()) continue;
    if (item->kind != ObjectValue::Kind::Object || item->typeName != "PlayerPPData") {
      throw ObjectFileError("list item is not a PlayerPPData");
    }
    const ObjectValue* songId = item->Member("songId");
    const ObjectValue* pp = item->Member("pp");
    // A null songId passes but a missing one doesn't, and one malformed item rejects the whole
    // list.
    if (!songId || !pp || pp->kind != ObjectValue::Kind::Int32 ||
        (songId->kind != ObjectValue::Kind::String && !songId->IsNull())) {
      throw ObjectFileError("malformed PlayerPPData");
    }
    out.listPlayerPP.push_back({songId->text, static_cast<int>(pp->integer)});
  }
  return out;
}

}  // namespace engine
