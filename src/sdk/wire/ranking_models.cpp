/*
 * Turns raw ranking records into typed ones by splitting their row texts at '|'. Each constructor
 * reads through a `RowReader`, whose position advances with every part, so the order of the reads
 * is the row's layout.
 */
#include "sdk/wire/ranking_models.h"

#include "engine/core/strings.h"

namespace tavora::vek {
namespace {

/// Hands out the parts of a row text in order. A missing or unreadable part is empty, or 0.
class RowReader {
 public:
  explicit RowReader(const std::string& row) : parts(Split(row, '|')) {}

  bool HasMore() const { return next < parts.size(); }
  std::string Text() { return HasMore() ? parts[next++] : ""; }
  template <class T>
  T Number() {
    return ParseNumber<T>(Text()).value_or(0);
  }

 private:
  std::vector<std::string> parts;
  size_t next = 0;
};

}  // namespace

RewardTopData::RewardTopData(const RewardTopRawData& raw) : reward(raw.reward) {
  RowReader range(raw.topRange);
  // "4|10" gives 4 and 10, while "4" alone gives 4 and 0.
  fromTop = range.Number<int>();
  toTop = range.Number<int>();
}

UserData::UserData(const std::string& row) {
  RowReader parts(row);
  for (std::string* text : {&userId, &userName, &avatar}) *text = parts.Text();
  score = parts.Number<int>();
  // Must follow the four reads above, since it asks only whether a fifth part remains, whatever
  // its text.
  isSelf = parts.HasMore();
}

EventFinishedData::EventFinishedData(const EventFinishedRawData& raw)
    : id(raw.id),
      top(raw.top),
      reward(raw.reward),
      milestones(raw.milestones),
      topPlayerDatas(raw.topPlayerRawDatas.begin(), raw.topPlayerRawDatas.end()) {}

LeaderboardItem::LeaderboardItem(const std::string& row) {
  RowReader parts(row);
  for (std::string* text : {&countryCode, &country, &userId, &userName, &avatar}) *text = parts.Text();
  score = parts.Number<std::int64_t>();
  isSelf = parts.Text() == "0";
}

}  // namespace tavora::vek
