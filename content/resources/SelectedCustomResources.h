#pragma once
// The chosen touch effect, hit text, health bar and count-in intro. With nothing
// downloaded their loads find no object unless a source supplies one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/LoadResults.h"
#include "content/resources/SelectableResource.h"
#include "content/resources/TouchEffectCollection.h"

namespace game {

class SelectedCustomResource {
 public:
  virtual ~SelectedCustomResource() = default;
  // The object of a resource id; none: nothing can be loaded.
  std::function<engine::GameObject*(const std::string& id)> source;

  virtual std::string id() const = 0;
  virtual std::string defaultId() const = 0;
  bool IsCustom() const { return id() != defaultId(); }

 protected:
  // Yields the selected object once when the source has it.
  LoadRoutine LoadSelected();
  virtual bool IsAvailable(const std::string& resourceId) const { (void)resourceId; return true; }
};

class SelectedTouchEffectResource : public SelectedCustomResource {
 public:
  static SelectedTouchEffectResource& Instance();
  // The downloaded touch effects; none until the collection has arrived.
  std::shared_ptr<TouchEffectCollection> touchEffectCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCustomTouchEffect() { return LoadSelected(); }
};

class SelectedComboTextResource : public SelectedCustomResource {
 public:
  static SelectedComboTextResource& Instance();
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCustomComboText() { return LoadSelected(); }
};

class SelectedHealthBarResource : public SelectedCustomResource {
 public:
  // Where the bars shipped with the game are registered, followed by the id.
  static inline const std::string kBuiltInItems = "healthbars/items/";
  static SelectedHealthBarResource& Instance();
  std::string id() const override;
  std::string defaultId() const override;
  // The chosen bar: from the downloaded ones (`source`), else a shipped one;
  // nothing when no custom bar is chosen or none has that id.
  LoadRoutine GetCustomHealthBar();
};

// The chosen note skin; the skins shipped with the game are registered as
// templates under kBuiltInItems + id, each with a NoteThemeData on its root.
class SelectedNoteResource : public SelectedCustomResource {
 public:
  static inline const std::string kBuiltInItems = "notes/";
  static SelectedNoteResource& Instance();
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetInUseNote();
};

struct CountDownStartGameResource : SelectableResource {};

struct CountDownStartGameCollection {
  std::vector<CountDownStartGameResource> collection;
};

class SelectedCountDownStartGameResource : public SelectedCustomResource {
 public:
  static SelectedCountDownStartGameResource& Instance();
  // The downloaded count-in resources; only these can be loaded.
  CountDownStartGameCollection countDownStartGameCollection;
  std::string id() const override;
  std::string defaultId() const override;
  LoadRoutine GetCountDownStartGame() { return LoadSelected(); }

 protected:
  bool IsAvailable(const std::string& resourceId) const override;
};

}  // namespace game
