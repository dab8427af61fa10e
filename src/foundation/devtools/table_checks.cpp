/*
 * Logs the flaws that CheckLocalTables finds, in two passes: Start reports the tables other than
 * the two order tables, then calls CheckData, which runs the check again and reports those two.
 */
#include "foundation/devtools/table_checks.h"

#include "foundation/data/table_check.h"

namespace tavora {
namespace {

constexpr const char* kOrders = "task_data";
constexpr const char* kDailyOrders = "DailyTask";

void Report(const std::string& key, const TableFlaws& flaws) {
  for (const TableFlaw& flaw : flaws) LogError("{}, {}", key, Describe(flaw));
}

}  // namespace

void CheckValidItemdatabase::Start() {
  for (const auto& [key, flaws] : CheckLocalTables())
    if (key != kOrders && key != kDailyOrders) Report(key, flaws);
  LogInfo("Passs Check ItemDataBase");
  CheckValidTask::Instance().CheckData();
}

void CheckValidTask::CheckData() {
  // Both order keys must be in the result, even when they have no flaws, since at() fails on a
  // missing key.
  const auto found = CheckLocalTables();
  Report(kOrders, found.at(kOrders));
  LogInfo("Pass CheckValidTask ");
  Report(kDailyOrders, found.at(kDailyOrders));
  LogInfo("Pass CheckValidTask DailyTask");
}

}  // namespace tavora
