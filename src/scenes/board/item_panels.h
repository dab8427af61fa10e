// The looks of the two panels that explain items: the chain list and the discovery.
#pragma once

namespace tavora {

class Node;

Node& ChainListTemplate(Node& parent);
Node& DiscoveryPanelTemplate(Node& parent);

}  // namespace tavora
