#pragma once
// The one gateway to the operators' service: a JSON text goes to its
// callback address by POST (or, with the backup host switched on and a
// backup object named, the stored copy is fetched by a GET carrying the
// same body), and the answer text comes back. Refused or broken transfers,
// time-outs, error statuses and oversize replies end in the failure callback. One kept instance
// serves the run; a second one removes its own object.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/reflect/EnumTable.h"
#include "engine/routines/Routine.h"

namespace game {

enum class GatewayStage : int { LIVE = 0, PREVIEW = 1 };
RB_ENUM(GatewayStage, LIVE, PREVIEW)

class GSRestAPI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GSRestAPI"; }

  static inline engine::Ref<GSRestAPI> Instance;
  // A live gateway, or none.
  static GSRestAPI* Live() { return Instance.get(); }
  // Makes a kept object carrying a new gateway.
  static GSRestAPI* Create();

  GatewayStage stage = GatewayStage::LIVE;
  bool isUseBackupServer = false;

  void Awake() override;

  // Either callback may be absent; exactly one of them runs, once.
  void GetRequest(const std::string& json, std::function<void(const std::string&)> successCallback,
                  std::function<void()> failCallback, const std::string& backupObject);

  // The service address (from the backend settings); none without settings.
  std::string ServiceAddress() const;
  // The address and method a request goes to.
  struct Target {
    std::string url;
    std::string method;
  };
  Target TargetFor(const std::string& backupObject) const;

  static constexpr uint64_t kMaxReplyBytes = 1u << 20;

 private:
  static engine::Routine RequestRoutine(Target target, std::string json,
                                        std::function<void(const std::string&)> successCallback,
                                        std::function<void()> failCallback);
};

}  // namespace game
