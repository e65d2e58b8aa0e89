#pragma once
// One entry of a selection list: icon, name and the locked / selected / in-use
// marks. Cells of recycled lists are filled through Show each time they are reused.
#include <memory>
#include <string>

#include "content/resources/SelectableResource.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterSelect;
class CharacterResource;

class CharacterSelectCell : public engine::CopyableComponent<CharacterSelectCell, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "CharacterSelectCell"; }

  engine::Ref<CharacterSelect> BGSelect;  // the owning list; found up the parents when unset
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::GameObject> gLock;
  engine::Ref<engine::GameObject> gSelect;
  engine::Ref<engine::GameObject> gInUse;
  std::string characterModel;  // the item id
  std::shared_ptr<engine::Sprite> sprite;
  bool isLock = false;
  bool isSelect = false;
  bool isInUse = false;
  // Lists of characters: the record shown, its coin price and how it unlocks.
  std::shared_ptr<game::CharacterResource> character;
  int coin = 0;
  bool canUnlockByAds = true;  // a rewarded advert may unlock the item
  engine::Ref<engine::GameObject> downloadButton;
  engine::Ref<engine::GameObject> iconLoading;  // the download button's loading icon
  std::string eventId;                          // not empty: the item comes from the event scene of this name
  std::string characterDescription;

  const SelectableResource& CharacterResource() const { return resource_; }
  void set_CharacterResource(const SelectableResource& r) { resource_ = r; }
  std::string GetName() const { return characterModel; }
  // The record the cell stands for; an empty placeholder when it has none.
  std::shared_ptr<game::CharacterResource> Resource() const;
  std::string characterName() const;
  // Writes the entry's name on `label` as the cell shows it: in the player's
  // language where the texts have it.
  void WriteName(engine::Text* label) const;

  void RefreshCellView() override;
  void Start() override;
  void Update() override;
  virtual void UpdateStatus(bool locked, bool selected, bool inUse);
  virtual void Show(const SelectableResource& resource);
  // Fills the cell from a character record, with its download button.
  void Show(std::shared_ptr<game::CharacterResource> resource);
  // The download arrow while the cell's record is not on the device, and the
  // circling dot while its download runs.
  void ShowDownloadState();
  // Queues the record's download (once, none while one for its id runs) and
  // shows the loading icon.
  virtual void OnClickDownloadButton();
  // The cell's button: selects it in its list.
  void OnClick();

 protected:
  CharacterSelect* Owner();

 private:
  SelectableResource resource_;
  bool showsDownload_ = false;  // the dot is up: the cell looks each frame for the download's end
};

}  // namespace game
