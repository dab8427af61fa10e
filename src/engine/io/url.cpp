/*
 * Escapes pieces of web addresses with libcurl, and judges an address by the scheme and host that
 * libcurl's parser finds in it. IsSecureUrl asks IsLoopbackUrl about plain http. An address that
 * does not parse yields an empty part, so both answer false.
 */
#include "engine/io/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace tavora {
namespace {

std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return text ? text : "";
}

// Read by the parser that will make the request, so that the two cannot disagree. Empty when `url` is not absolute.
std::string PartOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    curl_url_get(parsed.get(), part, &text, 0);
  return TakeText(text);
}

}  // namespace

std::string EscapeUrlValue(std::string_view value) {
  // Given a length of 0, curl would measure the text with strlen, and a view need not end in a
  // zero.
  if (value.empty()) return "";
  // Curl leaves dots alone, and a path would read these two as steps; ".." becomes "%2E%2E".
  if (value == "." || value == "..") return ReplaceAll(std::string(value), ".", "%2E");
  return TakeText(curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
}

std::string UnescapeUrlValue(std::string_view escaped) {
  if (escaped.empty()) return "";
  return TakeText(curl_easy_unescape(nullptr, escaped.data(), static_cast<int>(escaped.size()), nullptr));
}

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  // The shift leaves the first byte, so the whole loopback network counts, not one host.
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

bool IsSecureUrl(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

}  // namespace tavora
