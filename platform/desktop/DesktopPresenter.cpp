#include "platform/desktop/DesktopPresenter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/image/PaintAhead.h"
#include "engine/image/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace platform {

using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

SDL_Color ToSdl(Color c) {
  auto q = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return SDL_Color{q(c.r), q(c.g), q(c.b), q(c.a)};
}

// The sprite's window of its texture, in the uploaded (top row first) texture's
// 0..1 space: x = u0, y = vBottom, w = u1 - u0, h = vTop - vBottom.
SDL_FRect SpriteUv(const engine::Sprite& s, const engine::Texture2D& t) {
  const engine::Rect r = s.rect();
  const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  const float vBottom = 1.0f - r.y / th, vTop = 1.0f - (r.y + r.height) / th;
  return SDL_FRect{r.x / tw, vBottom, r.width / tw, vTop - vBottom};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A window of a texture's own 0..1 space in the window it lies in on its
// renderer texture (a part of an atlas page, or all of it).
SDL_FRect InWindow(SDL_FRect uv, SDL_FRect w) {
  return SDL_FRect{w.x + uv.x * w.w, w.y + uv.y * w.h, uv.w * w.w, uv.h * w.h};
}

// Where a ray from c at angle a (radians) leaves the unit square.
SDL_FPoint SquareExit(SDL_FPoint c, float a) {
  const float dx = std::cos(a), dy = std::sin(a);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t > 1e8f) t = 0;
  return SDL_FPoint{std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

// A filled wedge of the unit square around c from angle start over sweep
// (radians, negative = clockwise), exact at the square's corners.
void Wedge(SDL_FPoint c, float start, float sweep, std::vector<SDL_FPoint>& out) {
  out.clear();
  if (std::fabs(sweep) < 1e-6f) return;
  std::vector<float> angles{0.0f, sweep};
  for (SDL_FPoint corner : {SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}}) {
    const float dx = corner.x - c.x, dy = corner.y - c.y;
    if (std::fabs(dx) < 1e-6f && std::fabs(dy) < 1e-6f) continue;
    float rel = std::atan2(dy, dx) - start;
    // Bring the corner's angle into the sweep's turn (either way round).
    for (int k = -2; k <= 2; ++k) {
      const float a = rel + k * 2 * kPi;
      if ((sweep > 0 && a > 0 && a < sweep) || (sweep < 0 && a < 0 && a > sweep)) angles.push_back(a);
    }
  }
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
  out.push_back(c);
  for (float a : angles) out.push_back(SquareExit(c, start + a));
}

// The software renderer sums a triangle's texel coordinates times its area
// (in quarter pixels) in 32 bits: past that it draws the triangle from the
// wrong texels, or from outside the texture. How many parts each side of
// the triangles is cut into to keep every part well inside.
int SoftwareSplits(const SDL_Vertex* v, const int* indices, int indexCount, int tw, int th) {
  double most = 0;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_Vertex &a = v[indices[i]], &b = v[indices[i + 1]], &c = v[indices[i + 2]];
    const double cross = std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                   static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x));
    double texel = 0;
    for (const SDL_Vertex* p : {&a, &b, &c})
      texel = std::max({texel, std::fabs(p->tex_coord.x) * static_cast<double>(tw),
                        std::fabs(p->tex_coord.y) * static_cast<double>(th)});
    most = std::max(most, 4 * cross * (texel + 1));
  }
  constexpr double kRoom = 1 << 30;  // half the 32 bits: the renderer rounds corners out
  if (most < kRoom) return 1;
  return std::min(64, static_cast<int>(std::ceil(std::sqrt(most / kRoom))));
}

// Each triangle cut into k x k alike ones. A point on an edge two triangles
// share is worked out the same way from both, so no seam opens between them.
void SplitTriangles(const SDL_Vertex* v, const int* indices, int indexCount, int k, std::vector<SDL_Vertex>& out,
                    std::vector<int>& outIndices) {
  out.clear();
  outIndices.clear();
  const float fk = static_cast<float>(k);
  auto mix = [&](const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int i, int j) {
    const float wa = static_cast<float>(k - i - j), wb = static_cast<float>(i), wc = static_cast<float>(j);
    auto at = [&](float x, float y, float z) { return (wa * x + wb * y + wc * z) / fk; };
    auto channel = [&](Uint8 x, Uint8 y, Uint8 z) { return static_cast<Uint8>(std::lround(at(x, y, z))); };
    SDL_Vertex m;
    m.position = SDL_FPoint{at(a.position.x, b.position.x, c.position.x), at(a.position.y, b.position.y, c.position.y)};
    m.tex_coord =
        SDL_FPoint{at(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x), at(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)};
    m.color = SDL_Color{channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
                        channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)};
    return m;
  };
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const SDL_Vertex &a = v[indices[t]], &b = v[indices[t + 1]], &c = v[indices[t + 2]];
    const int base = static_cast<int>(out.size());
    // Row j holds the points i = 0..k-j.
    std::vector<int> rowStart(static_cast<size_t>(k) + 2);
    for (int j = 0, n = base; j <= k; ++j) {
      rowStart[static_cast<size_t>(j)] = n;
      for (int i = 0; i <= k - j; ++i, ++n) out.push_back(mix(a, b, c, i, j));
    }
    auto at = [&](int i, int j) { return rowStart[static_cast<size_t>(j)] + i; };
    for (int j = 0; j < k; ++j)
      for (int i = 0; i < k - j; ++i) {
        outIndices.insert(outIndices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
        if (i + 1 < k - j) outIndices.insert(outIndices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
      }
  }
}

// The box round a quad's corners: left, top, right, bottom.
std::array<float, 4> BoxAround(const SDL_FPoint (&p)[4]) {
  std::array<float, 4> box{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const SDL_FPoint& c : p) {
    box[0] = std::min(box[0], c.x);
    box[1] = std::min(box[1], c.y);
    box[2] = std::max(box[2], c.x);
    box[3] = std::max(box[3], c.y);
  }
  return box;
}

// A quad running round bottom-left, bottom-right, top-right, top-left on its
// own, put back in that order on the screen, the turn left to its texture
// coordinates. The software renderer draws a quad in that order as a
// rectangle; a turned one goes to its triangle fill, whose sums overflow
// on a large picture (a turned 2000-px box lost its left end at 4K).
void Unturn(SDL_Vertex* v) {
  if (v[1].position.x < v[0].position.x) {
    std::swap(v[0], v[1]);
    std::swap(v[2], v[3]);
  }
  if (v[3].position.y > v[0].position.y) {
    std::swap(v[0], v[3]);
    std::swap(v[1], v[2]);
  }
}

}  // namespace

