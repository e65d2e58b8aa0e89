#pragma once
// Fetches images and data files over HTTP into local files, and reads local
// files back as text, sprites or textures. Callers name the local files;
// relative paths are taken under the persistent data folder and must stay
// inside it. Every failure takes the failure path: an image that does not
// decode is a failure, never an empty picture.
#include <functional>
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequest.h"

namespace game {

class ImageDownloader : public engine::CopyableComponent<ImageDownloader, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ImageDownloader"; }

  // Serves the file at localPath when allowed and it decodes; otherwise
  // downloads, decodes and (with a path) stores the bytes as received.
  static engine::Routine DownloadImageCor(const std::string& imageUrl, const std::string& absoluteLocalPath,
                                          std::function<void(std::shared_ptr<engine::Texture2D>)> onSuccess,
                                          std::function<void()> onFailed, bool allowCache);
  static engine::Routine DownloadImageCor(const std::string& imageUrl, const std::string& absoluteLocalPath,
                                          std::function<void(std::shared_ptr<engine::Sprite>)> onSuccess,
                                          std::function<void()> onFailed, bool allowCache);

  // Starts the request and the saving routine; type "image" stores a PNG,
  // "json" the bytes as received. The callback learns whether the file was
  // stored. None when the relative path would leave the data folder.
  static std::shared_ptr<engine::WebRequest> download(const std::string& url, const std::string& relativePath,
                                                      const std::string& type, std::function<void(bool)> callback);
  // The same without a callback; an existing file is kept as it is.
  static std::shared_ptr<engine::WebRequest> download(const std::string& url, const std::string& relativePath,
                                                      const std::string& type);

  static bool isFileExist(const std::string& relativePath);
  // "" on any read error.
  static std::string loadText(const std::string& relativePath);
  // Replaces the file's text atomically; false when it could not.
  static bool writeText(const std::string& relativePath, const std::string& text);
  // None for a missing, empty or undecodable file.
  static std::shared_ptr<engine::Sprite> loadSprite(const std::string& relativePath);
  // `pathWithSlash` follows the data folder directly ("/avatars/a.png").
  static bool loadImage(engine::RawImage* view, const std::string& pathWithSlash);
  // The callback gets the decoded picture; failures are logged only.
  static void LoadImgFromURL(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

  // data folder + "/" + relativePath, or none (logged) when it would leave
  // the folder. One leading "/" is allowed.
  static std::optional<std::string> DataPath(const std::string& relativePath);
};

}  // namespace game
