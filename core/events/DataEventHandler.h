#pragma once
// The stage's timed chart events: the note event items the map was authored
// with, the chart's event list they read their times from, and which axes a
// screen shake moves. The play makes the map's handler the shared one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/notes/NoteEventItem.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"

namespace game {

class DataEventHandler : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "DataEventHandler"; }

  // The shared handler; none until a play makes one current.
  static inline engine::Ref<DataEventHandler> ins;

  DataEventHandler() = default;
  DataEventHandler(const DataEventHandler& other)
      : Behaviour(other),
        eventJsonV2(other.eventJsonV2),
        isShakePostion(other.isShakePostion),
        isShakeRotation(other.isShakeRotation),
        isShakeScale(other.isShakeScale),
        listenerBindings(other.listenerBindings) {
    for (const auto& item : other.listNoteEvents)
      listNoteEvents.push_back(item ? std::make_shared<NoteEventItem>(*item) : nullptr);
  }

  // Each copy of a stage gets its own items, so listeners bound for one play
  // stay out of the stage template and of later plays.
  std::vector<std::shared_ptr<NoteEventItem>> listNoteEvents;
  // The chart's event list, read when the items carry no times.
  std::shared_ptr<engine::TextAsset> eventJsonV2;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;

  // A listener the stage file names by object and method; the object (the
  // play's controller) is not part of the stage, so the play binds it.
  struct ListenerBinding {
    size_t item = 0;  // index into listNoteEvents
    std::string target;
    std::string method;
    std::string argument;
  };
  std::vector<ListenerBinding> listenerBindings;

  // Adds each named listener to its item, with the object `find` gives for
  // the target name; names it cannot find are logged and skipped.
  void BindListeners(const std::function<engine::Object*(const std::string&)>& find) {
    for (const auto& b : listenerBindings) {
      engine::Object* target = find ? find(b.target) : nullptr;
      if (!target || b.item >= listNoteEvents.size() || !listNoteEvents[b.item]) {
        engine::Debug::LogWarning("Chart event listener " + b.target + "." + b.method + " has no target");
        continue;
      }
      listNoteEvents[b.item]->onTrigger.AddPersistentListener(target, b.method, engine::MessageArg(b.argument));
    }
  }
};

}  // namespace game
