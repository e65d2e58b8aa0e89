#pragma once
// Stage content tests: the shipped assets folder, or a scratch assets folder
// the test writes small map and character files into.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {

class DeliveryFixture : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    static const bool loaders = [] {
      engine::RegisterImageLoaders();
      engine::AudioClip::RegisterResourceLoader();
      return true;
    }();
    (void)loaders;
  }

  static std::string ShippedAssets() {
    const char* env = std::getenv("RB_ASSETS");
    return env && *env ? env : "assets";
  }
  void UseShippedAssets() { engine::Application::set_streamingAssetsPath(ShippedAssets()); }
  // A scratch assets folder inside this test's data folder.
  std::string UseScratchAssets() {
    scratch_ = dataDir() + "/assets";
    std::filesystem::create_directories(scratch_);
    engine::Application::set_streamingAssetsPath(scratch_);
    return scratch_;
  }
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path p = std::filesystem::path(scratch_) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  std::string scratch_;
};

}  // namespace game
