// The shipped tables pass the check that every remote table must pass as it enters the game, and each of them is
// declared, so that none is read without its check.
#include "foundation/data/table_check.h"

#include <set>

#include "foundation/data/tables.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

using LocalTables = EngineTest;

TEST_F(LocalTables, PassTheCheckThatARemoteTableMustPass) {
  const auto found = CheckLocalTables();
  for (const auto& [key, flaws] : found) {
    for (const TableFlaw& flaw : flaws) ADD_FAILURE() << key << ".json, " << Describe(flaw);
  }
}

TEST_F(LocalTables, AreEachDeclaredOnceAndVisitedWithTheOthers) {
  std::multiset<std::string> declared;
  tables::ForEach([&](const auto& table) { declared.insert(table.key); });
  for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() / "tables"))
    EXPECT_EQ(declared.count(file.path().stem()), 1u) << file.path().filename();
}

}  // namespace
}  // namespace tavora
