/*
 * Exercises the file helpers on a small source tree that is rebuilt for each test, then checks
 * what is left on both the source and the target side. Copying replaces files that already exist,
 * while moving refuses to; both take an optional list of path fragments to leave out. Url checks
 * run against a local test server and answer through callbacks once frames are pumped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "content/util/FileUtils.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/web/TestHttpServer.h"

namespace game {
using namespace engine;
namespace {

class FileUtilsTest : public EngineTest {
 protected:
  // The base set-up comes first because the paths are built on dataDir(). The tree holds four
  // files: two at the top, one in sub and one in skip.
  void SetUp() override {
    EngineTest::SetUp();
    src = dataDir() + "/src";
    dst = dataDir() + "/dst";
    Put(src + "/a.txt", "A");
    Put(src + "/a.meta", "M");
    Put(src + "/sub/b.txt", "B");
    Put(src + "/skip/c.txt", "C");
  }
  // The path needs a slash: without one, rfind finds nothing and substr returns the whole path, so
  // a folder with the file's name would be made. A failed ASSERT leaves this helper only, not the
  // test that called it.
  static void Put(const std::string& path, const std::string& text) {
    Directory::CreateDirectory(path.substr(0, path.rfind('/')));
    ASSERT_TRUE(File::WriteAllText(path, text));
  }
  static std::string Read(const std::string& path) { return File::ReadAllText(path).value_or("<none>"); }
  std::string src, dst;
};

TEST_F(FileUtilsTest, AddressesOfPackagedDataAndLocalFiles) {
  Application::set_dataPath("/app/base.apk");
  EXPECT_EQ(FileUtils::GetStreamingAssetUrl("maps/abc"), "jar:file:///app/base.apk!/assets/maps/abc");
  // The path is appended after "/assets/" as it stands, so a leading slash is doubled.
  EXPECT_EQ(FileUtils::GetStreamingAssetUrl("/maps/abc"), "jar:file:///app/base.apk!/assets//maps/abc");
  EXPECT_EQ(FileUtils::GetStreamingAssetUrl(""), "jar:file:///app/base.apk!/assets/");
  struct Case {
    const char* path;
    const char* url;
  };
  for (const Case& c :
       {Case{"file:///data/x", "file:///data/x"}, Case{"jar:file:///a.apk!/b", "jar:file:///a.apk!/b"},
        Case{"/data/x", "file:///data/x"}, Case{"files/x.png", "files/x.png"}, Case{"cache/x", "file://cache/x"}}) {
    EXPECT_EQ(FileUtils::ToFileUrl(c.path), c.url);
  }
}

TEST_F(FileUtilsTest, CopyDirectoryHonoursFragmentsOverWholePathsAndReplacesFiles) {
  Put(dst + "/a.txt", "old");
  // Fragments are looked for in the whole path, not just the file name: "skip" excludes c.txt
  // through its folder.
  const std::vector<std::string> fragments{".meta", "skip"};
  auto copied = FileUtils::CopyDirectory(src, dst, &fragments);
  EXPECT_EQ(copied, (std::vector<std::string>{src + "/a.txt", src + "/sub/b.txt"}));  // source paths, top first
  EXPECT_EQ(Read(dst + "/a.txt"), "A");
  EXPECT_EQ(Read(dst + "/sub/b.txt"), "B");
  EXPECT_FALSE(File::Exists(dst + "/a.meta"));
  EXPECT_TRUE(Directory::Exists(dst + "/skip"));  // excluded files, folder still made
  EXPECT_FALSE(File::Exists(dst + "/skip/c.txt"));

  // Matching is case-sensitive, so ".Meta" excludes nothing and all four files are copied.
  const std::vector<std::string> caseDiffers{".Meta"};
  auto again = FileUtils::CopyDirectory(src, dataDir() + "/dst2", &caseDiffers);
  EXPECT_EQ(again.size(), 4u);
  // An empty fragment is contained in every path, so no file is copied, though the folders are
  // still made.
  const std::vector<std::string> everything{""};
  EXPECT_TRUE(FileUtils::CopyDirectory(src, dataDir() + "/dst3", &everything).empty());
  EXPECT_TRUE(Directory::Exists(dataDir() + "/dst3/sub"));
  EXPECT_EQ(FileUtils::CopyDirectory(src, dataDir() + "/dst4").size(), 4u);
}

TEST_F(FileUtilsTest, MissingSourcesAreLoggedAndEndQuietly) {
  LogCapture log;
  EXPECT_TRUE(FileUtils::CopyDirectory(dataDir() + "/none", dst).empty());
  EXPECT_FALSE(Directory::Exists(dst));
  FileUtils::MoveDirectory(dataDir() + "/none", dst);
  FileUtils::CopyFile(dataDir() + "/none.txt", dst + "/x");
  FileUtils::MoveFile(dataDir() + "/none.txt", dst + "/x");
  EXPECT_EQ(
      log.Texts(LogLevel::Error),
      (std::vector<std::string>{
          "Missing source directory: " + dataDir() + "/none", "Missing source directory: " + dataDir() + "/none",
          "Source file does not exist: " + dataDir() + "/none.txt", "File not found: " + dataDir() + "/none.txt"}));
}

TEST_F(FileUtilsTest, MoveDirectoryLeavesExcludedFilesAndFailsOnAnExistingTarget) {
  const std::vector<std::string> fragments{".meta"};
  FileUtils::MoveDirectory(src, dst, &fragments);
  EXPECT_EQ(Read(dst + "/a.txt"), "A");
  EXPECT_EQ(Read(dst + "/skip/c.txt"), "C");
  EXPECT_FALSE(File::Exists(src + "/a.txt"));
  EXPECT_TRUE(File::Exists(src + "/a.meta"));
  // Files are moved one by one, so the emptied source folders stay behind.
  EXPECT_TRUE(Directory::Exists(src + "/sub"));

  Put(src + "/a.txt", "again");
  // Of the files left in src, a.meta is excluded, so a.txt is the one that collides; the target
  // keeps its old text.
  EXPECT_THROW(FileUtils::MoveDirectory(src, dst, &fragments), std::runtime_error);
  EXPECT_EQ(Read(dst + "/a.txt"), "A");
  EXPECT_THROW(FileUtils::MoveFile(src + "/a.txt", dst + "/a.txt"), std::runtime_error);

  FileUtils::CopyFile(src + "/a.txt", dst + "/a.txt");
  EXPECT_EQ(Read(dst + "/a.txt"), "again");
}

TEST_F(FileUtilsTest, FindFirstExistingFileSkipsFoldersAndMissingPaths) {
  // The order of the list decides: the folder and the missing path are passed over, and b.txt wins
  // over a.txt.
  EXPECT_EQ(FileUtils::FindFirstExistingFile({src + "/sub", src + "/nope", src + "/sub/b.txt", src + "/a.txt"}),
            src + "/sub/b.txt");
  EXPECT_EQ(FileUtils::FindFirstExistingFile({src + "/sub"}), "");
  EXPECT_EQ(FileUtils::FindFirstExistingFile({}), "");
}

TEST_F(FileUtilsTest, UrlChecksAnswerOnceWithoutBlockingTheFrame) {
  testing_web::TestHttpServer server;
  std::vector<bool> exists, checked;
  LogCapture log;
  FileUtils::UrlExists(server.Url("/json"), [&](bool ok) { exists.push_back(ok); });
  FileUtils::UrlExists(server.Url("/missing"), [&](bool ok) { exists.push_back(ok); });
  FileUtils::CheckUrlExists(server.Url("/missing"), [&](bool ok) { checked.push_back(ok); });
  // No callback runs inside the call itself.
  EXPECT_TRUE(exists.empty());
  ASSERT_TRUE(testing_web::PumpUntil([&] { return exists.size() == 2 && checked.size() == 1; }));
  // The two requests may finish in either order; sorting puts false before true.
  std::sort(exists.begin(), exists.end());
  EXPECT_EQ(exists, (std::vector<bool>{false, true}));
  EXPECT_EQ(checked, std::vector<bool>{false});
  // The missing address was asked for twice, but only CheckUrlExists logs it.
  ASSERT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, server.Url("/missing") + " doesn't exist: "));

  // An address of the wrong kind throws at once instead of answering false.
  EXPECT_THROW(FileUtils::UrlExists("jar:file:///a.apk!/x", nullptr), std::invalid_argument);
  EXPECT_THROW(FileUtils::CheckUrlExists("not an address", nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
