/*
 * Decides whether a downloaded song archive can be used, and gives a reason when it cannot. Check
 * runs from the whole to the parts: the file's digest if one is given, the zip structure, the
 * manifest, each listed entry, each member, and last the stage map the song needs. The first
 * failure ends the check. CheckSong supplies the song's map names and digest. Member contents are
 * read through only when no digest has matched.
 */
#include "content/delivery/SongArchiveCheck.h"

#include <openssl/evp.h>
#include <zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "content/songs/Song.h"
#include "engine/archives/AssetArchive.h"
#include "engine/json/Json.h"

namespace game {

namespace {

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Hex(const unsigned char* digest, unsigned int size) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // High half first, so the byte 0xa7 becomes "a7". The digits are lower case, which is why
    // Check lowers the expected digest before comparing.
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

struct DigestDeleter {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct ZipCloser {
  // Discarding closes the archive without writing anything back.
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The same rule the archive reader keeps: relative, forward slashes, no "."
// or ".." parts, no drive letters or control characters.
bool IsSafeEntryName(const std::string& n) {
  // A trailing slash is refused as well, so a directory cannot be listed as an entry.
  if (n.empty() || n.front() == '/' || n.back() == '/') return false;
  if (n.find('\\') != std::string::npos || n.find(':') != std::string::npos) return false;
  // Read as unsigned, so the bytes of UTF-8 names, all above 0x7f outside ASCII, are not mistaken
  // for control characters.
  for (unsigned char c : n)
    if (c < 0x20 || c == 0x7f) return false;
  // Takes the name apart at its slashes. "maps/../a" fails at its second part and "maps//a" at its
  // empty one. After the last part start is one past the size, which ends the loop.
  size_t start = 0;
  while (start <= n.size()) {
    size_t end = n.find('/', start);
    if (end == std::string::npos) end = n.size();
    const std::string part = n.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// Reads a member to its end, which makes the zip library test its checksum.
bool ReadThrough(zip_t* z, zip_uint64_t index, std::string& error, const std::function<void(uint64_t)>& read) {
  zip_file_t* f = zip_fopen_index(z, index, 0);
  if (!f) {
    error = zip_strerror(z);
    return false;
  }
  std::vector<char> buffer(1 << 16);
  zip_int64_t got = 0;
  while ((got = zip_fread(f, buffer.data(), buffer.size())) > 0)
    if (read) read(static_cast<uint64_t>(got));
  // A negative count is a read or checksum error, while 0 is the proper end. The text is fetched
  // before zip_fclose, as it belongs to the open member.
  if (got < 0) error = zip_file_strerror(f);
  zip_fclose(f);
  return got == 0;
}

// Reads a small member into memory whole. The declared size is held against cap before the buffer
// is made, so a huge size in the archive cannot cause a huge allocation.
bool ReadMember(zip_t* z, zip_uint64_t index, uint64_t cap, std::string& out) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > cap) return false;
  zip_file_t* f = zip_fopen_index(z, index, 0);
  if (!f) return false;
  out.resize(static_cast<size_t>(st.size));
  const zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
  char extra;
  // One more byte is asked for after the declared size. The answer must be 0: that shows the
  // member ends there, and reaching the end is what makes the library compare the checksum.
  const zip_int64_t more = got >= 0 ? zip_fread(f, &extra, 1) : -1;
  zip_fclose(f);
  return got == static_cast<zip_int64_t>(out.size()) && more == 0;
}

SongArchiveCheck::Result Fail(std::string why) { return {false, std::move(why), {}}; }

}  // namespace

// A closed list, compared without regard to case; any other kind makes Check refuse the archive.
bool SongArchiveCheck::IsDataKind(const std::string& kind) {
  static const std::set<std::string> kinds = {"text", "bytes", "texture", "audio", "template"};
  return kinds.count(Lower(kind)) > 0;
}

// Reads the file in 64 KiB pieces, so its size does not matter for memory. Any failure gives an
// empty string, which Check reports as a file that cannot be read.
std::string SongArchiveCheck::Sha256OfFile(const std::string& path, const Progress& progress) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
  if (!file || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return "";
  // The size serves the progress alone, so a failure to get it goes into ec instead of being
  // thrown.
  std::error_code ec;
  const auto total = static_cast<double>(std::filesystem::file_size(path, ec));
  std::vector<unsigned char> buffer(1 << 16);
  size_t got = 0;
  double done = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0) {
    if (EVP_DigestUpdate(ctx.get(), buffer.data(), got) != 1) return "";
    done += static_cast<double>(got);
    if (progress && total > 0) progress(static_cast<float>(done / total));
  }
  // fread returns 0 both at the end and on an error. Without this test a file read halfway would
  // give a digest of its first part.
  if (std::ferror(file.get())) return "";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1) return "";
  return Hex(digest, size);
}

std::string SongArchiveCheck::Sha256Of(const std::vector<uint8_t>& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) return "";
  return Hex(digest, size);
}

