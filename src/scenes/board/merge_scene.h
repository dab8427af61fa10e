// The scene "Merge": the merge board.
#pragma once

namespace tavora {

class Node;

void BuildMergeScene(Node& scene);

}  // namespace tavora
