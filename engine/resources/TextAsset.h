#pragma once
// A text or binary file under assets/ (".txt", ".json", ".bytes", ...).
#include <string>

#include "engine/files/File.h"
#include "engine/objects/Object.h"

namespace engine {

class TextAsset : public Object {
 public:
  TextAsset() = default;
  TextAsset(std::string name_, Bytes bytes_);
  std::string TypeName() const override { return "TextAsset"; }

  // The bytes decoded as text (a byte-order mark picks the encoding).
  std::string text;
  Bytes bytes;
};

}  // namespace engine
