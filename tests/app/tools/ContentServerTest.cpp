// The content server as the game and a hostile client meet it: the request
// head it reads, the files it serves (never through a link out of its
// folder), and a slow client that holds up nobody and is dropped at the
// header time-out. The server runs as its own process on 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/tools/ContentRequest.h"
#include "tests/app/ContentServerProcess.h"

namespace content_server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Tests the server at two levels: ParseHead and HeadEnd directly on literal text, then a running
// server process over real sockets. For the second, SetUp lays out a served folder with a secret
// file beside it and links leading in and out, then starts the server with a 1 s header time-out.
// Get opens a new Client for each request and returns the raw reply, headers included, while the
// slow-client test drives Clients itself to leave requests unfinished.
TEST(ContentRequestTest, HeadsReadOrAreRefusedWithTheirStatus) {
  struct Case {
    std::string head;
    // 0 when the head is accepted, otherwise the HTTP status of the refusal; a refused head has an
    // empty path.
    int status;
    const char* path;
  };
  // An accepted path comes back percent-decoded and without its query: /a%20b?x=1#top gives "/a
  // b". Encoded dots and slashes are refused like plain ones. The control character's literal is
  // split because \x01b would be read as one longer hex escape.
  const Case cases[] = {
      {"GET /SongData/catalogue HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 0, "/SongData/catalogue"},
      {"HEAD /a%20b?x=1#top HTTP/1.0\r\n\r\n", 0, "/a b"},
      {"GET /a HTTP/1.1\n\n", 0, "/a"},
      {"POST /a HTTP/1.1\r\n\r\n", 405, ""},
      {"GET /a\r\n\r\n", 400, ""},
      {"GET /a HTTP/2\r\n\r\n", 400, ""},
      {"GET  /a HTTP/1.1\r\n\r\n", 400, ""},
      {"GET /a HTTP/1.1\r\nno colon\r\n\r\n", 400, ""},
      {"GET /a HTTP/1.1\r\nX: a\x01"
       "b\r\n\r\n",
       400, ""},
      {"GET /../etc/passwd HTTP/1.1\r\n\r\n", 404, ""},
      {"GET /%2e%2e/etc/passwd HTTP/1.1\r\n\r\n", 404, ""},
      {"GET /a%2f..%2f..%2fetc HTTP/1.1\r\n\r\n", 404, ""},
      {"GET /a%00b HTTP/1.1\r\n\r\n", 404, ""},
      {"GET /a%zz HTTP/1.1\r\n\r\n", 404, ""},
      {"GET / HTTP/1.1\r\n\r\n", 404, ""},
      {"GET /a HTTP/1.1\r\nX: " + std::string(kMaxHeadBytes, 'x') + "\r\n\r\n", 431, ""},
  };
  for (const Case& c : cases) {
    // Shortened because the last head is longer than kMaxHeadBytes.
    SCOPED_TRACE(c.head.substr(0, 60));
    const RequestHead r = ParseHead(c.head);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.path, c.path);
  }
  // 0 means the blank line that ends a head has not arrived yet.
  EXPECT_EQ(HeadEnd("GET / HTTP/1.1\r\nHost: x\r\n"), 0u);
  // The offset just past the blank line: 14 characters of request line and 4 of line ends make 18,
  // where the body starts.
  EXPECT_EQ(HeadEnd("GET / HTTP/1.1\r\n\r\nbody"), 18u);
}

