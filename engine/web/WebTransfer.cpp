/*
 * Carries out transfers on worker threads, one thread per job. StartJob hands a job to Workers,
 * whose thread calls Run; that reads a local file or performs a curl transfer and leaves status,
 * headers, body and result in the Job. The thread then posts Deliver to the main thread, which
 * passes the job to its request. While curl runs, its callbacks fill the job and watch the aborted
 * flag and the size limit, and they record in flags why they stopped so that RunNetwork can name
 * the cause afterwards.
 */
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <thread>

#include "engine/threads/BackgroundWork.h"
#include "engine/threads/MainThread.h"
#include "engine/web/TransferLibrary.h"

namespace engine::webdetail {

namespace fs = std::filesystem;

namespace {

// Owns the worker threads so none outlives the program: at exit every job is
// aborted and joined.
class Workers {
 public:
  Workers() {
    // The HTTP library is set up here, on the caller's thread, before our
    // destructor is registered: at exit we then join the workers before the
    // library's own exit handlers tear its locks down under them.
    TransferLibrary::Get();
    // Workers post until they are joined in our destructor, so the queue
    // must be destroyed after us.
    MainThread::Pending();
  }
  // All jobs are flagged before the first join, so they wind down together and not one after
  // another. The joins happen without the lock because each worker takes it once more after Run;
  // holding it here would deadlock.
  ~Workers() {
    std::list<Entry> all;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
      all.swap(entries_);
    }
    for (auto& e : all) e.job->aborted = true;
    for (auto& e : all)
      if (e.thread.joinable()) e.thread.join();
  }

  // Ended threads are joined here, when the next job starts, or at exit.
  void Start(std::shared_ptr<Job> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    Reap();
    entries_.push_back(Entry{job, {}});
    Entry& e = entries_.back();
    // Counted in as background work until its outcome is delivered.
    auto counted = std::make_shared<BackgroundWork::Scope>();
    e.thread = std::thread([this, job, counted]() mutable {
      job->Run();
      bool closing;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        closing = closing_;
      }
      // The posted function holds its own share of the count, so the work still counts until it
      // has been delivered. An aborted job is not posted, and its count ends with the reset below.
      if (!closing && !job->aborted) MainThread::Post([job, counted] { job->Deliver(); });
      counted.reset();
      // Comes last because Reap joins a finished thread while holding the mutex: from here on the
      // thread must not need that lock.
      job->finished = true;
    });
  }

 private:
  struct Entry {
    std::shared_ptr<Job> job;
    std::thread thread;
  };
  void Reap() {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->job->finished) {
        it->thread.join();
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  std::mutex mutex_;
  std::list<Entry> entries_;
  bool closing_ = false;
};

Workers& TheWorkers() {
  static Workers w;
  return w;
}

// What OnBody needs for one transfer. It lives on RunNetwork's stack; file stays null when the
// body goes to memory.
struct Sink {
  Job* job;
  std::FILE* file = nullptr;
  bool writeFailed = false;
};

// Returning less than it was given makes curl end the transfer with a write error. That code is
// the same for each cause, so tooLarge and writeFailed record which one it was.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  Job& job = *sink->job;
  const size_t n = size * count;
  if (job.aborted) return 0;
  // Error replies stay in memory so their text can be read, within the
  // in-memory limit.
  const bool toFile = sink->file && job.responseCode < 400;
  // A download allowed 4 GiB that gets a 404 may still keep at most 128 MiB of the error text in
  // memory.
  const uint64_t limit = toFile ? job.maxBytes : std::min(job.maxBytes, WebRequest::kDefaultMaxReplyBytes);
  // Checked before storing: with a limit of 1000 and 900 received, a block of 100 is taken and one
  // of 101 ends the transfer.
  if (job.received + n > limit) {
    job.tooLarge = true;
    return 0;
  }
  if (toFile) {
    if (std::fwrite(data, 1, n, sink->file) != n) {
      sink->writeFailed = true;
      return 0;
    }
  } else {
    job.body.insert(job.body.end(), data, data + n);
  }
  job.received += n;
  return n;
}

