#include "economy/offers/pack_stater_data.h"

#include "economy/offers/offer_clock.h"
#include "engine/engine.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr const char* kUnbought = "0";

bool IsSale(const std::string& packId) { return packId.find("sale") != std::string::npos; }

std::optional<PackStaterData> Stored() {
  try {
    return json::Parse<PackStaterData>(Prefs().GetString(PackStaterData::kKey));
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

}  // namespace

bool PackStaterData::HasUnbought() const { return std::ranges::count(Pack, kUnbought, &KeyValue::Value) > 0; }

PackStaterData DailyPackPools::ResetPackage() const {
  const int level = Store().Level();
  const int reach = level >= sixFromLevel ? 6 : level >= fourFromLevel ? 4 : 2;
  const auto draw = [&](const std::vector<std::string>& pool) { return pool.at(Rng().Range(0, reach)); };
  const std::string first = draw(ids[0]);
  const std::string second = draw(ids[1]);
  const std::string third = IsSale(first) && IsSale(second) ? ids[2].front() : draw(ids[2]);
  // The wall clock, by which the record is judged: the counted clock may still stand before midnight.
  const PackStaterData rolled{ToolHelper::ConvertToUnixTimeNow(),
                              {{first, kUnbought}, {second, kUnbought}, {third, kUnbought}}};
  Prefs().SetString(PackStaterData::kKey, json::Dump(rolled));
  return rolled;
}

PackStaterData DailyPackPools::Today() const {
  const auto stored = Stored();
  return stored && !ToolHelper::IsPassNextDay(stored->TimeStamp) ? *stored : ResetPackage();
}

double DailyPackPools::NextChange() { return NextMidnight(); }

}  // namespace tavora
