#include "core/results/ResultSceneLooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/CardFollowsRect.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/SameTypeSize.h"
#include "core/results/KezGameResult.h"
#include "core/results/ResultLayouts.h"
#include "core/results/ResultStamp.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "progression/rewards/KezWeekClear.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {

using namespace engine;
using Icon = PanelPictures::Icon;

namespace {
// The button bar's bottom above its dock's and its height.
constexpr float kBarBottom = 30, kBarHeight = 124;
// The band announcements stand in above the dock's foot: over the buttons,
// so a player can go on while the cards show, and as high as the rating
// question that waits for them, so the songs end above either alike.
constexpr float kAnnouncementFoot = kBarBottom + kBarHeight + 10;
static_assert(kAnnouncementFoot == KezGameResult::kTallButtonsFoot);
constexpr float kAnnouncementTop = KezGameResult::kPromptFoot + KezGameResult::kPromptHeight;
// The new best's pill stands in from the column's right edge, clear of a tall
// window's side, and narrow enough to keep clear of the score's last digit.
constexpr float kBestPillInset = 20;
constexpr Vector2 kBestPill{120, 40};
constexpr int kBestLabelSize = 19;
// The least its label is drawn at, in screen pixels: a wide column scaled
// down (a window near square) keeps the pill at least this large, growing
// into the room right of it, towards the songs.
constexpr float kBestLabelLeast = 8.5f;
// The clear counter's type size, and the least it is drawn at in screen
// pixels where its room asks it smaller; and the room it keeps from its
// neighbours at its punch's peak, in the column's units.
constexpr int kCountSize = 34;
constexpr float kCountLeast = 8.5f;
constexpr float kCountMargin = 3;
// A rating's stamp: its pill, in canvas units at rest, and its word's type.
constexpr Vector2 kStampPill{264, 68};
constexpr int kStampSize = 34;

// Canvas units of a 720 x 1280 screen, from the top edge down.
void Row(Text* t, float top, float height, int size, TextAnchor alignment, float width = 660) {
  if (!t) return;
  PlaceRect(t->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, height});
  StyleLabel(t, size, alignment, t->color);
  // The screen writes these itself, translated: only the font follows the language.
  InScriptTextTranslatorUI::AddTo(t);
}

// A counter on a button's top-right corner ("x3", a coin price).
void CornerBadge(Text* t, Color color) {
  if (!t) return;
  StyleLabel(t, 22, TextAnchor::MiddleCenter, Color::white(), true);
  InScriptTextTranslatorUI::AddTo(t);
  auto* pill = t->gameObject()->AddComponent<Image>();
  pill->sprite = PanelPictures::Button(64, 34, 17);
  pill->color = color;
  pill->raycastTarget = false;
  PlaceRect(t->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-12, -8}, {64, 34});
}

void NavButton(GameObject* button, const std::string& label, Color color, Icon icon) {
  DressButton(button, {label, color, icon, {160, 124}, ButtonLook::Shape::Tile, 26});
  // A low wide window scales the bar well down, where the window's rounding
  // draws the small captions wider than their measure.
  if (auto* face = button->GetComponent<ButtonFaceLayout>()) {
    face->fontSlack = 0.3f;
    face->Lay();
  }
  // Its own label, not a badge's count that sits on the button before it.
  Transform* own = button->transform()->Find("Label");
  Text* text = own ? own->GetComponent<Text>() : nullptr;
  TextTranslatorUI::AddTo(text ? text : button->GetComponentInChildren<Text>(true));
}

void CornerButton(GameObject* button, const std::string& label, std::optional<Icon> icon, float x) {
  if (!button) return;
  DressButton(button, {label, Color(0.3f, 0.2f, 0.52f, 0.95f), icon, {64, 64}, ButtonLook::Shape::Round, 24});
  if (!label.empty()) TextTranslatorUI::AddTo(button->GetComponentInChildren<Text>(true));
  PlaceRect(button, {1, 1}, {1, 1}, {1, 1}, {x, -20}, {64, 64});
}

// A small picture child that the row shows or hides as a whole.
Image* Piece(GameObject* parent, const std::string& name, Icon icon, Color color, bool touches = false) {
  Image* image = AddPicture(parent->transform(), name, PanelPictures::IconSprite(icon), color);
  StretchRect(image->gameObject());
  image->raycastTarget = touches;
  return image;
}

void DressBadge(GameObject* badge, Icon icon, Color color) {
  if (!badge) return;
  auto* pill = badge->AddComponent<Image>();
  pill->sprite = PanelPictures::Button(90, 32, 16);
  pill->color = color;
  pill->raycastTarget = false;
  Image* mark = AddPicture(badge->transform(), "Icon", PanelPictures::IconSprite(icon), Color::white());
  mark->transform()->SetAsFirstSibling();
  for (Text* t : badge->GetComponentsInChildren<Text>(true))
    InScriptTextTranslatorUI::AddTo(StyleLabel(t, 18, TextAnchor::MiddleCenter, Color::white(), true));
}

