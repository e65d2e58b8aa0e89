#include "engine/objects/Object.h"

namespace engine {

std::atomic<int> Object::nextId_{1};

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(nextId_++) {}
Object::Object(std::string name_) : Object() { name = std::move(name_); }
Object::~Object() { life_->alive = false; }

}  // namespace engine
