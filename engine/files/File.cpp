/*
 * Reads, writes and moves whole files, reporting failure through return values. Whole-file writes
 * go to a hidden temporary beside the target, which is flushed and then renamed over it, so
 * readers see the old content or the new but no mixture. Copy uses the same path, and so does Move
 * between file systems. Temporaries left by processes that died are recognised by their name and
 * removed by RemoveStaleTemporaries. Text reading picks the encoding from the byte order mark and
 * yields UTF-8.
 */
#include "engine/files/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/files/Path.h"
#include "engine/text/Str.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A NUL inside the string would cut the path short at c_str() and reach a different file.
bool Malformed(const std::string& path) { return path.empty() || path.find('\0') != std::string::npos; }

// One write call may take fewer bytes than asked or be interrupted by a signal, so this repeats
// until nothing is left.
bool WriteFully(int fd, const std::uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string DecodeUtf16(const std::uint8_t* d, size_t n, bool big) {
  std::string out;
  auto unit = [&](size_t i) -> std::uint32_t {
    return big ? (std::uint32_t(d[i]) << 8) | d[i + 1] : (std::uint32_t(d[i + 1]) << 8) | d[i];
  };
  for (size_t i = 0; i + 1 < n; i += 2) {
    std::uint32_t u = unit(i);
    // Joins a surrogate pair, provided a whole second unit remains. D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = 0x1F600. An unpaired surrogate goes to AppendUtf8 as it is, and an odd last
    // byte is dropped.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < n) {
      std::uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        Str::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        i += 2;
        continue;
      }
    }
    Str::AppendUtf8(out, u);
  }
  return out;
}

std::string DecodeUtf32(const std::uint8_t* d, size_t n, bool big) {
  std::string out;
  // One to three bytes left over at the end are ignored.
  for (size_t i = 0; i + 3 < n; i += 4) {
    std::uint32_t cp =
        big ? (std::uint32_t(d[i]) << 24) | (std::uint32_t(d[i + 1]) << 16) | (std::uint32_t(d[i + 2]) << 8) | d[i + 3]
            : (std::uint32_t(d[i + 3]) << 24) | (std::uint32_t(d[i + 2]) << 16) | (std::uint32_t(d[i + 1]) << 8) | d[i];
    Str::AppendUtf8(out, cp);
  }
  return out;
}

// Used both to build the names and to recognise them, so the two sides must keep the same layout.
constexpr std::string_view kTempMark = ".tmp-";

// Process id and counter keep concurrent writers apart: "saves/a.json" in process 812 first gives
// "saves/.a.json.tmp-812-0". The temporary stays in the target's folder because rename cannot
// cross file systems.
std::string TempNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  fs::path p(path);
  std::string name = ".";
  name += p.filename().string();
  name += kTempMark;
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(counter++);
  return (p.parent_path() / name).string();
}

}  // namespace

int File::RemoveStaleTemporaries(const std::string& folder, std::string_view targetSuffix) {
  if (Malformed(folder)) return 0;
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // ".<target>.tmp-<pid>-<n>", as TempNameFor makes them.
    const std::string name = it->path().filename().string();
    // Searched from the end, as the target's own name may contain the mark.
    const size_t mark = name.rfind(kTempMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2) continue;
    // In ".a.json.tmp-812-0" the mark is at 7, so the target is the 6 characters "a.json" and the
    // rest is "812-0".
    const std::string_view target(name.data() + 1, mark - 1);
    if (target.size() < targetSuffix.size() || target.substr(target.size() - targetSuffix.size()) != targetSuffix)
      continue;
    const std::string rest = name.substr(mark + kTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos)
      continue;
    // Parsing stops at the dash, leaving the process id. Signal 0 only probes that process: ESRCH
    // alone shows it is gone, while a refusal for lack of permission means it exists and its file
    // stays.
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    // Another live process may be writing it right now.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code rec;
    if (it->is_regular_file(rec) && fs::remove(it->path(), rec)) ++removed;
  }
  return removed;
}

bool File::Exists(const std::string& path) {
  if (Malformed(path)) return false;
  std::error_code ec;
  // Follows links, so a link to a folder or to nothing gives false.
  auto st = fs::status(path, ec);
  return !ec && fs::exists(st) && !fs::is_directory(st);
}

