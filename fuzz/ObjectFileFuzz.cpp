// Object files in the data folder (the all-song performance points and the
// plain lists the engine stores). The reader refuses what is not a graph of
// its subset with ObjectFileError only; a graph it reads writes back to bytes
// that read again to the same bytes; the store turns any file into a list or
// nothing.
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/ObjectFile.h"
#include "fuzz/FuzzEngine.h"
#include "online/ranking/PlayerPPSystem.h"
#include "online/stores/PlayerPPData.h"

namespace {

template <class T>
void ReadAs(const engine::ObjectValue& graph) {
  try {
    // What the traits read, they write as bytes that read back alike
    // (compared as bytes: a stored NaN is no equal of itself).
    auto bytesOf = [](const T& v) { return engine::ObjectFile::Serialize(*engine::ObjectFileTraits<T>::ToGraph(v)); };
    const engine::Bytes once = bytesOf(engine::ObjectFileTraits<T>::FromGraph(graph));
    RB_FUZZ_CHECK(bytesOf(engine::ObjectFileTraits<T>::FromGraph(*engine::ObjectFile::Parse(once))) == once);
  } catch (const engine::ObjectFileError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const engine::Bytes bytes = fuzz::Bytes(data, size);
  try {
    engine::ObjectValuePtr graph = engine::ObjectFile::Parse(bytes);
    RB_FUZZ_CHECK(graph != nullptr);
    const engine::Bytes written = engine::ObjectFile::Serialize(*graph);
    RB_FUZZ_CHECK(engine::ObjectFile::Serialize(*engine::ObjectFile::Parse(written)) == written);
    ReadAs<game::ListPlayerPPData>(*graph);
    ReadAs<std::vector<float>>(*graph);
    ReadAs<std::vector<std::string>>(*graph);
  } catch (const engine::ObjectFileError&) {
  }

  // The same bytes as the stored all-song list, read the way a play does.
  const std::string path =
      engine::Application::persistentDataPath() + "/" + game::PlayerPPSystem::AllSongPPKey() + ".dat";
  RB_FUZZ_CHECK(engine::File::WriteAllBytes(path, bytes));
  (void)game::PlayerPPSystem::LoadAllSongPP();
  (void)game::PlayerPPSystem::GetAllSongPPSum();
  (void)game::PlayerPPSystem::GetMaxPPSong();
  game::PlayerPPSystem::UpdateSongPP("fuzz-song", 10);
  return 0;
}
