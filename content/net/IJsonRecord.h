#pragma once
// Marker of the records that travel as JSON between the game and its
// services; a record describes its fields for the JSON writer and reader.
namespace game {

class IJsonRecord {
 public:
  virtual ~IJsonRecord() = default;
};

}  // namespace game
