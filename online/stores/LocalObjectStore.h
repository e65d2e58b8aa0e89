#pragma once
// Whole object graphs kept in files of their own under the persistent data
// folder, one graph per name ("<name>.dat"; "gamedata.dat" without a name).
// No caching: every Load reads the file anew. A file is held exclusively
// while it is read or written, so a second open at that moment fails.
//
// Names go through SafePath: a name holding a separator or ".." is refused
// with a logged error. A file that is not a readable graph is logged, moved
// aside to "<file>.bad" and reads as nothing, so the store starts empty
// without losing it; an empty file (a first save cut short) is simply no
// data. Saves are atomic: a failed save leaves the previous graph readable.
// The first use in a data folder removes the temporary files that saves cut
// short by a dead process left there.
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/files/File.h"
#include "engine/files/ObjectFile.h"

namespace game {

class ObjectStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LocalObjectStore {
 public:
  static LocalObjectStore& Instance();

  // Nothing when the file is missing, held elsewhere, unreadable or of
  // another type; never throws.
  template <class T>
  std::optional<T> Load(const std::optional<std::string>& name) {
    auto graph = LoadGraph(name);
    if (!graph) return std::nullopt;
    try {
      return engine::ObjectFileTraits<T>::FromGraph(*graph);
    } catch (const engine::ObjectFileError&) {
      return std::nullopt;  // a graph of another type: the file stays as it is
    }
  }

  // Throws ObjectStoreError when the name is refused or the file cannot be
  // written (or is held elsewhere).
  template <class T>
  void Save(const T& data, const std::optional<std::string>& name) {
    SaveGraph(*engine::ObjectFileTraits<T>::ToGraph(data), name);
  }

  // The file's path, or none (logged) when the name is refused.
  static std::optional<std::string> PathFor(const std::optional<std::string>& name);

 private:
  void OpenFolder();
  engine::ObjectValuePtr LoadGraph(const std::optional<std::string>& name);
  void SaveGraph(const engine::ObjectValue& graph, const std::optional<std::string>& name);
  std::string openedFolder_;
};

}  // namespace game
