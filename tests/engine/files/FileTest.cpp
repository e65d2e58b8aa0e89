/*
 * Exercises path text handling, whole-file reads and writes, folder listing and exclusive file
 * holding against a real disk. Tests that touch the disk work inside their own TempDir, so they
 * share no files and can run in any order. Much of the checking is about what must stay unchanged
 * when an operation is refused or fails: the old content, the source of a move, or the folder
 * listing. One test lowers a process-wide limit and another forks, and both need their steps kept
 * in order.
 */
#include "engine/files/File.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/files/Directory.h"
#include "engine/files/Path.h"
#include "tests/engine/files/TempDir.h"

namespace engine {
namespace {

using testutil::TempDir;

// Sorted because directory iteration gives entries in no fixed order, while the tests compare
// whole lists.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PathTest, TextOperations) {
  struct Case {
    const char* path;
    const char* dir;
    const char* file;
    const char* stem;
    const char* ext;
  } cases[] = {
      {"a/b/c.txt", "a/b", "c.txt", "c", ".txt"},
      {"c.tar.gz", "", "c.tar.gz", "c.tar", ".gz"},
      {"/c", "/", "c", "c", ""},
      {"a/b/", "a/b", "", "", ""},
      {"dir.d/file", "dir.d", "file", "file", ""},
      {"a\\b.wav", "a", "b.wav", "b", ".wav"},
  };
  // The rows fix the edge rules: only the last dot starts an extension, a dot in a folder name
  // does not count, a trailing slash means an empty file name, and a backslash separates like a
  // slash.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Path::GetDirectoryName(c.path), c.dir);
    EXPECT_EQ(Path::GetFileName(c.path), c.file);
    EXPECT_EQ(Path::GetFileNameWithoutExtension(c.path), c.stem);
    EXPECT_EQ(Path::GetExtension(c.path), c.ext);
  }
  EXPECT_EQ(Path::Combine("a", "b"), "a/b");
  EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
  EXPECT_EQ(Path::Combine("", "b"), "b");
  EXPECT_EQ(Path::Combine("a", ""), "a");
  // An absolute second part replaces the first instead of being appended.
  EXPECT_EQ(Path::Combine("a", "/abs"), "/abs");
  EXPECT_EQ(Path::Combine("a", "b", "c.json"), "a/b/c.json");
  // The ".." cancels "y" and the trailing slash goes, leaving "/x/z".
  EXPECT_EQ(Path::GetFullPath("/x/y/../z/"), "/x/z");
  EXPECT_EQ(Path::ChangeExtension("a/b.txt", ".json"), "a/b.json");
}

TEST(FileTest, WriteReadRoundTripAndExists) {
  TempDir dir;
  std::string p = dir / "f.bin";
  EXPECT_FALSE(File::Exists(p));
  EXPECT_FALSE(File::ReadAllBytes(p).has_value());
  // Zero bytes in the middle and at the end show that the content is not handled as a C string.
  Bytes bytes = {0, 1, 2, 255, 0};
  ASSERT_TRUE(File::WriteAllBytes(p, bytes));
  EXPECT_TRUE(File::Exists(p));
  EXPECT_EQ(File::ReadAllBytes(p), bytes);
  ASSERT_TRUE(File::WriteAllText(p, "héllo"));
  EXPECT_EQ(File::ReadAllText(p), "héllo");
  // The "é" takes two bytes in UTF-8, so five letters make six bytes; a mark would have made nine.
  EXPECT_EQ(File::ReadAllBytes(p)->size(), 6u) << "UTF-8 without a byte-order mark";

  EXPECT_FALSE(File::Exists(dir.path())) << "folders are not files";
  EXPECT_FALSE(File::Exists(""));
  EXPECT_FALSE(File::WriteAllText(dir / "missing/f.txt", "x"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"f.bin"}) << "no temporary file left";

  EXPECT_TRUE(File::Delete(p));
  EXPECT_FALSE(File::Exists(p));
  // Deleting reports whether the file is absent afterwards, so a second call succeeds too.
  EXPECT_TRUE(File::Delete(p)) << "already gone";
  EXPECT_FALSE(File::Delete(dir.path())) << "not a folder";
}

