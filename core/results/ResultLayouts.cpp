#include "core/results/ResultLayouts.h"

#include <algorithm>
#include <cmath>

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/TextFit.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

using namespace engine;

namespace {

RectTransform* Rt(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }

std::vector<GameObject*> ShownChildren(Transform* t) {
  std::vector<GameObject*> out;
  for (Transform* child : t->children())
    if (child->gameObject()->activeSelf()) out.push_back(child->gameObject());
  return out;
}

// A horizontal band of the parent, `left` and `right` in from its sides,
// between the fractions `bottom` and `top` of its height.
void Band(GameObject* go, float left, float right, float bottom, float top) {
  PlaceRect(go, {0, bottom}, {1, top}, {0, 0.5f}, {left, 0}, {-(left + right), 0});
}

void Square(GameObject* go, Vector2 anchor, Vector2 position, float size) {
  PlaceRect(go, anchor, anchor, anchor, position, {size, size});
}

int FontFor(float height, float share, int least, int most) {
  return std::clamp(static_cast<int>(std::lround(height * share)), least, most);
}

// A badge: its icon on the left, its number filling the rest.
void FitBadge(GameObject* badge, Vector2 position, Vector2 size) {
  if (!badge) return;
  PlaceRect(badge, {1, 0}, {1, 0}, {1, 0}, position, size);
  if (Transform* icon = badge->transform()->Find("Icon"))
    Square(icon->gameObject(), {0, 0.5f}, {size.y * 0.15f, 0}, size.y * 0.8f);
  for (Text* t : badge->GetComponentsInChildren<Text>(true)) {
    Band(t->gameObject(), size.y * 1.0f, size.y * 0.15f, 0, 1);
    t->fontSize = FontFor(size.y, 0.62f, 12, 24);
  }
}

}  // namespace

void ButtonRow::Arrange() {
  RectTransform* bar = Rt(gameObject());
  if (!bar) return;
  std::vector<GameObject*> shown = ShownChildren(bar);
  const float width = bar->rect().width;
  if (shown == laidOut_ && width == width_) return;
  laidOut_ = shown;
  width_ = width;
  const int n = static_cast<int>(shown.size());
  if (n == 0) return;
  const float w = std::min(buttonWidth, (width - gap * (n - 1)) / n);
  const float total = w * n + gap * (n - 1);
  for (int i = 0; i < n; ++i) {
    RectTransform* rt = Rt(shown[static_cast<size_t>(i)]);
    if (!rt) continue;
    const float h = rt->sizeDelta.y;
    rt->anchorMin = rt->anchorMax = Vector2(0.5f, 0.5f);
    rt->pivot = Vector2(0.5f, 0.5f);
    rt->anchoredPosition = Vector2(-total / 2 + w / 2 + i * (w + gap), 0);
    if (rt->sizeDelta.x != w) {
      rt->sizeDelta.x = w;
      // A face drawn for its new size keeps its corners round.
      if (auto* face = rt->gameObject()->GetComponent<Image>())
        face->sprite =
            PanelPictures::Button(static_cast<int>(w), static_cast<int>(h), std::min(static_cast<int>(h) / 2, 30));
    }
  }
}

