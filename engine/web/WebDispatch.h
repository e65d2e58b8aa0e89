#pragma once
// Hands transfer results from worker threads to the main thread.
#include <cstddef>
#include <functional>

namespace engine::webdetail {

void PostToMain(std::function<void()> fn);
// Runs what is queued (stand-in until the loop drains the main queue).
size_t DrainMain();
// Builds the queue now, so it outlives whatever is built after it.
void TouchMainQueue();

}  // namespace engine::webdetail