DesktopPresenter::DesktopPresenter(SDL_Renderer* renderer, DesktopText* text)
    : renderer_(renderer),
      text_(text),
      software_(IsSoftware(renderer)),
      textures_(renderer, /*atlas=*/!software_),
      copies_(renderer) {
  engine::PaintAhead::wanted = true;
}

DesktopPresenter::~DesktopPresenter() {
  if (zoomPicture_) SDL_DestroyTexture(zoomPicture_);
}

int DesktopPresenter::LayerIndex(const std::string& name) const {
  auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return static_cast<int>(it - sortingLayers.begin());
}

SDL_FPoint DesktopPresenter::ToTarget(Vector3 world, const Camera* cam) const {
  Vector3 s = cam ? cam->WorldToScreenPoint(world) : world;
  // Screen points count from the bottom-left, the target's rows from the top.
  return SDL_FPoint{s.x, static_cast<float>(height_) - s.y};
}

void DesktopPresenter::Draw() {
  stats_ = Stats{};
  width_ = engine::Screen::width();
  height_ = engine::Screen::height();
  clipKnown_ = false;
  SetClip(nullptr);
  cameras_ = Camera::allCameras();
  std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // The first camera's clear of the whole target leaves nothing of the empty colour.
  baseKnown_ = false;
  if (cameras_.empty() || !ClearsAll(*cameras_.front())) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color empty = ToSdl(emptyColor);
    SDL_SetRenderDrawColor(renderer_, empty.r, empty.g, empty.b, 255);
    SDL_RenderClear(renderer_);
    Cleared(SDL_Rect{0, 0, width_, height_}, empty);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // One walk over the live objects, each component told apart by its type once.
  engine::Object::FindObjectsOfTypeInto(objects_);
  sprites_.clear();
  meshes_.clear();
  masks_.clear();
  canvases_.clear();
  for (engine::GameObject* go : objects_)
    go->ForEachComponent([&](engine::Component* c) {
      switch (KindOf(*c)) {
        case Kind::Sprite:
          if (auto* r = static_cast<engine::SpriteRenderer*>(c); r->isVisible() && r->sprite) sprites_.push_back(r);
          break;
        case Kind::Mesh:
          if (auto* m = static_cast<engine::MeshRenderer*>(c); m->isVisible() && m->texture && !m->quads.empty())
            meshes_.push_back(m);
          break;
        case Kind::Mask:
          if (auto* m = static_cast<engine::SpriteMask*>(c); m->isVisible() && m->sprite) masks_.push_back(m);
          break;
        case Kind::Canvas:
          // A nested canvas with a sorting order of its own is drawn at that
          // order among the others, as taps find it, not in its parent's place.
          if (auto* cv = static_cast<Canvas*>(c); cv->isActiveAndEnabled() && SortsAlone(*cv)) canvases_.push_back(cv);
          break;
        default: break;
      }
    });
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](Canvas* a, Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); });

  ++frame_;
  for (Camera* cam : cameras_) {
    if (!DrawZoomedCamera(*cam)) DrawCamera(*cam);
    // Canvases placed in front of this camera, or in its world.
    for (Canvas* c : canvases_) {
      const Canvas* root = c->rootCanvas();
      const bool ownCamera =
          root->renderMode == engine::RenderMode::ScreenSpaceCamera && root->worldCamera.get() == cam;
      const bool inWorld = root->renderMode == engine::RenderMode::WorldSpace &&
                           (cam->cullingMask & (1 << (root->gameObject()->layer & 31))) != 0;
      if (ownCamera || inWorld) DrawCanvas(*c, cam);
    }
  }
  SetClip(nullptr);
  for (Canvas* c : canvases_) {
    const Canvas* root = c->rootCanvas();
    const bool overlay = root->renderMode == engine::RenderMode::ScreenSpaceOverlay ||
                         (root->renderMode == engine::RenderMode::ScreenSpaceCamera && !root->worldCamera);
    if (overlay) DrawCanvas(*c, nullptr);
  }
  Flush();
  SetClip(nullptr);
  std::erase_if(cameraSizes_, [&](const auto& kv) { return kv.second.seen < frame_; });
  textures_.Sweep();
  copies_.EndFrame();
  if (text_) text_->EndFrame();
}

void DesktopPresenter::SetClip(const SDL_Rect* clip) {
  if (clipKnown_ && clipped_ == (clip != nullptr) &&
      (!clip || (clip->x == clip_.x && clip->y == clip_.y && clip->w == clip_.w && clip->h == clip_.h)))
    return;
  Flush();
  SDL_RenderSetClipRect(renderer_, clip);
  clipKnown_ = true;
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

void DesktopPresenter::Submit(SDL_Texture* tex, bool blend, const SDL_Vertex* v, int count, const int* indices,
                              int indexCount) {
  // The hardware renderers blend an opaque pixel as cheaply as they copy it.
  if (!software_) blend = true;
  if (tex != batchTexture_ || blend != batchBlend_) {
    Flush();
    batchTexture_ = tex;
    batchBlend_ = blend;
  }
  if (baseKnown_) {
    // Where anything was drawn since the last clear (bounding boxes will do).
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < count; ++i) {
      x0 = std::min(x0, v[i].position.x);
      x1 = std::max(x1, v[i].position.x);
      y0 = std::min(y0, v[i].position.y);
      y1 = std::max(y1, v[i].position.y);
    }
    const SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                       static_cast<int>(std::ceil(x1)) - static_cast<int>(std::floor(x0)),
                       static_cast<int>(std::ceil(y1)) - static_cast<int>(std::floor(y0))};
    if (box.w > 0 && box.h > 0) covered_.push_back(box);
  }
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), v, v + count);
  for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void DesktopPresenter::Flush() {
  if (batchIndices_.empty()) return;
  if (software_) {
    // Copying what covers its place is the software renderer's fast way.
    const SDL_BlendMode mode = batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                     batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  ++stats_.batches;
  batchVertices_.clear();
  batchIndices_.clear();
}

DesktopPresenter::Kind DesktopPresenter::KindOf(const engine::Component& c) {
  const std::type_info* type = &typeid(c);
  auto [it, fresh] = kinds_.try_emplace(type, Kind::Other);
  if (fresh) {
    const engine::Component* p = &c;
    Kind k = Kind::Other;
    if (dynamic_cast<const engine::SpriteRenderer*>(p)) k = Kind::Sprite;
    else if (dynamic_cast<const engine::MeshRenderer*>(p)) k = Kind::Mesh;
    else if (dynamic_cast<const engine::SpriteMask*>(p)) k = Kind::Mask;
    else if (dynamic_cast<const Canvas*>(p)) k = Kind::Canvas;
    else if (dynamic_cast<const engine::CanvasGroup*>(p)) k = Kind::Group;
    else if (dynamic_cast<const engine::Image*>(p)) k = Kind::Image;
    else if (dynamic_cast<const engine::RawImage*>(p)) k = Kind::RawImage;
    else if (dynamic_cast<const engine::TextLabel*>(p)) k = Kind::Label;
    else if (dynamic_cast<const engine::Shadow*>(p)) k = Kind::Shadow;
    it->second = k;
  }
  return it->second;
}

SDL_Rect DesktopPresenter::View(const Camera& cam) const {
  const engine::Rect px = cam.pixelRect();
  return SDL_Rect{static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(height_ - px.y - px.height)),
                  static_cast<int>(std::lround(px.width)), static_cast<int>(std::lround(px.height))};
}

