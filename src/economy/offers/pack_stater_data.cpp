/*
 * Rolls three pack ids, one from each pool, and keeps them as a single JSON record in the
 * preferences. Reading the day's packs rolls anew when the record cannot serve, while marking a
 * purchase reads the record afresh, changes one value, writes it back and then announces it.
 */
#include "economy/offers/pack_stater_data.h"

#include "economy/offers/offer_clock.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr const char* kUnbought = "0";
constexpr const char* kBought = "1";

bool IsSale(const std::string& packId) { return packId.find("sale") != std::string::npos; }

// Text that does not parse counts as no record: Today() then rolls a new one, and MarkBought()
// does nothing.
std::optional<PackStaterData> Stored() {
  try {
    return json::Parse<PackStaterData>(Prefs().GetString(PackStaterData::kKey));
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

}  // namespace

bool PackStaterData::HasUnbought() const { return std::ranges::count(Pack, kUnbought, &KeyValue::Value) > 0; }

bool PackStaterData::IsUnbought(const std::string& packId) const {
  return std::ranges::any_of(Pack,
                             [&](const KeyValue& entry) { return entry.Key == packId && entry.Value == kUnbought; });
}

void PackStaterData::MarkBought(const std::string& packId) {
  auto stored = Stored();
  // A pack outside today's roll, or one already bought, is neither written nor announced.
  if (!stored || !stored->IsUnbought(packId)) return;
  for (KeyValue& entry : stored->Pack)
    if (entry.Key == packId) entry.Value = kBought;
  Prefs().SetString(kKey, json::Dump(*stored));
  Send(RuxMessageType::OnBuyDailyPack);
}

PackStaterData DailyPackPools::ResetPackage() const {
  const int level = Store().Level();
  // The higher bound is tested first, because a level that passes it passes the lower one too.
  const int reach = level >= sixFromLevel ? 6 : level >= fourFromLevel ? 4 : 2;
  const auto draw = [&](const std::vector<std::string>& pool) { return pool.at(Rng().Range(0, reach)); };
  const std::string first = draw(ids[0]);
  const std::string second = draw(ids[1]);
  // When both earlier ids contain "sale", the third is not drawn at all but is the first id of its
  // pool.
  const std::string third = IsSale(first) && IsSale(second) ? ids[2].front() : draw(ids[2]);
  const PackStaterData rolled{Clock::Now(), {{first, kUnbought}, {second, kUnbought}, {third, kUnbought}}};
  Prefs().SetString(PackStaterData::kKey, json::Dump(rolled));
  return rolled;
}

// A roll stamped after now belongs to today, and gives way at the next midnight.
PackStaterData DailyPackPools::Today() const {
  auto stored = Stored();
  if (!stored) return ResetPackage();
  // Comes before the day test, which reads the same stamp.
  if (Clock::Believe(stored->TimeStamp, PackStaterData::kKey))
    Prefs().SetString(PackStaterData::kKey, json::Dump(*stored));
  return ToolHelper::IsPassNextDay(stored->TimeStamp.local) ? ResetPackage() : *stored;
}

Moment DailyPackPools::NextChange() { return Clock::NextMidnight(); }

}  // namespace tavora
