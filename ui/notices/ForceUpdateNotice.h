#pragma once
// The hub's update check: the operators push players of an old build to
// the store, either once the required story weeks are cleared (switched
// remotely) or by a force-update banner naming this app and a newer
// version. "Remind me later" only closes the popup; the game goes on.
#include <optional>
#include <string>

#include "ui/home/HomeServices.h"

namespace game {

struct RawCloudAdsBanner;

class ForceUpdateNotice : public IUpdateCheck {
 public:
  void CheckForUpdate() override;

  // The first N + 1 story weeks cleared (-1: every week; below 1: none needed).
  static bool HasClearedRequiredWeeks();
  static bool ShouldShowForceUpdate();
  // A force-update banner whose first package is this app, naming a version
  // newer than this build's (never an older one: that would ask a newer
  // build to go back).
  static bool NeedsUpdate(const RawCloudAdsBanner& banner);
  // Dotted numbers compared piece by piece ("5.10" is newer than "5.9"); a
  // text that is not such a version is never newer.
  static bool IsNewerVersion(const std::string& candidate, const std::string& running);
  // The address the popup's update button opens, if any is due.
  static std::optional<std::string> DueUpdateUrl();
};

}  // namespace game
