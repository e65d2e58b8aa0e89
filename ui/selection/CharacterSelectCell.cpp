#include "ui/selection/CharacterSelectCell.h"

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/delivery/DownloadManager.h"
#include "content/resources/EmptyCharacterResource.h"
#include "ui/selection/CharacterSelect.h"

namespace game {
using namespace engine;

namespace {
// The game's own entries (the shipped count-ins) have their names in the
// texts; a name the texts lack (a catalogue's character) reads as it came.
std::string NameInPlayerLanguage(const std::string& name) {
  const TextTranslator* table = TextTranslator::Instance();
  if (!table || name.empty() || !LanguageChoice::TranslationOn()) return name;
  std::string shown = table->GetText(name, LanguageChoice::Code());
  return shown.empty() ? name : shown;
}
void WriteNameOn(Text* label, const std::string& name) {
  if (!label) return;
  const std::string shown = NameInPlayerLanguage(name);
  if (shown != name) InScriptTextTranslatorUI::SetTranslatedText(label, name, shown);
  else InScriptTextTranslatorUI::SetPlainText(label, name);
}
void ShowMark(const Ref<GameObject>& mark, bool on) {
  if (mark) mark->SetActive(on);
}
void PutIcon(Image* image, const std::shared_ptr<Sprite>& sprite) {
  if (!image || !sprite) return;
  image->sprite = sprite;
  image->preserveAspect = true;
}
}  // namespace

CharacterSelect* CharacterSelectCell::Owner() {
  // A recycled copy may be asked to redraw before its first frame.
  if (!BGSelect) BGSelect = GetComponentInParent<CharacterSelect>(true);
  return BGSelect.get();
}

void CharacterSelectCell::Start() {
  PutIcon(image.get(), sprite);
  Owner();
}

void CharacterSelectCell::RefreshCellView() {
  if (auto* list = Owner()) list->UpdateStateCell(this);
}

void CharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  ShowMark(gLock, locked);
  ShowMark(gSelect, selected);
  ShowMark(gInUse, inUse);
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
}

void CharacterSelectCell::Show(const SelectableResource& resource) {
  sprite = resource.Icon;
  characterModel = resource.Id;
  resource_ = resource;
  PutIcon(image.get(), sprite);
  // A reused view drops the icon it showed; an entry without one shows none (not a blank square).
  if (Image* icon = image.get()) icon->gameObject()->SetActive(sprite != nullptr);
  WriteNameOn(txtName.get(), resource.Name);
}

void CharacterSelectCell::WriteName(Text* label) const { WriteNameOn(label, characterName()); }

std::shared_ptr<game::CharacterResource> CharacterSelectCell::Resource() const {
  if (character) return character;
  return EmptyCharacterResource::Default();
}

std::string CharacterSelectCell::characterName() const {
  if (character) return character->Name;
  return resource_.Name;
}

void CharacterSelectCell::Show(std::shared_ptr<game::CharacterResource> resource) {
  if (!resource) return;
  character = resource;
  Show(SelectableResource{resource->Id(), resource->Name, resource->Icon()});
  ShowDownloadState();
  if (downloadButton && GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON < 1) downloadButton->SetActive(false);
}

namespace {
// A list opened again holds new records of the same characters: a download
// started on an earlier visit is known by its id.
bool DownloadRuns(const std::shared_ptr<game::CharacterResource>& character) {
  DownloadManager* manager = DownloadManager::Instance.get();
  return character && manager &&
         (manager->IsDownloadingCharacter(character) || manager->IsDownloadingCharacterId(character->Id()));
}
}  // namespace

void CharacterSelectCell::ShowDownloadState() {
  if (downloadButton) downloadButton->SetActive(character && !character->IsDownloaded());
  showsDownload_ = DownloadRuns(character);
  ShowMark(iconLoading, showsDownload_);
}

void CharacterSelectCell::Update() {
  // The download's own callbacks reach only the cell that started it.
  if (showsDownload_ && !DownloadRuns(character)) ShowDownloadState();
}

void CharacterSelectCell::OnClickDownloadButton() {
  if (!character) return;
  DownloadManager* manager = DownloadManager::EnsureInstance();
  if (!manager) return;
  if (!DownloadRuns(character)) {
    Ref<CharacterSelectCell> self(this);
    manager->DownloadCharacter(
        character,
        [self](std::shared_ptr<game::CharacterResource>) {
          if (!self) return;
          self->showsDownload_ = false;
          if (self->downloadButton) self->downloadButton->SetActive(false);
        },
        [self](std::shared_ptr<game::CharacterResource>) {
          if (!self) return;
          self->showsDownload_ = false;
          ShowMark(self->iconLoading, false);
        },
        nullptr);
  }
  showsDownload_ = true;
  ShowMark(iconLoading, true);
}

void CharacterSelectCell::OnClick() {
  if (auto* list = Owner()) list->OnCellClick(this);
}

}  // namespace game