// Curl calls this once per header line. "HTTP/1.1 404 Not Found" sets the code to 404, and
// "Content-Type: text/html" is stored as that name with the value "text/html". The blank line that
// ends the headers matches neither branch.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    // A new reply (after a redirect or 100-continue) starts over.
    job->statusLine = line;
    job->responseHeaders.clear();
    auto sp = line.find(' ');
    // Text without a number gives 0, which RunNetwork later reports as a reply that is not HTTP.
    if (sp != std::string::npos) job->responseCode = std::strtol(line.c_str() + sp + 1, nullptr, 10);
  } else if (auto colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    size_t b = value.find_first_not_of(" \t");
    value = b == std::string::npos ? "" : value.substr(b);
    job->responseHeaders.emplace_back(line.substr(0, colon), value);
  }
  return n;
}

// A non-zero return ends the transfer. Curl also calls this while no data flows, so an abort is
// noticed on a stalled connection too. Totals of 0 mean unknown and are not stored.
int OnProgress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t ultotal, curl_off_t ulnow) {
  auto* job = static_cast<Job*>(user);
  if (dltotal > 0) job->expected = static_cast<uint64_t>(dltotal);
  // An announced length over the limit ends the transfer before the body
  // (a HEAD reply announces a body it does not send).
  if (dltotal > 0 && static_cast<uint64_t>(dltotal) > job->maxBytes && job->method != "HEAD") {
    job->tooLarge = true;
    return 1;
  }
  if (ultotal > 0) job->toSend = static_cast<uint64_t>(ultotal);
  job->sent = static_cast<uint64_t>(ulnow);
  return job->aborted ? 1 : 0;
}

constexpr const char* kNotHttp = "Received a reply that is not HTTP";

