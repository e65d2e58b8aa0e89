#pragma once
// Whole-file operations. Failures come back as values (false / none); nothing
// here throws for an ordinary I/O error. Writes are atomic: the bytes go to a
// temporary file in the same folder, which then replaces the target, so a
// failed write leaves the old file as it was and no partial file behind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class File {
 public:
  // False for folders, empty and malformed paths.
  static bool Exists(const std::string& path);
  static std::optional<Bytes> ReadAllBytes(const std::string& path);
  // A byte-order mark picks the encoding (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE);
  // without one the bytes are taken as UTF-8. The result is UTF-8.
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Lines split at CR, LF and CRLF; a final line break adds no empty line.
  static std::optional<std::vector<std::string>> ReadAllLines(const std::string& path);
  // Text is written as UTF-8 without a byte-order mark.
  static bool WriteAllText(const std::string& path, std::string_view text);
  static bool WriteAllBytes(const std::string& path, const Bytes& bytes);
  static bool WriteAllBytes(const std::string& path, const void* data, size_t size);
  // Creates the file when missing.
  static bool AppendAllText(const std::string& path, std::string_view text);
  // True when the file is gone afterwards (also when it was never there).
  static bool Delete(const std::string& path);
  static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);
  // Fails when the target exists.
  static bool Move(const std::string& from, const std::string& to);

  // Deletes the temporary files that atomic writes of files in `folder`
  // (only those whose name ends with `targetSuffix`) left behind when their
  // process died mid-write; temporaries of a live process are kept. Returns
  // how many went.
  static int RemoveStaleTemporaries(const std::string& folder, std::string_view targetSuffix = "");

  // Text decoding used by ReadAllText, for bytes from elsewhere.
  static std::string DecodeText(const std::uint8_t* data, size_t size);
};

}  // namespace engine
