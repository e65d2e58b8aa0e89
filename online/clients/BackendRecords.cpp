/*
 * Stamps requests with the device and app they come from, and checks that an answer's member is an
 * array of objects.
 */
#include "online/clients/BackendRecords.h"

#include "engine/app/Application.h"

namespace game {

ExtendedRequest::ExtendedRequest()
    : deviceId(engine::SystemInfo::deviceUniqueIdentifier),
      gamePackageId(engine::Application::identifier),
      os("android") {}

bool IsArrayOfObjects(const engine::JsonNode& member, bool required) {
  if (member.IsMissing()) return !required;
  if (!member.IsArray()) return false;
  // An empty array passes, even when required.
  for (const engine::JsonNode& item : member.AsArray())
    if (!item.IsObject()) return false;
  return true;
}

}  // namespace game
