/*
 * Runs the request client against two local HTTP servers and checks the items its routines hand
 * out. A test makes a routine with Get, PostJson or PutJson, and Run collects its values on a host
 * component while the frame loop turns. The checks then read the last item, a response or an
 * error, and ask the server what arrived. The limits and the debug switch are reached through
 * static calls, so they are shared beyond one client. The last test steps its routines by hand
 * instead, to stop one in the middle of a request.
 */
#include "content/net/HttpRequestClient.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/engine/web/TestHttpServer.h"

namespace game {
namespace {

using download_test::Collect;
using download_test::Collected;
using download_test::RunFramesUntil;
using download_test::TestHost;
using testing_web::TestHttpServer;

// The body of the POST and PUT tests. DescribeFields ties the JSON keys to the members, so a value
// set here can be looked for in the body the server received.
struct PlayerRecord : IJsonRecord {
  std::string name;
  int level = 0;
  static void DescribeFields(engine::FieldList<PlayerRecord>& f) {
    f.Add("name", &PlayerRecord::name);
    f.Add("level", &PlayerRecord::level);
  }
};

class HttpRequestClientTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<TestHost>();
  }
  // Collect starts the routine and the loop turns frames until its done flag is set. A routine
  // that does not end fails the expectation after 10000 frames instead of hanging the test, and
  // the items gathered so far are still returned.
  std::shared_ptr<Collected> Run(HttpRoutine routine) {
    auto out = Collect(host, std::move(routine));
    EXPECT_TRUE(RunFramesUntil([&] { return out->done; }));
    return out;
  }
  // Gives a fixed text when the last item is no HttpError, so that a wrong result shows up as a
  // readable mismatch instead of a null access.
  static std::string ErrorOf(const std::shared_ptr<Collected>& c) {
    const auto* e = As<HttpError>(c->last());
    return e ? e->Message : "(no error)";
  }

  TestHttpServer server;
  // Its /status route answers with the method name in the body, which shows that a reply with an
  // error status still reached the caller whole.
  download_test::DownloadTestServer statuses;
  HttpRequestClient client;
  TestHost* host = nullptr;
};

TEST(HttpAddressTest, QueryValuesAreEncodedAndKeysAreNot) {
  struct Case {
    std::string url;
    std::optional<HttpQueries> queries;
    std::string expected;
  };
  // Absent queries leave the address alone, while an empty list still adds the question mark.
  // Pairs keep the order given, here b, a, c. Values are encoded byte by byte: ë is two bytes in
  // UTF-8 and becomes %C3%AB, while ~ - . _ stay as they are.
  const std::vector<Case> cases{
      {"http://h/a", std::nullopt, "http://h/a"},
      {"http://h/a", HttpQueries{}, "http://h/a?"},
      {"http://h/a?x=1", HttpQueries{{"k", "v"}}, "http://h/a?x=1?k=v"},
      {"http://h/a", HttpQueries{{"b", "2"}, {"a", "1"}, {"c", "3"}}, "http://h/a?b=2&a=1&c=3"},
      {"http://h/a", HttpQueries{{"q", "a b&c=d/e"}}, "http://h/a?q=a%20b%26c%3Dd%2Fe"},
      {"http://h/a", HttpQueries{{"name", "Zoë~-._"}}, "http://h/a?name=Zo%C3%AB~-._"},
      {"http://h/a", HttpQueries{{"a b&", "x"}}, "http://h/a?a b&=x"},
  };
  for (const Case& c : cases) EXPECT_EQ(HttpRequestClient::FullAddress(c.url, c.queries), c.expected) << c.url;
}