void SongRowList::Arrange() {
  RectTransform* area = Rt(gameObject());
  if (!area) return;
  // The rows this list set aside for want of room count as its own: they come back when it grows.
  auto setAside = [this](GameObject* go) {
    return std::any_of(setAside_.begin(), setAside_.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
  };
  std::vector<GameObject*> rows;
  for (Transform* child : area->children()) {
    GameObject* go = child->gameObject();
    if (go->GetComponent<SongUI>() && (go->activeSelf() || setAside(go))) rows.push_back(go);
  }
  const Rect r = area->rect();
  // Too low for a row to read: none is drawn or takes a tap, and no header.
  const bool room = r.height >= leastHeight;
  if (header) header->SetActive(!rows.empty() && room);
  auto* group = gameObject()->GetComponent<CanvasGroup>();
  if (!group && !room) group = gameObject()->AddComponent<CanvasGroup>();
  if (group) {
    group->alpha = room ? 1.0f : 0.0f;
    group->blocksRaycasts = room;
    group->interactable = room;
  }
  if (rows == laidOut_ && r.width == width_ && r.height == height_) return;
  laidOut_ = rows;
  width_ = r.width;
  height_ = r.height;
  const int n = static_cast<int>(rows.size());
  if (n == 0) return;
  const float oneColumnRow = (r.height - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
  const int columns = n <= oneColumnUpTo && (n == 1 || oneColumnRow >= minRowHeight) ? 1 : 2;
  // No more lines than stay tall enough to read: the songs past them wait
  // until the list has room again.
  const int fit = std::max(1, static_cast<int>(std::floor((r.height + gap) / (minRowHeight + gap))));
  const int lines = std::min((n + columns - 1) / columns, fit);
  const int shown = std::min(n, lines * columns);
  const float h = std::max(1.0f, std::min(rowHeight, (r.height - gap * (lines - 1)) / lines));
  const float w = (r.width - gap * (columns - 1)) / columns;
  setAside_.clear();
  for (int i = shown; i < n; ++i) {
    rows[static_cast<size_t>(i)]->SetActive(false);
    setAside_.emplace_back(rows[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < shown; ++i) {
    const int line = i / columns, column = i % columns;
    GameObject* row = rows[static_cast<size_t>(i)];
    row->SetActive(true);
    PlaceRect(row, {0, 1}, {0, 1}, {0, 1}, {column * (w + gap), -line * (h + gap)}, {w, h});
    if (auto* song = row->GetComponent<SongUI>()) FitRow(*song, w, h);
  }
}

void SongRowList::FitRow(SongUI& row, float w, float h) {
  const float pad = std::max(8.0f, h * 0.12f), slot = h * 0.62f, star = h * 0.44f;
  if (Image* back = row.mainBackground.get())
    back->sprite = PanelPictures::Card(static_cast<int>(w), static_cast<int>(h), std::min(18, static_cast<int>(h / 3)),
                                       Color(0.86f, 0.86f, 0.86f, 1), Color(1, 1, 1, 1));
  for (const Ref<GameObject>& slotted : {row.iconLock, row.unlockGroup})
    if (slotted) Square(slotted.get(), {0, 0.5f}, {pad, 0}, slot);
  // The like star (and the leaderboard) on the name's line, the badges on the singer's.
  if (TabHeader* fav = row.favoriteStar.get()) Square(fav->gameObject(), {1, 1}, {-pad, -h * 0.06f}, star);
  Button* board = row.songLeaderboardButton.get();
  const bool boardShown =
      board && board->gameObject()->activeSelf() && row.songLeaderBoardIcon && row.songLeaderBoardIcon->activeSelf();
  if (board) Square(board->gameObject(), {1, 1}, {-pad - star - 6, -h * 0.06f}, star);

  const float left = pad + slot + pad;
  const float nameRight = pad + (boardShown ? 2 : 1) * (star + 6);
  // Under the name at the right: a locked row's prices, then the new mark.
  const Vector2 badge(h * 1.25f, h * 0.36f);
  float right = pad;
  for (GameObject* price : {row.unlockButton.get(), row.unlockByCoinObject.get()}) {
    if (!price || !price->activeSelf()) continue;
    FitBadge(price, {-right, h * 0.1f}, badge);
    right += badge.x + 6;
  }
  if (GameObject* fresh = row.gNewIcon.get()) {
    // A language's longer word ("NOUV.") is set smaller to stay on the pill,
    // down to a size still read in a small window (8 px at 360 x 640); the pill widens past that.
    constexpr int kLeast = 18;
    // Never lower than its type: a short row's pill still holds its word.
    Vector2 size(h * 0.72f, std::max(h * 0.3f, kLeast + 2.0f));
    const std::vector<Text*> words = fresh->GetComponentsInChildren<Text>(true);
    for (Text* t : words) size.x = std::max(size.x, BoldWidth(t->text, kLeast) + 8);
    PlaceRect(fresh, {1, 0}, {1, 0}, {1, 0}, {-right, h * 0.13f}, size);
    for (Text* t : words) t->fontSize = FittingSize(t->text, FontFor(h, 0.2f, kLeast, 18), size.x - 8, kLeast);
    if (fresh->activeSelf()) right += size.x + 6;
  }
  const float singerRight = right;
  if (Text* name = row.songNameTxt.get()) {
    Band(name->gameObject(), left, nameRight, 0.46f, 0.98f);
    // A long name takes a smaller size rather than run under the star.
    const float room = w - left - nameRight - 10;
    const int largest = FontFor(h, 0.34f, 16, 30);
    name->fontSize = FittingSize(name->PlainText(), largest, room, 12);
    // A name too long even then (a mod's may run to any length) is cut short
    // in the row's least size of type rather than shrunk past reading.
    if (BoldWidth(name->PlainText(), name->fontSize) > room && name->text == name->PlainText()) {
      name->fontSize = std::min(largest, 16);
      name->text = engine::CutToWidth(*name, "", name->text, room, 1.05f);
    }
  }
  if (Text* singer = row.singerTxt.get()) {
    Band(singer->gameObject(), left, singerRight, 0.04f, 0.48f);
    constexpr int kLeast = 10;
    const float room = w - left - singerRight;
    singer->fontSize = FittingSize(singer->PlainText(), FontFor(h, 0.26f, 13, 23), room, kLeast);
    // A locked row in a narrow card: its prices take the singer's line, which
    // gives way rather than shrink past reading.
    singer->set_enabled(BoldWidth(singer->PlainText(), kLeast) <= room);
  }
  if (Text* index = row.indexTxt.get()) PlaceRect(index->gameObject(), {0, 0}, {0, 0}, {0, 0}, {}, {0, 0});
}

}  // namespace game