// Maps curl's codes to the texts shown to callers; codes not listed use curl's own description.
std::string ConnectionText(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE: return "Unable to complete SSL connection";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported URL scheme";
    case CURLE_WEIRD_SERVER_REPLY: return kNotHttp;
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    default: {
      const TransferLibrary* lib = TransferLibrary::Get();
      return lib ? lib->easy_strerror(code) : "Cannot connect to destination host";
    }
  }
}

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, const char* name) {
  for (const auto& [k, v] : headers) {
    // Equal length is required first, which keeps the index below inside both strings.
    if (k.size() != std::char_traits<char>::length(name)) continue;
    bool same = true;
    for (size_t i = 0; i < k.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(k[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return true;
  }
  return false;
}

}  // namespace

void StartJob(std::shared_ptr<Job> job) { TheWorkers().Start(std::move(job)); }

// The owner is gone once the request was aborted, destroyed or completed, and the outcome is then
// dropped. Run does not touch owner, so the pointer is used on the main thread only.
void Job::Deliver() {
  if (owner) owner->Complete(*this);
}

void Job::FailTooLarge() {
  result = WebRequest::Result::DataProcessingError;
  error = "Reply larger than the limit of " + std::to_string(maxBytes) + " bytes";
  // The part received so far is given up, and its memory with it.
  body.clear();
  body.shrink_to_fit();
}

void Job::Run() {
  if (address.kind == WebAddress::Kind::LocalFile) RunLocalFile();
  else RunNetwork();
}

void Job::RunLocalFile() {
  std::ifstream in(address.path, std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
  if (!in || fs::is_directory(address.path)) {
    result = WebRequest::Result::ConnectionError;
    error = "Cannot connect to destination host";
    return;
  }
  std::error_code ec;
  auto size = fs::file_size(address.path, ec);
  if (!ec) expected = size;
  // Refuses a file that is too large before reading any of it. If the size cannot be read, the
  // check in the loop still applies.
  if (!ec && size > maxBytes) {
    FailTooLarge();
    return;
  }
  std::vector<char> chunk(64 * 1024);
  std::ofstream out;
  std::string side = downloadPath.empty() ? "" : downloadPath + ".download";
  if (!side.empty()) out.open(side, std::ios::binary | std::ios::trunc);
  while (in && !aborted) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and puts the stream in a failed state, yet its bytes
    // count: a file of 100000 bytes gives 65536, then 34464, and then the loop ends.
    auto n = static_cast<size_t>(in.gcount());
    if (n == 0) break;
    if (received + n > maxBytes) {
      // The file grew while it was read.
      tooLarge = true;
      break;
    }
    if (!side.empty()) out.write(chunk.data(), static_cast<std::streamsize>(n));
    else body.insert(body.end(), chunk.data(), chunk.data() + n);
    received += n;
  }
  if (tooLarge) {
    if (!side.empty()) {
      out.close();
      fs::remove(side, ec);
    }
    FailTooLarge();
    return;
  }
  if (!side.empty()) {
    // Closing writes out what is still buffered, so the test after it also catches a failure in
    // the last bytes, as well as a side file that did not open.
    out.close();
    if (!out || aborted) {
      fs::remove(side, ec);
      result = WebRequest::Result::DataProcessingError;
      error = "Failed to write the download file";
      return;
    }
    // The target is replaced only by a complete file; until then an earlier one at that path stays
    // as it was.
    fs::rename(side, downloadPath, ec);
    if (ec) {
      fs::remove(side, ec);
      result = WebRequest::Result::DataProcessingError;
      error = "Failed to write the download file";
      return;
    }
  }
  // A file has no status of its own; 200 lets callers that check the code treat it like a web
  // reply.
  responseCode = 200;
  result = WebRequest::Result::Success;
}

void Job::RunNetwork() {
  const TransferLibrary* lib = TransferLibrary::Get();
  if (!lib) {
    result = WebRequest::Result::ConnectionError;
    error = "No HTTP library on this system";
    return;
  }
  CURL* curl = lib->easy_init();
  if (!curl) {
    result = WebRequest::Result::ConnectionError;
    error = "Out of memory";
    return;
  }
  Sink sink{this};
  std::string side;
  if (!downloadPath.empty()) {
    side = downloadPath + ".download";
    // Opened before the transfer, so a path that cannot be written fails without any network
    // traffic.
    sink.file = std::fopen(side.c_str(), "wb");
    if (!sink.file) {
      lib->easy_cleanup(curl);
      result = WebRequest::Result::DataProcessingError;
      error = "Failed to open the download file";
      return;
    }
  }

  lib->easy_setopt(curl, CURLOPT_URL, address.url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects have their own list, so a server cannot send the transfer on to another scheme such
  // as file or ftp.
  lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 asks curl to match the certificate against the host name, on top of the chain check above.
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its time-outs, which do not work well with several threads.
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  lib->easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  lib->easy_setopt(curl, CURLOPT_HEADERDATA, this);
  // Curl leaves the progress callback off by default; without this, aborts and announced lengths
  // would go unnoticed by OnProgress.
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  char curlError[CURL_ERROR_SIZE] = {0};
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);

  curl_mime* mime = nullptr;
  // POST and PUT count as having a body even when it is empty, so they still send a length of 0. A
  // form takes precedence over this, and HEAD ignores any body.
  const bool hasBody = !upload.empty() || method == "POST" || method == "PUT";
  if (hasForm) {
    mime = lib->mime_init(curl);
    for (const auto& part : form) {
      curl_mimepart* p = lib->mime_addpart(mime);
      lib->mime_name(p, part.name.c_str());
      lib->mime_data(p, reinterpret_cast<const char*>(part.data.data()), part.data.size());
      if (part.isFile) lib->mime_filename(p, part.fileName.c_str());
      if (!part.contentType.empty()) lib->mime_type(p, part.contentType.c_str());
    }
    lib->easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    if (method != "POST") lib->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method == "HEAD") {
    lib->easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else if (hasBody) {
    // The size is given explicitly because the body may contain zero bytes. Curl does not copy the
    // data, so upload must stay unchanged until the transfer ends. An empty vector may have a null
    // pointer, which would make curl ask a read callback for the body, hence the "".
    lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
    lib->easy_setopt(curl, CURLOPT_POSTFIELDS, upload.empty() ? "" : reinterpret_cast<const char*>(upload.data()));
    // Setting post fields makes curl send a POST; this changes only the method word, so PUT or a
    // GET with a body goes out under its own name.
    if (method != "POST") lib->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method != "GET") {
    lib->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  curl_slist* list = nullptr;
  for (const auto& [k, v] : headers) list = lib->slist_append(list, (k + ": " + v).c_str());
  if (!hasForm && hasBody && !HasHeader(headers, "Content-Type")) {
    // Without a type curl would claim a url-encoded form.
    std::string type = uploadType.empty() ? "application/octet-stream" : uploadType;
    list = lib->slist_append(list, ("Content-Type: " + type).c_str());
  }
  // A name with nothing after the colon removes that header. Curl would otherwise add it for
  // larger bodies and wait for the server's go-ahead before sending them.
  list = lib->slist_append(list, "Expect:");
  lib->easy_setopt(curl, CURLOPT_HTTPHEADER, list);

  // Blocks this worker until the transfer ends; the callbacks run on this thread meanwhile.
  CURLcode code = lib->easy_perform(curl);
  long status = 0;
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (status) responseCode = status;
  // The status has to be read before this call. The header list and the form are freed after it,
  // because the handle refers to them until then.
  lib->easy_cleanup(curl);
  lib->slist_free_all(list);
  if (mime) lib->mime_free(mime);

  bool fileOk = true;
  // Buffered bytes are written on close, so a full disk may show up only here.
  if (sink.file) fileOk = std::fclose(sink.file) == 0 && !sink.writeFailed;

  std::error_code ec;
  // Tested first: curl reports our own stop as an error, which would otherwise read as a failed
  // connection.
  if (tooLarge) {
    FailTooLarge();
  } else if (code == CURLE_OK && responseCode >= 400) {
    result = WebRequest::Result::ProtocolError;
    error = statusLine.empty() ? "HTTP/1.1 " + std::to_string(responseCode) : statusLine;
  } else if (code == CURLE_OK && responseCode < 100) {
    // A reply whose status line holds no status is no HTTP answer.
    result = WebRequest::Result::ConnectionError;
    error = kNotHttp;
  } else if (code == CURLE_OK) {
    result = WebRequest::Result::Success;
  } else if (sink.writeFailed) {
    result = WebRequest::Result::DataProcessingError;
    error = "Failed to write the download file";
  } else {
    result = WebRequest::Result::ConnectionError;
    error = ConnectionText(code);
    // The scheme was checked before the transfer; this code here means the
    // server's answer did not read as HTTP.
    if (code == CURLE_UNSUPPORTED_PROTOCOL && std::string(curlError).find("HTTP/0.9") != std::string::npos)
      error = kNotHttp;
    // Replaces the code taken from the headers, so a transfer that failed before any reply reports
    // 0.
    responseCode = status;
  }
  if (!side.empty()) {
    if (result == WebRequest::Result::Success && fileOk) {
      fs::rename(side, downloadPath, ec);
      if (ec) {
        result = WebRequest::Result::DataProcessingError;
        error = "Failed to write the download file";
      }
    } else if (result == WebRequest::Result::Success) {
      result = WebRequest::Result::DataProcessingError;
      error = "Failed to write the download file";
    }
    // Clears the side file after any failure, including error replies, whose text went to memory.
    // After a successful rename there is nothing left to remove.
    fs::remove(side, ec);
  }
}

}  // namespace engine::webdetail