TEST(HttpAddressTest, LogLinesBlankQueryValuesAndPostsAreAscii) {
  EXPECT_EQ(HttpRequestClient::LoggableAddress("https://h/p?deviceId=abc&top=10&flag"),
            "https://h/p?deviceId=***&top=***&flag");
  // An empty value stays empty, and the fragment goes with the value before it: t=x#frag becomes
  // t=***.
  EXPECT_EQ(HttpRequestClient::LoggableAddress("https://h/p?k=&t=x#frag"), "https://h/p?k=&t=***");
  EXPECT_EQ(HttpRequestClient::LoggableAddress("https://h/p"), "https://h/p");
  // One question mark stands for one character, not one byte: the emoji has four bytes in UTF-8
  // and still gives a single mark.
  EXPECT_EQ(HttpRequestClient::ToAscii("Zoë 日本 😀!"), "Zo? ?? ?!");
  // The literal is in two parts because b is a hex digit and would otherwise be read as part of
  // the \xC3 escape. The lone lead byte must not swallow the b after it.
  EXPECT_EQ(HttpRequestClient::ToAscii(std::string("a\xC3") + "b\xFF"), "a?b?") << "broken bytes stand alone";
}

TEST_F(HttpRequestClientTest, GetSendsHeadersAndQueriesAndEndsWithTheResponse) {
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  HttpHeaders headers{{"cloudToken", "token-1"}, {"X-Order", "2"}};
  auto got = Run(client.Get(server.Url("/echo"), headers, HttpQueries{{"deviceId", "hero 1"}}));
  ASSERT_NE(As<HttpClientResponse>(got->last()), nullptr);
  EXPECT_FALSE(As<HttpClientResponse>(got->last())->IsFromCache);
  const auto seen = server.seen();
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.headers.find("cloudToken")->second, "token-1");
  EXPECT_TRUE(log.Contains("[DEBUG] HttpRequestClient :: fullUrl = " + server.Url("/echo?deviceId=***")))
      << "the debug line keeps ids out";
  // Writing i + 1 < size keeps an empty list from wrapping around, as size() - 1 would. Only the
  // last item may be something other than progress.
  for (size_t i = 0; i + 1 < got->items.size(); ++i) EXPECT_NE(As<HttpProgress>(got->items[i]), nullptr);
}

TEST_F(HttpRequestClientTest, ErrorKindsDependOnTheMethod) {
  PlayerRecord record;
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/x";
  struct Case {
    std::string what;
    std::function<HttpRoutine()> make;
    std::string error;  // empty: a response with the body
    std::string body;
  };
  // GET turns a 404 or 500 into a protocol error, while POST and PUT hand back the reply with its
  // body whatever the status. The connection texts are compared exactly, and the one for PUT has
  // no exclamation marks.
  const std::vector<Case> cases{
      {"GET 404", [&] { return client.Get(server.Url("/missing"), std::nullopt, std::nullopt); },
       "Protocol error, checking url again!!!", ""},
      {"GET 500", [&] { return client.Get(server.Url("/fail"), std::nullopt, std::nullopt); },
       "Protocol error, checking url again!!!", ""},
      {"GET unreachable", [&] { return client.Get(unreachable, std::nullopt, std::nullopt); }, "Connection error!!!",
       ""},
      {"GET refused scheme", [&] { return client.Get("ftp://127.0.0.1/x", std::nullopt, std::nullopt); },
       "Connection error!!!", ""},
      {"GET file outside the data folders",
       [&] { return client.Get("file:///etc/hostname", std::nullopt, std::nullopt); }, "Connection error!!!", ""},
      {"POST 500", [&] { return client.PostJson(statuses.Url("/status/500"), record, std::nullopt); }, "",
       "POST status"},
      {"POST unreachable", [&] { return client.PostJson(unreachable, record, std::nullopt); }, "Connection error!!!",
       ""},
      {"PUT 404", [&] { return client.PutJson(statuses.Url("/status/404"), record, std::nullopt); }, "", "PUT status"},
      {"PUT unreachable", [&] { return client.PutJson(unreachable, record, std::nullopt); }, "Connection error", ""},
  };
  for (const Case& c : cases) {
    auto got = Run(c.make());
    if (c.error.empty()) {
      const auto* response = As<HttpClientResponse>(got->last());
      ASSERT_NE(response, nullptr) << c.what;
      EXPECT_EQ(response->Text(), c.body) << c.what;
    } else {
      EXPECT_EQ(ErrorOf(got), c.error) << c.what;
    }
    // Counts over the whole run, so an error followed by a response, or the same result given
    // twice, fails even when the last item is right.
    EXPECT_EQ(got->Count<HttpError>() + got->Count<HttpClientResponse>(), 1) << c.what << ": exactly one result";
  }
}

