#pragma once
// Builds asset archives (zip + "manifest.json") for tools and tests.
// Names are written as given; the reader decides what it accepts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture2D;

class AssetArchiveWriter {
 public:
  std::string name;
  std::string version = "1";

  void Add(const std::string& entryName, const std::string& kind, std::vector<uint8_t> bytes);
  void AddText(const std::string& entryName, const std::string& text);
  void AddTexture(const std::string& entryName, const Texture2D& texture);
  void AddTemplate(const std::string& entryName, const std::string& json);
  // A zip member the manifest does not list.
  void AddUnlisted(const std::string& member, std::vector<uint8_t> bytes);
  // Writes this text as "manifest.json" instead of the generated one.
  void OverrideManifest(std::string text) {
    manifestOverride_ = std::move(text);
    hasOverride_ = true;
  }
  void OmitManifest() { omitManifest_ = true; }

  std::string ManifestText() const;
  std::vector<uint8_t> ToBytes() const;
  bool WriteToFile(const std::string& path) const;

 private:
  struct Item {
    std::string name;
    std::string kind;
    std::vector<uint8_t> bytes;
    bool listed = true;
  };
  std::vector<Item> items_;
  std::string manifestOverride_;
  bool hasOverride_ = false;
  bool omitManifest_ = false;
};

}  // namespace engine