bool DesktopPresenter::ClearsAll(const Camera& cam) const {
  const SDL_Rect view = View(cam);
  const bool clears =
      cam.clearFlags == engine::CameraClearFlags::SolidColor || cam.clearFlags == engine::CameraClearFlags::Skybox;
  return clears && view.x <= 0 && view.y <= 0 && view.x + view.w >= width_ && view.y + view.h >= height_;
}

void DesktopPresenter::DrawCamera(Camera& cam) {
  ++stats_.cameras;
  const SDL_Rect view = View(cam);
  SetClip(&view);
  if (cam.clearFlags == engine::CameraClearFlags::SolidColor || cam.clearFlags == engine::CameraClearFlags::Skybox) {
    SDL_Color bg = ToSdl(cam.backgroundColor);
    bg.a = 255;
    if (software_) {
      Fill(view, bg);
    } else {
      Flush();
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
      SDL_RenderFillRect(renderer_, &view);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    Cleared(view, bg);
  }

  items_.clear();
  const Vector3 camPos = cam.transform()->position();
  const Vector3 forward = cam.transform()->forward();
  for (size_t i = 0; i < sprites_.size(); ++i) {
    engine::SpriteRenderer* r = sprites_[i];
    if ((cam.cullingMask & (1 << (r->gameObject()->layer & 31))) == 0) continue;
    items_.push_back(Item{r, nullptr, LayerIndex(r->sortingLayerName), r->sortingOrder,
                          Vector3::Dot(r->transform()->position() - camPos, forward), i});
  }
  for (size_t i = 0; i < meshes_.size(); ++i) {
    engine::MeshRenderer* m = meshes_[i];
    if ((cam.cullingMask & (1 << (m->gameObject()->layer & 31))) == 0) continue;
    items_.push_back(Item{nullptr, m, LayerIndex(m->sortingLayerName), m->sortingOrder,
                          Vector3::Dot(m->transform()->position() - camPos, forward), sprites_.size() + i});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;  // farther first
    return a.index < b.index;
  });

  // Masks as the rectangles on screen their sprites cover.
  maskRects_.clear();
  for (engine::SpriteMask* m : masks_) {
    if ((cam.cullingMask & (1 << (m->gameObject()->layer & 31))) == 0) continue;
    const engine::Bounds b = m->bounds();
    SDL_FPoint a = ToTarget(b.min(), &cam), c = ToTarget(b.max(), &cam);
    SDL_Rect r{static_cast<int>(std::floor(std::min(a.x, c.x))), static_cast<int>(std::floor(std::min(a.y, c.y))),
               static_cast<int>(std::ceil(std::fabs(c.x - a.x))), static_cast<int>(std::ceil(std::fabs(c.y - a.y)))};
    SDL_Rect clipped;
    if (SDL_IntersectRect(&r, &view, &clipped)) maskRects_.push_back(clipped);
  }

  for (const Item& it : items_) {
    using engine::SpriteMaskInteraction;
    if (it.mesh) {
      DrawMesh(*it.mesh, cam);
      continue;
    }
    if (it.r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
      for (const SDL_Rect& m : maskRects_) {
        SetClip(&m);
        DrawSprite(*it.r, cam);
      }
      SetClip(&view);
    } else if (it.r->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask && !maskRects_.empty()) {
      // The view less the first mask: up to four bands around it.
      const SDL_Rect& m = maskRects_.front();
      const SDL_Rect bands[4] = {{view.x, view.y, view.w, m.y - view.y},
                                 {view.x, m.y + m.h, view.w, view.y + view.h - (m.y + m.h)},
                                 {view.x, m.y, m.x - view.x, m.h},
                                 {m.x + m.w, m.y, view.x + view.w - (m.x + m.w), m.h}};
      for (const SDL_Rect& b : bands) {
        if (b.w <= 0 || b.h <= 0) continue;
        SetClip(&b);
        DrawSprite(*it.r, cam);
      }
      SetClip(&view);
    } else {
      DrawSprite(*it.r, cam);
    }
  }
}

