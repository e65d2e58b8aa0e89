/*
 * Holds a descriptor with a non-blocking exclusive flock for the object's lifetime, and reads and
 * writes at explicit offsets. The lock is advisory: it keeps out only those who also ask for it.
 */
#include "engine/files/ExclusiveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::unique_ptr<ExclusiveFile> ExclusiveFile::Open(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  // Opened without truncation, since the lock is not yet held and another owner's content must
  // survive a failed attempt.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  // Each open has its own lock, so a second open in this process fails too.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<ExclusiveFile>(new ExclusiveFile(fd, path));
}

ExclusiveFile::~ExclusiveFile() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}

// Starts at offset 0 on each call, whatever was read or written before.
std::optional<Bytes> ExclusiveFile::ReadAll() {
  Bytes out;
  std::uint8_t buf[65536];
  off_t offset = 0;
  for (;;) {
    ssize_t n = ::pread(fd_, buf, sizeof buf, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
    offset += n;
  }
  return out;
}

bool ExclusiveFile::Write(const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data; the next round goes on from there.
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd_) == 0;
}

std::optional<size_t> ExclusiveFile::Length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return std::nullopt;
  return static_cast<size_t>(st.st_size);
}

}  // namespace engine
