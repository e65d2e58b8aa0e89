#pragma once
// The filter assets read from one source, by asset id, with the load
// errors met on the way (each names the asset it left out).
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class FilterSet {
 public:
  FilterPtr Find(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }
  template <class T>
  std::shared_ptr<T> FindAs(const std::string& id) const {
    return std::dynamic_pointer_cast<T>(Find(id));
  }
  // The filters an owner names, in order; none when one of them is not in
  // the set, with the error (naming the owner and the id) added.
  std::optional<FilterList> Resolve(const std::string& ownerId, const std::vector<std::string>& ids);

  size_t Count() const { return byId_.size(); }
  const std::vector<std::string>& Errors() const { return errors_; }
  // Logs it as an error too.
  void AddError(std::string message);

  void Add(const std::string& id, FilterPtr filter) { byId_[id] = std::move(filter); }
  template <class Visit>
  void Each(Visit visit) const {
    for (const auto& [id, filter] : byId_) visit(id, filter);
  }

 private:
  std::unordered_map<std::string, FilterPtr> byId_;
  std::vector<std::string> errors_;
};

}  // namespace game
