// One request to the back-end, as a feature describes it.
#pragma once

#include "engine/io/http_client.h"

namespace tavora::vek {

inline constexpr const char* kJsonContentType = "application/json";

using TextCallback = std::function<void(const std::string&)>;

/// Made on the main thread; from then on it may go to any.
class RequestInfo {
 public:
  /// `method` is "GET" or "POST". An address that is not absolute and secure fails as a connection error.
  RequestInfo(std::string apiUrl, std::string method, TextCallback callback = nullptr);

  void SetTimeout(int seconds) { timeout = seconds; }
  void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
  void SetContentType(std::string type) { contentType = std::move(type); }
  void SetMessagePackContentType();
  const std::string& GetApiUrl() const { return uri; }
  /// The body when it is JSON, for the log.
  std::string GetDataString() const { return contentType == kJsonContentType ? bodyRaw : ""; }

  HttpRequest ToWebRequest(const std::string& token) const;
  HttpRequest ToMultiPartRequest(MultipartForm form, const std::string& token) const;
  /// The background sender's form, which names a content type only when there is content.
  HttpRequest ToHttpRequestMessage(const std::string& token) const;

  std::string uri;
  std::string method;
  /// The background sender hands it the text of a successful reply.
  TextCallback callback;
  std::string bodyRaw;
  std::string contentType = kJsonContentType;
  int timeout = 5;

 private:
  HttpRequest Addressed(const std::string& token) const;
  HttpRequest WithBody(const std::string& token, bool namesContentType) const;
  void AddHeaderDefault(HttpRequest& request) const;

  std::string packageName;
};

}  // namespace tavora::vek
