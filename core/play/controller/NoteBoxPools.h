#pragma once
// The note box part of the play: the pools its notes come from (plain short
// and long ones, and one per special tag, long ones keyed "<tag>-long") and
// the making of a box out of one of them, placed on its lane at the height
// its start time and the speed give.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/notes/box/BoxBase.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {

class INoteHost;
class NoteMappingData;

class NoteBoxPools {
 public:
  static constexpr int kLanes = 4;

  // The templates a note is copied from: a mapping's for its tag, else the plain ones.
  struct Templates {
    GameObject* shortNote = nullptr;
    GameObject* longNote = nullptr;
    NoteMappingData* mapping = nullptr;
    Transform* parent = nullptr;  // where new copies hang
  };
  // A chart note to make a box for.
  struct Note {
    const BoxBaseData& data;
    float startTime, length, size;
    bool playerNote;
    int noteId;
    bool showNote;
    const std::string& tag;
    int midi;
  };
  // Where its box goes: the container it hangs under, and the numbers its
  // height is figured from (in double: minutes of start time times the speed
  // are far from the line).
  struct Place {
    Transform* parent = nullptr;
    bool rising = false;
    double timeOffset = 0, anchorY = 0, boxSpeed = 0, containerShift = 0;
    const std::vector<Ref<Transform>>* laneAnchors = nullptr;
    int noteCount = 0;  // the song's notes: the box that makes it up is the last
  };

  // Every box a pool creates is adopted by the owner.
  explicit NoteBoxPools(INoteHost* owner);

  SceneObjectPool boxSquarePool, boxSquareLongPool;
  std::map<std::string, std::unique_ptr<SceneObjectPool>> specialBoxPoolHash;
  int generatedNoteCount = 0;  // boxes made this run, including notes no object could be had for

  // The note's pool; a special one is made on first use, adopting as the plain ones do.
  SceneObjectPool& Pool(const std::string& tag, bool isLong);
  // A free object of the note's pool, or a new copy of its template; none without one.
  GameObject* Take(float length, const std::string& tag, int noteId, bool playerNote, const Templates& templates);
  // The note's box, set up, placed and chained after lastCreated; none
  // when no object could be had (the note is still counted).
  BoxBase* Create(const Note& note, const Place& place, const Templates& templates, INoteHost* host,
                  Ref<BoxBase>& lastCreated);
  // Every pool gives back (or destroys) what it handed out.
  void ReturnAll(bool destroy);

  // Every in-use box of every pool (short, special, long).
  template <class F>
  void ForEachLiveBox(F&& f) {
    auto visit = [&](SceneObjectPool& pool) {
      for (size_t i = 0; i < pool.usedItems.size(); ++i)
        if (BoxBase* b = LiveBox(pool, i)) f(b);
    };
    visit(boxSquarePool);
    for (auto& [key, pool] : specialBoxPoolHash) visit(*pool);
    visit(boxSquareLongPool);
  }
  // What every pool keeps of the objects it hands out: their box, so that no
  // frame searches the parts of every live note.
  static Component* NotePoolPart(GameObject* go);
  // The box of a pool's i-th object in use; none when it is gone.
  static BoxBase* LiveBox(const SceneObjectPool& pool, size_t i) {
    GameObject* go = pool.usedItems[i].get();
    if (!go) return nullptr;
    if (pool.usedParts.size() == pool.usedItems.size()) return static_cast<BoxBase*>(pool.usedParts[i]);
    return go->GetComponent<BoxBase>();
  }
};

}  // namespace game
