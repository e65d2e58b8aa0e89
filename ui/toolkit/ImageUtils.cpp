/*
 * Stores pictures under the data folder, reads them back, and cuts and resizes them in memory. The
 * save, load and delete methods pass their path through ResolvePath first, and a refused path ends
 * the call without touching a file. CropAndScaleTexture chains CropFor, MakeCustomTexture and
 * ScaleTexture, while the anchor overloads turn an anchor into a corner and hand over to the
 * rectangle overloads. Failed loads give null, whereas failed writes and impossible sizes throw.
 */
#include "ui/toolkit/ImageUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "base/log/DebugLogger.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"

namespace game {
using engine::Texture2D;

namespace {
std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<Texture2D>& t) {
  return engine::Sprite::Create(t, engine::Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())),
                                engine::Vector2(0.5f, 0.5f), 100.0f);
}

// A refused path returns quietly, as ResolvePath has already logged it, but a failed write throws.
// Parent folders are created first, so callers can save into a folder that does not exist yet.
void WriteEncoded(const std::string& path, const Texture2D& texture, bool png) {
  auto resolved = ImageUtils::ResolvePath(path);
  if (!resolved) return;
  std::filesystem::path p(*resolved);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  const std::vector<uint8_t> bytes = png ? texture.EncodeToPNG() : texture.EncodeToJPG(75);
  if (!engine::File::WriteAllBytes(*resolved, bytes)) throw std::runtime_error("could not write " + *resolved);
}

// A dot before the last slash belongs to a folder name: "pics.v2/icon" gives "", while
// "pics/icon.png" gives ".png". Case is kept, so "icon.PNG" gives ".PNG" and is saved as JPEG.
std::string ExtensionOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}
}  // namespace

// Accepts a relative path, or an absolute one that starts with the data folder. With the root
// "/data/app", "/data/app/pics/a.png" is cut to "pics/a.png" and joined to the root again.
std::optional<std::string> ImageUtils::ResolvePath(const std::string& path) {
  const std::string root = engine::Application::persistentDataPath();
  std::string relative = path;
  if (!path.empty() && path.front() == '/') {
    // The added slash matters: without it a neighbour such as "/data/app2/a.png" would match the
    // root "/data/app".
    const std::string prefix = root + "/";
    if (path.compare(0, prefix.size(), prefix) != 0) {
      engine::Debug::LogWarning("Refused a picture path outside the data folder: " + path);
      return std::nullopt;
    }
    relative = path.substr(prefix.size());
  }
  // Stripped absolute paths go through the same join as relative ones, so matching the prefix
  // alone does not get a path accepted.
  auto joined = engine::SafePath::JoinRelative(root, relative);
  if (!joined) engine::Debug::LogWarning("Refused a picture path outside the data folder: " + path);
  return joined;
}

void ImageUtils::SaveTextureToInternalPath(const std::string& pathWithoutExtension, const Texture2D& texture,
                                           const std::string& extension) {
  WriteEncoded(pathWithoutExtension + "." + extension, texture, extension == "png");
}

void ImageUtils::SaveTextureToInternalPath(const std::string& fullPath, const Texture2D& texture) {
  WriteEncoded(fullPath, texture, ExtensionOf(fullPath) == ".png");
}

