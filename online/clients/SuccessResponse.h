#pragma once
// The backend's plain answer to a request that only succeeds or not:
// {"success": true}. Read by field name; anything else in it is ignored.
#include "engine/reflect/Fields.h"

namespace game {

struct SuccessResponse {
  bool success = false;

  static void DescribeFields(engine::FieldList<SuccessResponse>& f) { f.Add("success", &SuccessResponse::success); }
};

}  // namespace game
