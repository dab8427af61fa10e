// HTTP requests that cost the frame loop nothing: one thread moves the bytes, and callers look at the result.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace tavora {

struct FormPart {
  std::string name;
  std::string data;
  /// Both empty for a plain field.
  std::string fileName;
  std::string contentType;
};

using MultipartForm = std::vector<FormPart>;

/// Certificates are verified. Redirects are followed to https only, and "Authorization" never goes to another host.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  /// Whole lines, such as "Accept: text/plain".
  std::vector<std::string> headers;
  std::string body;
  /// Sent instead of `body`.
  std::optional<MultipartForm> form;
  int timeoutSeconds = 10;
  size_t largestReply = 8 << 20;
  /// Fails without connecting unless `IsSecureUrl(url)`.
  bool secureOnly = false;
};

struct HttpResponse {
  /// 0 when no reply came at all.
  int status = 0;
  std::string reason;
  /// None when there was no reply, or one larger than the request allows.
  std::optional<std::string> body;
  /// Empty exactly when the exchange ran to its end with a status below 400.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

/// A request in flight. Safe on any thread.
class HttpCall {
 public:
  bool Done() const;
  /// Only once it is done.
  const HttpResponse& Response() const { return response.value(); }
  /// Blocks, so it is for background threads. False when `stop` was asked for first.
  bool Await(std::stop_token stop);
  void Complete(HttpResponse result);

 private:
  mutable std::mutex mutex;
  std::condition_variable_any completed;
  std::optional<HttpResponse> response;
};

/// For a routine to await. It always lasts into the next frame, so that a fast server cannot change a driven run.
Routine UntilDone(std::shared_ptr<HttpCall> call);

/// Requests go on while no frames run, as in a paused application.
class HttpClient : public System {
 public:
  HttpClient();
  /// Gives what is in flight one second to finish, so that reports made on quitting arrive.
  ~HttpClient() override;

  /// Safe on any thread.
  std::shared_ptr<HttpCall> Send(HttpRequest request);
  bool Busy() const override;
  /// False for a while after a request found no network, such as no route or no name service, until one gets an
  /// answer; then requests are let through again to find out. Safe on any thread.
  bool NetworkReachable() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker;
};

inline HttpClient& Http() { return Service<HttpClient>(); }

}  // namespace tavora
