#pragma once
// The base records of backend requests and answers: every request names the
// device, the app and the system; many answers only say whether it worked.
#include <string>

#include "content/net/IJsonRecord.h"
#include "engine/json/JsonNode.h"
#include "engine/reflect/Fields.h"

namespace game {

class ExtendedRequest : public IJsonRecord {
 public:
  std::string deviceId;
  std::string gamePackageId;
  std::string os;

  // The device's id, the app's id and "android".
  ExtendedRequest();

  static void DescribeFields(engine::FieldList<ExtendedRequest>& f) {
    f.Add("deviceId", &ExtendedRequest::deviceId);
    f.Add("gamePackageId", &ExtendedRequest::gamePackageId);
    f.Add("os", &ExtendedRequest::os);
  }
};

class GeneralResponse : public IJsonRecord {
 public:
  bool success = false;

  static void DescribeFields(engine::FieldList<GeneralResponse>& f) { f.Add("success", &GeneralResponse::success); }
};

// An answer member that must be an array of objects when present (or always,
// when required).
bool IsArrayOfObjects(const engine::JsonNode& member, bool required);

}  // namespace game
