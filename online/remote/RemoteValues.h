#pragma once
// The remote configuration as the screens read it: integers and texts by
// key, and listeners told after each load of the remote configuration. By
// default over RemoteConfig (stored values, bundle and service); tests
// install doubles.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;
  // None when the key is absent or its text is not a whole number.
  virtual std::optional<int> GetInt(const std::string& key) = 0;
  virtual std::optional<std::string> GetText(const std::string& key) = 0;
  // The id removes the listener again.
  virtual int AddLoadListener(std::function<void()> listener) = 0;
  virtual void RemoveLoadListener(int id) = 0;

  int GetRemoteInt(const std::string& key, int fallback) { return GetInt(key).value_or(fallback); }
};

class PlatformRemoteValues : public IRemoteValues {
 public:
  std::optional<int> GetInt(const std::string& key) override;
  std::optional<std::string> GetText(const std::string& key) override;
  int AddLoadListener(std::function<void()> listener) override;
  void RemoveLoadListener(int id) override;
};

struct RemoteValues {
  static IRemoteValues& Current();
  static void Install(std::shared_ptr<IRemoteValues> values);
};

}  // namespace game
