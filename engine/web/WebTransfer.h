#pragma once
// Worker side of a request: one job per transfer, run on its own thread.
// The worker only touches the job; the main thread reads the outcome when the
// posted completion runs.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"

namespace engine::webdetail {

struct Job {
  // Input, fixed before the worker starts.
  WebAddress address;
  std::string method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<uint8_t> upload;
  std::string uploadType;
  std::vector<MultipartFormSection> form;
  bool hasForm = false;
  long timeoutMs = 0;
  std::string downloadPath;
  uint64_t maxBytes = WebRequest::kDefaultMaxReplyBytes;

  // Shared progress.
  std::atomic<bool> aborted{false};
  std::atomic<uint64_t> received{0};
  std::atomic<uint64_t> expected{0};
  std::atomic<uint64_t> sent{0};
  std::atomic<uint64_t> toSend{0};
  std::atomic<bool> finished{false};
  // Set by the worker when the reply passed maxBytes.
  std::atomic<bool> tooLarge{false};

  // Outcome, written by the worker before it posts.
  WebRequest::Result result = WebRequest::Result::InProgress;
  long responseCode = 0;
  std::string error;
  std::string statusLine;
  std::vector<uint8_t> body;
  std::vector<std::pair<std::string, std::string>> responseHeaders;

  // Main thread only: the request waiting for this job (cleared on dispose).
  WebRequest* owner = nullptr;

  void Run();
  // Main thread: hands the outcome to the request still waiting for it.
  void Deliver();
  void RunNetwork();
  void RunLocalFile();
  // The error for a reply over maxBytes.
  void FailTooLarge();
};

// Starts `job` on a worker thread; the completion is posted to the main thread.
void StartJob(std::shared_ptr<Job> job);

}  // namespace engine::webdetail