TEST(FileTest, ReadAllTextHonoursByteOrderMark) {
  TempDir dir;
  struct Case {
    const char* label;
    Bytes bytes;
    std::string text;
  } cases[] = {
      {"none", {'h', 0xC3, 0xA9}, "h\xC3\xA9"},
      {"utf8", {0xEF, 0xBB, 0xBF, 'h', 'i'}, "hi"},
      {"utf16le", {0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}, "h\xC3\xA9\xF0\x9F\x98\x80"},
      {"utf16be", {0xFE, 0xFF, 0, 'h', 0x30, 0x42}, "h\xE3\x81\x82"},
      {"utf32le", {0xFF, 0xFE, 0, 0, 'h', 0, 0, 0}, "h"},
  };
  // The utf32le mark begins with the same two bytes as the utf16le one, so the longer mark has to
  // be tried first. In the utf16le row, D83D and DE00 are a surrogate pair that must join into one
  // character of four UTF-8 bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string p = dir / c.label;
    ASSERT_TRUE(File::WriteAllBytes(p, c.bytes));
    EXPECT_EQ(File::ReadAllText(p), c.text);
  }
}

TEST(FileTest, LinesAppendCopyMove) {
  TempDir dir;
  std::string p = dir / "lines.txt";
  ASSERT_TRUE(File::WriteAllText(p, "a\r\nb\rc\n\nd\n"));
  // A carriage return with a line feed counts as one break, and either alone also breaks. The
  // empty line in the middle is kept, but the final break adds no empty line after "d".
  EXPECT_EQ(File::ReadAllLines(p), (std::vector<std::string>{"a", "b", "c", "", "d"}));

  std::string log = dir / "log.txt";
  // The first append finds no file and creates it.
  EXPECT_TRUE(File::AppendAllText(log, "one"));
  EXPECT_TRUE(File::AppendAllText(log, "two"));
  EXPECT_EQ(File::ReadAllText(log), "onetwo");

  std::string copy = dir / "copy.txt";
  EXPECT_TRUE(File::Copy(log, copy));
  EXPECT_FALSE(File::Copy(p, copy)) << "no overwrite unless asked";
  EXPECT_EQ(File::ReadAllText(copy), "onetwo");
  EXPECT_TRUE(File::Copy(p, copy, true));
  EXPECT_EQ(File::ReadAllText(copy), File::ReadAllText(p));

  EXPECT_FALSE(File::Move(log, copy)) << "target exists";
  // A refused move must leave the source where it was.
  EXPECT_TRUE(File::Exists(log));
  std::string moved = dir / "moved.txt";
  EXPECT_TRUE(File::Move(log, moved));
  EXPECT_FALSE(File::Exists(log));
  EXPECT_EQ(File::ReadAllText(moved), "onetwo");
  EXPECT_FALSE(File::Move(dir / "nothing", dir / "x"));
}

TEST(FileTest, FailedWriteKeepsOldFileAndLeavesNoPartialFile) {
  TempDir dir;
  std::string p = dir / "save.json";
  ASSERT_TRUE(File::WriteAllText(p, "old content"));

  // Cap the file size so the write itself fails half way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  // With SIGXFSZ ignored, writing past the limit returns an error; by default the signal would end
  // the whole test process.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit capped = old;
  // Only the soft limit goes down. The hard limit stays, so an unprivileged process may raise the
  // soft one back.
  capped.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
  // 64 KiB against a cap of 1 KiB, so the write starts and then fails part of the way through.
  bool wrote = File::WriteAllText(p, std::string(64 * 1024, 'x'));
  // Restored before any expectation runs, because the cap covers each file this process writes,
  // including test output sent to a file.
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(wrote);
  // Writing over the target in place would already have lost this text by the time the error came.
  EXPECT_EQ(File::ReadAllText(p), "old content");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"save.json"});

  // A folder in the way: refused, folder untouched.
  Directory::CreateDirectory(dir / "taken/inner");
  EXPECT_FALSE(File::WriteAllText(dir / "taken", "x"));
  EXPECT_TRUE(Directory::Exists(dir / "taken/inner"));
}

