/*
 * Fills rows of avatar tiles and passes a tile's tap on to the selection popup. A row gives each
 * of its tiles one record; the tile compares the record's id with the stored avatar id, then sets
 * its picture, tint and border. The id and type kept from that fill are what a later tap acts on.
 */
#include "ui/profile/PlayerAvatarItem.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "ui/profile/SelectPlayerAvatarPopup.h"

namespace game {

void PlayerAvatarItem::SetInfo(const PlayerAvatarInfo& info) {
  const bool chosen = ApplicationStorageRegistry::Instance().PlayerData().GetPlayerAvatarId() == info.id;
  SetInfo(info.id, info.sprite, chosen, info.type);
}

void PlayerAvatarItem::SetInfo(const std::string& avatarId, std::shared_ptr<engine::Sprite> sprite, bool selected,
                               PlayerAvatarType avatarType) {
  id = avatarId;
  type = avatarType;
  if (engine::Image* img = avatarImg.get()) {
    // Named by kind, for the journeys.
    img->gameObject()->name = avatarType == PlayerAvatarType::Custom ? "CustomPicture" : "Picture";
    img->sprite = std::move(sprite);
    img->color = avatarType == PlayerAvatarType::SelectCustom ? kUploadTint : engine::Color::white();
  }
  UpdateState(selected);
}

void PlayerAvatarItem::UpdateState(bool selected) {
  if (engine::GameObject* button = selectButton.get()) button->SetActive(!selected);
  if (engine::Image* border = borderImg.get()) border->color = selected ? kChosenBorder : kPlainBorder;
}

// Does nothing while no popup is set; the upload tile takes its own path because it stands for no
// avatar to choose.
void PlayerAvatarItem::OnClickSelectAvatar() {
  SelectPlayerAvatarPopup* popup = SelectPlayerAvatarPopup::ins.get();
  if (!popup) return;
  if (type == PlayerAvatarType::SelectCustom) popup->OnSelectCustomAvatar();
  else popup->OnSelectAvatar(this);
}

void PlayerAvatarRowItem::SetData(const PlayerAvatarRowData& row) {
  rowData = row;
  for (size_t i = 0; i < playerAvatarItems.size(); ++i) {
    PlayerAvatarItem* tile = playerAvatarItems[i].get();
    if (!tile) continue;
    // Rows are reused, so tiles past the data are hidden: with four tiles and two avatars, indices
    // 2 and 3 go off.
    const bool shown = i < rowData.avatars.size();
    tile->gameObject()->SetActive(shown);
    if (shown) tile->SetInfo(rowData.avatars[i]);
  }
}

void PlayerAvatarRowItem::RemapRefs(const engine::RefRemap& remap) {
  RecycledCellView::RemapRefs(remap);
  // The base call does not know this list, so its references are remapped here.
  for (auto& tile : playerAvatarItems) remap(tile);
}

}  // namespace game
