/*
 * Keeps two layers of hosts: those configured for each role, with an underscore, and the active
 * ones from which requests build their URLs. Tables fill the first layer through `Assign`;
 * `SetDomain` with an environment copies it to the second. The configuration host stands apart: it
 * has one layer, and only the constructor sets it here.
 */
#include "sdk/core/domain_helper.h"

#include "sdk/core/vek_core_base.h"

namespace tavora::vek {
namespace {

constexpr const char* kConfigRole = "config";

void Assign(std::string& host, const char* role, std::string address) {
  while (address.ends_with('/')) address.pop_back();
  if (!IsSecureUrl(address)) return LogError("Refused the host of \"{}\": it must be https, or http on loopback", role);
  host = std::move(address);
}

// Without a core the answer is no.
bool SendsMessagePack() {
  const VekCoreBase* core = VekCoreBase::GetInstance();
  return core && core->GetRequestContentType() == RequestContentType::MessagePack;
}

}  // namespace

// A role added here is also demanded by `SetDomain` with a table, and needs its own copy step in
// the other `SetDomain`.
const DomainHelper::Role DomainHelper::kRoles[] = {{"game", &DomainHelper::_domainGame},
                                                   {"vekProd", &DomainHelper::_domainVekProd},
                                                   {"vekDev", &DomainHelper::_domainVekDev},
                                                   {"sso", &DomainHelper::_domainSSO},
                                                   {"ads", &DomainHelper::_domainAds},
                                                   {"vekAnalytic", &DomainHelper::_domainAnalytic},
                                                   {"vekSessionTime", &DomainHelper::_domainSessionTime}};

DomainHelper::DomainHelper(const HostTable& hosts) {
  // A role missing here just keeps an empty host.
  for (const Role& role : kRoles)
    if (hosts.contains(role.key)) Assign(this->*role.host, role.key, hosts.at(role.key));
  if (hosts.contains(kConfigRole)) Assign(domainVekConfig, kConfigRole, hosts.at(kConfigRole));
  // Must come last: it copies what the loop has assigned.
  SetDomain(Environment::Production);
}

HostTable DomainHelper::AllAt(const std::string& host) {
  HostTable hosts{{kConfigRole, host}};
  for (const Role& role : kRoles) hosts[role.key] = host;
  return hosts;
}

void DomainHelper::SetDomain(Environment environment) {
  // One development host serves six roles. A value that is neither of the two environments changes
  // nothing.
  if (environment == Environment::Development)
    domainGame = domainVek = domainSSO = domainAds = domainAnalytic = domainSessionTime = _domainVekDev;
  if (environment != Environment::Production) return;
  domainGame = _domainGame;
  domainVek = _domainVekProd;
  domainSSO = _domainSSO;
  domainAds = _domainAds;
  domainAnalytic = _domainAnalytic;
  domainSessionTime = _domainSessionTime;
}

void DomainHelper::SetDomain(const HostTable& domains) {
  for (const Role& role : kRoles) {
    // If "sso" is missing, "game", "vekProd" and "vekDev" have already been handled; the active
    // hosts stay as they were.
    if (!domains.contains(role.key)) throw std::runtime_error(fmt::format("no host for \"{}\"", role.key));
    Assign(this->*role.host, role.key, domains.at(role.key));
  }
}

std::string DomainHelper::GetLoginUrl() const {
  // The path must match the format of the body.
  return FormatUrl(domainSSO, SendsMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() const {
  return FormatUrl(domainAnalytic,
                   SendsMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetConfigUrl() const { return FormatUrl(domainVekConfig, "/api/config"); }

DomainHelper& Domains() { return Service<DomainHelper>(); }

}  // namespace tavora::vek
