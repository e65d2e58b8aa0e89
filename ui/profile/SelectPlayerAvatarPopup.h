#pragma once
// The popup where the player picks the avatar the boards show: the pictures
// they uploaded first, then every character icon of the song data, four a
// row; a search narrows the icons by name, song, singer, week or mod. The
// choice is stored on the device only; the upload tile sends a picture from
// the gallery and, once the backend gives it an id, chooses it.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "online/clients/AvatarRecords.h"
#include "ui/profile/PlayerAvatarItem.h"

namespace game {

class SelectPlayerAvatarPopup : public engine::CopyableComponent<SelectPlayerAvatarPopup, engine::Behaviour>,
                                public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "SelectPlayerAvatarPopup"; }

  static inline engine::Ref<SelectPlayerAvatarPopup> ins;
  static constexpr const char* kName = "SelectAvatarPopup";
  static constexpr const char* customAvatarsKey = "custom_avatars";
  static constexpr const char* kPermissionDenied = "Permission denine. Please allow permission to access gallery";
  static constexpr float kRowSize = 280;
  static constexpr float kReloadDelay = 0.5f;
  static constexpr int kPictureSide = 256;

  engine::Ref<engine::Image> imgAvatar;
  engine::Ref<PlayerAvatarRowItem> playerAvatarRowTemplate;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<engine::InputField> searchInputField;
  std::vector<PlayerAvatarRowData> allRows;
  std::vector<PlayerAvatarRowData> shownRows;
  std::vector<std::string> customAvatarIds;
  std::vector<PlayerAvatarInfo> customAvatars;
  bool isPickingImage = false;

  void Awake() override { ins = this; }
  void Open();
  void Hide();
  void OnSearchValueChanged();
  void OnSelectAvatar(PlayerAvatarItem* tile);
  void OnSelectCustomAvatar();

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  // Entries cut into rows of four, in order.
  static std::vector<PlayerAvatarRowData> RowsOfFour(const std::vector<PlayerAvatarInfo>& entries);
  // A search key (lower case) against one icon's texts.
  static bool MatchesSearchKey(const std::string& key, const std::string& name, const std::string& songId,
                               const std::string& songName, const std::string& singer, const std::string& weekId,
                               const std::string& modId);

  // The popup under `area`, hidden.
  static SelectPlayerAvatarPopup* Build(engine::Transform* area);

 private:
  void LoadCustomAvatarIds();
  void BuildAvatarRows();
  void OnImagePicked(const std::string& path);
  void RequestGalleryPermissionAgain();
  void OnUploadAvatarResponse(const UploadAvatarResponse& answer, std::shared_ptr<engine::Texture2D> picture);
  void OnUploadAvatarFailed();
  void OnUploadCustomAvatarSuccess(const UploadAvatarResponse& answer, std::shared_ptr<engine::Texture2D> picture);
  engine::Routine ReloadAvatarsLater();
  static engine::Routine AskGalleryAfterToast(engine::Ref<SelectPlayerAvatarPopup> popup);
  bool built_ = false;
};

}  // namespace game
