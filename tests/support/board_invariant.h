// What must hold of the board whenever no finger is on it.
#pragma once

#include <gtest/gtest.h>

namespace tavora {

/// One record per cell, one view per record, each cell's occupant is the view of the record at its point, and nothing
/// is left lifted. Also true of a board that is not built yet.
testing::AssertionResult BoardIsSound();

}  // namespace tavora
