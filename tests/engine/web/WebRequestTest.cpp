/*
 * Drives WebRequest against a local TestHttpServer and a throwaway folder tree, checking result,
 * status code, error text and body as a caller reads them. Most tests configure a request, send it
 * and pump until its operation reports done; options and headers are set before the send. The
 * application's data paths are global state, so the first fixture points them at its own folders
 * and resets them afterwards. The server's stalled and slow replies wait for a release call, which
 * lets a test look at a request in mid-transfer. The last part awaits a request from a routine,
 * with engine frames in place of the pump.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Application.h"
#include "engine/archives/ArchiveAssets.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"
#include "engine/testing/EngineTest.h"
#include "engine/web/WebAddress.h"
#include "engine/web/WebRequest.h"
#include "tests/engine/web/TestHttpServer.h"

using namespace engine;
using testing_web::PumpUntil;
using testing_web::TestHttpServer;
namespace fs = std::filesystem;

namespace {

// A fresh server and folder tree for each test. gtest builds a new fixture object per test, so
// server_ is up before SetUp and goes after TearDown.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep runs side by side apart: process 4242 running
    // HeadGetsStatusWithoutBody uses rb_web_4242_HeadGetsStatusWithoutBody.
    root_ = fs::temp_directory_path() / ("rb_web_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "assets");
    // The data and assets folders are siblings, and dataPath is their parent. A file directly in
    // root_ is therefore under dataPath but in neither folder, which the tests of refused
    // addresses rely on.
    Application::set_persistentDataPath((root_ / "data").string());
    Application::set_dataPath(root_.string());
    Application::set_streamingAssetsPath((root_ / "assets").string());
  }
  void TearDown() override {
    // The paths are reset before the folder is removed, so the application is not left pointing at
    // a deleted tree.
    Application::ResetForTests();
    fs::remove_all(root_);
  }
  // Sends and pumps to the end. A failed ASSERT here returns from Run alone, so the calling test
  // goes on and its own checks then look at an unfinished request.
  static void Run(const std::shared_ptr<WebRequest>& r) {
    auto op = r->Send();
    ASSERT_TRUE(PumpUntil([&] { return op->isDone(); }));
    EXPECT_TRUE(r->isDone());
  }
  void Write(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before a request reads it.
    std::ofstream(p, std::ios::binary) << s;
  }

  TestHttpServer server_;
  fs::path root_;
};

TEST_F(WebRequestTest, GetResultsByStatus) {
  // An error status is still a complete reply: its body stays readable, and error() holds the
  // status line. A success leaves error() empty.
  struct Case {
    std::string path;
    WebRequest::Result result;
    long code;
    std::string body;
    std::string error;
  } cases[] = {
      {"/json", WebRequest::Result::Success, 200, R"({"name":"hero","level":3})", ""},
      {"/missing", WebRequest::Result::ProtocolError, 404, "not here", "HTTP/1.1 404 Not Found"},
      {"/fail", WebRequest::Result::ProtocolError, 500, R"({"error":"boom"})", "HTTP/1.1 500 Internal Server Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = WebRequest::Get(server_.Url(c.path));
    Run(r);
    EXPECT_EQ(r->result(), c.result);
    EXPECT_EQ(r->responseCode(), c.code);
    EXPECT_EQ(r->text(), c.body);
    EXPECT_EQ(r->error(), c.error);
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
  }
}

TEST_F(WebRequestTest, ConnectionFailuresAndTimeOut) {
  // Nothing listens on this port, so no reply arrives and the response code stays 0, unlike a
  // ProtocolError, which carries the server's code.
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/x");
  Run(refused);
  EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(refused->responseCode(), 0);
  EXPECT_EQ(refused->error(), "Cannot connect to destination host");

  auto slow = WebRequest::Get(server_.Url("/stall"));
  // The server holds /stall until ReleaseStall, so the 300 ms limit is what ends this request.
  slow->timeoutMs = 300;
  Run(slow);
  EXPECT_EQ(slow->result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(slow->error(), "Request timeout");
  server_.ReleaseStall();
}

TEST_F(WebRequestTest, DownloadProgressAdvancesWithTheBody) {
  auto r = WebRequest::Get(server_.Url("/slow"));
  auto op = r->Send();
  // The server keeps back the rest of the body until ReleaseSlow. The checks for an unfinished
  // request therefore cannot race with its completion, however slow the machine is.
  ASSERT_TRUE(PumpUntil([&] { return r->downloadProgress() >= 0.5f; }));
  EXPECT_FALSE(r->isDone());
  EXPECT_FALSE(op->isDone());
  EXPECT_LT(op->progress(), 1.0f);
  server_.ReleaseSlow();
  ASSERT_TRUE(PumpUntil([&] { return op->isDone(); }));
  EXPECT_EQ(r->result(), WebRequest::Result::Success);
  EXPECT_EQ(r->data().size(), TestHttpServer::kSlowSize);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
}

TEST_F(WebRequestTest, HeadersAndBodiesReachTheServer) {
  // Four characters but five bytes in UTF-8, so a length counted in characters would cut the body
  // short.
  auto put = WebRequest::Put(server_.Url("/echo"), std::string("caf\xc3\xa9"));
  put->SetRequestHeader("X-First", "1");
  put->SetRequestHeader("X-Second", "two");
  put->SetRequestHeader("x-first", "one");  // same name: replaced in place
  Run(put);
  auto seen = server_.seen();
  EXPECT_EQ(put->result(), WebRequest::Result::Success);
  EXPECT_EQ(seen.method, "PUT");
  EXPECT_EQ(seen.body, "caf\xc3\xa9");
  // A count of 2 would mean that the third call had added a header beside the first instead of
  // replacing its value.
  EXPECT_EQ(seen.headers.count("X-First"), 1u);
  EXPECT_EQ(seen.headers.find("X-First")->second, "one");
  EXPECT_EQ(seen.headers.find("X-Second")->second, "two");
  EXPECT_EQ(put->GetResponseHeader("x-method"), "PUT");
  EXPECT_EQ(put->text(), "caf\xc3\xa9");

  // The third argument supplies a Content-Type of its own, so the header set next must replace
  // that one and leave a single entry.
  auto post = WebRequest::Post(server_.Url("/echo"), std::string(R"({"a":1})"), "application/json");
  post->SetRequestHeader("Content-Type", "application/json; charset=utf-8");  // caller sets it last
  Run(post);
  seen = server_.seen();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, R"({"a":1})");
  EXPECT_EQ(seen.headers.count("Content-Type"), 1u);
  EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/json; charset=utf-8");

  // A header value carrying a line break must not become a second header.
  auto get = WebRequest::Get(server_.Url("/echo"));
  // The capture has to exist before SetRequestHeader, because the error is logged by that call and
  // not by the send.
  LogCapture log;
  get->SetRequestHeader("X-Token", "a\r\nX-Injected: 1");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "invalid header"));
  Run(get);
  EXPECT_EQ(server_.seen().headers.count("X-Injected"), 0u);
  // The header is dropped whole, not cut at the line break: X-Token does not arrive with the value
  // "a" either.
  EXPECT_EQ(server_.seen().headers.count("X-Token"), 0u);
}

TEST_F(WebRequestTest, MultipartFormCarriesTextAndFileParts) {
  // The zero byte in third place would end the part after two bytes if it were handled as a C
  // string. The content is compared over all six.
  std::vector<uint8_t> jpeg = {0xff, 0xd8, 0x00, 0x01, 0xff, 0xd9};
  auto r = WebRequest::Post(server_.Url("/echo"), {MultipartFormSection::Text("userId", "u-17"),
                                                   MultipartFormSection::File("avatar", jpeg, "me.jpg", "image/jpeg")});
  r->SetRequestHeader("cloudToken", "t0k");
  Run(r);
  ASSERT_EQ(r->result(), WebRequest::Result::Success);
  auto seen = server_.seen();
  EXPECT_EQ(seen.headers.find("cloudToken")->second, "t0k");
  // ASSERT, not EXPECT: with the part absent, find would return end() and the next line would
  // dereference it.
  ASSERT_EQ(seen.files.count("userId"), 1u);
  EXPECT_EQ(seen.files.find("userId")->second.content, "u-17");
  ASSERT_EQ(seen.files.count("avatar"), 1u);
  const auto& file = seen.files.find("avatar")->second;
  EXPECT_EQ(file.filename, "me.jpg");
  EXPECT_EQ(file.content_type, "image/jpeg");
  EXPECT_EQ(file.content, std::string(jpeg.begin(), jpeg.end()));
}

TEST_F(WebRequestTest, HeadGetsStatusWithoutBody) {
  auto ok = WebRequest::Head(server_.Url("/json"), 2000);
  Run(ok);
  EXPECT_EQ(ok->result(), WebRequest::Result::Success);
  EXPECT_EQ(ok->responseCode(), 200);
  // A reply to HEAD has no body, so empty data is part of a success here. The status still decides
  // the result, as the 404 below shows.
  EXPECT_TRUE(ok->data().empty());
  auto missing = WebRequest::Head(server_.Url("/missing"));
  Run(missing);
  EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
}

TEST_F(WebRequestTest, DownloadToFileOnlyLeavesAWholeFile) {
  server_.Serve("big.bin", std::vector<uint8_t>(200000, 7), "application/octet-stream");
  auto target = root_ / "data" / "big.bin";
  auto r = WebRequest::Get(server_.Url("/files/big.bin"));
  r->downloadPath = target.string();
  Run(r);
  EXPECT_EQ(r->result(), WebRequest::Result::Success);
  // The body went to the file, so none of it is held in memory as well.
  EXPECT_TRUE(r->data().empty());
  EXPECT_EQ(fs::file_size(target), 200000u);

  // An error reply writes no file and keeps its body readable.
  auto gone = root_ / "data" / "gone.bin";
  auto bad = WebRequest::Get(server_.Url("/missing"));
  bad->downloadPath = gone.string();
  Run(bad);
  EXPECT_EQ(bad->result(), WebRequest::Result::ProtocolError);
  EXPECT_EQ(bad->text(), "not here");
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_FALSE(fs::exists(gone.string() + ".download"));

  // Copying a packaged file out to the data folder.
  Write(root_ / "assets" / "games" / "g1.html", "<html>");
  // The part after "!/" is resolved below root_, a plain folder here, and so names the file
  // written just above.
  auto copy = WebRequest::Get("jar:file://" + root_.string() + "!/assets/games/g1.html");
  copy->downloadPath = (root_ / "data" / "g1.html").string();
  Run(copy);
  EXPECT_EQ(copy->result(), WebRequest::Result::Success);
  std::ifstream in(root_ / "data" / "g1.html");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<html>");
}

TEST_F(WebRequestTest, RepliesOverTheSizeLimitFailWithoutKeepingTheBody) {
  // Twice the limit set below. An announced length can be judged from the headers, while a
  // streamed reply shows its size only as bytes are counted, so both forms are tried in memory and
  // to a file.
  server_.Serve("big.bin", std::vector<uint8_t>(200000, 7), "application/octet-stream");
  Write(root_ / "data" / "big-local.bin", std::string(200000, 'l'));
  struct Case {
    std::string label, url;
    bool toFile;
  } cases[] = {
      {"announced length, in memory", server_.Url("/files/big.bin"), false},
      {"announced length, to a file", server_.Url("/files/big.bin"), true},
      {"streamed without a length, in memory", server_.Url("/stream/200000"), false},
      {"streamed without a length, to a file", server_.Url("/stream/200000"), true},
      {"local file", "file://" + (root_ / "data" / "big-local.bin").string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one target name, so a file left by one would also fail the checks of those
    // after it.
    const auto target = root_ / "data" / "out.bin";
    auto r = WebRequest::Get(c.url);
    r->maxReplyBytes = 100000;
    if (c.toFile) r->downloadPath = target.string();
    Run(r);
    EXPECT_EQ(r->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(r->error(), "Reply larger than the limit of 100000 bytes");
    EXPECT_TRUE(r->data().empty());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".download"));
  }
  // At the limit exactly, and a header-only request for the big file.
  auto fits = WebRequest::Get(server_.Url("/stream/100000"));
  fits->maxReplyBytes = 100000;
  Run(fits);
  EXPECT_EQ(fits->result(), WebRequest::Result::Success);
  // The limit is inclusive: 100000 bytes against a limit of 100000 pass.
  EXPECT_EQ(fits->data().size(), 100000u);
  auto head = WebRequest::Head(server_.Url("/files/big.bin"));
  head->maxReplyBytes = 100000;
  Run(head);
  // The limit applies to body bytes received. HEAD brings none, so the size of the file behind the
  // address does not matter.
  EXPECT_EQ(head->result(), WebRequest::Result::Success);
}

TEST_F(WebRequestTest, AnAnswerThatIsNotHttpSaysSo) {
  // A bare socket that answers every connection with bytes of another
  // protocol, or a status line that holds no status.
  for (const std::string& reply : {std::string("SSH-2.0-rival\r\n"), std::string("HTTP/200 OK\r\n\r\nbody")}) {
    SCOPED_TRACE(reply);
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes bind pick a free one; getsockname then writes the chosen port
    // back into this struct for the URL.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Listening starts before the request is sent, so a connection is queued even if the peer
    // thread has not reached accept yet.
    ASSERT_EQ(::listen(fd, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The peer reads the request before it answers, since closing a socket with unread input can
    // reset the connection and lose the reply.
    std::thread peer([fd, reply] {
      int c = ::accept(fd, nullptr, nullptr);
      if (c < 0) return;
      char buf[1024];
      (void)::recv(c, buf, sizeof buf, 0);
      (void)::send(c, reply.data(), reply.size(), 0);
      ::close(c);
    });
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
    Run(r);
    // This is reached even when Run fails, as its ASSERT leaves Run alone. Destroying a
    // std::thread that is still joinable would end the process.
    peer.join();
    ::close(fd);
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(r->error(), "Received a reply that is not HTTP");
  }

  auto scheme = WebRequest::Get("gopher://127.0.0.1/");
  // A scheme that cannot be sent still completes the operation, so a caller waiting on it is not
  // left hanging.
  Run(scheme);
  EXPECT_EQ(scheme->error(), "Unsupported URL scheme");
}

TEST_F(WebRequestTest, AbortAndDisposeCancelWithoutCallback) {
  bool called = false;
  // Once the block below ends, the test holds no strong reference, so the weak pointer shows
  // whether the request still keeps itself alive.
  std::weak_ptr<WebRequest> weak;
  {
    auto r = WebRequest::Get(server_.Url("/stall"));
    weak = r;
    r->SendWithCallback([&](WebRequest&) { called = true; });
    // Waiting until the server has the request makes sure that Abort meets a transfer under way
    // and not one yet to start.
    ASSERT_TRUE(server_.WaitForStalledRequest());
    r->Abort();
    // No pump comes between Abort and these checks: the request is done, with its result and error
    // set, when the call returns.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(r->error(), "Request aborted");
  }
  EXPECT_TRUE(weak.expired());  // the in-flight self-hold was released
  server_.ReleaseStall();
  auto later = WebRequest::Get(server_.Url("/json"));
  Run(later);  // lets anything the aborted transfer might post arrive first
  EXPECT_FALSE(called);

  bool called2 = false, listened = false;
  auto d = WebRequest::Get(server_.Url("/json"));
  auto op = d->Send();
  op->OnCompleted([&](WebRequestAsyncOperation&) { listened = true; });
  // Nothing has been pumped since Send, so the request cannot have completed by itself. Dispose
  // marks the operation done, yet its listener stays silent.
  d->Dispose();
  EXPECT_TRUE(op->isDone());  // an awaiting routine would go on
  auto d2 = WebRequest::Get(server_.Url("/json"));
  d2->SendWithCallback([&](WebRequest&) { called2 = true; });
  d2->Dispose();
  auto after = WebRequest::Get(server_.Url("/json"));
  Run(after);
  EXPECT_FALSE(called2);
  EXPECT_FALSE(listened);
  EXPECT_TRUE(d->isDisposed());
  EXPECT_TRUE(d->data().empty());
}

TEST_F(WebRequestTest, FireAndForgetCallbackRunsOnceOnTheMainThread) {
  int calls = 0;
  std::string body;
  auto main = std::this_thread::get_id();
  std::thread::id seenOn;
  // The returned pointer is a temporary that dies with this statement, so the request must hold
  // itself until its callback has run. The locals captured by reference stay valid because the
  // test pumps until then.
  WebRequest::Get(server_.Url("/json"))->SendWithCallback([&](WebRequest& r) {
    ++calls;
    body = r.text();
    seenOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(body, R"({"name":"hero","level":3})");
  EXPECT_EQ(seenOn, main);
}

TEST_F(WebRequestTest, GetTextureDecodesOrReportsDataProcessingError) {
  Texture2D src(3, 2);
  // The pixel is in the far corner and its four channels differ, so a flipped row, a swapped
  // channel or a lost alpha would show in the comparison.
  src.SetPixel32(2, 1, Color32(10, 20, 30, 40));
  server_.Serve("icon.png", src.EncodeToPNG(), "image/png");
  server_.Serve("fake.png", {'n', 'o', 'p', 'e'}, "image/png");

  auto ok = WebRequest::GetTexture(server_.Url("/files/icon.png"));
  Run(ok);
  ASSERT_EQ(ok->result(), WebRequest::Result::Success);
  auto tex = DownloadHandlerTexture::GetContent(*ok);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->GetPixel32(2, 1), Color32(10, 20, 30, 40));

  LogCapture log;
  auto bad = WebRequest::GetTexture(server_.Url("/files/fake.png"));
  Run(bad);
  // The server answered 200, so this is no ProtocolError: the transfer worked and the decoding
  // failed.
  EXPECT_EQ(bad->result(), WebRequest::Result::DataProcessingError);
  EXPECT_EQ(DownloadHandlerTexture::GetContent(*bad), nullptr);
}

TEST_F(WebRequestTest, GetArchiveOpensPackagedAndDownloadedArchives) {
  AssetArchiveWriter w;
  w.name = "maps";
  w.AddText("assets/maps/song1_hard.asset", "notes");
  auto bytes = w.ToBytes();
  server_.Serve("maps.bundle", bytes, "application/octet-stream");
  server_.Serve("junk.bundle", {'x', 'y'}, "application/octet-stream");
  // The same bytes are served over HTTP and stored as a packaged file, so one loop can expect
  // equal results from both sources.
  Write(root_ / "assets" / "maps" / "local.bundle", std::string(bytes.begin(), bytes.end()));

  for (const std::string& url :
       {server_.Url("/files/maps.bundle"), "jar:file://" + root_.string() + "!/assets/maps/local.bundle"}) {
    SCOPED_TRACE(url);
    auto r = WebRequest::GetArchive(url);
    Run(r);
    ASSERT_EQ(r->result(), WebRequest::Result::Success);
    auto archive = DownloadHandlerArchive::GetContent(*r);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->name, "maps");
    // The asset was added under its full path and is found here by its bare file name, without
    // folder or extension.
    EXPECT_EQ(archive->LoadAsset<TextAsset>("song1_hard")->text, "notes");
  }
  LogCapture log;
  auto junk = WebRequest::GetArchive(server_.Url("/files/junk.bundle"));
  Run(junk);
  EXPECT_EQ(junk->result(), WebRequest::Result::DataProcessingError);
  EXPECT_EQ(DownloadHandlerArchive::GetContent(*junk), nullptr);
  // Clears the archives opened in the loop, so that "maps" is not still loaded when another test
  // runs in this process.
  AssetArchive::UnloadAllAssetArchives(true);
}

TEST_F(WebRequestTest, LocalAddressesReadOnlyInsideTheDataFolders) {
  Write(root_ / "data" / "save" / "a.txt", "local data");
  Write(root_ / "assets" / "maps" / "m1.txt", "packaged");
  Write(root_ / "secret.txt", "outside");

  auto local = WebRequest::Get("file://" + (root_ / "data" / "save" / "a.txt").string());
  Run(local);
  EXPECT_EQ(local->result(), WebRequest::Result::Success);
  EXPECT_EQ(local->text(), "local data");

  auto packaged = WebRequest::Get("jar:file://" + root_.string() + "!/assets/maps/m1.txt");
  Run(packaged);
  EXPECT_EQ(packaged->result(), WebRequest::Result::Success);
  EXPECT_EQ(packaged->text(), "packaged");

  // The second address begins with the data folder's own path and leaves it through "..", so
  // comparing the start of the text would not be enough to refuse it.
  const std::string refused[] = {
      "file://" + (root_ / "secret.txt").string(),
      "file://" + (root_ / "data" / ".." / "secret.txt").string(),
      "jar:file:///x.apk!/assets/../secret.txt",
      "ftp://127.0.0.1/x",
      "gopher://127.0.0.1/",
      "http:///nohost",
      server_.Url("/redirect-file"),  // a redirect may not leave http(s)
  };
  for (const auto& url : refused) {
    SCOPED_TRACE(url);
    auto r = WebRequest::Get(url);
    Run(r);
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(r->data().empty());
  }

  auto missing = WebRequest::Get("file://" + (root_ / "data" / "nope.txt").string());
  Run(missing);
  // A file absent from an allowed folder gives the same result as a refused address, so result()
  // alone does not tell the two apart.
  EXPECT_EQ(missing->result(), WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestTest, LinkOutOfTheDataFolderIsRefused) {
  Write(root_ / "secret.txt", "outside");
  // The link's own path lies inside the data folder; where it leads shows only once the link is
  // resolved.
  fs::create_symlink(root_ / "secret.txt", root_ / "data" / "link.txt");
  auto r = WebRequest::Get("file://" + (root_ / "data" / "link.txt").string());
  Run(r);
  EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
  EXPECT_TRUE(r->data().empty());
}

}  // namespace

namespace {

class WebRoutineTest : public engine::EngineTest {
 protected:
  // Frames on the virtual clock; the transfer itself needs real time.
  bool FramesUntil(const std::function<bool()>& done) {
    // With a sleep of 1 ms a round, this gives up after at least ten seconds of real time, so a
    // transfer that never ends fails the test instead of hanging it.
    for (int i = 0; i < 10000; ++i) {
      RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  TestHttpServer server_;
};

class Fetcher : public Behaviour {
 public:
  std::string body;
  bool finished = false;
  // Weak, so that watching the request does not prolong its life; the strong reference is the
  // local one in Fetch.
  std::weak_ptr<WebRequest> inFlight;
  // The URL is taken by value because the coroutine outlives the call: a reference to the caller's
  // temporary string would dangle once the routine is suspended.
  Routine Fetch(std::string url) {
    auto r = WebRequest::Get(url);
    inFlight = r;
    co_await r->Send();
    body = r->text();
    finished = true;
  }
};

TEST_F(WebRoutineTest, RoutineAwaitsTheRequestAndStopsItWhenItsHostGoes) {
  auto* go = Create("Fetcher");
  auto* f = go->AddComponent<Fetcher>();
  f->StartCoroutine(f->Fetch(server_.Url("/json")));
  ASSERT_TRUE(FramesUntil([&] { return f->finished; }));
  EXPECT_EQ(f->body, R"({"name":"hero","level":3})");

  f->finished = false;
  f->StartCoroutine(f->Fetch(server_.Url("/stall")));
  // No frame runs between StartCoroutine and this wait, so the test depends on the routine running
  // up to its co_await, and thus sending, at once.
  ASSERT_TRUE(server_.WaitForStalledRequest());
  EXPECT_FALSE(f->inFlight.expired());
  // Copied out first, because the component is destroyed along with its object and f must not be
  // read after that.
  auto weak = f->inFlight;
  Object::Destroy(go);
  // One frame carries out the destruction. The routine's state goes with its host, and with it the
  // last strong reference to the request.
  RunFrame();
  EXPECT_TRUE(weak.expired());  // released, so its transfer was aborted
  server_.ReleaseStall();
}

}  // namespace
