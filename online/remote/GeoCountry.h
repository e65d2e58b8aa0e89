#pragma once
// Which country the device is in, from its public address, asked of a
// geolocation service that answers JSON. Nothing is cached: callers keep what
// they need.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

namespace game {

class GeoCountry : public engine::CopyableComponent<GeoCountry, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GeoCountry"; }

  using Callback = std::function<void(bool success, const std::string& countryCode)>;

  // The service's JSON endpoint; none in the build: the run's backend's
  // stand-in ("/geo") when there is a backend, else no request goes out.
  static inline std::string serviceUrl;
  // Answers are a few members: a larger one is no answer.
  static constexpr uint64_t kMaxReplyBytes = 64 * 1024;

  // A routine for the caller to run on one of its objects; at its end the
  // callback runs once: (true, code) when the service says "success", else
  // false with whatever code it gave. With backend calls off or no service
  // address, (false, "") and no request.
  static engine::Routine GetCurrentGeoCountry(Callback cb);
  // The service's answer: whether it says "success", and its country code
  // (empty when it gives none).
  static bool ReadReply(const std::string& text, std::string& code);
};

}  // namespace game