// The recommended-song row template: its copies are laid out by the list.
void DressSongRow(SongUI* row) {
  if (!row) return;
  row->backgroundColor = {Color(0.3f, 0.26f, 0.4f, 1), Color(0.2f, 0.4f, 0.8f, 1)};  // locked, open
  if (Image* back = row->mainBackground.get()) {
    back->color = row->backgroundColor[1];
    back->raycastTarget = true;
  }
  StyleLabel(row->songNameTxt.get(), 26, TextAnchor::MiddleLeft, Color::white(), true);
  StyleLabel(row->singerTxt.get(), 20, TextAnchor::MiddleLeft, PanelColors::lavender);
  for (Text* t : {row->songNameTxt.get(), row->singerTxt.get()})
    if (t) t->horizontalOverflow = HorizontalWrapMode::Overflow;
  StyleLabel(row->indexTxt.get(), 20, TextAnchor::MiddleCenter);
  // Names and numbers the row writes: only their font follows the language.
  for (Text* t : {row->songNameTxt.get(), row->singerTxt.get(), row->indexTxt.get()})
    InScriptTextTranslatorUI::AddTo(t);
  if (GameObject* lock = row->iconLock.get()) Piece(lock, "Lock", Icon::Lock, PanelColors::lavender);
  if (GameObject* open = row->unlockGroup.get()) {
    Image* disc = AddPicture(open->transform(), "Disc", PanelPictures::Disc(64), PanelColors::go);
    StretchRect(disc->gameObject());
    Image* play = Piece(open, "Play", Icon::Play, Color::white());
    PlaceRect(play->gameObject(), {0.22f, 0.22f}, {0.82f, 0.78f}, {0.5f, 0.5f}, {}, {});
  }
  if (TabHeader* fav = row->favoriteStar.get()) {
    for (const Ref<GameObject>& on : fav->listObjActive)
      if (on) Piece(on.get(), "Star", Icon::Star, PanelColors::gold, true);
    if (GameObject* off = fav->objInActive.get()) Piece(off, "Star", Icon::StarHollow, PanelColors::lavender, true);
    for (Transform* t : fav->transform()->children()) StretchRect(t->gameObject());
  }
  DressBadge(row->unlockButton.get(), Icon::Advert, PanelColors::advert);
  DressBadge(row->unlockByCoinObject.get(), Icon::Coin, Color(0.8f, 0.6f, 0.08f, 1));
  if (GameObject* fresh = row->gNewIcon.get()) {
    auto* pill = fresh->AddComponent<Image>();
    pill->sprite = PanelPictures::Button(60, 24, 12);
    pill->color = PanelColors::danger;
    pill->raycastTarget = false;
    Text* label = AddLabel(fresh->transform(), "Label", "NEW", 16, TextAnchor::MiddleCenter, Color::white(), true);
    TextTranslatorUI::AddTo(label);
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    StretchRect(label->gameObject());
  }
  // The leaderboard mark is the button's face, so a hidden mark leaves nothing to press.
  if (Button* board = row->songLeaderboardButton.get()) {
    if (GameObject* mark = row->songLeaderBoardIcon.get()) {
      mark->transform()->SetParent(board->transform(), false);
      StretchRect(mark);
      auto* image = mark->AddComponent<Image>();
      image->sprite = PanelPictures::IconSprite(Icon::Podium);
      image->color = PanelColors::gold;
    }
  }
  SongRowList::FitRow(*row, 660, 92);
}

}  // namespace

