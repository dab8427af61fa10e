// MessagePack bodies. A record is one array, whose indices are its fields' keys.
//
// Both functions exist for `LoginInfo`, `LoginResponse`, `Parameter`, `EventItem`, `EventBatch`, `StoredEventQueues`,
// `StoredEventPage`, `StoredEventIndices`, `MailBoxItem` and `MailList`. They need no world and are safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavora::vek {

inline constexpr const char* kMessagePackContentType = "application/x-msgpack";

template <class T>
std::string PackMessage(const T& record);

/// Reads over `record`, whose fields stand where the array is too short; surplus elements are skipped. None for nil.
/// Throws for bytes that are not the layout, and for sizes and nesting beyond reason.
template <class T>
std::optional<T> UnpackMessage(std::string_view bytes, T record = {});

}  // namespace tavora::vek
