// The shipped tables pass the check that every remote table must pass as it enters the game.
#include "foundation/data/table_check.h"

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

}  // namespace
}  // namespace tavora