TEST(DirectoryTest, CreateListAndDelete) {
  TempDir dir;
  std::string songs = dir / "songs/deep";
  ASSERT_TRUE(Directory::CreateDirectory(songs));
  EXPECT_TRUE(Directory::CreateDirectory(songs)) << "already there is fine";
  // Two names are near misses for "*.wav": "c.wav.txt" because the pattern must cover the whole
  // name, and "d.WAV" because case counts.
  for (const char* n : {"a.wav", "b.ogg", "c.wav.txt", "d.WAV"}) File::WriteAllText(Path::Combine(songs, n), "x");
  // A folder whose name fits the pattern, which must show up among folders and not among files.
  Directory::CreateDirectory(Path::Combine(songs, "sub.wav"));

  auto wavs = Directory::GetFiles(songs, "*.wav");
  ASSERT_EQ(wavs.size(), 1u);
  EXPECT_EQ(wavs[0], Path::Combine(songs, "a.wav"));
  EXPECT_EQ(Directory::GetFiles(songs).size(), 4u);
  EXPECT_EQ(Directory::GetFiles(songs, "?.ogg").size(), 1u);
  EXPECT_EQ(Directory::GetDirectories(songs), std::vector<std::string>{Path::Combine(songs, "sub.wav")});
  // Listing a folder that does not exist gives an empty list, the same as an empty folder.
  EXPECT_TRUE(Directory::GetFiles(dir / "nowhere").empty());

  EXPECT_FALSE(Directory::Delete(dir / "songs")) << "not empty";
  EXPECT_TRUE(Directory::Delete(dir / "songs", true));
  EXPECT_FALSE(Directory::Exists(dir / "songs"));
}

// A star stands for zero or more characters and a question mark for exactly one. "abcbc" against
// "a*bc" needs the matcher to go back: taking the first "bc" leaves two characters over, so the
// star must grow to cover "bc" and let the last pair match.
TEST(DirectoryTest, PatternMatch) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"a.wav", "*.wav", true}, {"a.wav.bak", "*.wav", false},
      {"abc", "a*c", true},     {"ac", "a*c", true},
      {"abcbc", "a*bc", true},  {"ab", "a?", true},
      {"a", "a?", false},       {"", "*", true},
      {"x.mp3", "*", true},     {"aXbXc", "a*b*c", true},
      {"abd", "a*c", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Directory::MatchPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

}  // namespace
}  // namespace engine

#include "engine/files/ExclusiveFile.h"

namespace engine {
namespace {

TEST(ExclusiveFileTest, OneHolderAtATimeAndNoTruncation) {
  testutil::TempDir dir;
  std::string path = dir / "players.dat";
  auto first = ExclusiveFile::Open(path);
  ASSERT_TRUE(first);
  EXPECT_TRUE(File::Exists(path)) << "created when missing";
  EXPECT_EQ(first->ReadAll(), Bytes{});
  // The refusal holds inside the same process too, for as long as `first` is alive.
  EXPECT_EQ(ExclusiveFile::Open(path), nullptr) << "held";

  ASSERT_TRUE(first->Write(Bytes{1, 2, 3, 4, 5}));
  ASSERT_TRUE(first->Write(Bytes{9, 9}));
  // Writing starts at the beginning and does not shorten the file: two bytes replace the first two
  // of five, and the length stays 5. A reader must therefore find the end of its content from the
  // content itself.
  EXPECT_EQ(first->ReadAll(), (Bytes{9, 9, 3, 4, 5})) << "stray bytes after the content stay";
  EXPECT_EQ(first->Length(), 5u);

  // Another process is refused as well.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit code, 0 meaning refused. It leaves with _exit so that it
  // neither carries on with the remaining tests nor flushes output buffers copied from the parent.
  if (child == 0) _exit(ExclusiveFile::Open(path) ? 1 : 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Checking for a normal exit first keeps a child killed by a signal from passing as a refusal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Destroying the holder is what lets the file be opened again; the content outlives it.
  first.reset();
  auto second = ExclusiveFile::Open(path);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->ReadAll(), (Bytes{9, 9, 3, 4, 5}));
  EXPECT_EQ(ExclusiveFile::Open(dir / "missing/dir/x"), nullptr);
}

}  // namespace
}  // namespace engine