void DressResultScreen(KezGameResult& screen) {
  GameObject* panel = screen.gameObject();
  auto* canvas = panel->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  auto* scaler = panel->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* t = panel->transform();

  Image* back = AddPicture(t, "Backdrop", nullptr, Color(0.09f, 0.05f, 0.18f, 1), true);
  StretchRect(back->gameObject());

  Row(screen.gameResultText.get(), 34, 104, 72, TextAnchor::MiddleCenter);
  if (Text* title = screen.gameResultText.get()) title->fontStyle = FontStyle::Bold;
  Row(screen.txtSongName.get(), 138, 44, 30, TextAnchor::MiddleCenter);
  Row(screen.txtScore.get(), 180, 84, 60, TextAnchor::MiddleCenter);
  if (Text* score = screen.txtScore.get()) score->fontStyle = FontStyle::Bold;
  if (GameObject* best = screen.gNewHighScore.get()) {
    auto* pill = best->AddComponent<Image>();
    pill->sprite = PanelPictures::Button(static_cast<int>(kBestPill.x), static_cast<int>(kBestPill.y), 20);
    pill->color = PanelColors::gold;
    pill->raycastTarget = false;
    PlaceRect(best, {1, 1}, {1, 1}, {1, 1}, {-kBestPillInset, -202}, kBestPill);
    Text* label = AddLabel(best->transform(), "Label", "NEW BEST", kBestLabelSize, TextAnchor::MiddleCenter,
                           Color(0.2f, 0.1f, 0.3f, 1), true);
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    TextTranslatorUI::AddTo(label);
    PlaceRect(label->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {});
  }

  // The judgement table on the left lines its numbers up with spaces: an
  // even-width face. The counting clear percentage stands at its right,
  // between the best-score pill and the coin panel.
  if (Text* table = screen.txtResult.get()) {
    // Ten lines at most, clear of the counter at its right.
    PlaceRect(table->gameObject(), {0, 1}, {0, 1}, {0, 1}, {44, -280}, {screen.ResultTextWidth(), 332});
    StyleLabel(table, screen.ResultTextSize(false), TextAnchor::UpperLeft, table->color);
    table->font = std::make_shared<Font>("DejaVu Sans Mono");
    table->lineSpacing = 1.0f;
  }
  if (Text* counter = screen.accuracyNumberRunning.get()) {
    // Pivoted at its middle, so its closing punch (twice its size) swells in
    // place; the shape sets its type and place each frame so that the peak
    // keeps off the score, the pill, the table and the coin panel.
    PlaceRect(counter->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-194, -310}, {276, 120});
    StyleLabel(counter, kCountSize, TextAnchor::MiddleCenter, PanelColors::gold, true);
    InScriptTextTranslatorUI::AddTo(counter);
  }

  // Each rating's stamp stands where the count ends: its word in the
  // rating's colour on a faint pill of it, unlike a button's solid face; a
  // lost play has its title alone.
  struct Stamp {
    GameObject* group;
    const char* word;
    Color ink;
  };
  const Stamp stamps[] = {
      {screen.groupPerfect.get(), "PERFECT", PanelColors::gold},
      {screen.groupExcellent.get(), "EXCELLENT", Color(0.35f, 0.85f, 1, 1)},
      {screen.groupGreat.get(), "GREAT", Color(0.35f, 0.9f, 0.5f, 1)},
      {screen.groupGood.get(), "GOOD", Color(0.45f, 0.7f, 1, 1)},
      {screen.groupShit.get(), "BAD", PanelColors::lavender},
  };
  for (const Stamp& stamp : stamps) {
    if (!stamp.group) continue;
    PlaceRect(stamp.group, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-194, -310}, {276, 120});
    GameObject* pill = GameObject::CreateUI("Stamp", stamp.group->transform());
    PlaceRect(pill, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kStampPill);
    auto* face = pill->AddComponent<Image>();
    face->sprite = PanelPictures::Button(static_cast<int>(kStampPill.x), static_cast<int>(kStampPill.y), 24);
    face->color = Color(stamp.ink.r, stamp.ink.g, stamp.ink.b, 0.2f);
    face->raycastTarget = false;
    Text* word = AddLabel(pill->transform(), "Word", stamp.word, kStampSize, TextAnchor::MiddleCenter, stamp.ink, true);
    TextTranslatorUI::AddTo(word);
    PlaceRect(word->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-16, -8});
    auto* lands = stamp.group->AddComponent<ResultStamp>();
    if (Text* counter = screen.accuracyNumberRunning.get()) lands->counter = Ref<GameObject>(counter->gameObject());
    lands->face = Ref<Transform>(pill->transform());
    lands->unratedShowsNone = stamp.group == screen.groupShit.get();
  }

  // The recommended songs below the table.
  if (Transform* list = screen.container.get()) {
    Text* header = AddLabel(t, "txtRecommended", "MORE SONGS", 24, TextAnchor::MiddleLeft, PanelColors::lavender, true);
    PlaceRect(header->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -616}, {664, 34});
    TextTranslatorUI::AddTo(header);
    header->gameObject()->SetActive(false);
    PlaceRect(list->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -652}, {664, 446});
    auto* layout = list->gameObject()->AddComponent<SongRowList>();
    layout->header = Ref<GameObject>(header->gameObject());
  }
  for (SongUI* row : {screen.songPrefab.get(), screen.landscapeSongPrefab.get(), screen.shootingSongPrefab.get()})
    DressSongRow(row);

  // The way on: whichever buttons the play leaves, side by side at the
  // bottom, above the advertising banner with the songs' list's end.
  RectTransform* dock = BannerArea::DockAbove(t, KezGameResult::kBannerDockName);
  if (Transform* list = screen.container.get()) list->SetParent(dock, false);
  // No room until the shape lays it out for the window; shown only while
  // cards stand in it, when the songs' list ends above it.
  GameObject* announcements = GameObject::CreateUI("AnnouncementArea", dock);
  PlaceRect(announcements, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
  announcements->SetActive(false);
  screen.announcementArea = static_cast<RectTransform*>(announcements->transform());
  GameObject* bar = GameObject::CreateUI("ButtonBar", dock);
  PlaceRect(bar, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kBarBottom}, {680, kBarHeight});
  bar->AddComponent<ButtonRow>();
  struct Nav {
    Ref<GameObject> button;
    const char* label;
    Color color;
    Icon icon;
  };
  const Color coin(0.82f, 0.6f, 0.06f, 1);
  const Nav navs[] = {
      {screen.btnHome, "Home", PanelColors::home, Icon::Home},
      {screen.btnReplay, "Replay", PanelColors::replay, Icon::Replay},
      {screen.btnUnlockAndReplay, "Replay", PanelColors::advert, Icon::Advert},
      {screen.btnReplayPractice, "Practice", Color(0.12f, 0.42f, 0.6f, 1), Icon::Replay},
      {screen.btnNext, "Next", PanelColors::go, Icon::Next},
      {screen.btnUnlockAndNext, "Next", PanelColors::advert, Icon::Advert},
      {screen.btnUnlockByCoinAndNext, "Next", coin, Icon::Coin},
  };
  std::vector<Ref<ButtonFaceLayout>> faces;
  for (const Nav& nav : navs) {
    if (!nav.button) continue;
    nav.button->transform()->SetParent(bar->transform(), false);
    NavButton(nav.button.get(), nav.label, nav.color, nav.icon);
    faces.emplace_back(nav.button->GetComponent<ButtonFaceLayout>());
  }
  // One type size along the bar: a longer caption (Practice) sets it for all.
  bar->AddComponent<SameTypeSize>()->faces = std::move(faces);
  CornerBadge(screen.txtNumAdsRemainCurrentSong.get(), Color(0.16f, 0.1f, 0.3f, 1));
  CornerBadge(screen.txtNumAdsRemainNextSong.get(), Color(0.16f, 0.1f, 0.3f, 1));
  CornerBadge(screen.txtNumCoinNeedNextSong.get(), Color(0.16f, 0.1f, 0.3f, 1));
  CornerButton(screen.buttonLeaderboard.get(), "", Icon::Podium, -20);
  CornerButton(screen.buttonLeaderboardPP.get(), "PP", std::nullopt, -94);
  panel->AddComponent<ResultShape>()->screen = &screen;
}