bool DesktopPresenter::DrawZoomedCamera(Camera& cam) {
  // Past this the stretched picture would look softer than its sprites drawn at the zoom.
  constexpr float kMaxZoom = 1.5f;
  CameraSize& size = cameraSizes_[cam.GetInstanceID()];
  const float now = cam.orthographicSize;
  const bool still = now == size.last;
  size.last = now;
  size.seen = frame_;
  if (still) size.settled = now;
  const bool clears =
      cam.clearFlags == engine::CameraClearFlags::SolidColor || cam.clearFlags == engine::CameraClearFlags::Skybox;
  if (still || !software_ || !softwareCopies || !cam.orthographic || !clears || !(now > 0) || !(now < size.settled) ||
      size.settled > now * kMaxZoom)
    return false;
  const SDL_Rect view = View(cam);
  SDL_Rect inside;
  const SDL_Rect whole{0, 0, width_, height_};
  if (!SDL_IntersectRect(&view, &whole, &inside) || inside.w != view.w || inside.h != view.h) return false;
  if (!zoomPicture_ || zoomPictureW_ != width_ || zoomPictureH_ != height_) {
    if (zoomPicture_) SDL_DestroyTexture(zoomPicture_);
    SDL_RendererInfo info{};
    const uint32_t format = SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0
                                ? info.texture_formats[0]
                                : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    zoomPicture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width_, height_);
    zoomPictureW_ = width_;
    zoomPictureH_ = height_;
    if (!zoomPicture_) return false;
    // Its view is cleared opaque: copied, not blended.
    SDL_SetTextureBlendMode(zoomPicture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(zoomPicture_, SDL_ScaleModeLinear);
  }
  Flush();
  if (SDL_SetRenderTarget(renderer_, zoomPicture_) != 0) return false;
  clipKnown_ = false;
  cam.orthographicSize = size.settled;
  DrawCamera(cam);
  Flush();
  cam.orthographicSize = now;
  SDL_SetRenderTarget(renderer_, nullptr);
  clipKnown_ = false;
  SetClip(nullptr);
  // The part of the picture the zoom shows, about the view's centre (the
  // camera's position), stretched over the view.
  const float part = now / size.settled;
  const int w = static_cast<int>(std::lround(static_cast<float>(view.w) * part));
  const int h = static_cast<int>(std::lround(static_cast<float>(view.h) * part));
  const SDL_Rect shown{view.x + (view.w - w) / 2, view.y + (view.h - h) / 2, w, h};
  SDL_RenderCopy(renderer_, zoomPicture_, &shown, &view);
  // What the target shows under the view is the picture's now.
  baseKnown_ = false;
  ++stats_.zoomed;
  return true;
}

void DesktopPresenter::Cleared(SDL_Rect area, SDL_Color color) {
  baseKnown_ = software_ && softwareCopies;
  base_ = area;
  baseColor_ = color;
  covered_.clear();
}

void DesktopPresenter::DrawSprite(const engine::SpriteRenderer& r, const Camera& cam) {
  const engine::Sprite& sprite = *r.sprite;
  engine::Texture2D* tex = sprite.texture().get();
  if (!tex) return;
  SDL_FRect window;
  SDL_Texture* t = textures_.Get(*tex, &window);
  if (!t) return;
  const engine::Bounds b = sprite.bounds();
  const Vector3 lo = b.min(), hi = b.max();
  const float sx = r.flipX ? -1.0f : 1.0f, sy = r.flipY ? -1.0f : 1.0f;
  const engine::Transform* tr = r.transform();
  Corners q;
  const Vector3 local[4] = {
      {lo.x * sx, lo.y * sy, 0}, {hi.x * sx, lo.y * sy, 0}, {lo.x * sx, hi.y * sy, 0}, {hi.x * sx, hi.y * sy, 0}};
  for (int k = 0; k < 4; ++k) q.p[k] = ToTarget(tr->TransformPoint(local[k]), &cam);
  static const std::vector<SDL_FPoint> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  FillPolygon(q, kWhole, tex, t, InWindow(SpriteUv(sprite, *tex), window), r.color);
  ++stats_.sprites;
}

void DesktopPresenter::DrawMesh(const engine::MeshRenderer& r, const Camera& cam) {
  engine::Texture2D* tex = r.texture.get();
  SDL_FRect window;
  SDL_Texture* t = tex ? textures_.Get(*tex, &window) : nullptr;
  if (!t) return;
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  const engine::Transform* tr = r.transform();
  static const std::vector<SDL_FPoint> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const engine::MeshQuad& quad : r.quads) {
    Corners q;
    for (int k = 0; k < 4; ++k) q.p[k] = ToTarget(tr->TransformPoint(quad.corners[k]), &cam);
    const float vBottom = 1.0f - quad.uv.y / th, vTop = 1.0f - (quad.uv.y + quad.uv.height) / th;
    FillPolygon(q, kWhole, tex, t,
                InWindow(SDL_FRect{quad.uv.x / tw, vBottom, quad.uv.width / tw, vTop - vBottom}, window), quad.color);
    ++stats_.meshQuads;
  }
}

void DesktopPresenter::FillPolygon(const Corners& q, const std::vector<SDL_FPoint>& st, const engine::Texture2D* source,
                                   SDL_Texture* tex, SDL_FRect uv, Color color) {
  if (st.size() < 3 || color.a <= 0) return;
  vertices_.clear();
  const SDL_Color c = ToSdl(color);
  for (const SDL_FPoint& p : st) {
    // Bilinear across the quad's corners.
    const float bx = q.p[0].x + (q.p[1].x - q.p[0].x) * p.x, by = q.p[0].y + (q.p[1].y - q.p[0].y) * p.x;
    const float tx = q.p[2].x + (q.p[3].x - q.p[2].x) * p.x, ty = q.p[2].y + (q.p[3].y - q.p[2].y) * p.x;
    SDL_Vertex v;
    v.position = SDL_FPoint{bx + (tx - bx) * p.y, by + (ty - by) * p.y};
    v.color = c;
    v.tex_coord = SDL_FPoint{uv.x + uv.w * p.x, uv.y + uv.h * p.y};
    vertices_.push_back(v);
  }
  if (st.size() == 4 && software_ && softwareCopies && (!tex || source) &&
      DrawCopy(vertices_.data(), tex ? source : nullptr, c))
    return;
  if (tex && source) tex = Smaller(q, uv, *source, tex);
  if (st.size() == 4) {
    // A quad as two triangles on its diagonal: the renderers draw this shape
    // as an exact (and, in software, much faster) textured rectangle when it
    // is one.
    static constexpr int kQuad[6] = {0, 1, 3, 3, 1, 2};
    const bool opaque = tex && source && c.a == 255 && textures_.IsOpaque(*source);
    Unturn(vertices_.data());
    auto same = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
    const SDL_Vertex* v = vertices_.data();
    const bool upright = same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
                         same(v[0].position.x, v[3].position.x) && same(v[1].position.x, v[2].position.x) &&
                         same(v[0].tex_coord.y, v[1].tex_coord.y) && same(v[2].tex_coord.y, v[3].tex_coord.y) &&
                         same(v[0].tex_coord.x, v[3].tex_coord.x) && same(v[1].tex_coord.x, v[2].tex_coord.x);
    SubmitShape(tex, !opaque && !(tex == nullptr && c.a == 255), vertices_.data(), 4, kQuad, 6,
                /*rectangle=*/upright);
    return;
  }
  static constexpr int kFan = 64;
  int fan[kFan * 3];
  const int triangles = std::min(static_cast<int>(st.size()) - 2, kFan);
  for (int i = 0; i < triangles; ++i) {
    fan[i * 3] = 0;
    fan[i * 3 + 1] = i + 1;
    fan[i * 3 + 2] = i + 2;
  }
  SubmitShape(tex, true, vertices_.data(), static_cast<int>(vertices_.size()), fan, triangles * 3, false);
}

