/*
 * Answers both questions from the object's runtime type, so subclasses get fitting defaults
 * without overriding.
 */
#include "progression/conditions/BaseAchievementFilter.h"

#include <typeinfo>

namespace game {

bool BaseAchievementFilter::IsAvatarAchievementFilter() const {
  return dynamic_cast<const IAvatarIconFilter*>(this) != nullptr;
}

std::string BaseAchievementFilter::TypeName() const { return engine::SimpleTypeName(typeid(*this)); }

}  // namespace game