void ResultShape::LateUpdate() {
  KezGameResult* result = screen.get();
  if (!result) return;
  const int wide = Screen::width() > Screen::height() ? 1 : 0;
  if (auto* scaler = result->GetComponent<CanvasScaler>()) {
    // Narrower than 9:16 the mean of width and height leaves the canvas short
    // of the 720 units the tall layout spans: there the width leads, and the
    // songs take the extra height.
    const bool narrow = wide == 0 && static_cast<long>(Screen::width()) * 16 < static_cast<long>(Screen::height()) * 9;
    const float match = narrow ? 0.0f : 0.5f;
    if (scaler->matchWidthOrHeight != match) {
      scaler->matchWidthOrHeight = match;
      Canvas::ForceUpdateCanvases();
    }
  }
  const float floor = ListFloor(*result);
  Transform* dock = result->transform()->Find(KezGameResult::kBannerDockName);
  auto* dockRect = dock ? dynamic_cast<RectTransform*>(dock) : nullptr;
  const Vector2 room = dockRect ? dockRect->rect().size() : Vector2(0, 0);
  if (wide != wide_ || floor != floor_ || room.x != room_.x || room.y != room_.y) {
    wide_ = wide;
    floor_ = floor;
    room_ = room;
    Place(*result, wide == 1);
  }
  KeepSwellInside(*result, wide == 1);
  PlaceStamps(*result, wide == 1);
}

void ResultShape::PlaceStamps(KezGameResult& screen, bool wide) {
  // In the room the count swells into, which it leaves to the stamp, at its
  // top and in the middle across; a room smaller than the pill shrinks it whole.
  Room room;
  if (!CountRoom(screen, wide, room)) return;
  const float k = ColumnScale(screen, wide);
  const float across = room.right - room.left, down = room.foot - room.top;
  const float fit = std::clamp(std::min(across / (kStampPill.x * k), down / (kStampPill.y * k)), 0.0f, 1.0f);
  const float high = kStampPill.y * k * fit;
  const Canvas* canvas = screen.GetComponent<Canvas>();
  const bool readable = (canvas ? canvas->scaleFactor() : 1) * k * fit * kStampSize >= kCountLeast;
  for (const Ref<GameObject>* group :
       {&screen.groupPerfect, &screen.groupExcellent, &screen.groupGreat, &screen.groupGood, &screen.groupShit}) {
    auto* rect = group->get() ? dynamic_cast<RectTransform*>((*group)->transform()) : nullptr;
    if (!rect) continue;
    PlaceRect(rect->gameObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {(room.left + room.right) / 2, -(room.top + high / 2)},
              kStampPill);
    rect->localScale = Vector3(k * fit, k * fit, 1);
    if (auto* stamp = rect->gameObject()->GetComponent<ResultStamp>()) stamp->roomy = readable;
  }
}