void DesktopPresenter::SubmitShape(SDL_Texture* tex, bool blend, const SDL_Vertex* v, int count, const int* indices,
                                   int indexCount, bool rectangle) {
  // An upright rectangle the software renderer copies whole; other shapes it
  // draws as triangles, cut smaller where a large picture would overflow them.
  int tw = 0, th = 0;
  const int k = software_ && tex && !rectangle && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0
                    ? SoftwareSplits(v, indices, indexCount, tw, th)
                    : 1;
  if (k <= 1) {
    Submit(tex, blend, v, count, indices, indexCount);
    return;
  }
  SplitTriangles(v, indices, indexCount, k, split_, splitIndices_);
  Submit(tex, blend, split_.data(), static_cast<int>(split_.size()), splitIndices_.data(),
         static_cast<int>(splitIndices_.size()));
}

SDL_Texture* DesktopPresenter::Smaller(const Corners& q, SDL_FRect uv, const engine::Texture2D& source,
                                       SDL_Texture* tex) {
  SDL_FRect window;
  if (textures_.Get(source, &window) != tex || window.w <= 0 || window.h <= 0) return tex;
  // The whole quad's size on screen against its texels: any part of it (a
  // fill's wedge) is drawn at that scale.
  auto length = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); };
  const float texelsW = uv.w / window.w * static_cast<float>(source.width());
  const float texelsH = uv.h / window.h * static_cast<float>(source.height());
  const int level = DesktopTextures::LevelFor(texelsW, texelsH, length(q.p[0], q.p[1]), length(q.p[0], q.p[2]));
  if (level == 0) return tex;
  SDL_FRect to;
  SDL_Texture* smaller = textures_.Level(source, level, &to);
  if (smaller == tex) return tex;
  // From the page's window to the texture's own 0..1 space, all of the level.
  for (SDL_Vertex& v : vertices_) {
    SDL_FPoint& t = v.tex_coord;
    t = SDL_FPoint{to.x + (t.x - window.x) / window.w * to.w, to.y + (t.y - window.y) / window.h * to.h};
  }
  return smaller;
}

bool DesktopPresenter::DrawCopy(const SDL_Vertex* v, const engine::Texture2D* source, SDL_Color c) {
  // v runs round the quad: bottom-left, bottom-right, top-right, top-left.
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p3 = v[3].position;
  const SDL_FPoint t0 = v[0].tex_coord, t1 = v[1].tex_coord, t3 = v[3].tex_coord;
  if (!same(p0.y, p1.y) || !same(v[2].position.y, p3.y) || !same(p0.x, p3.x) || !same(p1.x, v[2].position.x))
    return false;
  if (source &&
      (!same(t0.y, t1.y) || !same(v[2].tex_coord.y, t3.y) || !same(t0.x, t3.x) || !same(t1.x, v[2].tex_coord.x)))
    return false;
  const float x0 = std::min(p0.x, p1.x), y0 = std::min(p0.y, p3.y);
  // The renderer's own rounding of a drawn rectangle: its size cut to whole pixels.
  const int w = static_cast<int>(std::max(p0.x, p1.x) - x0), h = static_cast<int>(std::max(p0.y, p3.y) - y0);
  if (w <= 0 || h <= 0) return false;
  SDL_Rect region{0, 0, 0, 0};
  bool flipX = false, flipY = false;
  if (source) {
    const float tw = static_cast<float>(source->width()), th = static_cast<float>(source->height());
    region.x = static_cast<int>(std::lround(std::min(t0.x, t1.x) * tw));
    region.y = static_cast<int>(std::lround(std::min(t0.y, t3.y) * th));
    region.w = static_cast<int>(std::lround(std::max(t0.x, t1.x) * tw)) - region.x;
    region.h = static_cast<int>(std::lround(std::max(t0.y, t3.y) * th)) - region.y;
    flipX = (p1.x - p0.x) * (t1.x - t0.x) < 0;
    flipY = (p3.y - p0.y) * (t3.y - t0.y) < 0;
  }
  // One colour, a texture's or none: a fill; over the last clear's colour
  // alone, an opaque one.
  SDL_Color flat{255, 255, 255, 255};
  if (!source || copies_.Uniform(*source, region, &flat)) {
    auto mod = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    const SDL_Color over{mod(c.r, flat.r), mod(c.g, flat.g), mod(c.b, flat.b), mod(c.a, flat.a)};
    const SDL_Rect rect{static_cast<int>(x0), static_cast<int>(y0), w, h};
    if (over.a == 255 || !FillOverClear(rect, over)) Fill(rect, over);
    return true;
  }
  const bool white = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  const bool stretched = source && (region.w != w || region.h != h);
  // A plain copy is already the renderer's fast draw.
  if (!stretched && white) return false;
  const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
  const SDL_FPoint corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  const SDL_FPoint uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  static constexpr int kQuad[6] = {0, 1, 3, 3, 1, 2};
  auto submit = [&](const DesktopSoftwareCopies::Copy& copy, SDL_Color tint) {
    SDL_Vertex quad[4];
    for (int k = 0; k < 4; ++k) quad[k] = SDL_Vertex{corners[k], tint, uvs[k]};
    Submit(copy.texture, !(copy.opaque && tint.a == 255), quad, 4, kQuad, 6);
    ++stats_.copies;
    return true;
  };
  const SDL_Color none{255, 255, 255, 255};
  if (auto exact = copies_.Get(source, region, w, h, flipX, flipY, c); exact.texture) return submit(exact, none);
  // A tint that changes every frame: the stretch at least is made once.
  if (stretched && !white)
    if (auto plain = copies_.Get(source, region, w, h, flipX, flipY, none); plain.texture) return submit(plain, c);
  return false;
}