std::optional<Bytes> File::ReadAllBytes(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Bytes out;
  // Read straight into a buffer sized from the file's length; a file that
  // grows meanwhile goes on through the chunked read.
  size_t have = 0;
  if (struct stat st{}; ::fstat(fd, &st) == 0 && st.st_size > 0) {
    out.resize(static_cast<size_t>(st.st_size));
    while (have < out.size()) {
      ssize_t n = ::read(fd, out.data() + have, out.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ::close(fd);
        return std::nullopt;
      }
      // The file shrank after its size was taken; the resize below trims the unread part.
      if (n == 0) break;
      have += static_cast<size_t>(n);
    }
    out.resize(have);
  }
  // Also does all the reading for files that report length 0 yet have content, as those under
  // /proc do.
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

std::string File::DecodeText(const std::uint8_t* d, size_t n) {
  // Must come before the UTF-16 test: the little-endian UTF-32 mark begins with the same FF FE.
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xFE && d[2] == 0 && d[3] == 0) return DecodeUtf32(d + 4, n - 4, false);
  if (n >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 0xFE && d[3] == 0xFF) return DecodeUtf32(d + 4, n - 4, true);
  if (n >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF)
    return std::string(reinterpret_cast<const char*>(d + 3), n - 3);
  if (n >= 2 && d[0] == 0xFF && d[1] == 0xFE) return DecodeUtf16(d + 2, n - 2, false);
  if (n >= 2 && d[0] == 0xFE && d[1] == 0xFF) return DecodeUtf16(d + 2, n - 2, true);
  // Without a mark the bytes are passed on unchanged and unchecked.
  return std::string(reinterpret_cast<const char*>(d), n);
}

std::optional<std::string> File::ReadAllText(const std::string& path) {
  auto bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return DecodeText(bytes->data(), bytes->size());
}

std::optional<std::vector<std::string>> File::ReadAllLines(const std::string& path) {
  auto text = ReadAllText(path);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  std::string cur;
  const std::string& t = *text;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(cur));
      cur.clear();
      // Takes "\r\n" as one break: "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps its empty
      // middle line.
      if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // A break at the very end adds no empty line.
  if (!cur.empty()) lines.push_back(std::move(cur));
  return lines;
}

bool File::WriteAllBytes(const std::string& path, const void* data, size_t size) {
  if (Malformed(path)) return false;
  std::error_code ec;
  if (fs::is_directory(path, ec)) return false;
  std::string tmp = TempNameFor(path);
  // O_EXCL refuses a temporary that already exists instead of writing into it.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, static_cast<const std::uint8_t*>(data), size);
  // The flush comes before the rename, so the target's name is not given to data still unwritten.
  // The call stands left of && so that it, like the close below, runs even after a failure.
  ok = (::fsync(fd) == 0) && ok;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  // The old target is untouched on failure; only the temporary goes.
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

bool File::WriteAllBytes(const std::string& path, const Bytes& bytes) {
  return WriteAllBytes(path, bytes.data(), bytes.size());
}

bool File::WriteAllText(const std::string& path, std::string_view text) {
  return WriteAllBytes(path, text.data(), text.size());
}

// Writes into the file itself, without a temporary, so a failure may leave part of the text
// appended.
bool File::AppendAllText(const std::string& path, std::string_view text) {
  if (Malformed(path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteFully(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool File::Delete(const std::string& path) {
  if (Malformed(path)) return false;
  std::error_code ec;
  // Looks at the link itself, so a link to a folder is removed as a link and its target stays. A
  // path that does not exist counts as deleted.
  auto st = fs::symlink_status(path, ec);
  if (ec || !fs::exists(st)) return true;
  if (fs::is_directory(st)) return false;
  return fs::remove(path, ec) && !ec;
}

bool File::Copy(const std::string& from, const std::string& to, bool overwrite) {
  if (!Exists(from) || Malformed(to)) return false;
  std::error_code ec;
  if (fs::is_directory(to, ec)) return false;
  if (!overwrite && fs::exists(to, ec)) return false;
  // The whole file passes through memory, and the target appears only once complete.
  auto bytes = ReadAllBytes(from);
  if (!bytes) return false;
  return WriteAllBytes(to, *bytes);
}

bool File::Move(const std::string& from, const std::string& to) {
  if (!Exists(from) || Malformed(to)) return false;
  std::error_code ec;
  // Does not follow links, so even a dangling link at the destination blocks the move.
  if (fs::exists(fs::symlink_status(to, ec))) return false;
  // The kernel repeats the check as part of the rename, so a file created since the test above is
  // not overwritten.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EXDEV) return false;
  // Across file systems: copy then remove.
  if (!Copy(from, to, false)) return false;
  // If this removal fails, the result is false and both files exist.
  return Delete(from);
}

}  // namespace engine
