// Costs of the character forms' loads: a GIF character from its cached
// GIFs (download cache, worker decode, child objects) beside decoding one of
// its GIFs alone, and cutting a sheet of 2,000 frames beside only reading
// its XML.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include <pugixml.hpp>

#include "content/characters/CharacterGif.h"
#include "content/skins/KezSpriteConverter.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/gif/GifDecoder.h"

namespace {

namespace fs = std::filesystem;

std::string Shipped(const std::string& file) { return std::string(RB_ASSETS_DIR) + "/characters/glim/" + file; }

void BM_DecodeOneGifOfTheCharacter(benchmark::State& state) {
  // Read once before the loop, so the measure holds decoding and no file access.
  auto bytes = *engine::File::ReadAllBytes(Shipped("Idle.gif"));
  for (auto _ : state) benchmark::DoNotOptimize(platform::GifDecoder::Decode(bytes));
}
BENCHMARK(BM_DecodeOneGifOfTheCharacter);

void BM_LoadGifCharacterFromTheCache(benchmark::State& state) {
  engine::EngineLoop::ResetEngine();
  engine::Settings::UseInMemory();
  // The process id in the name keeps runs at the same time out of each other's cache.
  const fs::path data = fs::temp_directory_path() / ("rb-bench-forms-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::Application::set_persistentDataPath(data.string());
  engine::Application::set_streamingAssetsPath(RB_ASSETS_DIR);
  httplib::Server server;
  server.set_mount_point("/", RB_ASSETS_DIR);
  // Bound before the thread starts, so the port is known for the urls below; listen_after_bind
  // then blocks until stop, which is why it has a thread of its own.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  auto description = game::CharacterGifData::FromJson(*engine::File::ReadAllText(Shipped("glim.gif.json")));
  const std::string host = "http://127.0.0.1:" + std::to_string(port);
  // Keeps the url from /characters/ on and puts the local host before it, so
  // /characters/glim/Idle.gif reaches the same file that Shipped names. A url without that part
  // makes find return npos and substr throw.
  for (auto& a : description->animations) a.url = host + a.url.substr(a.url.find("/characters/"));
  description->health_icon_url =
      host + description->health_icon_url.substr(description->health_icon_url.find("/characters/"));
  game::ApplicationClient::Instance();
  auto load = [&] {
    // Each load gets its own copy, so changes made to it do not reach the next load's description.
    auto copy = std::make_shared<game::CharacterGifData>(*description);
    engine::GameObject* go = engine::Object::Instantiate(game::CharacterGif::TemplateFor(copy));
    go->SetActive(true);
    auto* gif = go->GetComponent<game::CharacterGif>();
    gif->StartCoroutine(gif->LoadCharacterResource());
    // Nothing else runs the loop here, so the frames are stepped by hand until the routine sets
    // isLoaded; the yield lets other threads have the processor between frames.
    while (!gif->isLoaded) {
      engine::EngineLoop::RunFrame();
      if (!gif->isLoaded) std::this_thread::yield();
    }
    engine::EngineLoop::RunFrame();
    engine::Object::DestroyImmediate(go);
  };
  load();  // the first load downloads; the measured ones read the cache
  for (auto _ : state) load();
  // stop makes the listening call return; without it the join would wait forever, and the thread
  // must be joined before it is destroyed.
  server.stop();
  serving.join();
  engine::EngineLoop::ResetEngine();
  fs::remove_all(data);
}
BENCHMARK(BM_LoadGifCharacterFromTheCache)->Unit(benchmark::kMillisecond);

// Lays the frames out 40 to a row in cells of 48 by 40, with x on a half pixel so that fractional
// numbers are read too. Frame 85 is in column 5 of row 2: x is 240.5 and y is 80.
std::string SheetXml(int frames) {
  std::string xml = "<TextureAtlas imagePath=\"sheet.png\">";
  for (int i = 0; i < frames; ++i)
    xml += "<SubTexture name=\"frame" + std::to_string(i) + "\" x=\"" + std::to_string((i % 40) * 48) + ".5\" y=\"" +
           std::to_string((i / 40) * 40) + "\" width=\"48\" height=\"40\" frameX=\"0\" frameY=\"0\"/>";
  return xml + "</TextureAtlas>";
}

void BM_ConvertSheetOf2000Frames(benchmark::State& state) {
  const std::string xml = SheetXml(2000);
  // The size follows from the sheet: 40 columns of 48 make 1920, and 2,000 frames make 50 rows of
  // 40, which is 2000.
  auto texture = std::make_shared<engine::Texture2D>(1920, 2000);
  for (auto _ : state) benchmark::DoNotOptimize(game::KezSpriteConverter::Convert(texture, xml));
}
BENCHMARK(BM_ConvertSheetOf2000Frames)->Unit(benchmark::kMillisecond);

void BM_ReadSheetXmlOf2000Frames(benchmark::State& state) {
  const std::string xml = SheetXml(2000);
  for (auto _ : state) {
    pugi::xml_document doc;
    // load_buffer parses a copy of its own and leaves xml unchanged, so each iteration reads the
    // same text into a new document; building and freeing that document is part of the measure.
    benchmark::DoNotOptimize(doc.load_buffer(xml.data(), xml.size()));
  }
}
BENCHMARK(BM_ReadSheetXmlOf2000Frames)->Unit(benchmark::kMillisecond);

}  // namespace
