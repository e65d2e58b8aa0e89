/*
 * Maps an optional name to a path in the data folder and reads or writes one whole serialized
 * graph there while holding the file. LoadGraph and SaveGraph both run OpenFolder first, so
 * leftovers are cleaned up before a file is touched. Loading answers a refused name, a held file
 * or a damaged graph with null, while saving throws ObjectStoreError for its own failures.
 */
#include "online/stores/LocalObjectStore.h"

#include "engine/app/Application.h"
#include "engine/files/ExclusiveFile.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"

namespace game {

using engine::Debug;

LocalObjectStore& LocalObjectStore::Instance() {
  static LocalObjectStore instance;
  return instance;
}

std::optional<std::string> LocalObjectStore::PathFor(const std::optional<std::string>& name) {
  std::string file = name ? *name + ".dat" : "gamedata.dat";
  auto path = engine::SafePath::Join(engine::Application::persistentDataPath(), file);
  if (!path) Debug::LogError("Refused object file name: \"" + file + "\"");
  return path;
}

void LocalObjectStore::OpenFolder() {
  const std::string& folder = engine::Application::persistentDataPath();
  // Cleans up once per folder; when the data path changes, the next load or save cleans the new
  // folder.
  if (folder == openedFolder_) return;
  openedFolder_ = folder;
  if (int n = engine::File::RemoveStaleTemporaries(folder, ".dat"))
    Debug::LogWarning("Object store: removed " + std::to_string(n) + " temporary files of interrupted saves");
}

engine::ObjectValuePtr LocalObjectStore::LoadGraph(const std::optional<std::string>& name) {
  OpenFolder();
  auto path = PathFor(name);
  if (!path || !engine::File::Exists(*path)) return nullptr;
  std::optional<engine::Bytes> bytes;
  {
    // The block ends the hold on the file before parsing, so the handler below moves a file this
    // code no longer has open.
    auto file = engine::ExclusiveFile::Open(*path);
    if (!file) return nullptr;
    bytes = file->ReadAll();
  }
  // A first save cut short before any byte was written: no data, not damage.
  if (!bytes || bytes->empty()) return nullptr;
  try {
    return engine::ObjectFile::Parse(*bytes);
  } catch (const engine::ObjectFileError& e) {
    const std::string aside = *path + ".bad";
    // Frees the target name for the move, so just the latest damaged copy is kept.
    engine::File::Delete(aside);
    bool moved = engine::File::Move(*path, aside);
    Debug::LogError("Object file " + *path + " is not readable (" + e.what() + "); " +
                    (moved ? "moved to " + aside : std::string("left in place")));
    return nullptr;
  }
}

void LocalObjectStore::SaveGraph(const engine::ObjectValue& graph, const std::optional<std::string>& name) {
  OpenFolder();
  auto path = PathFor(name);
  if (!path) throw ObjectStoreError("refused object file name");
  engine::Bytes bytes = engine::ObjectFile::Serialize(graph);
  // Asked before Open, since afterwards a file made by opening could not be told from an older
  // one.
  const bool existed = engine::File::Exists(*path);
  auto file = engine::ExclusiveFile::Open(*path);
  if (!file) throw ObjectStoreError("cannot open " + *path);
  if (!engine::File::WriteAllBytes(*path, bytes)) {
    if (!existed) engine::File::Delete(*path);  // no empty file where there was none
    throw ObjectStoreError("cannot write " + *path);
  }
}

}  // namespace game
