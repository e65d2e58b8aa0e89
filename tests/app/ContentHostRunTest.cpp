// Headless plays against content hosts on 127.0.0.1 started by the test, as
// the executable plays them: a song served on a slow line plays (the frames
// wait for the transfer), and each way the web layer fails ends the run at
// once with its own cause: a refused connection, a reply that is not HTTP,
// an error status, a host that says nothing until the time-out, TLS asked of
// a plain server, an archive that does not match its digest.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/HeadlessPlay.h"
#include "content/net/HttpRequestClient.h"
#include "engine/files/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "tests/app/ContentServerProcess.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A host on 127.0.0.1 that answers every request with fixed bytes, or with
// nothing at all (it reads the request and waits).
class RawHost {
 public:
  explicit RawHost(std::string reply, bool silent = false) : reply_(std::move(reply)), silent_(silent) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~RawHost() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

 private:
  void Run() {
    std::vector<int> open;
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      char buffer[4096];
      (void)::recv(fd, buffer, sizeof buffer, 0);
      if (silent_) {
        open.push_back(fd);  // held, never answered
        continue;
      }
      (void)::send(fd, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
    }
    for (int fd : open) ::close(fd);
  }
  std::string reply_;
  bool silent_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class ContentHostRunTest : public engine::EngineTest {
 protected:
  RunOptions Options(const std::string& host) const {
    RunOptions options;
    options.song = "cinder-drift";
    options.autoplayAsked = true;
    options.contentHost = host;
    return options;
  }
};

TEST_F(ContentHostRunTest, EachWayTheHostFailsEndsTheRunWithItsOwnCause) {
  RawHost notHttp("SSH-2.0-OpenSSH_9.2\r\n");
  RawHost missing("HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing");
  RawHost silent("", true);
  // A port that was free a moment ago: nobody listens there now.
  int refusedPort = 0;
  {
    RawHost gone("");
    refusedPort = gone.port();
  }
  struct Case {
    std::string host;
    const char* cause;
  };
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(refusedPort), "Cannot connect to destination host"},
      {notHttp.Url(), "Received a reply that is not HTTP"},
      {missing.Url(), "HTTP/1.1 404 Not Found"},
      {silent.Url(), "Request timeout"},
      {"https://127.0.0.1:" + std::to_string(missing.port()), "Unable to complete SSL connection"},
  };
  const engine::SlotRestore keep(game::HttpRequestClient::limits());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    game::HttpRequestClient::limits().getTimeoutSeconds = 2;
    HeadlessPlay play(Options(c.host));
    std::string error;
    const auto began = Clock::now();
    EXPECT_FALSE(play.Start(error));
    EXPECT_NE(error.find("unknown song 'cinder-drift': the song catalogue from " + c.host), std::string::npos) << error;
    EXPECT_NE(error.find(c.cause), std::string::npos) << error;
    // Within the transfer's own time-out, and a moment after it.
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(6));
  }
}

TEST_F(ContentHostRunTest, ASongOnASlowLinePlaysAndABadOneEndsAtOnceWithItsCause) {
  const std::string folder = RB_CONTENT_SERVER_DIR;
  ASSERT_TRUE(fs::exists(folder + "/bundles/cinder-drift")) << "the build makes the content server's folder";
  {
    // The song's archive, about 250 KB, at 50 KB a second: some seconds on
    // the real clock, far more frames than the limit on the virtual one.
    testing::ContentServerProcess server(folder, {"--rate", "50000"});
    ASSERT_TRUE(server.started()) << server.output();
    HeadlessPlay play(Options(server.Url("")));
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    ASSERT_TRUE(play.RunToResult()) << play.failure();
    EXPECT_EQ(play.Report().result, "WIN");
  }
  // The same song from a host whose archive is not the one its catalogue
  // names: the play cannot start, and says why as soon as it knows.
  const std::string bad = dataDir() + "/bad-host";
  fs::create_directories(bad + "/bundles");
  fs::copy(folder + "/SongData", bad + "/SongData", fs::copy_options::recursive);
  ASSERT_TRUE(engine::File::WriteAllText(bad + "/bundles/cinder-drift", "not the song's archive"));
  engine::EngineLoop::ResetEngine();
  fs::remove_all(dataDir() + "/bundles");
  testing::ContentServerProcess server(bad);
  ASSERT_TRUE(server.started()) << server.output();
  HeadlessPlay play(Options(server.Url("")));
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  const int before = play.frames();
  EXPECT_FALSE(play.RunToResult());
  EXPECT_NE(play.failure().find("the play of 'cinder-drift' cannot start: the song 'cinder-drift' could not be "
                                "delivered: the archive of 'cinder-drift' does not match its SHA-256"),
            std::string::npos)
      << play.failure();
  EXPECT_LT(play.frames() - before, 600) << "ended at the failure, not at the frame limit";
  EXPECT_FALSE(fs::exists(dataDir() + "/bundles/cinder-drift")) << "the bad archive is gone";
}

}  // namespace
}  // namespace app
