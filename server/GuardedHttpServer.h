#pragma once
// The HTTP server rb_backend listens with: every client on a thread of its
// own (up to a cap; past it a client is answered 503 at once), one request
// a connection, and a client that has not sent its whole request head
// within the head time-out answered 408 and dropped, so slow clients hold
// up nobody but themselves.
#include <httplib.h>

#include <atomic>
#include <chrono>

namespace backend {

class GuardedHttpServer : public httplib::Server {
 public:
  GuardedHttpServer(std::chrono::milliseconds headTimeout, int maxClients);
  // Before stop(): clients still waiting for their head are let go.
  void Stopping() { stopping_ = true; }

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Whether the whole request head arrived in time; false sent 408 or saw the client go.
  bool HeadArrives(socket_t sock) const;

  const std::chrono::milliseconds headTimeout_;
  const int maxClients_;
  std::atomic<int> clients_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace backend