bool DesktopPresenter::FillOverClear(SDL_Rect r, SDL_Color c) {
  if (!baseKnown_ || (clipped_ && !SDL_IntersectRect(&r, &clip_, &r))) return false;
  // Beyond the last clear what shows is not known.
  SDL_Rect inside;
  if (!SDL_IntersectRect(&r, &base_, &inside) || inside.w != r.w || inside.h != r.h) return false;
  // What this camera drew there since its clear; outside it the clear colour shows.
  SDL_Rect under{0, 0, 0, 0};
  for (const SDL_Rect& d : covered_) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&d, &r, &part)) continue;
    if (under.w == 0) under = part;
    else SDL_UnionRect(&under, &part, &under);
  }
  if (under.w == r.w && under.h == r.h) return false;
  auto blend = [&](Uint8 s, Uint8 d) { return static_cast<Uint8>(d + ((s - d) * c.a + (s >= d ? 127 : -127)) / 255); };
  const SDL_Color mixed{blend(c.r, baseColor_.r), blend(c.g, baseColor_.g), blend(c.b, baseColor_.b), 255};
  if (under.w == 0) {
    Fill(r, mixed);
  } else {
    Fill(SDL_Rect{r.x, r.y, r.w, under.y - r.y}, mixed);
    Fill(SDL_Rect{r.x, under.y + under.h, r.w, r.y + r.h - (under.y + under.h)}, mixed);
    Fill(SDL_Rect{r.x, under.y, under.x - r.x, under.h}, mixed);
    Fill(SDL_Rect{under.x + under.w, under.y, r.x + r.w - (under.x + under.w), under.h}, mixed);
    Fill(under, c);
  }
  return true;
}

void DesktopPresenter::Fill(SDL_Rect f, SDL_Color color) {
  if (f.w <= 0 || f.h <= 0 || color.a == 0) return;
  const float x0 = static_cast<float>(f.x), y0 = static_cast<float>(f.y);
  const float x1 = static_cast<float>(f.x + f.w), y1 = static_cast<float>(f.y + f.h);
  static constexpr int kQuad[6] = {0, 1, 3, 3, 1, 2};
  // The software renderer copies a picture of the colour several times
  // faster than it fills (a tall, narrow fill most of all).
  const DesktopSoftwareCopies::Copy copy = software_ && softwareCopies
                                               ? copies_.Get(nullptr, SDL_Rect{}, f.w, f.h, false, false, color)
                                               : DesktopSoftwareCopies::Copy{};
  const SDL_Color tint = copy.texture ? SDL_Color{255, 255, 255, 255} : color;
  const SDL_Vertex quad[4] = {
      {{x0, y1}, tint, {0, 1}}, {{x1, y1}, tint, {1, 1}}, {{x1, y0}, tint, {1, 0}}, {{x0, y0}, tint, {0, 0}}};
  Submit(copy.texture, color.a < 255, quad, 4, kQuad, 6);
  if (copy.texture) ++stats_.copies;
}

bool DesktopPresenter::RectCorners(engine::Transform* t, const Camera* cam, Corners& out,
                                   engine::Rect* localOut) const {
  auto* rt = dynamic_cast<engine::RectTransform*>(t);
  if (!rt) return false;
  const engine::Rect r = rt->rect();
  if (localOut) *localOut = r;
  const Vector3 local[4] = {
      {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}};
  for (int k = 0; k < 4; ++k) out.p[k] = ToTarget(engine::RectGeometry::TransformPoint(rt, local[k]), cam);
  return true;
}

bool DesktopPresenter::SortsAlone(Canvas& canvas) { return canvas.isRootCanvas() || canvas.overrideSorting; }

void DesktopPresenter::DrawCanvas(Canvas& canvas, const Camera* cam) {
  if (cam) {
    const SDL_Rect view = View(*cam);
    SetClip(&view);
  } else {
    SetClip(nullptr);
  }
  // Groups above the canvas count for everything on it.
  bool grouped = false;
  for (const engine::GameObject* o = canvas.gameObject(); o && !grouped; o = o->ParentObject())
    grouped = o->GetComponent<engine::CanvasGroup>() != nullptr;
  DrawTree(canvas.transform(), cam, grouped, &canvas);
}

