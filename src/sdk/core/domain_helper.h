// The hosts of the back-end: one for each role, and the set of them that the environment makes active.
#pragma once

#include "engine/io/url.h"
#include "sdk/wire/config_response.h"

namespace tavora::vek {

/// A host is a base address without a trailing slash. One that is not secure is refused with an error line, and
/// requests to a role without a host fail as connection errors.
class DomainHelper {
 public:
  /// `hosts` has the keys of a configuration reply, and "config".
  explicit DomainHelper(const HostTable& hosts);
  /// The table in which one address has every role.
  static HostTable AllAt(const std::string& host);

  /// Chooses the active hosts.
  void SetDomain(Environment environment);
  /// Replaces the roles' hosts, which become active with the next choice. Throws at the first role that is missing.
  void SetDomain(const HostTable& domains);

  std::string GetLoginUrl() const;
  std::string GetLogEventUrl() const;
  std::string GetConfigUrl() const;
  static std::string FormatUrl(const std::string& domain, const std::string& api) { return domain + api; }

  std::string domainVekConfig;
  std::string domainVek;
  std::string domainSSO;
  std::string domainGame;
  std::string domainAds;
  std::string domainAnalytic;
  std::string domainSessionTime;

 private:
  struct Role {
    const char* key;
    std::string DomainHelper::*host;
  };
  static const Role kRoles[];

  std::string _domainSSO;
  std::string _domainVekProd;
  std::string _domainVekDev;
  std::string _domainGame;
  std::string _domainAds;
  std::string _domainAnalytic;
  std::string _domainSessionTime;
};

DomainHelper& Domains();

/// `domain` and `api`, whose `{}` are filled with `values`, each escaped as one path segment or query value.
template <class... Values>
std::string ApiUrl(const std::string& domain, std::string_view api, const Values&... values) {
  return DomainHelper::FormatUrl(domain, fmt::format(fmt::runtime(api), EscapeUrlValue(fmt::to_string(values))...));
}

}  // namespace tavora::vek
