// The tour itself: one call or more of each of the SDK's facades.
#include "sdk/analytics/vek_analytics.h"
#include "sdk/apps/validator_gift_code.h"
#include "sdk/apps/vek_time.h"
#include "sdk/apps/vek_user.h"
#include "sdk/events/rankings.h"
#include "sdk/mail/vek_mail_box.h"
#include "sdk/samples/vek_sample.h"

namespace tavora::vek {
namespace {

constexpr const char* kGroup = "A";
constexpr const char* kUserType = "2";
constexpr const char* kTesterMail = "tester@tavora.example";
constexpr int kScore = 1000;

void LogProperties(const std::string& answer) { LogInfo("User Properties: {}", answer); }

void LogPropertiesAndName(const std::string& answer) {
  LogProperties(answer);
  try {
    const json::Tree values = json::ParseTree(answer);
    if (!values.contains("name")) return;
    const json::Tree& name = values["name"];
    LogInfo("name: {}", name.is_string() ? name.get<std::string>() : json::DumpTree(name));
  } catch (const json::Error&) {
    // The answer is in the log as it came.
  }
}

void TourProperties() {
  using enum PropertyPreset;
  VekUser::GetProperties({name}, LogPropertiesAndName, nullptr);
  VekUser::GetProperties({name, avatar, facebookId, email, scene}, LogProperties, nullptr);
}

void TourLevelLogs() {
  using enum LevelTrackingStatus;
  const std::pair<const char*, LevelTrackingStatus> outcomes[] = {{"1_1_1", win}, {"1_2_1", win}, {"1_3_1", win},
                                                                  {"1_4_1", win}, {"2_1_1", win}, {"2_2_1", lose}};
  for (const auto& [level, outcome] : outcomes)
    for (const auto status : {start, outcome}) VekAnalytics::LevelLog(level, status, kGroup, kUserType, "");

  for (const char* level : {"1_1_1", "1_2_1", "1_3_1", "1_4_1", "1_5_1", "1_5_2", "1_5_3", "2_1_1", "2_2_1", "2_2_2"})
    for (const auto status : {start, win, start, lose, start, quit})
      VekAnalytics::LevelLogForMiniGame("miniGame1", level, status, "", "", "", "n/a");
}

void TourTask(int priority, int duration) {
  for (const auto status : {TaskQuestStatus::start, TaskQuestStatus::candone})
    VekAnalytics::TaskQuestLog("3", "q_1", priority, status, kGroup, kUserType, "");
  VekAnalytics::TaskQuestLog("3", "q_1", priority, TaskQuestStatus::done, duration, kGroup, kUserType, "");
}

void TourResourceLogs() {
  const auto log = [](const char* level, FlowType flow, const char* currency, const char* detail, int amount) {
    VekAnalytics::ResourceLog(level, flow, currency, "map_1", detail, amount, kGroup, kUserType, "");
  };
  log("1_1_1", FlowType::spend, "gem", "buy_item_t_01", 5);
  log("1_2_1", FlowType::earn, "gem", "ads_relax", 5);
  log("1_3_1", FlowType::spend, "energy", "r_04", 6);
  log("1_4_1", FlowType::earn, "energy", "r_46", 50);
  log("1_5_1", FlowType::spend, "coin", "decoration_d_03", 200);
  log("1_6_1", FlowType::earn, "coin", "b_2", 20);
}

void TourAdsLogs() {
  VekAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829, kGroup,
                                kUserType, "");
  const auto log = [](const char* level, AdActionType action) {
    VekAnalytics::AdsLog(level, AdType::videoReward, "pearl_gem", kGroup, kUserType, action, "");
  };
  log("1_1_1", AdActionType::show);
  log("1_2_1", AdActionType::click);
  log("1_3_1", AdActionType::view);
}

void TourFunnel() {
  constexpr int kSteps = 6;
  for (int step = 1; step <= kSteps; ++step)
    VekAnalytics::FunnelLog("tutorial_funnel", step, fmt::format("step {}", step), kGroup, "", "");
}

void TourTimeAndGiftCode() {
  VekTime::GetUTCTime([](DateTime time) { LogInfo("Time: {}", time.ToString()); }, nullptr);
  ValidatorGiftCode::RedeemGiftCode(
      "test2", [](const std::string& gift) { LogInfo("Gift code result: \n{}", gift); },
      [](std::int64_t, const std::string& error) { LogException(std::runtime_error(error), "VekSample"); });
}

void AnswerMail(const MailBoxItem& mail) {
  LogInfo("{}", json::Dump(mail));
  VekMailBox::ReadMail(
      mail.id, [title = mail.title] { LogInfo("Read mail '{}' success", title); },
      [title = mail.title](std::int64_t, const std::string&) { LogWarning("Read mail '{}' error", title); });
  if (mail.type == MailContentType::Input && !mail.used)
    VekMailBox::SubmitInput(mail.id, kTesterMail, [] { LogInfo("Submit Email success"); });
}

void TourMailbox() {
  VekMailBox::ActivatedTriggerPoint(
      "level7", [] { LogInfo("Active TriggerPoint level7 success"); },
      [](std::int64_t, const std::string&) { LogInfo("Active TriggerPoint level7 false"); });
  VekMailBox::GetMailCount([](std::int64_t count) { LogInfo("Mail Count: {0}", count); });
  VekMailBox::GetMailNumber([](const std::optional<MailNumnberInfo>& numbers) {
    if (numbers) LogInfo("Mail Reward: {0}", numbers->Reward);
  });
  const auto onMails = [](const std::optional<MailList>& mails) {
    if (mails) std::ranges::for_each(*mails, AnswerMail);
  };
  VekMailBox::GetMails(onMails, "vi");
}

void TourLeaderboards() {
  VekLeaderboard::UpdateScore(kScore, [] { LogInfo("Update Score Leaderboard Success"); });
  VekLeaderboard::GetLeaderBoardGlobal(nullptr);
  VekLeaderboard::GetLeaderBoardInCountry(nullptr);
  VekLeaderboadSeason::GetActiveEventsData([](const std::vector<EventData>& seasons) {
    if (seasons.empty()) return;
    const EventData& season = seasons.front();
    LogInfo("Event Leaderboard Season: {}", json::Dump(season));
    VekLeaderboadSeason::UpdateScore(season.id, kScore, [] { LogInfo("Update Score Leaderboard Season Success"); });
    VekLeaderboadSeason::GetLeaderBoard(season.id, nullptr);
  });
}

void TourCounters() {
  const std::vector<CounterItem> counters{{"0.Show", 1},
                                          {"1.Quit", 1},
                                          {"2.ClickBuy", 1},
                                          {"3.Success", 1},
                                          {"4.Failed", 1},
                                          {"4.0PurchasingUnavailable", 5},
                                          {"4.1ExistingPurchasePending", 2},
                                          {"4.2ProductUnavailable", 2},
                                          {"2.ClickBuy", 1}};
  VekAnalytics::CounterLog(counters, "inapp_tracking", "auto", "pigy_bank", "3", "7");
}

}  // namespace

void VekSample::Sample() {
  TourProperties();
  TourLevelLogs();
  TourTask(1, 240);
  TourTask(2, 500);
  TourResourceLogs();
  TourAdsLogs();
  TourFunnel();
  TourTimeAndGiftCode();
  TourMailbox();
  VekUser::GetInviteCount([](int count) { LogInfo("Inivte Count: {0}", count); });
  TourLeaderboards();
  TourCounters();
}

}  // namespace tavora::vek
