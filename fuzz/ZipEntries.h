#pragma once
// The entry-list form of an archive input, which the harness zips first so
// the fuzzer reaches past the zip checksums:
//   <name>|<kind>\n<content>\0<name>|<kind>\n<content>\0...
// Kind "manifest" replaces the generated manifest.json with the content,
// kind "unlisted" adds a zip member the manifest does not name; a header
// without a kind is "bytes". An input that starts with "PK" is taken as the
// archive's own bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archives/AssetArchiveWriter.h"

namespace fuzz {

inline std::vector<uint8_t> ZipEntries(std::string_view text) {
  engine::AssetArchiveWriter writer;
  writer.name = "fuzz";
  while (!text.empty()) {
    size_t end = text.find('\0');
    std::string_view part = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t line = part.find('\n');
    std::string_view header = part.substr(0, line);
    std::string_view body = line == std::string_view::npos ? std::string_view() : part.substr(line + 1);
    size_t bar = header.find('|');
    std::string name(header.substr(0, bar));
    std::string kind(bar == std::string_view::npos ? "bytes" : header.substr(bar + 1));
    std::vector<uint8_t> bytes(body.begin(), body.end());
    if (kind == "manifest") writer.OverrideManifest(std::string(body));
    else if (kind == "unlisted") writer.AddUnlisted(name, std::move(bytes));
    else writer.Add(name, kind, std::move(bytes));
  }
  return writer.ToBytes();
}

inline std::vector<uint8_t> ArchiveBytes(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.substr(0, 2) == "PK") return std::vector<uint8_t>(data, data + size);
  return ZipEntries(text);
}

}  // namespace fuzz