// A connection to the server; reads until the server closes it or the time is up.
class Client {
 public:
  // A failed connect is only recorded, so callers check connected() before they go on.
  explicit Client(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~Client() { ::close(fd_); }
  bool connected() const { return connected_; }
  // MSG_NOSIGNAL makes a send on a line the server has closed return an error instead of ending
  // the test process with SIGPIPE.
  void Send(const std::string& text) { (void)::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
  std::string ReadAll(std::chrono::milliseconds most) {
    std::string out;
    const auto deadline = Clock::now() + most;
    char buffer[4096];
    while (Clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // Waits in slices of 50 ms, so the deadline is checked again even when nothing arrives.
      if (::poll(&p, 1, 50) <= 0) continue;
      const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
      // 0 is the server closing the line, below 0 an error; either way the text received so far is
      // returned.
      if (got <= 0) break;
      out.append(buffer, static_cast<size_t>(got));
    }
    return out;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

class ContentServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("rb-content-server-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "served" / "bundles");
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // server starts.
    std::ofstream(root_ / "served" / "bundles" / "song") << "song bytes";
    std::ofstream(root_ / "secret.txt") << "not for the web";
    fs::create_symlink(root_ / "secret.txt", root_ / "served" / "out");
    fs::create_symlink(root_ / "served" / "bundles" / "song", root_ / "served" / "in");
    // A link to the parent folder: /up/secret.txt has no dot-dot in it and still leads outside.
    fs::create_directory_symlink(root_, root_ / "served" / "up");
    server_ = std::make_unique<app::testing::ContentServerProcess>((root_ / "served").string(),
                                                                   std::vector<std::string>{"--header-timeout", "1"});
    ASSERT_TRUE(server_->started()) << server_->output();
    port_ = server_->port();
  }
  void TearDown() override {
    // The server goes before the folder it serves is removed.
    server_.reset();
    fs::remove_all(root_);
  }
  std::string Get(const std::string& path) {
    Client c(port_);
    EXPECT_TRUE(c.connected());
    c.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    return c.ReadAll(std::chrono::seconds(5));
  }

  fs::path root_;
  std::unique_ptr<app::testing::ContentServerProcess> server_;
  int port_ = 0;
};

TEST_F(ContentServerTest, ServesFilesUnderItsFolderAndNothingALinkLeadsOutTo) {
  const std::string song = Get("/bundles/song");
  // rfind from position 0 matches only at the start, so this is a "begins with" test.
  EXPECT_EQ(song.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << song;
  EXPECT_NE(song.find("\r\n\r\nsong bytes"), std::string::npos);
  EXPECT_NE(Get("/in").find("song bytes"), std::string::npos) << "a link inside the folder is followed";
  // In turn a link to an outside file, a path through a linked folder, a folder, a missing name
  // and a dot-dot path. All get the same 404.
  for (const char* outside : {"/out", "/up/secret.txt", "/bundles", "/nothing", "/../secret.txt"}) {
    const std::string reply = Get(outside);
    EXPECT_EQ(reply.rfind("HTTP/1.1 404", 0), 0u) << outside << ": " << reply;
    EXPECT_EQ(reply.find("not for the web"), std::string::npos) << outside;
  }
}

TEST_F(ContentServerTest, SlowClientsHoldUpNobodyAndAreDroppedAtTheHeaderTimeOut) {
  // Held by pointer because a growing vector would copy a Client and destroy the original, closing
  // the socket the copy still uses.
  std::vector<std::unique_ptr<Client>> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<Client>(port_));
    ASSERT_TRUE(slow.back()->connected());
    // Breaks off inside a header value, so the blank line that ends the head never comes.
    slow.back()->Send("GET /bundles/song HTTP/1.1\r\nHost: ");  // and never the rest
  }
  const auto asked = Clock::now();
  EXPECT_NE(Get("/bundles/song").find("song bytes"), std::string::npos);
  EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(900)) << "answered before any slow client timed out";
  // The header time-out is 1 s: each slow client is answered 408 and its line closed.
  for (auto& c : slow) {
    // The clients' time-outs run side by side, so later ones pass while the first is awaited and
    // the loop does not take a second for each.
    const std::string reply = c->ReadAll(std::chrono::seconds(5));
    EXPECT_EQ(reply.rfind("HTTP/1.1 408", 0), 0u) << reply;
  }
}

}  // namespace
}  // namespace content_server
