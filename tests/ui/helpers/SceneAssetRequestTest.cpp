// Where an entry of the loading scene's queue takes its bytes from.
#include <gtest/gtest.h>

#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/testing/EngineTest.h"
#include "ui/helpers/SceneAssetRequest.h"

namespace game {
namespace {

// The fixture adds nothing of its own; the engine base supplies the data folder that the pack test
// writes into.
class SceneAssetRequestTest : public engine::EngineTest {};

TEST_F(SceneAssetRequestTest, ABundleComesFirstThenAPackFileThenTheStreamingFolder) {
  engine::AssetArchiveWriter writer;
  writer.AddText("a.txt", "a");
  auto bundle = engine::AssetArchive::LoadFromMemory(writer.ToBytes());
  ASSERT_NE(bundle, nullptr);
  struct Case {
    const char* name;
    std::string pack;
    std::shared_ptr<engine::AssetArchive> bundle;
    bool fromBundle, fromPack, fromStreaming;
  };
  // In every row exactly one flag is true. The first row offers both sources, which shows the
  // bundle winning over the pack path.
  const Case cases[] = {
      {"bundle and pack file", "packs/sprites.pack", bundle, true, false, false},
      {"bundle alone", "", bundle, true, false, false},
      {"pack file alone", "packs/sprites.pack", nullptr, false, true, false},
      {"neither", "", nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneAssetRequest request("cover.png", c.pack, c.bundle, 4, 2);
    EXPECT_EQ(request.assetName, "cover.png");
    EXPECT_EQ(request.FromBundle(), c.fromBundle);
    EXPECT_EQ(request.FromPackFile(), c.fromPack);
    EXPECT_EQ(request.FromStreamingAssets(), c.fromStreaming);
  }
}

TEST_F(SceneAssetRequestTest, APackFileGivesExactlyItsStretch) {
  const std::string pack = dataDir() + "/sprites.pack";
  ASSERT_TRUE(engine::File::WriteAllText(pack, "0123456789"));
  struct Case {
    int64_t count, offset;
    std::optional<std::string> bytes;
  };
  // Four bytes from offset 2 of the ten are "2345". Reading 0 bytes at 10 succeeds with an empty
  // result, while 1 byte at 10 runs past the end and gives no value. INT64_MAX at 5 would overflow
  // a plain offset + count sum, so the bounds check cannot rest on that sum.
  const Case cases[] = {
      {4, 2, "2345"},        {10, 0, "0123456789"}, {0, 10, ""},           {1, 10, std::nullopt},
      {11, 0, std::nullopt}, {-1, 0, std::nullopt}, {2, -3, std::nullopt}, {INT64_MAX, 5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " at " + std::to_string(c.offset));
    auto got = SceneAssetRequest("cover.png", pack, nullptr, c.count, c.offset).ReadPackBytes();
    // Asserted first, because the comparison below dereferences the expected value whenever bytes
    // came back.
    ASSERT_EQ(got.has_value(), c.bytes.has_value());
    if (got) {
      EXPECT_EQ(std::string(got->begin(), got->end()), *c.bytes);
    }
  }
  // A pack that cannot be opened gives no value, which keeps it distinct from a successful read of
  // nothing.
  EXPECT_FALSE(SceneAssetRequest("cover.png", dataDir() + "/none.pack", nullptr, 1, 0).ReadPackBytes());
}

}  // namespace
}  // namespace game
