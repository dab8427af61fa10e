#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/core/strings.h"
#include "engine/io/url.h"

namespace tavora {
namespace {

constexpr std::chrono::seconds kGraceAtExit{1};
/// How long a request that found no network keeps the device counted as offline.
constexpr std::chrono::seconds kOfflineVerdict{30};
constexpr int kLongestSleepMilliseconds = 1000;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

using Clock = std::chrono::steady_clock;

template <class T>
using CurlOwned = std::unique_ptr<T, void (*)(T*)>;

/// One request, as libcurl holds it.
class Transfer {
 public:
  Transfer(HttpRequest sent, std::shared_ptr<HttpCall> call) : request(std::move(sent)), call(std::move(call)) {
    SetConnection();
    SetHeaders();
    SetBody();
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
  }

  CURL* Handle() const { return handle.get(); }

  /// The host's own network said that it cannot reach any server, which a server that is down or slow does not.
  bool FoundNoNetwork(CURLcode result) const {
    if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY) return true;
    long osError = 0;
    curl_easy_getinfo(Handle(), CURLINFO_OS_ERRNO, &osError);
    return result == CURLE_COULDNT_CONNECT &&
           (osError == ENETUNREACH || osError == ENETDOWN || osError == EHOSTUNREACH);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .reason = reason};
    if (status != 0 && !tooLarge) response.body = std::move(body);
    if (result != CURLE_OK && !tooLarge)
      response.error = curl_easy_strerror(result);
    else if (status == 0 || status >= kFirstErrorStatus)
      response.error = Trim(fmt::format("HTTP {} {}", status, reason));
    call->Complete(std::move(response));
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

  void SetConnection() {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs must not hold up quitting.
    if (IsLoopbackUrl(request.url)) Set(CURLOPT_PROXY, "");
  }

  void SetHeaders() {
    // An empty "Expect" spares a round trip before large bodies.
    headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const std::string& line : request.headers) {
      // libcurl leaves out "Name:", and takes "Name;" for a header whose value is empty.
      const std::string_view name = Trim(line).substr(0, line.find(':'));
      const bool empty = Trim(line).size() == name.size() + 1;
      curl_slist_append(headers.get(), empty ? fmt::format("{};", name).c_str() : line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
  }

  void SetBody() {
    if (request.form) return SetForm();
    if (request.method == "GET") return;
    Set(CURLOPT_POSTFIELDS, request.body.data());
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  void SetForm() {
    form.reset(curl_mime_init(Handle()));
    for (const FormPart& source : *request.form) {
      curl_mimepart* part = curl_mime_addpart(form.get());
      curl_mime_name(part, source.name.c_str());
      curl_mime_data(part, source.data.data(), source.data.size());
      if (!source.fileName.empty()) curl_mime_filename(part, source.fileName.c_str());
      if (!source.contentType.empty()) curl_mime_type(part, source.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, form.get());
  }

  static size_t OnBody(char* data, size_t, size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer.tooLarge = transfer.body.size() + size > transfer.request.largestReply;
    if (transfer.tooLarge) return 0;
    transfer.body.append(data, size);
    return size;
  }

  static size_t OnHeader(char* data, size_t, size_t size, void* self) {
    const std::string_view line = Trim({data, size});
    if (!line.starts_with("HTTP/")) return size;
    const size_t afterStatus = line.find(' ', line.find(' ') + 1);
    static_cast<Transfer*>(self)->reason = afterStatus == line.npos ? "" : line.substr(afterStatus + 1);
    return size;
  }

  HttpRequest request;
  std::shared_ptr<HttpCall> call;
  std::string body;
  std::string reason;
  bool tooLarge = false;
  CurlOwned<curl_slist> headers{nullptr, &curl_slist_free_all};
  CurlOwned<CURL> handle{curl_easy_init(), &curl_easy_cleanup};
  CurlOwned<curl_mime> form{nullptr, &curl_mime_free};
};

}  // namespace

bool HttpCall::Done() const {
  const std::lock_guard lock(mutex);
  return response.has_value();
}

bool HttpCall::Await(std::stop_token stop) {
  std::unique_lock lock(mutex);
  return completed.wait(lock, stop, [this] { return response.has_value(); });
}

void HttpCall::Complete(HttpResponse result) {
  const std::lock_guard lock(mutex);
  response = std::move(result);
  completed.notify_all();
}

Routine UntilDone(std::shared_ptr<HttpCall> call) {
  do {
    co_await NextFrame();
  } while (!call->Done());
}

class HttpClient::Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  ~Worker() {
    {
      std::unique_lock lock(mutex);
      finished.wait_for(lock, kGraceAtExit, [this] { return inFlight == 0; });
    }
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Add(HttpRequest request, std::shared_ptr<HttpCall> call) {
    const std::lock_guard lock(mutex);
    waiting.emplace_back(std::move(request), std::move(call));
    ++inFlight;
    curl_multi_wakeup(multi);
  }

  bool Busy() const { return inFlight > 0; }
  bool NetworkReachable() const { return Clock::now() >= offlineUntil.load(); }

 private:
  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      StartWaiting();
      int unused = 0;
      curl_multi_perform(multi, &unused);
      while (const CURLMsg* done = curl_multi_info_read(multi, &unused)) Finish(done->easy_handle, done->data.result);
      curl_multi_poll(multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    StartWaiting();
    while (!running.empty()) Finish(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
  }

  void StartWaiting() {
    std::unique_lock lock(mutex);
    auto taken = std::exchange(waiting, {});
    lock.unlock();
    for (auto& [request, call] : taken) {
      auto transfer = std::make_unique<Transfer>(std::move(request), std::move(call));
      CURL* handle = transfer->Handle();
      running[handle] = std::move(transfer);
      if (curl_multi_add_handle(multi, handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
    }
  }

  void Finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi, handle);
    const auto transfer = std::move(running.extract(handle).mapped());
    if (transfer->FoundNoNetwork(result))
      offlineUntil = Clock::now() + kOfflineVerdict;
    else if (result == CURLE_OK)
      offlineUntil = Clock::time_point{};
    transfer->Finish(result);
    const std::lock_guard lock(mutex);
    --inFlight;
    finished.notify_all();
  }

  CURLM* multi;
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> waiting;
  std::atomic<int> inFlight = 0;
  std::atomic<Clock::time_point> offlineUntil{};
  /// The thread's alone.
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  std::jthread thread;
};

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request) {
  auto call = std::make_shared<HttpCall>();
  if (request.secureOnly && !IsSecureUrl(request.url))
    call->Complete({.error = "the address is not a secure one"});
  else
    worker->Add(std::move(request), call);
  return call;
}

bool HttpClient::Busy() const { return worker->Busy(); }

bool HttpClient::NetworkReachable() const { return worker->NetworkReachable(); }

}  // namespace tavora
