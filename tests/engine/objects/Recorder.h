/*
 * Each override passes its own name to one helper, which appends "label.callback" to a single log,
 * so entries from several recorders stand in the order the calls came.
 */
#pragma once
// A behaviour that writes each callback it gets into a shared log.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"

namespace engine::test {

// Nothing here empties the log, so entries last until a caller clears them.
inline std::vector<std::string>& CallLog() {
  static std::vector<std::string> log;
  return log;
}

class Recorder : public Behaviour {
 public:
  std::string label = "R";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { CallLog().push_back(label + "." + what); }
};

}  // namespace engine::test
