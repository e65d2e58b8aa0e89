/*
 * Turns chart notes into placed, linked boxes drawn from reusable pools. Create asks Take for an
 * object; Take picks the pool through Pool, reuses a free object or copies a template, and Create
 * then sets up, places and numbers the box. generatedNoteCount runs through all of it, giving each
 * box its number and deciding which one is the last. The caller keeps lastCreated between calls,
 * so notes have to be created in the order they are to be chained.
 */
#include "core/play/controller/NoteBoxPools.h"

#include "base/config/GameConfig.h"
#include "core/notes/NoteMappingData.h"
#include "engine/objects/Transform.h"

namespace game {

NoteBoxPools::NoteBoxPools(INoteHost* owner) {
  // The owner pointer is captured for later creations, so the owner must live as long as these
  // pools can make objects. An object without a BoxBase is passed over.
  auto adopt = [owner](GameObject* go) {
    if (BoxBase* b = go->GetComponent<BoxBase>()) b->SetInfo(owner);
  };
  boxSquarePool.onCreate = adopt;
  boxSquareLongPool.onCreate = adopt;
  boxSquarePool.partOf = boxSquareLongPool.partOf = &NoteBoxPools::NotePoolPart;
}

Component* NoteBoxPools::NotePoolPart(GameObject* go) { return go->GetComponent<BoxBase>(); }

SceneObjectPool& NoteBoxPools::Pool(const std::string& tag, bool isLong) {
  if (tag.empty()) return isLong ? boxSquareLongPool : boxSquarePool;
  auto& slot = specialBoxPoolHash[isLong ? tag + "-long" : tag];
  if (!slot) {
    slot = std::make_unique<SceneObjectPool>();
    // The callbacks are copied from the plain pool, so they have to be set in the constructor
    // before any special pool is made.
    slot->onCreate = boxSquarePool.onCreate;
    slot->partOf = boxSquarePool.partOf;
  }
  return *slot;
}

GameObject* NoteBoxPools::Take(float length, const std::string& tag, int noteId, bool playerNote,
                               const Templates& templates) {
  const bool isLong = length > 0;
  SceneObjectPool& pool = Pool(tag, isLong);
  // A free object is handed out before any template is looked at, so changed templates affect new
  // copies only.
  if (GameObject* go = pool.Get(true)) return go;
  GameObject* source = isLong ? templates.longNote : templates.shortNote;
  // The mapping's prefab replaces the plain template only when it has one for this note; otherwise
  // the plain one stays.
  if (templates.mapping)
    if (GameObject* mapped = templates.mapping->GetNotePrefabObject(noteId, tag, playerNote, isLong).get())
      source = mapped;
  if (!source) return nullptr;
  pool.CreateInstance(source, templates.parent);
  return pool.Get(true);
}

BoxBase* NoteBoxPools::Create(const Note& note, const Place& place, const Templates& templates, INoteHost* host,
                              Ref<BoxBase>& lastCreated) {
  GameObject* go = Take(note.length, note.tag, note.noteId, note.playerNote, templates);
  BoxBase* box = go ? go->GetComponent<BoxBase>() : nullptr;
  if (!box) {
    ++generatedNoteCount;  // the note is spent even when no object could be had
    return nullptr;
  }
  box->boxBaseData = note.data;
  box->SetHost(host);
  box->isNoteDownToUp = place.rising;
  if (place.parent && go->transform()->parent() != place.parent) go->transform()->SetParent(place.parent, false);
  float length = note.length, size = note.size;
  if (templates.mapping) {
    const NoteMappingPrefab* entry = templates.mapping->FindNotePrefab(note.noteId, note.tag, note.playerNote);
    // The object was taken by the chart's length, so a long note keeps its long-pool object here;
    // only the length and size given to the box change.
    if (entry && entry->isShortNoteOnly) {
      length = 0;
      size = 0.5f;
    }
  }
  const double travel = (place.timeOffset + note.startTime) * place.boxSpeed;
  // With offset 0, start 10, speed 5, anchor 2 and shift 1, a falling note lands at 50 + 2 - 1 =
  // 51 and a rising one at 2 - 50 - 1 = -49. The narrowing to float comes last, after the large
  // terms have cancelled.
  const float y =
      static_cast<float>((place.rising ? place.anchorY - travel : travel + place.anchorY) - place.containerShift);
  // Id 6 gives lane 2. The remainder keeps the sign in C++, so id -3 gives -3, which goes to lane
  // 0.
  int lane = note.noteId % kLanes;
  if (lane < 0) lane = 0;
  Vector3 anchor;
  if (place.laneAnchors && lane < static_cast<int>(place.laneAnchors->size()) && (*place.laneAnchors)[lane])
    anchor = (*place.laneAnchors)[lane]->localPosition;
  ++generatedNoteCount;
  box->initBox(generatedNoteCount, lane, note.noteId, !note.playerNote, note.showNote, note.tag, note.noteId, length,
               Vector3(anchor.x, y, anchor.z), note.startTime, note.midi);
  box->setScaleBox(size * GameConfig::NOTE_SCALE_RATIO);
  // Works because notes that got no object were counted too; otherwise the count would fall short
  // of noteCount.
  box->isLastBox = generatedNoteCount == place.noteCount;
  if (note.playerNote && !note.showNote) box->ignoreTouch = true;
  box->previousBox = lastCreated;
  if (BoxBase* prev = lastCreated.get()) prev->nextBox = Ref<BoxBase>(box);
  lastCreated = Ref<BoxBase>(box);
  return box;
}

// Special pools stay in the map even when their objects are destroyed, and generatedNoteCount is
// left as it is.
void NoteBoxPools::ReturnAll(bool destroy) {
  auto each = [&](SceneObjectPool& pool) {
    if (destroy) pool.DestroyAll();
    else pool.ReturnAll();
  };
  each(boxSquarePool);
  each(boxSquareLongPool);
  for (auto& [key, pool] : specialBoxPoolHash) each(*pool);
}

}  // namespace game
