// Building and judging web addresses.
#pragma once

#include <string>
#include <string_view>

namespace tavora {

/// Percent-escapes `value` so that it stays one path segment or one query value, also when it is "." or "..".
std::string EscapeUrlValue(std::string_view value);
std::string UnescapeUrlValue(std::string_view escaped);

bool IsLoopbackUrl(const std::string& url);
/// Whether secrets may travel there: https, or http that never leaves this machine.
bool IsSecureUrl(const std::string& url);

}  // namespace tavora
