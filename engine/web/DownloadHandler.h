#pragma once
// Turns the body of a finished reply into a typed result. Handlers run on the
// main thread after a successful transfer and before the completion callback;
// returning false makes the request a DataProcessingError. Typed GETs attach
// one (texture, archive); other modules add their own (audio clips) by
// subclassing and passing it to WebRequest::GetWith.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;
class AssetArchive;
class WebRequest;

class DownloadHandler {
 public:
  virtual ~DownloadHandler() = default;
  virtual bool Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) = 0;
  // Drops whatever the handler produced (the request was disposed).
  virtual void Release() {}
};

class DownloadHandlerTexture : public DownloadHandler {
 public:
  bool Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) override;
  void Release() override { texture.reset(); }
  std::shared_ptr<Texture2D> texture;
  // The decoded texture of a finished GetTexture request (none otherwise).
  static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);
};

// Opens the body as an asset archive, keyed by the address for the
// already-open check.
class DownloadHandlerArchive : public DownloadHandler {
 public:
  bool Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) override;
  void Release() override { archive.reset(); }
  std::shared_ptr<AssetArchive> archive;
  static std::shared_ptr<AssetArchive> GetContent(const WebRequest& request);
};

}  // namespace engine