// A read can fail by returning nothing or by throwing; both are logged and turned into null, so
// callers have one case to handle.
std::shared_ptr<Texture2D> ImageUtils::LoadTextureFromInternalPath(const std::string& fullPath) {
  auto resolved = ResolvePath(fullPath);
  if (!resolved) return nullptr;
  std::vector<uint8_t> bytes;
  try {
    auto read = engine::File::ReadAllBytes(*resolved);
    if (!read) {
      DebugLogger::LogInfo("Could not read " + *resolved);
      return nullptr;
    }
    bytes = std::move(*read);
  } catch (const std::exception& e) {
    DebugLogger::LogInfo(std::string(e.what()));
    return nullptr;
  }
  if (bytes.empty()) return nullptr;
  auto texture = std::make_shared<Texture2D>(2, 2);
  // Bytes that are no picture give nothing rather than a blank texture.
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

std::shared_ptr<Texture2D> ImageUtils::LoadTextureFromInternalPath(const std::string& pathWithoutExtension,
                                                                   const std::string& extension) {
  return LoadTextureFromInternalPath(pathWithoutExtension + "." + extension);
}

void ImageUtils::DeleteTextureFromInternalPath(const std::string& pathWithoutExtension, const std::string& extension) {
  auto resolved = ResolvePath(pathWithoutExtension + "." + extension);
  if (!resolved) return;
  std::filesystem::path p(*resolved);
  // Deleting a file that is not there does nothing, but a missing parent folder throws, so the two
  // cases differ for the caller.
  if (p.has_parent_path() && !std::filesystem::exists(p.parent_path()))
    throw std::runtime_error("no folder " + p.parent_path().string());
  std::filesystem::remove(p);
}

std::shared_ptr<engine::Sprite> ImageUtils::LoadSpriteFromInternalPath(const std::string& fullPath) {
  auto texture = LoadTextureFromInternalPath(fullPath);
  if (!texture) return nullptr;
  return WholeSprite(texture);
}

// Path and callback are taken by value because the routine outlives the call. The callback, if
// there is one, gets null on failure.
engine::Routine ImageUtils::LoadTextureFromPath(std::string path, std::function<void(std::shared_ptr<Texture2D>)> cb) {
  const std::string address = "file://" + path;
  engine::Debug::Log("LoadTextureFromPath :: " + address);
  auto request = engine::WebRequest::Get(address);
  auto op = request->Send();
  // A request that has already failed right after Send is reported here without waiting on it.
  if (request->isDone() && request->result() != engine::WebRequest::Result::Success) {
    engine::Debug::Log("Load Error :: " + request->error());
    if (cb) cb(nullptr);
    co_return;
  }
  co_await op;
  std::shared_ptr<Texture2D> texture;
  if (request->result() == engine::WebRequest::Result::Success) {
    texture = std::make_shared<Texture2D>(2, 2);
    if (!texture->LoadImage(request->data())) texture = nullptr;
  } else {
    engine::Debug::Log("Load Error :: " + request->error());
  }
  if (cb) cb(texture);
}

// Keeps the full extent of the axis that is too short and trims the other one equally on both
// sides. A 1920x1080 source for a 100x100 target has aspect 1.78 against 1, so the width becomes
// 1080 and x is (1920 - 1080) / 2 = 420. A 1080x1920 source takes the second branch and gets y =
// 420. The target height must not be zero; CropAndScaleTexture checks that beforehand.
ImageUtils::Crop ImageUtils::CropFor(int sw, int sh, int tw, int th) {
  const float a = static_cast<float>(tw) / static_cast<float>(th);
  const float s = static_cast<float>(sw) / static_cast<float>(sh);
  if (s > a) {
    const float product = a * static_cast<float>(sh);
    // In the default rounding mode nearbyint sends halves to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4.
    const int cw = static_cast<int>(std::nearbyint(product));
    return {(sw - cw) / 2, 0, cw, sh};
  }
  const float quotient = static_cast<float>(sw) / a;
  const int ch = static_cast<int>(std::nearbyint(quotient));
  return {0, (sh - ch) / 2, sw, ch};
}

// Cropping comes first so that both axes are then scaled by nearly the same factor and the picture
// is not stretched.
std::shared_ptr<Texture2D> ImageUtils::CropAndScaleTexture(const Texture2D& source, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("target size must be positive");
  const Crop c = CropFor(source.width(), source.height(), width, height);
  auto cropped = Instance()->MakeCustomTexture(source, c.x, c.y, c.width, c.height);
  return ScaleTexture(*cropped, width, height);
}

std::shared_ptr<Texture2D> ImageUtils::ScaleTexture(const Texture2D& source, int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("target size must be positive");
  auto out = std::make_shared<Texture2D>(width, height, engine::TextureFormat::RGBA32, true);
  const int sw = source.width(), sh = source.height();
  const auto& src = source.pixels();
  std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  const float sx = static_cast<float>(sw) / static_cast<float>(width);
  const float sy = static_cast<float>(sh) / static_cast<float>(height);
  // Clamping repeats the border pixels for samples that fall outside the source, which happens at
  // the edges when enlarging.
  auto at = [&](int x, int y) -> const engine::Color32& {
    x = std::clamp(x, 0, sw - 1);
    y = std::clamp(y, 0, sh - 1);
    return src[static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)];
  };
  for (int y = 0; y < height; ++y) {
    // Pixel centres are mapped onto each other, hence the two halves. Shrinking 4 rows to 2 gives
    // sy = 2, so row 0 samples at 0.5 and blends source rows 0 and 1 equally.
    const float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
    const int y0 = static_cast<int>(std::floor(fy));
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
      // Floor is needed because fx can be negative. Enlarging 2 columns to 4 puts column 0 at
      // -0.25: floor gives x0 = -1 and tx = 0.75, while a plain cast would give 0 and a negative
      // weight.
      const int x0 = static_cast<int>(std::floor(fx));
      const float tx = fx - static_cast<float>(x0);
      const auto &p00 = at(x0, y0), &p10 = at(x0 + 1, y0), &p01 = at(x0, y0 + 1), &p11 = at(x0 + 1, y0 + 1);
      // Blends along x in both rows, then along y between the results. Both weights lie between 0
      // and 1, so the rounded value stays within a byte.
      auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        const float top = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * tx;
        const float bottom = static_cast<float>(c) + (static_cast<float>(d) - static_cast<float>(c)) * tx;
        return static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
      };
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          engine::Color32(mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
                          mix(p00.b, p10.b, p01.b, p11.b), mix(p00.a, p10.a, p01.a, p11.a));
    }
  }
  out->SetPixels32(pixels);
  out->Apply();
  return out;
}