TEST_F(HttpRequestClientTest, PostIsAsciiJsonWhateverTypeTheCallerGaveAndPutStaysUtf8) {
  PlayerRecord record;
  record.name = "Zoë";
  record.level = 3;
  // The caller's text/plain must be replaced, not joined by a second header, which is why the
  // count is checked as well as the value.
  Run(client.PostJson(server.Url("/echo"), record, HttpHeaders{{"Content-Type", "text/plain"}}));
  auto seen = server.seen();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.headers.count("Content-Type"), 1u);
  EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/json");
  EXPECT_NE(seen.body.find("\"Zo?\""), std::string::npos) << seen.body;
  EXPECT_NE(seen.body.find('\n'), std::string::npos) << "indented";

  Run(client.PutJson(server.Url("/echo"), record, std::nullopt));
  // Read again, because the variable still holds what the POST sent.
  seen = server.seen();
  EXPECT_EQ(seen.method, "PUT");
  EXPECT_NE(seen.body.find("\"Zoë\""), std::string::npos) << seen.body;
}

TEST_F(HttpRequestClientTest, OversizeRepliesAndStallsAreErrorsNotEmptyAnswers) {
  // The limits outlive this test, so the changed values must not stay behind for the tests that
  // follow.
  const engine::SlotRestore keep(HttpRequestClient::limits());
  HttpRequestClient::limits().maxReplyBytes = 1000;
  auto big = Run(client.Get(server.Url("/stream/5000"), std::nullopt, std::nullopt));
  EXPECT_NE(As<HttpError>(big->last()), nullptr) << "a cut body is no answer";

  // One second is well inside the roughly ten seconds that Run waits, so the client's own timeout
  // ends the request and not the guard of the test.
  HttpRequestClient::limits().getTimeoutSeconds = 1;
  auto stalled = Run(client.Get(server.Url("/stall"), std::nullopt, std::nullopt));
  EXPECT_EQ(ErrorOf(stalled), "Connection error!!!");
  // Released only after the result is in; an earlier release would let the server answer and there
  // would be no timeout to see.
  server.ReleaseStall();
}

TEST_F(HttpRequestClientTest, ARoutineDisposedInFlightYieldsNothingMoreAndTheResultStaysAfterTheEnd) {
  HttpRoutine stalled = client.Get(server.Url("/stall"), std::nullopt, std::nullopt);
  ASSERT_TRUE(stalled.MoveNext());
  ASSERT_TRUE(stalled.HasValue());
  EXPECT_NE(As<HttpProgress>(stalled.Value()), nullptr);
  // Makes sure the request has reached the server, so that Dispose really cuts it off in flight
  // and not before it was sent.
  ASSERT_TRUE(server.WaitForStalledRequest());
  stalled.Dispose();
  EXPECT_FALSE(stalled.MoveNext());
  server.ReleaseStall();

  HttpRoutine routine = client.Get(server.Url("/json"), std::nullopt, std::nullopt);
  HttpResult last;
  for (int guard = 0; guard < 100000; ++guard) {
    if (!routine.MoveNext()) break;
    if (routine.HasValue()) last = routine.Value();
    // No frame loop runs here, so work queued for the main thread has to be drained by hand
    // between the steps.
    engine::MainThread::Drain();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  ASSERT_NE(As<HttpClientResponse>(last), nullptr);
  // MoveNext has returned false by now, and the routine must still hold its final response.
  ASSERT_TRUE(routine.HasValue());
  EXPECT_EQ(As<HttpClientResponse>(routine.Value())->Text(), R"({"name":"hero","level":3})");
  EXPECT_THROW(routine.Reset(), std::logic_error);
}

}  // namespace
}  // namespace game
