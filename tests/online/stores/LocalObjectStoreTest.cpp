/*
 * Checks saving typed objects to .dat files in the data directory and loading them back by name. A
 * load that cannot deliver returns an empty optional, whether the file is absent, held, damaged or
 * of another type, while a save that cannot go through throws ObjectStoreError. Tests also look at
 * the files directly, because what stays on disk after a failure matters as much as the returned
 * value.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/files/ExclusiveFile.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/LocalObjectStore.h"
#include "online/stores/PlayerPPData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Bytes;
using engine::File;
using Floats = std::vector<float>;
using Strings = std::vector<std::string>;

class LocalObjectStoreTest : public engine::EngineTest {
 protected:
  std::string P(const std::string& file) const { return (fs::path(dataDir()) / file).string(); }
  LocalObjectStore& store = LocalObjectStore::Instance();
};

TEST_F(LocalObjectStoreTest, StoredShapesRoundTrip) {
  ListPlayerPPData pp{{{"s1", 120}, {"s2", 0}, {"s3", -4}}};
  store.Save(pp, std::string("pp10_AllSongPP"));
  store.Save(Strings{"av3", "av2"}, std::string("custom_avatars"));
  // These floats are exact in binary, so comparing them with == is reliable.
  store.Save(Floats{0.5f, 1.25f, 2.0f}, std::string("song-1"));
  EXPECT_TRUE(File::Exists(P("pp10_AllSongPP.dat")));
  EXPECT_EQ(store.Load<ListPlayerPPData>(std::string("pp10_AllSongPP")), pp);
  EXPECT_EQ(store.Load<Strings>(std::string("custom_avatars")), (Strings{"av3", "av2"}));
  EXPECT_EQ(store.Load<Floats>(std::string("song-1")), (Floats{0.5f, 1.25f, 2.0f}));
}

TEST_F(LocalObjectStoreTest, FileNamesFromTheName) {
  // No name and an empty name are different cases: the first goes to gamedata.dat, the second to a
  // file called just ".dat". Loading without a name must still give "a", not the "b" saved after
  // it.
  store.Save(Strings{"a"}, std::nullopt);
  store.Save(Strings{"b"}, std::string(""));
  EXPECT_TRUE(File::Exists(P("gamedata.dat")));
  EXPECT_TRUE(File::Exists(P(".dat")));
  EXPECT_EQ(store.Load<Strings>(std::nullopt), Strings{"a"});

  EXPECT_FALSE(store.Load<Strings>(std::string("never")).has_value());
  EXPECT_FALSE(File::Exists(P("never.dat"))) << "a load creates no file";

  // A name containing a slash or backslash is refused outright; it is not cleaned up and used.
  for (std::string bad : {"../escape", "a/b", "a\\b"}) {
    engine::LogCapture log;
    EXPECT_THROW(store.Save(Strings{"x"}, bad), ObjectStoreError) << bad;
    EXPECT_FALSE(store.Load<Strings>(bad).has_value()) << bad;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Refused object file name")) << bad;
  }
  // "../escape" would have ended up one level above the data directory, so that place is checked
  // too.
  EXPECT_FALSE(File::Exists((fs::path(dataDir()).parent_path() / "escape.dat").string()));
}

TEST_F(LocalObjectStoreTest, ShorterGraphReplacesALongerOne) {
  // The 500-character item makes the first file clearly longer, so any bytes surviving the second
  // save would show in the file size.
  store.Save(Strings{std::string(500, 'x'), "y"}, std::string("list"));
  auto longSize = fs::file_size(P("list.dat"));
  store.Save(Strings{"z"}, std::string("list"));
  EXPECT_LT(fs::file_size(P("list.dat")), longSize) << "no stale tail";
  EXPECT_EQ(store.Load<Strings>(std::string("list")), Strings{"z"});
}

TEST_F(LocalObjectStoreTest, OtherTypeReadsAsNothingAndLeavesTheFile) {
  store.Save(Floats{1.0f}, std::string("beats"));
  // A type mismatch is not damage: the file must stay byte for byte as it was, since it is still
  // good data for a caller asking for the right type.
  auto before = File::ReadAllBytes(P("beats.dat"));
  EXPECT_FALSE(store.Load<Strings>(std::string("beats")).has_value());
  EXPECT_FALSE(store.Load<ListPlayerPPData>(std::string("beats")).has_value());
  EXPECT_EQ(File::ReadAllBytes(P("beats.dat")), before);
}

TEST_F(LocalObjectStoreTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  store.Save(ListPlayerPPData{{{"s1", 5}}}, std::string("pp"));
  Bytes bytes = *File::ReadAllBytes(P("pp.dat"));
  // Half the bytes leave a file that is not empty but cannot be read, which takes the damage path
  // and not the empty-file one.
  bytes.resize(bytes.size() / 2);
  File::WriteAllBytes(P("pp.dat"), bytes);

  engine::LogCapture log;
  EXPECT_FALSE(store.Load<ListPlayerPPData>(std::string("pp")).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pp.dat is not readable"));
  EXPECT_FALSE(File::Exists(P("pp.dat")));
  EXPECT_EQ(File::ReadAllBytes(P("pp.dat.bad")), bytes) << "the bad file is kept";

  // Moving the bad file to pp.dat.bad frees the name, so the next save and load work as on a first
  // use.
  store.Save(ListPlayerPPData{{{"s2", 9}}}, std::string("pp"));
  EXPECT_EQ(store.Load<ListPlayerPPData>(std::string("pp"))->listPlayerPP.at(0).songId, "s2");
}

TEST_F(LocalObjectStoreTest, AnEmptyFileIsNoDataAndIsNotSetAside) {
  // What a first save leaves when it is killed between creating and filling the file.
  ASSERT_TRUE(File::WriteAllBytes(P("pp.dat"), Bytes{}));
  engine::LogCapture log;
  EXPECT_FALSE(store.Load<ListPlayerPPData>(std::string("pp")).has_value());
  EXPECT_FALSE(File::Exists(P("pp.dat.bad")));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // The empty file must not block the save that follows it.
  store.Save(ListPlayerPPData{{{"s1", 3}}}, std::string("pp"));
  EXPECT_EQ(store.Load<ListPlayerPPData>(std::string("pp"))->listPlayerPP.at(0).pp, 3);
}

TEST_F(LocalObjectStoreTest, FirstUseRemovesTemporariesOfDeadSavesOnly) {
  // A child that exits at once and is reaped yields a process id with no process behind it.
  // Without waitpid it would linger as a zombie and its id would still be in use.
  pid_t gone = fork();
  ASSERT_GE(gone, 0);
  // _exit skips exit handlers and static destructors, so the child does not run the test program's
  // cleanup.
  if (gone == 0) _exit(0);
  ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
  // The parent of the test process stands in for a save still in progress elsewhere.
  const std::string dead = std::to_string(gone), alive = std::to_string(getppid());
  // Temporaries are named with a leading dot, the .dat file name, ".tmp-", the process id and a
  // final number.
  const std::vector<std::string> stale = {".pp.dat.tmp-" + dead + "-0", ".gamedata.dat.tmp-" + dead + "-17"};
  // Each kept name breaks one condition for removal: its process is alive, it does not belong to a
  // .dat file, its process id is not a number, or it lacks the leading dot.
  const std::vector<std::string> kept = {".pp.dat.tmp-" + alive + "-0", ".notes.txt.tmp-" + dead + "-0",
                                         ".pp.dat.tmp-x-0", "pp.dat.tmp-" + dead + "-0"};
  for (const auto& f : stale) ASSERT_TRUE(File::WriteAllText(P(f), "partial"));
  for (const auto& f : kept) ASSERT_TRUE(File::WriteAllText(P(f), "partial"));

  // Loading a name that was never saved is enough to trigger the cleanup.
  EXPECT_FALSE(store.Load<Strings>(std::string("anything")).has_value());
  for (const auto& f : stale) EXPECT_FALSE(File::Exists(P(f))) << f;
  for (const auto& f : kept) EXPECT_TRUE(File::Exists(P(f))) << f;
}

TEST_F(LocalObjectStoreTest, HeldFileCannotBeReadOrWritten) {
  store.Save(Strings{"a"}, std::string("held"));
  auto holder = engine::ExclusiveFile::Open(P("held.dat"));
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(store.Load<Strings>(std::string("held")).has_value());
  EXPECT_THROW(store.Save(Strings{"b"}, std::string("held")), ObjectStoreError);
  // Dropping the handle releases the file. It still holds "a", so the refused save changed
  // nothing.
  holder.reset();
  EXPECT_EQ(store.Load<Strings>(std::string("held")), Strings{"a"});
}

}  // namespace
}  // namespace game
