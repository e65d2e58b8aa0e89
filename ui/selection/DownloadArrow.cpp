/*
 * Builds a row's download button with its loading mark as a hidden child, and hands both to the
 * cell through downloadButton and iconLoading. A tap goes straight to the cell's own click
 * handler, so nothing here keeps state afterwards.
 */
#include "ui/selection/DownloadArrow.h"

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/toolkit/MotionEffects.h"

namespace game {
using namespace engine;

GameObject* DownloadArrow::AddTo(CharacterSelectCell& cell, Transform* row, float size) {
  // A download arrow, not a coin: the files are fetched, not bought.
  Image* download =
      AddPicture(row, "Download", PanelPictures::IconSprite(PanelPictures::Icon::Download), PanelColors::lavender);
  cell.downloadButton = download->gameObject();
  download->raycastTarget = true;
  download->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(
      &cell, &CharacterSelectCell::OnClickDownloadButton, "OnClickDownloadButton");
  // The mark's sizes scale with the arrow: a size of 56 gives a ring of 72, wide enough to stand
  // round it, and a dot of 18.
  const float ring = size * 72 / 56;
  GameObject* loading = GameObject::CreateUI("Loading", download->transform());
  PlaceCentred(loading, {0, 0}, {ring, ring});
  Image* circle =
      AddPicture(loading->transform(), "Ring", PanelPictures::Ring(static_cast<int>(ring), 5), PanelColors::gold);
  StretchRect(circle->gameObject());
  circle->raycastTarget = false;
  const float disc = size * 18 / 56;
  Image* dot = AddPicture(loading->transform(), "Dot", PanelPictures::Disc(static_cast<int>(disc)), PanelColors::gold);
  // The dot hangs off centre at the ring's top, so turning the parent carries it round the circle.
  PlaceRect(dot->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -3}, {disc, disc});
  dot->raycastTarget = false;
  loading->AddComponent<RotationLoop>()->timePerLoop = 1.2f;
  loading->SetActive(false);
  cell.iconLoading = loading;
  return download->gameObject();
}

}  // namespace game
