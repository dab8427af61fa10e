/*
 * Turns game events into analytics events: the methods name an event, build its parameters and
 * hand both to the Analytics service through Report. Earnings and spendings go to APIController as
 * well. Task and ad-view events carry the player's level as it stands at the call. The user guide
 * and ad events ask IsTestDevice first.
 */
#include "engine/assets/localization.h"
#include "engine/host/device.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "platform/analytics.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

void Report(const std::string& event, const std::vector<AnalyticsParameter>& parameters) {
  Service<Analytics>().LogEvent(event, parameters);
}

void ReportCurrency(const char* event, const std::string& name, int amount, const std::string& source) {
  Report(event, {{"virtual_currency_name", name}, {"value", amount}, {"item_name", source}});
}

void ReportValue(const char* event, const std::string& item, const std::string& value) {
  Report(event, {{"item_name", item}, {"value", value}});
}

int Level() { return DataController::Instance().Level(); }

}  // namespace

void FirebaseServiceController::LogEarn(const std::string& name, int amount, const std::string& source) {
  // The two receivers take their arguments in different orders: the source comes before the amount
  // here, and after it in ReportCurrency.
  APIController::Instance().LogResourceEarn(name, source, amount);
  ReportCurrency("earn_virtual_currency", name, amount, source);
}

void FirebaseServiceController::LogSpend(const std::string& name, int amount, const std::string& source) {
  APIController::Instance().LogResourceSpend(name, source, amount);
  ReportCurrency("spend_virtual_currency", name, amount, source);
}

void FirebaseServiceController::LogEventTaskStart(const std::string& taskID) {
  Report("level_start", {{"TaskID", taskID}, {"Level", Level()}});
}

void FirebaseServiceController::LogEventTaskEnd(const std::string& taskID) {
  Report("level_end", {{"TaskID", taskID}, {"Level", Level()}});
  LogInfo("LogEventTaskEnd");
}

void FirebaseServiceController::LogEvent(const std::string& EventName) { Report(EventName, {}); }

void FirebaseServiceController::LogErrorDeserializeData(const std::string& data, const std::string& err) {
  // The error goes in as item_name and the data as value, so the arguments trade places on the
  // way.
  ReportValue("ErrorDeserializeData", err, data);
}

void FirebaseServiceController::LogUsingBackUpData(const std::string& data) {
  ReportValue("UsingBackUpData", Device().uniqueId, data);
}

void FirebaseServiceController::LogSkipStory(const std::string& KeyText) {
  ReportValue("SkipStory", Locale().Current().name, KeyText);
}

void FirebaseServiceController::LogEventIAPOnTask(const std::string& packID) {
  const auto& open = DataController::Instance().ListGameCurrentTasks;
  // Calling back() on an empty vector is undefined, so with no open order the id is an empty text.
  // With orders A and B in the list, in that order, B is reported.
  const std::string taskID = open.empty() ? "" : open.back().TaskID;
  // Set before the event is logged, so that the property already names this order when the event
  // goes out.
  Service<Analytics>().SetUserProperty("task_played", taskID);
  Report("iap_on_task", {{"source_iap_on_task", packID}, {"level_name", taskID}});
}

void FirebaseServiceController::LogUserGuideByStep(const std::string& txtKey) {
  if (!IsTestDevice()) Report("UserGuideByStep", {{"source_user_guide", txtKey}});
}

void FirebaseServiceController::LogAdsShow(const std::string& adsName) {
  if (!IsTestDevice()) Report("ads_show", {{"source_ads_show", adsName}});
}

void FirebaseServiceController::LogAdsView(const std::string& adsName) {
  // Here level_name holds the player's level, whereas iap_on_task sends an order's id under the
  // same key.
  if (!IsTestDevice()) Report("ads_viewed", {{"source_ads_viewed", adsName}, {"level_name", Level()}});
}

}  // namespace tavora