float ResultShape::ListFloor(KezGameResult& screen) {
  float floor = kBarBottom + kBarHeight + 10;
  Transform* dock = screen.transform()->Find(KezGameResult::kBannerDockName);
  if (!dock) return floor;
  // What else stands on the dock over the buttons (an in-house strip, the
  // rating prompt, announcements) keeps the songs above it; a panel slid
  // below the foot does not.
  for (int i = 0; i < dock->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(dock->GetChild(i));
    if (!r || r->gameObject()->name == "ButtonBar" || r == screen.container.get() || !r->gameObject()->activeSelf())
      continue;
    bool shown = r->childCount() == 0;
    for (int j = 0; j < r->childCount() && !shown; ++j) shown = r->GetChild(j)->gameObject()->activeSelf();
    if (!shown) continue;
    floor = std::max(floor, r->anchoredPosition.y + r->sizeDelta.y * r->localScale.y * (1 - r->pivot.y) + 10);
  }
  return floor;
}

float ResultShape::ColumnScale(KezGameResult& screen, bool wide) {
  auto* dock = dynamic_cast<RectTransform*>(screen.transform()->Find(KezGameResult::kBannerDockName));
  if (!dock) return 1;
  if (!wide) return KezGameResult::TallColumnScale(dock->rect().height);
  return BannerFitFrame::ScaleFor(dock->rect().size(),
                                  {KezGameResult::kWideColumnWidth, KezGameResult::kWideColumnHeight},
                                  KezGameResult::kWideSongsWidth);
}

bool ResultShape::CountRoom(KezGameResult& screen, bool wide, Room& room) {
  auto* space = dynamic_cast<RectTransform*>(screen.transform());
  if (!space) return false;
  // Under the score and its new-best pill, over the coin panel, right of
  // the table and inside the screen (the column when wide), in the screen's
  // units from its top left corner.
  const Rect screenBox = RectGeometry::WorldRect(space);
  const float unit = screenBox.width / space->rect().width;
  if (!(unit > 0)) return false;
  auto box = [&](GameObject* go) -> std::optional<Room> {
    auto* r = go && go->activeSelf() ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    if (!r) return std::nullopt;
    const Rect b = RectGeometry::WorldRect(r);
    return Room{(b.xMin() - screenBox.xMin()) / unit, (screenBox.yMax() - b.yMax()) / unit,
                (b.xMax() - screenBox.xMin()) / unit, (screenBox.yMax() - b.yMin()) / unit};
  };
  const float k = ColumnScale(screen, wide), margin = kCountMargin * k;
  const float width = space->rect().width;
  room = Room{0, 0, (wide ? KezGameResult::kWideColumnWidth * k : width) - margin, 0};
  // The score's one line stands in the middle of its row, whose foot it does not reach.
  if (Text* score = screen.txtScore.get())
    if (auto b = box(score->gameObject()))
      room.top = std::max(room.top, (b->top + b->foot) / 2 + score->preferredHeight() * k / 2 + margin);
  if (auto b = box(screen.gNewHighScore.get())) room.top = std::max(room.top, b->foot + margin);
  // Right of the judgement table's width, where every mode's result shows
  // it: a wider table (the food run's lines) comes only once it is gone.
  if (Text* table = screen.txtResult.get())
    if (auto b = box(table->gameObject())) {
      room.left = std::min(b->right, b->left + KezGameResult::kJudgementTableWidth * k) + margin;
      room.foot = b->foot - margin;
    }
  if (auto b = box(screen.coinRewardInfo.get()))
    if (b->right > room.left && b->left < room.right) room.foot = std::min(room.foot, b->top - margin);
  return true;
}