bool DesktopPresenter::ClipTo(engine::Transform* t, const Camera* cam) {
  Corners q;
  if (!RectCorners(t, cam, q)) return true;
  const auto [x0, y0, x1, y1] = BoxAround(q.p);
  const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  SDL_Rect r{left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
  if (clipped_ && !SDL_IntersectRect(&r, &clip_, &r)) return false;
  if (r.w <= 0 || r.h <= 0) return false;
  SetClip(&r);
  return true;
}

void DesktopPresenter::DrawTree(engine::Transform* t, const Camera* cam, bool grouped, const Canvas* drawing) {
  engine::GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  // The first of each kind, drawn in this order whatever the components' order.
  engine::Image* image = nullptr;
  engine::RawImage* raw = nullptr;
  engine::TextLabel* label = nullptr;
  bool sortsAlone = false;
  go->ForEachComponent([&](engine::Component* c) {
    switch (KindOf(*c)) {
      case Kind::Image:
        if (!image) image = static_cast<engine::Image*>(c);
        break;
      case Kind::RawImage:
        if (!raw) raw = static_cast<engine::RawImage*>(c);
        break;
      case Kind::Label:
        if (!label) label = dynamic_cast<engine::TextLabel*>(c);
        break;
      case Kind::Group: grouped = true; break;
      case Kind::Canvas:
        if (auto* own = static_cast<Canvas*>(c); own != drawing && own->enabled() && SortsAlone(*own))
          sortsAlone = true;
        break;
      default: break;
    }
  });
  if (sortsAlone) return;  // drawn at its own order
  // A scroll view's content shows only through its viewport.
  engine::Transform* viewport = nullptr;
  if (auto* scroll = go->GetComponent<engine::ScrollRect>(); scroll && scroll->enabled() && scroll->content)
    viewport = scroll->viewport ? scroll->viewport.get() : t;
  const bool clips = viewport == t || std::find(viewports_.begin(), viewports_.end(), t) != viewports_.end();
  const bool wasClipped = clipped_;
  const SDL_Rect before = clip_;
  if (clips && !ClipTo(t, cam)) return;  // nothing of it shows
  if (viewport && viewport != t) viewports_.push_back(viewport);
  // Without a group on the way up the alphas are the graphics' own, no walk needed.
  if (image && image->enabled()) DrawImage(*image, cam, grouped);
  if (raw && raw->enabled()) DrawRawImage(*raw, cam, grouped);
  if (label && label->enabled()) DrawLabel(*label, cam, grouped);
  for (engine::Transform* child : t->children()) DrawTree(child, cam, grouped, drawing);
  if (viewport && viewport != t) viewports_.pop_back();
  if (clips) SetClip(wasClipped ? &before : nullptr);
}

void DesktopPresenter::DrawImage(engine::Image& image, const Camera* cam, bool grouped) {
  Corners q;
  engine::Rect local;
  if (!RectCorners(image.transform(), cam, q, &local)) return;
  Color color = image.color;
  if (grouped) color.a = image.EffectiveAlpha();
  if (color.a <= 0) return;
  std::shared_ptr<engine::Sprite> sprite = image.activeSprite();
  SDL_Texture* tex = nullptr;
  engine::Texture2D* source = nullptr;
  SDL_FRect uv{0, 0, 1, 1};
  if (sprite) {
    source = sprite->texture().get();
    SDL_FRect window;
    if (source) tex = textures_.Get(*source, &window);
    if (source && tex) uv = InWindow(SpriteUv(*sprite, *source), window);
  }
  // The part of the rect drawn on, in its own 0..1 space.
  float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  if (image.preserveAspect && sprite && local.width > 0 && local.height > 0 && sprite->rect().height > 0) {
    const float want = sprite->rect().width / sprite->rect().height, have = local.width / local.height;
    if (want > have) {
      const float h = have / want;
      t0 = 0.5f - h / 2;
      t1 = 0.5f + h / 2;
    } else {
      const float w = want / have;
      s0 = 0.5f - w / 2;
      s1 = 0.5f + w / 2;
    }
  }
  // The drawn part's corners; the fill below works inside them.
  Corners inner = q;
  auto at = [&](float s, float t) {
    const float bx = q.p[0].x + (q.p[1].x - q.p[0].x) * s, by = q.p[0].y + (q.p[1].y - q.p[0].y) * s;
    const float tx = q.p[2].x + (q.p[3].x - q.p[2].x) * s, ty = q.p[2].y + (q.p[3].y - q.p[2].y) * s;
    return SDL_FPoint{bx + (tx - bx) * t, by + (ty - by) * t};
  };
  inner.p[0] = at(s0, t0);
  inner.p[1] = at(s1, t0);
  inner.p[2] = at(s0, t1);
  inner.p[3] = at(s1, t1);

  polygon_.clear();
  const float f = image.fillAmount();
  if (image.type != engine::ImageType::Filled) {
    polygon_ = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  } else if (image.fillMethod == engine::FillMethod::Horizontal) {
    const bool fromRight = image.fillOrigin == 1;
    const float a = fromRight ? 1 - f : 0, b = fromRight ? 1 : f;
    polygon_ = {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
  } else if (image.fillMethod == engine::FillMethod::Vertical) {
    const bool fromTop = image.fillOrigin == 1;
    const float a = fromTop ? 1 - f : 0, b = fromTop ? 1 : f;
    polygon_ = {{0, a}, {1, a}, {1, b}, {0, b}};
  } else {
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    const int o = ((image.fillOrigin % 4) + 4) % 4;
    SDL_FPoint centre{0.5f, 0.5f};
    float start = 0, full = 2 * kPi;
    if (image.fillMethod == engine::FillMethod::Radial360) {
      const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
      start = starts[o];
    } else if (image.fillMethod == engine::FillMethod::Radial180) {
      const SDL_FPoint centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
      const float cw[4] = {kPi, kPi / 2, 0, -kPi / 2};
      centre = centres[o];
      full = kPi;
      start = image.fillClockwise ? cw[o] : cw[o] - kPi;
    } else {
      const SDL_FPoint centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
      const float cw[4] = {kPi / 2, 0, -kPi / 2, kPi};
      centre = centres[o];
      full = kPi / 2;
      start = image.fillClockwise ? cw[o] : cw[o] - kPi / 2;
    }
    if (f >= 1) polygon_ = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    else Wedge(centre, start, dir * full * f, polygon_);
  }
  FillPolygon(inner, polygon_, tex ? source : nullptr, tex, uv, color);
  ++stats_.images;
}

void DesktopPresenter::DrawRawImage(engine::RawImage& image, const Camera* cam, bool grouped) {
  Corners q;
  if (!RectCorners(image.transform(), cam, q)) return;
  Color color = image.color;
  if (grouped) color.a = image.EffectiveAlpha();
  SDL_FRect window{0, 0, 1, 1};
  SDL_Texture* tex = image.texture ? textures_.Get(*image.texture, &window) : nullptr;
  const engine::Rect r = image.uvRect;
  // uvRect counts from the bottom, the uploaded texture from the top. On an
  // atlas page it keeps to the texture's own part (its edge, as alone).
  SDL_FRect uv{r.x, 1 - r.y, r.width, -r.height};
  if (window.w < 1 || window.h < 1) {
    const float u0 = std::clamp(uv.x, 0.0f, 1.0f), u1 = std::clamp(uv.x + uv.w, 0.0f, 1.0f);
    const float v0 = std::clamp(uv.y, 0.0f, 1.0f), v1 = std::clamp(uv.y + uv.h, 0.0f, 1.0f);
    uv = InWindow(SDL_FRect{u0, v0, u1 - u0, v1 - v0}, window);
  }
  static const std::vector<SDL_FPoint> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  FillPolygon(q, kWhole, tex ? image.texture.get() : nullptr, tex, uv, color);
  ++stats_.images;
}

TextStyle DesktopPresenter::LabelStyle(const engine::TextLabel& label, int pixelSize) {
  const bool bold = label.fontStyle == engine::FontStyle::Bold || label.fontStyle == engine::FontStyle::BoldAndItalic;
  const bool italic =
      label.fontStyle == engine::FontStyle::Italic || label.fontStyle == engine::FontStyle::BoldAndItalic;
  // A font named as an even-width ("mono") face gets the even-width face.
  const engine::Object* font = nullptr;
  if (auto* t = dynamic_cast<const engine::Text*>(&label)) font = t->font.get();
  if (auto* t = dynamic_cast<const engine::RichText*>(&label)) font = t->font.get();
  std::string fontName = font ? font->name : "";
  for (char& c : fontName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool mono = fontName.find("mono") != std::string::npos;
  // A font named by a font file's full path is drawn in that file's face.
  std::string face;
  if (!fontName.empty() && fontName[0] == '/' &&
      (fontName.ends_with(".ttf") || fontName.ends_with(".ttc") || fontName.ends_with(".otf")))
    face = font->name;
  return TextStyle{pixelSize, bold, italic, mono, face};
}

void DesktopPresenter::LabelRuns(const engine::TextLabel& label, float scale, std::vector<DesktopText::Run>& runs,
                                 int fontSize) {
  const int size = fontSize > 0 ? fontSize : label.fontSize;
  auto px = [&](int size) {
    return std::clamp(static_cast<int>(std::lround(size * scale)), 1, DesktopText::kMaxPixelSize);
  };
  const TextStyle base = LabelStyle(label, px(size));
  runs.clear();
  if (label.richText) {
    for (engine::MarkupRun& m : engine::RichTextMarkup::Parse(label.text)) {
      TextStyle style = base;
      style.pixelSize = px(m.size ? *m.size * size / std::max(label.fontSize, 1) : size);
      style.bold = base.bold || m.bold;
      style.italic = base.italic || m.italic;
      runs.push_back(DesktopText::Run{std::move(m.text), std::move(style), m.color});
    }
  } else {
    runs.push_back(DesktopText::Run{label.text, base, std::nullopt});
  }
}

int DesktopPresenter::DrawnSize(const engine::TextLabel& label, float scale, float boxW, float boxH, DesktopText& text,
                                std::vector<DesktopText::Run>& runs) {
  if (!label.resizeTextForBestFit) return label.fontSize;
  const bool wrap = label.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
  return engine::BestFitSize(label, boxW, boxH, [&](int size) {
    LabelRuns(label, scale, runs, size);
    engine::LaidText laid;
    for (const TextLine& line :
         text.Layout(runs, wrap ? std::max(boxW, 1.0f) : 0.0f, label.lineSpacing, label.cutsLongWords)) {
      laid.width = std::max(laid.width, line.width);
      laid.height += line.height;
    }
    return laid;
  });
}

void DesktopPresenter::DrawLabel(engine::TextLabel& label, const Camera* cam, bool grouped) {
  if (!text_ || !text_->ready() || label.text.empty()) return;
  Corners q;
  engine::Rect local;
  if (!RectCorners(label.transform(), cam, q, &local)) return;
  const auto [x0, y0, x1, y1] = BoxAround(q.p);
  // Pixels per canvas unit, from how tall the rect came out.
  float scale = local.height > 0 ? (y1 - y0) / local.height : 1.0f;
  if (!(scale > 0) || !std::isfinite(scale)) return;
  const float groupAlpha = grouped ? engine::CanvasGroup::EffectiveAlpha(label.gameObject()) : 1.0f;
  if (groupAlpha <= 0) return;

  const float boxW = x1 - x0, boxH = y1 - y0;
  LabelRuns(label, scale, runs_, DrawnSize(label, scale, boxW, boxH, *text_, runs_));
  const bool wrap = label.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
  const std::vector<TextLine>& lines =
      text_->Layout(runs_, wrap ? std::max(boxW, 1.0f) : 0.0f, label.lineSpacing, label.cutsLongWords);

  // Lines past the bottom are left out unless the label lets them overflow.
  size_t shown = lines.size();
  float blockH = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (label.verticalOverflow == engine::VerticalWrapMode::Truncate && blockH + lines[i].height > boxH + 1.0f &&
        i > 0) {
      shown = i;
      break;
    }
    blockH += lines[i].height;
  }
  const int anchor = static_cast<int>(label.alignment);
  const int column = anchor % 3, row = anchor / 3;
  float top = row == 0 ? y0 : row == 1 ? y0 + (boxH - blockH) / 2 : y1 - blockH;

  std::vector<Offset>& passes = passes_;
  passes.clear();
  shadows_.clear();
  label.gameObject()->ForEachComponent([&](engine::Component* c) {
    if (KindOf(*c) == Kind::Shadow) shadows_.push_back(static_cast<engine::Shadow*>(c));
  });
  for (engine::Shadow* shadow : shadows_) {
    if (!shadow->enabled()) continue;
    Color c = shadow->effectColor;
    if (shadow->useGraphicAlpha) c.a *= label.color.a;
    // Whole pixels off the text, one at least: a fraction would show the
    // shadow beside some labels and hide it under the letters of others.
    auto whole = [](float d) { return d == 0 ? 0.0f : std::copysign(std::max(1.0f, std::round(std::fabs(d))), d); };
    const float dx = whole(shadow->effectDistance.x * scale), dy = whole(-shadow->effectDistance.y * scale);
    if (dynamic_cast<engine::Outline*>(shadow)) {
      for (float ox : {-1.0f, 1.0f})
        for (float oy : {-1.0f, 1.0f}) passes.push_back(Offset{dx * ox, dy * oy, c});
    } else {
      passes.push_back(Offset{dx, dy, c});
    }
  }
  passes.push_back(Offset{0, 0, Color(-1, -1, -1, -1)});  // the text itself

  for (const Offset& pass : passes) {
    float lineTop = top;
    for (size_t i = 0; i < shown; ++i) {
      const TextLine& line = lines[i];
      const float left = column == 0 ? x0 : column == 1 ? x0 + (boxW - line.width) / 2 : x1 - line.width;
      for (const TextPiece& piece : line.pieces) {
        DesktopText::Drawn d = text_->Piece(piece.text, piece.style);
        if (!d.texture) continue;
        Color c = pass.color.a >= 0 ? pass.color : piece.color.value_or(label.color);
        c.a *= groupAlpha;
        const SDL_Color sc = ToSdl(c);
        // On whole pixels: the piece is drawn at the size it was rasterised,
        // and placed a fraction off the software renderer drops a row or a
        // column of it (a thin stem gone), a filtering one blurs it.
        const float x0 = std::round(left + piece.x) + pass.dx;
        const float y0 = std::round(lineTop + line.ascent - piece.ascent) + pass.dy;
        const float x1 = x0 + static_cast<float>(d.width), y1 = y0 + static_cast<float>(d.height);
        // Tinted by its corners' colour, so pieces of a label need no texture state.
        const SDL_Vertex quad[4] = {
            {{x0, y1}, sc, {0, 1}}, {{x1, y1}, sc, {1, 1}}, {{x1, y0}, sc, {1, 0}}, {{x0, y0}, sc, {0, 0}}};
        static constexpr int kQuad[6] = {0, 1, 3, 3, 1, 2};
        Submit(d.texture, true, quad, 4, kQuad, 6);
      }
      lineTop += line.height;
    }
  }
  ++stats_.texts;
}

}  // namespace platform
