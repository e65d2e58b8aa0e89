#pragma once
// Loads a template shipped inside the game, among the built-in resources, by
// its resource path (a template folder, "/" and an id). The last loader of
// every chain the character and custom-object resources build.
#include <string>

#include "content/loading/IObjectLoader.h"

namespace game {

class BuiltInResourceLoader : public ObjectLoaderBase, public IResourceObjectLoader {
 public:
  explicit BuiltInResourceLoader(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}

  std::string ResourcePath() const override { return resourcePath_; }
  LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;
  LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override;

 private:
  std::string resourcePath_;
};

}  // namespace game