void ResultShape::KeepSwellInside(KezGameResult& screen, bool wide) {
  Text* counter = screen.accuracyNumberRunning.get();
  RectTransform* rect = counter ? counter->rectTransform() : nullptr;
  auto* space = dynamic_cast<RectTransform*>(screen.transform());
  if (!rect || !space || rect->parent() != space || !counter->gameObject()->activeInHierarchy()) return;
  // The room its punch may swell into.
  Room room;
  if (!CountRoom(screen, wide, room)) return;
  const float k = ColumnScale(screen, wide);
  const float width = space->rect().width;

  // Its type at the largest size whose peak (1 + the punch times its size
  // at rest) fits that room, no larger than its own, and never drawn
  // smaller than a player reads.
  constexpr float kSwell = 1 + KezGameResult::kCountPunch;
  counter->fontSize = kCountSize;
  const float wideAt = counter->preferredWidth() * k * kSwell, highAt = counter->preferredHeight() * k * kSwell;
  float fit = 1;
  if (wideAt > 0) fit = std::min(fit, (room.right - room.left) / wideAt);
  if (highAt > 0) fit = std::min(fit, (room.foot - room.top) / highAt);
  const Canvas* canvas = screen.GetComponent<Canvas>();
  const float pixels = canvas ? canvas->scaleFactor() * k : k;
  const float least = pixels > 0 ? std::ceil(kCountLeast / pixels) : 1;
  counter->fontSize = static_cast<int>(std::max(least, std::floor(kCountSize * fit)));
  // Just under the score, as high as its peak needs, and in the middle
  // across: its rect is the room the peak takes, in the column's units.
  const float high = std::min(counter->preferredHeight() * k * kSwell, room.foot - room.top);
  const Vector2 middle{(room.left + room.right) / 2, room.top + high / 2};
  rect->anchoredPosition = Vector2(middle.x - rect->anchorMin.x * width, -middle.y);
  if (k > 0) rect->sizeDelta = Vector2(std::max(0.0f, room.right - room.left) / k, std::max(0.0f, high) / k);
}

// Canvas units of the 720 x 1280 layout: a wide window's canvas is about
// 1280 x 720, whose left 720 hold the tall layout's upper part.
void ResultShape::Place(KezGameResult& screen, bool wide) {
  Transform* t = screen.transform();
  // Anchored to the middle of the screen when tall, of the left column when wide.
  const Vector2 column = wide ? Vector2(0, 1) : Vector2(0.5f, 1);
  const float middle = wide ? 360 : 0;
  // What the tall layout puts at the right edge sits at the column's right.
  const Vector2 right = wide ? Vector2(0, 1) : Vector2(1, 1);
  const float edge = wide ? 720 : 0;
  // The wide column, all anchored at the top-left corner, scales about it to
  // stand above a banner that leaves it too little room, and clear of the
  // songs at its right in a window narrower than 16:9; so does the rating
  // prompt over its table.
  const float k = ColumnScale(screen, wide);
  auto* dock = dynamic_cast<RectTransform*>(t->Find(KezGameResult::kBannerDockName));
  auto put = [k](GameObject* go, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size) {
    PlaceRect(go, anchor, anchor, pivot, at * k, size);
    go->transform()->localScale = Vector3(k, k, 1);
  };
  auto row = [&](Text* text, float top, float height) {
    if (text) put(text->gameObject(), column, {0.5f, 1}, {middle, -top}, {660, height});
  };
  row(screen.gameResultText.get(), 34, 104);
  row(screen.txtSongName.get(), 138, 44);
  row(screen.txtScore.get(), 180, 84);
  if (GameObject* best = screen.gNewHighScore.get()) {
    put(best, right, {1, 1}, {edge - kBestPillInset, -202}, kBestPill);
    const Canvas* canvas = screen.GetComponent<Canvas>();
    const float pixels = canvas ? canvas->scaleFactor() : 1;
    const float least = pixels > 0 ? kBestLabelLeast / (kBestLabelSize * pixels) : k;
    if (wide && least > k) {
      // Its left edge stays where the column puts it, clear of the score's last digit.
      auto* pill = static_cast<RectTransform*>(best->transform());
      pill->anchoredPosition.x += kBestPill.x * (least - k);
      pill->localScale = Vector3(least, least, 1);
    }
  }
  if (Text* table = screen.txtResult.get()) {
    // Wide, down to the column's foot: eleven lines of the larger type.
    put(table->gameObject(), {0, 1}, {0, 1}, {44, -280},
        {screen.ResultTextWidth(), wide ? KezGameResult::kWideColumnHeight - 280 : 332});
    table->fontSize = screen.ResultTextSize(wide);
  }
  if (Text* counter = screen.accuracyNumberRunning.get())
    put(counter->gameObject(), right, {0.5f, 0.5f}, {edge - 194, -310}, {276, 120});
  if (GameObject* coins = screen.coinRewardInfo.get())
    if (auto* rt = dynamic_cast<RectTransform*>(coins->transform()))
      put(coins, right, {1, 1}, {edge - 16, -376}, rt->sizeDelta);

  // The songs under the table when tall; beside it, over the buttons, when wide.
  const Vector2 songs = wide ? Vector2(1, 1) : Vector2(0.5f, 1);
  const float songsX = wide ? KezGameResult::kWideSongsX : 0, songsWidth = wide ? 520 : 664;
  // The list runs down to the buttons, as far as a banner leaves them; its
  // heading just over it.
  const float listTop = wide ? 140.0f : KezGameResult::TallSongsTop(k), listBottom = ListFloor(screen);
  if (Transform* header = t->Find("txtRecommended"))
    PlaceRect(header->gameObject(), songs, songs, {0.5f, 1},
              {songsX, wide ? -104.0f : KezGameResult::kTallHeadingHeight - listTop}, {songsWidth, 34});
  // No lower than nothing where the buttons and what stands on them leave no room.
  const float listRoom = std::max(-listTop - listBottom, dock ? -dock->rect().height : -listTop - listBottom);
  if (Transform* list = screen.container.get())
    PlaceRect(list->gameObject(), {songs.x, 0}, {songs.x, 1}, {0.5f, 1}, {songsX, -listTop}, {songsWidth, listRoom});
  // Announcements stand on the buttons, under the songs, across the songs'
  // width: under the table when tall, in the column at the right when wide.
  const float bandTop = dock ? KezGameResult::DockBandTop(dock->rect().height, wide) : kAnnouncementTop;
  if (RectTransform* area = screen.announcementArea.get())
    PlaceRect(area->gameObject(), {songs.x, 0}, {songs.x, 0}, {0.5f, 0}, {songsX, kAnnouncementFoot},
              {songsWidth, std::max(0.0f, bandTop - kAnnouncementFoot)});
  if (Transform* bar = t->Find(std::string(KezGameResult::kBannerDockName) + "/ButtonBar")) {
    const Vector2 foot = wide ? Vector2(1, 0) : Vector2(0.5f, 0);
    PlaceRect(bar->gameObject(), foot, foot, {0.5f, 0}, {songsX, kBarBottom}, {wide ? 520.0f : 680.0f, kBarHeight});
  }
}

