/*
 * Turns a described request into the `HttpRequest` that the engine sends. The three public
 * builders share `Addressed`, which fills in the address, the time limit and the token. The two
 * that carry `bodyRaw` go on through `WithBody`, which adds the content type and the package name.
 */
#include "sdk/core/request_info.h"

#include "sdk/core/utils.h"
#include "sdk/wire/message_pack.h"

namespace tavora::vek {

RequestInfo::RequestInfo(std::string apiUrl, std::string method, TextCallback callback)
    : uri(std::move(apiUrl)),
      method(std::move(method)),
      callback(std::move(callback)),
      packageName(Utils::GetPackageName()) {}

void RequestInfo::SetMessagePackContentType() { SetContentType(kMessagePackContentType); }

HttpRequest RequestInfo::ToWebRequest(const std::string& token) const { return WithBody(token, true); }

HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
  // Without a body no Content-Type header goes out, whereas `ToWebRequest` names one even for a
  // bodiless GET.
  return WithBody(token, !bodyRaw.empty());
}

HttpRequest RequestInfo::ToMultiPartRequest(MultipartForm form, const std::string& token) const {
  HttpRequest request = Addressed(token);
  // Overrides the method given to the constructor; `bodyRaw` and `contentType` play no part in a
  // form.
  request.method = "POST";
  request.form = std::move(form);
  return request;
}

HttpRequest RequestInfo::Addressed(const std::string& token) const {
  HttpRequest request{.method = method, .url = uri, .timeoutSeconds = timeout, .secureOnly = true};
  // An empty token means no login, and then the header is left out rather than sent blank.
  if (!token.empty()) request.headers.push_back("Authorization: Bearer " + token);
  return request;
}

HttpRequest RequestInfo::WithBody(const std::string& token, bool namesContentType) const {
  HttpRequest request = Addressed(token);
  request.body = bodyRaw;
  if (namesContentType) request.headers.push_back("Content-Type: " + contentType);
  AddHeaderDefault(request);
  return request;
}

void RequestInfo::AddHeaderDefault(HttpRequest& request) const {
  request.headers.push_back("PackageName: " + packageName);
}

}  // namespace tavora::vek
