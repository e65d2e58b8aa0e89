#pragma once
// Draws what the engine's rendering state holds, once a frame: every enabled
// camera by depth (its clear, then its sprite renderers by sorting layer,
// order and distance), then the screen-space canvases by sorting order
// (images with their fill, texts with their markup, group alphas). The
// target is the renderer's whole output, Screen::width() x height() pixels.
// Quads in a row on one texture and one clip go to the renderer as one
// batch; textures and texts are uploaded only when their content changes.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "platform/desktop/DesktopSoftwareCopies.h"
#include "platform/desktop/DesktopText.h"
#include "platform/desktop/DesktopTextures.h"

namespace engine {
class Camera;
class Canvas;
class Component;
class GameObject;
class Shadow;
class Image;
class MeshRenderer;
class RawImage;
class Sprite;
class SpriteRenderer;
class SpriteMask;
class TextLabel;
class Texture2D;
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
    int copies = 0;   // quads the software renderer drew from copies made ready
    int zoomed = 0;   // cameras drawn at their settled size and stretched to their zoom
  };

  // text may be none: labels are then skipped.
  DesktopPresenter(SDL_Renderer* renderer, DesktopText* text);
  ~DesktopPresenter();
  DesktopPresenter(const DesktopPresenter&) = delete;
  DesktopPresenter& operator=(const DesktopPresenter&) = delete;

  // Sorting layers in drawing order; a name not listed draws after them.
  std::vector<std::string> sortingLayers{"Default"};
  // What shows where no camera draws.
  engine::Color emptyColor = engine::Color::black();
  // On the software renderer, quads drawn stretched or tinted the same way
  // frame after frame come from copies made as they show (see
  // DesktopSoftwareCopies); off, each is stretched and tinted as drawn. A
  // camera zooming in is then drawn at the size it last held still and that
  // picture stretched once, not each of its sprites stretched anew a frame.
  bool softwareCopies = true;

  void Draw();
  const Stats& lastFrame() const { return stats_; }
  DesktopTextures& textures() { return textures_; }
  DesktopSoftwareCopies& copies() { return copies_; }
  bool software() const { return software_; }

  // The runs a label is drawn as at `scale` pixels per canvas unit: the
  // pieces of its markup in the window's faces and pixel sizes, at type size
  // `fontSize` (above 0; its own otherwise), a <size> of the markup in step.
  static void LabelRuns(const engine::TextLabel& label, float scale, std::vector<DesktopText::Run>& runs,
                        int fontSize = 0);
  // The face and style a label's plain text is drawn in, at that pixel size.
  static TextStyle LabelStyle(const engine::TextLabel& label, int pixelSize);
  // The type size a label is drawn at in a box `boxW` x `boxH` pixels: its
  // own, or best fit's laid out in `text`'s fonts as the drawer lays it.
  static int DrawnSize(const engine::TextLabel& label, float scale, float boxW, float boxH, DesktopText& text,
                       std::vector<DesktopText::Run>& runs);

 private:
  struct Corners {
    SDL_FPoint p[4];  // bottom-left, bottom-right, top-left, top-right, in target pixels
  };
  // What the presenter does with a component, found once per type.
  enum class Kind : uint8_t { Other, Sprite, Mesh, Mask, Canvas, Group, Image, RawImage, Label, Shadow };
  Kind KindOf(const engine::Component& c);
  int LayerIndex(const std::string& name) const;
  SDL_FPoint ToTarget(engine::Vector3 world, const engine::Camera* cam) const;
  // The camera's part of the target, rows from the top.
  SDL_Rect View(const engine::Camera& cam) const;
  // The camera clears all of the target before it draws.
  bool ClearsAll(const engine::Camera& cam) const;
  void DrawCamera(engine::Camera& cam);
  // A camera zooming in, drawn at its settled size into a picture of its view
  // that is stretched onto the target; false when it is to be drawn as it is.
  bool DrawZoomedCamera(engine::Camera& cam);
  void DrawSprite(const engine::SpriteRenderer& r, const engine::Camera& cam);
  // A mesh's quads, each its own textured quad.
  void DrawMesh(const engine::MeshRenderer& r, const engine::Camera& cam);
  void DrawCanvas(engine::Canvas& canvas, const engine::Camera* cam);
  // A root canvas, or a nested one keeping a sorting order of its own.
  static bool SortsAlone(engine::Canvas& canvas);
  // grouped: a canvas group sits on the object or above it.
  // `drawing`: the canvas the walk is drawing; a nested one sorting alone is left for its own turn.
  void DrawTree(engine::Transform* t, const engine::Camera* cam, bool grouped, const engine::Canvas* drawing);
  // Narrows the clip to the rect's box on the screen; false when nothing of it is left.
  bool ClipTo(engine::Transform* t, const engine::Camera* cam);
  void DrawImage(engine::Image& image, const engine::Camera* cam, bool grouped);
  void DrawRawImage(engine::RawImage& image, const engine::Camera* cam, bool grouped);
  void DrawLabel(engine::TextLabel& label, const engine::Camera* cam, bool grouped);
  bool RectCorners(engine::Transform* t, const engine::Camera* cam, Corners& out, engine::Rect* local = nullptr) const;
  // A polygon given in the quad's own 0..1 space, filled with the texture's
  // uv window [u0,u1] x [vBottom,vTop] mapped across the quad. `source` is the
  // engine's texture behind tex (none for a plain fill).
  void FillPolygon(const Corners& quad, const std::vector<SDL_FPoint>& st, const engine::Texture2D* source,
                   SDL_Texture* tex, SDL_FRect uv, engine::Color color);
  // For the textured quad q (uv its texture's part) drawn at half its texels
  // or less, the texture's halved level that suits it, the texture
  // coordinates of vertices_ (all of q or a part of it) moved onto it.
  SDL_Texture* Smaller(const Corners& q, SDL_FRect uv, const engine::Texture2D& source, SDL_Texture* tex);
  // The software renderer's axis-aligned quad (a fill when source is none)
  // drawn from a copy made ready; false when it is to be drawn as it is.
  bool DrawCopy(const SDL_Vertex* v, const engine::Texture2D* source, SDL_Color color);
  // A translucent fill of one colour where the last clear's colour shows
  // through it: that part drawn as the opaque colour the two make (the
  // software renderer's fill is far cheaper than its blend). False when
  // nothing of it lies over the clear colour alone.
  bool FillOverClear(SDL_Rect rect, SDL_Color color);
  // The area was just cleared to the colour: nothing drawn on it yet.
  void Cleared(SDL_Rect area, SDL_Color color);
  // A rectangle of one colour, blended when it is translucent.
  void Fill(SDL_Rect rect, SDL_Color color);

  // Geometry joins the batch while its texture and blending stay the same.
  void Submit(SDL_Texture* tex, bool blend, const SDL_Vertex* v, int count, const int* indices, int indexCount);
  // A shape's triangles; in software, unless it is an upright rectangle,
  // cut small enough for the renderer's sums when its picture is large.
  void SubmitShape(SDL_Texture* tex, bool blend, const SDL_Vertex* v, int count, const int* indices, int indexCount,
                   bool rectangle);
  void Flush();
  // A change of clip hands the batch over first; an unchanged one is no call.
  void SetClip(const SDL_Rect* clip);

  SDL_Renderer* renderer_;
  DesktopText* text_;
  bool software_ = false;
  DesktopTextures textures_;
  DesktopSoftwareCopies copies_;
  Stats stats_;
  int width_ = 0, height_ = 0;

  std::unordered_map<const std::type_info*, Kind> kinds_;
  // This frame's things to draw (kept to save allocating them each frame).
  std::vector<engine::GameObject*> objects_;
  std::vector<engine::Camera*> cameras_;
  std::vector<engine::SpriteRenderer*> sprites_;
  std::vector<engine::MeshRenderer*> meshes_;
  std::vector<engine::SpriteMask*> masks_;
  std::vector<engine::Canvas*> canvases_;
  struct Item {
    engine::SpriteRenderer* r;
    engine::MeshRenderer* mesh;
    int layer;
    int order;
    float distance;
    size_t index;
  };
  std::vector<Item> items_;
  std::vector<SDL_Rect> maskRects_;
  // The viewports of the scroll views being drawn, below their scroll views.
  std::vector<engine::Transform*> viewports_;
  struct Offset {
    float dx, dy;
    engine::Color color;
  };
  std::vector<Offset> passes_;
  std::vector<engine::Shadow*> shadows_;

  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> split_;
  std::vector<int> splitIndices_;
  std::vector<SDL_FPoint> polygon_;
  std::vector<DesktopText::Run> runs_;

  SDL_Texture* batchTexture_ = nullptr;
  bool batchBlend_ = true;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  // The last clear (software renderer): its area and colour, and the boxes
  // of everything drawn since.
  bool baseKnown_ = false;
  SDL_Rect base_{};
  SDL_Color baseColor_{};
  std::vector<SDL_Rect> covered_;
  bool clipKnown_ = false;
  bool clipped_ = false;
  SDL_Rect clip_{};
  // Each camera's size on the last frame and the size it last held still
  // for a frame, by its instance id; and the picture a zoom is drawn into.
  struct CameraSize {
    float last = 0, settled = 0;
    int64_t seen = 0;
  };
  std::unordered_map<int, CameraSize> cameraSizes_;
  int64_t frame_ = 0;
  SDL_Texture* zoomPicture_ = nullptr;
  int zoomPictureW_ = 0, zoomPictureH_ = 0;
};

}  // namespace platform