void DressBoostOffer(GameObject* popup, const std::string& name, int icon) {
  if (!popup) return;
  // A screen of its own over the result, which it keeps until a choice is made;
  // the whole window, also under a canvas of the scene's own.
  StretchRect(popup);
  auto* canvas = popup->AddComponent<Canvas>();
  canvas->sortingOrder = 30;
  auto* scaler = popup->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  AddDim(popup, Color(0.03f, 0.01f, 0.08f, 0.72f));
  AddCard(popup, {0, 0}, {580, 640});
  Transform* t = popup->transform();
  Text* title = AddLabel(t, "txtTitle", name, 52, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(title);
  PlaceCentred(title->gameObject(), {0, 250}, {520, 72});
  Text* line = AddLabel(t, "txtOffer", "Replay with this boost?", 30, TextAnchor::MiddleCenter, PanelColors::lavender);
  TextTranslatorUI::AddTo(line);
  PlaceCentred(line->gameObject(), {0, 185}, {520, 44});
  if (icon >= 0) {
    const auto kind = static_cast<Icon>(icon);
    const Color tint = kind == Icon::Heart   ? PanelColors::danger
                       : kind == Icon::Ghost ? PanelColors::lavender
                                             : PanelColors::gold;
    Image* picture = AddPicture(t, "Picture", PanelPictures::IconSprite(kind), tint);
    PlaceCentred(picture->gameObject(), {0, 50}, {160, 160});
  }
  auto button = [&](const char* child, Vector2 offset, const ButtonLook& look) {
    Transform* b = t->Find(child);
    if (!b) return;
    b->SetAsLastSibling();
    DressButton(b->gameObject(), look);
    TextTranslatorUI::AddTo(b->gameObject()->GetComponentInChildren<Text>(true));
    PlaceCentred(b->gameObject(), offset, look.size);
  };
  button("btnUseBoost", {0, -115}, {"WATCH AD", PanelColors::advert, Icon::Advert, {420, 104}});
  button("btnClose", {0, -240},
         {"No thanks", PanelColors::muted, std::nullopt, {300, 84}, ButtonLook::Shape::Wide, 32});
}

void DressWeekClear(KezWeekClear& screen, GameObject* button) {
  GameObject* panel = screen.gameObject();
  // A screen of its own over the result panel, which it replaces.
  auto* canvas = panel->AddComponent<Canvas>();
  canvas->sortingOrder = 20;
  auto* scaler = panel->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* dim = AddDim(panel, Color(0.05f, 0.02f, 0.12f, 0.85f));
  Image* card = AddCard(panel, {0, 20}, {660, 1100});
  CardFollowsRect::AddTo(card->gameObject());  // wide, it turns 1240 x 680
  Text* title =
      AddLabel(panel->transform(), "Title", "WEEK CLEAR!", 56, TextAnchor::MiddleCenter, PanelColors::gold, true);
  TextTranslatorUI::AddTo(title);
  PlaceCentred(title->gameObject(), {0, 490}, {600, 80});
  if (Text* result = screen.txtResult.get()) {
    StyleLabel(result, 30, TextAnchor::MiddleCenter, Color::white(), true);
    InScriptTextTranslatorUI::AddTo(result);
    PlaceCentred(result->gameObject(), {0, 370}, {620, 130});
    // The score and the best read whole on their line, the dash between them,
    // set smaller where a language's line is wider than the card.
    result->horizontalOverflow = HorizontalWrapMode::Overflow;
    ShrinkToFitBox(*result, 18);
  }
  // The coin panel on the left, the unlocked week beside it.
  if (GameObject* coins = screen.coinRewardInfo.get()) PlaceCentred(coins, {-200, 160}, {220, 272});
  if (GameObject* unlocked = screen.gUnlockWeek.get()) {
    PlaceCentred(unlocked, {115, 160}, {390, 190});
    Image* back =
        AddPicture(unlocked->transform(), "Back",
                   PanelPictures::Card(390, 190, 24, Color(0.2f, 0.12f, 0.4f, 1), PanelColors::gold), Color::white());
    StretchRect(back->gameObject());
    back->transform()->SetSiblingIndex(0);
    Text* header = AddLabel(unlocked->transform(), "UnlockTitle", "NEW WEEK UNLOCKED!", 26, TextAnchor::MiddleCenter,
                            PanelColors::lavender, true);
    TextTranslatorUI::AddTo(header);
    PlaceCentred(header->gameObject(), {0, 60}, {360, 44});
    if (Text* names = screen.txtResult2.get()) {
      StyleLabel(names, 26, TextAnchor::MiddleCenter, Color::white(), true);
      InScriptTextTranslatorUI::AddTo(names);
      PlaceCentred(names->gameObject(), {0, -24}, {360, 110});
    }
  }
  // It goes back to the hub's weeks, where the next week waits.
  DressButton(button, {"Continue", PanelColors::go, Icon::Next, {420, 104}});
  TextTranslatorUI::AddTo(button->GetComponentInChildren<Text>(true));
  PlaceCentred(button, {0, -470}, {420, 104});
  auto* shape = panel->AddComponent<WeekClearShape>();
  shape->screen = &screen;
  shape->card = card->gameObject();
  shape->title = title->gameObject();
  shape->button = button;
  // The card and all on it stand above the advertising banner, the dim under it too.
  std::vector<Transform*> pieces;
  for (int i = 0; i < panel->transform()->childCount(); ++i)
    if (Transform* piece = panel->transform()->GetChild(i); piece != dim->transform()) pieces.push_back(piece);
  RectTransform* dock = BannerArea::DockAbove(panel->transform(), "WeekClearDock");
  for (Transform* piece : pieces) piece->SetParent(dock, false);
  shape->room = dock;
}

void WeekClearShape::LateUpdate() {
  if (!screen) return;
  const int wide = Screen::width() > Screen::height() ? 1 : 0;
  // A window shaped off the frame its layout is made for (a wide one off
  // 16:9, a tall one nearer square than 9:16) leaves the canvas short of it
  // across or down: the pieces scale down to stay on it.
  float scale = 1;
  const RectTransform* rect = room ? room.get() : dynamic_cast<const RectTransform*>(transform());
  if (rect) {
    const Rect room = rect->rect();
    const Vector2 frame = wide == 1 ? Vector2(1280, 720) : Vector2(720, 1280);
    if (room.width > 0 && room.height > 0) scale = std::min({1.0f, room.width / frame.x, room.height / frame.y});
  }
  if (wide == wide_ && scale == scale_) return;
  wide_ = wide;
  scale_ = scale;
  Place(wide == 1, scale);
}

// Offsets from the middle of a 720 x 1280 screen, or of a 1280 x 720 one when
// wide: the title, lines, coins and unlocked week on the left, the map and
// the button on the right.
void WeekClearShape::Place(bool wide, float scale) {
  KezWeekClear& s = *screen;
  auto at = [wide, scale](GameObject* go, Vector2 tall, Vector2 wideAt, Vector2 size) {
    if (!go) return;
    PlaceCentred(go, (wide ? wideAt : tall) * scale, size);
    go->transform()->localScale = Vector3(scale, scale, 1);
  };
  at(card.get(), {0, 20}, {0, 0}, wide ? Vector2(1240, 680) : Vector2(660, 1100));
  at(title.get(), {0, 490}, {-300, 270}, {600, 80});
  if (Text* result = s.txtResult.get()) at(result->gameObject(), {0, 370}, {-300, 160}, {620, 130});
  at(s.coinRewardInfo.get(), {-200, 160}, {-460, -110}, {220, 272});
  at(s.gUnlockWeek.get(), {115, 160}, {-130, -70}, {390, 190});
  if (Transform* map = (room ? room.get() : s.transform())->Find("WeekMap"))
    at(map->gameObject(), {0, -200}, {300, 60}, {wide ? 560.0f : 720.0f, 420});
  at(button.get(), {0, -470}, {300, -250}, {420, 104});
}

void ResultShape::RemapRefs(const RefRemap& remap) { remap(screen); }

void WeekClearShape::RemapRefs(const RefRemap& remap) {
  remap(screen);
  remap(room);
  remap(card);
  remap(title);
  remap(button);
}

}  // namespace game