// The rectangle may touch the source's far edges but not pass them. The check must precede the
// copy, which reads the source's pixels without further tests.
std::shared_ptr<Texture2D> ImageUtils::MakeCustomTexture(const Texture2D& source, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > source.width() || y + height > source.height())
    throw std::out_of_range("rectangle outside the texture");
  auto out = std::make_shared<Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
  const auto& src = source.pixels();
  std::vector<engine::Color32> block(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Rows are copied one by one since the source is usually wider than the block. In a source 4
  // wide, a block at x = 1, y = 2 starts at index 2 * 4 + 1 = 9. Widening before the
  // multiplication keeps large textures from overflowing int.
  for (int row = 0; row < height; ++row)
    std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(y + row) * source.width() + x, width,
                block.begin() + static_cast<std::ptrdiff_t>(row) * width);
  out->SetPixels32(block);
  out->Apply();
  return out;
}

std::shared_ptr<Texture2D> ImageUtils::MakeCustomTexture(const Texture2D& source, ImageAnchor anchor, int width,
                                                         int height) {
  auto [x, y] = GetAnchoredOrigin(source.width(), source.height(), anchor, width, height);
  return MakeCustomTexture(source, x, y, width, height);
}

// No pixels are copied here: the sprite is created on the source texture itself, with the
// rectangle marking its part.
std::shared_ptr<engine::Sprite> ImageUtils::MakeCustomSprite(const std::shared_ptr<Texture2D>& source, int x, int y,
                                                             int width, int height) {
  return engine::Sprite::Create(
      source,
      engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)),
      engine::Vector2(0.5f, 0.5f), 100.0f);
}

std::shared_ptr<engine::Sprite> ImageUtils::MakeCustomSprite(const std::shared_ptr<Texture2D>& source,
                                                             ImageAnchor anchor, int width, int height) {
  auto [x, y] = GetAnchoredOrigin(source->width(), source->height(), anchor, width, height);
  return MakeCustomSprite(source, x, y, width, height);
}

std::pair<int, int> ImageUtils::GetAnchoredOrigin(int w0, int h0, ImageAnchor anchor, int w, int h) {
  // Each half is cut down separately, so odd sizes can land one pixel off from halving the
  // difference: 4 and 3 give 2 - 1 = 1, not 0.
  const int cx = w0 / 2 - w / 2, cy = h0 / 2 - h / 2;
  switch (anchor) {
    // Y grows upwards, so the top anchors subtract the block's height and the bottom ones use 0.
    // CENTER has no case of its own and takes the default.
    case ImageAnchor::TOP: return {cx, h0 - h};
    case ImageAnchor::BOTTOM: return {cx, 0};
    case ImageAnchor::LEFT: return {0, cy};
    case ImageAnchor::RIGHT: return {w0 - w, cy};
    case ImageAnchor::TOP_LEFT: return {0, h0 - h};
    case ImageAnchor::TOP_RIGHT: return {w0 - w, h0 - h};
    case ImageAnchor::BOTTOM_LEFT: return {0, 0};
    case ImageAnchor::BOTTOM_RIGHT: return {w0 - w, 0};
    default: return {cx, cy};
  }
}

}  // namespace game
