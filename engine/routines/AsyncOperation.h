#pragma once
// Something that finishes later (scene load, resource request, web request,
// file task). Routines can await one: they resume in the frame after isDone.
#include <memory>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
