#pragma once
// Draws what the engine's rendering state holds, once a frame: every enabled
// camera by depth (its clear, then its sprite renderers by sorting layer,
// order and distance), then the screen-space canvases by sorting order
// (images with their fill, texts with their markup, group alphas). The
// target is the renderer's whole output, Screen::width() x height() pixels.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "platform/desktop/DesktopText.h"
#include "platform/desktop/DesktopTextures.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class MeshRenderer;
class RawImage;
class Sprite;
class SpriteRenderer;
class SpriteMask;
class TextLabel;
class Transform;
}  // namespace engine

namespace platform {

class DesktopPresenter {
 public:
  struct Stats {
    int cameras = 0;
    int sprites = 0;
    int meshQuads = 0;
    int images = 0;
    int texts = 0;
    int batches = 0;  // draw calls handed to the renderer
  };

  // text may be none: labels are then skipped.
  DesktopPresenter(SDL_Renderer* renderer, DesktopText* text);

  // Sorting layers in drawing order; a name not listed draws after them.
  std::vector<std::string> sortingLayers{"Default"};
  // What shows where no camera draws.
  engine::Color emptyColor = engine::Color::black();

  void Draw();
  const Stats& lastFrame() const { return stats_; }
  DesktopTextures& textures() { return textures_; }

 private:
  struct Corners {
    SDL_FPoint p[4];  // bottom-left, bottom-right, top-left, top-right, in target pixels
  };
  int LayerIndex(const std::string& name) const;
  SDL_FPoint ToTarget(engine::Vector3 world, const engine::Camera* cam) const;
  void DrawCamera(engine::Camera& cam, const std::vector<engine::SpriteRenderer*>& renderers,
                  const std::vector<engine::MeshRenderer*>& meshes, const std::vector<engine::SpriteMask*>& masks);
  void DrawSprite(const engine::SpriteRenderer& r, const engine::Camera& cam);
  // A mesh's quads, each its own textured quad.
  void DrawMesh(const engine::MeshRenderer& r, const engine::Camera& cam);
  void DrawCanvas(engine::Canvas& canvas, const engine::Camera* cam);
  void DrawTree(engine::Transform* t, const engine::Camera* cam);
  void DrawImage(engine::Image& image, const engine::Camera* cam);
  void DrawRawImage(engine::RawImage& image, const engine::Camera* cam);
  void DrawLabel(engine::TextLabel& label, const engine::Camera* cam);
  bool RectCorners(engine::Transform* t, const engine::Camera* cam, Corners& out, engine::Rect* local = nullptr) const;
  // A polygon given in the quad's own 0..1 space, filled with the texture's
  // uv window [u0,u1] x [vBottom,vTop] mapped across the quad.
  void FillPolygon(const Corners& quad, const std::vector<SDL_FPoint>& st, SDL_Texture* tex, SDL_FRect uv,
                   engine::Color color);

  SDL_Renderer* renderer_;
  DesktopText* text_;
  DesktopTextures textures_;
  Stats stats_;
  int width_ = 0, height_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> polygon_;
  std::vector<DesktopText::Run> runs_;
};

}  // namespace platform