SongArchiveCheck::Result SongArchiveCheck::Check(const std::string& path, const std::vector<std::string>& mapNames,
                                                 const std::string& sha256, const Progress& progress) {
  // Set once the whole file has matched its digest; it spares the second full read at the end.
  bool digestMatched = false;
  if (!sha256.empty()) {
    const std::string actual = Sha256OfFile(path, progress);
    if (actual.empty()) return Fail("cannot be read");
    // The digest goes to the log only: one 64-digit word cannot be read in a popup.
    if (actual != Lower(sha256)) return {false, "does not match its SHA-256", "(" + actual + ")"};
    digestMatched = true;
  }
  int code = 0;
  // ZIP_CHECKCONS has the library run stricter consistency checks on the archive's structure while
  // opening it.
  std::unique_ptr<zip_t, ZipCloser> z(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!z) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // Copied into a string first, because zip_error_fini releases the text the error holds.
    std::string why = zip_error_strerror(&e);
    zip_error_fini(&e);
    return Fail("is not a whole archive (" + why + ")");
  }
  const zip_int64_t manifestIndex = zip_name_locate(z.get(), "manifest.json", 0);
  std::string manifestText;
  if (manifestIndex < 0) return Fail("has no manifest");
  // The manifest may take up to 1 MiB, that is 1,048,576 bytes.
  if (!ReadMember(z.get(), static_cast<zip_uint64_t>(manifestIndex), 1u << 20, manifestText))
    return Fail("has a damaged manifest");
  auto manifest = engine::Json::ParseDocument(manifestText);
  if (!manifest || !manifest->is_object() || !manifest->contains("entries") || !(*manifest)["entries"].is_array())
    return Fail("has no entry list in its manifest");

  std::set<std::string> listed;
  for (const auto& e : (*manifest)["entries"]) {
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) return Fail("has a bad manifest entry");
    const std::string name = e["name"].get<std::string>();
    // An entry without a kind, or with one that is not a string, counts as "bytes" and passes the
    // kind test.
    const std::string kind = e.contains("kind") && e["kind"].is_string() ? e["kind"].get<std::string>() : "bytes";
    if (!IsSafeEntryName(name)) return Fail("names an entry outside the archive: " + name);
    // Compared in lower case, so "Manifest.JSON" is refused too.
    if (Lower(name) == "manifest.json") return Fail("lists its manifest as an entry");
    if (!IsDataKind(kind)) return Fail("carries an entry of kind '" + kind + "': " + name);
    // Covers one direction, from the manifest to the archive; the loop over the members covers the
    // other.
    if (zip_name_locate(z.get(), name.c_str(), 0) < 0) return Fail("lacks its listed entry " + name);
    listed.insert(name);
  }
  const zip_int64_t members = zip_get_num_entries(z.get(), 0);
  if (members > engine::AssetArchive::kMaxEntries)
    return Fail("has " + std::to_string(members) + " members, more than the " +
                std::to_string(engine::AssetArchive::kMaxEntries) + " an archive may hold");
  uint64_t inflated = 0;
  for (zip_int64_t i = 0; i < members; ++i) {
    // Every member but the manifest must be listed. A directory member such as "maps/" fails here
    // as well, since a name ending in a slash cannot get into the list.
    const char* member = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0);
    if (!member) return Fail("has an unreadable member name");
    if (i != manifestIndex && !listed.count(member))
      return Fail("carries a member its manifest does not list: " + std::string(member));
    // The reader refuses a larger entry when the play asks for it: refused here instead.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
      return Fail("has a member of unknown size: " + std::string(member));
    if (st.size > engine::AssetArchive::kMaxEntrySize)
      return Fail("carries an entry of " + std::to_string(st.size) + " bytes, more than the " +
                  std::to_string(engine::AssetArchive::kMaxEntrySize) + " the game reads: " + member);
    // The sum of the unpacked sizes, used as the full length for the progress of the final read.
    inflated += st.size;
  }
  // One matching map is enough. For the map name "Tutorial" the entry "maps/tutorial.json" is
  // sought, and "Maps/Tutorial.json" matches it, as both sides are lowered. An empty mapNames can
  // match nothing and fails.
  bool hasMap = false;
  for (const std::string& map : mapNames) {
    const std::string wanted = "maps/" + Lower(map) + ".json";
    for (const std::string& name : listed) hasMap = hasMap || Lower(name) == wanted;
  }
  if (!hasMap) return Fail("holds no stage map for " + (mapNames.empty() ? std::string("the song") : mapNames.front()));
  // A matching digest already vouches for every byte.
  if (!digestMatched) {
    // Counts across all members, so the progress runs once from start to end instead of starting
    // again with each member.
    uint64_t done = 0;
    auto read = [&](uint64_t bytes) {
      done += bytes;
      if (progress && inflated > 0) progress(static_cast<float>(static_cast<double>(done) / inflated));
    };
    // Includes the manifest, whose size is part of inflated too.
    for (zip_int64_t i = 0; i < members; ++i) {
      std::string why;
      if (!ReadThrough(z.get(), static_cast<zip_uint64_t>(i), why, read)) return Fail("is damaged (" + why + ")");
    }
  }
  if (progress) progress(1);
  return {true, "", ""};
}

// The difficulty key comes first, so it is the name a missing map is reported under. The song's id
// follows only when it differs, which avoids looking for the same map twice.
std::vector<std::string> SongArchiveCheck::MapNamesOf(const Song& song) {
  std::vector<std::string> maps{song.GetDifficultyKey()};
  if (song.id != maps.front()) maps.push_back(song.id);
  return maps;
}

// A song with an empty digest is still checked: Check then reads every member to its end instead.
SongArchiveCheck::Result SongArchiveCheck::CheckSong(const std::string& path, const Song& song,
                                                     const Progress& progress) {
  return Check(path, MapNamesOf(song), song.AssetSha256(), progress);
}

}  // namespace game
