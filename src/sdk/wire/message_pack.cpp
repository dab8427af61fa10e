/*
 * Converts records to and from MessagePack arrays. Each record type has a formatter that ties its
 * fields in key order, and `GeneratedResolver` finds it by type. `Write` and `Read` recurse
 * through enums, integers, strings, lists and records, choosing the branch at compile time.
 * `PackMessage` starts `Write` on a buffer, while `UnpackMessage` first lets the library parse the
 * bytes under size limits and then runs `Read` over the result. The position in a formatter's tie
 * is the wire key, so reordering fields there changes the format.
 */
#include "sdk/wire/message_pack.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>

#include "sdk/wire/event_item.h"
#include "sdk/wire/login_models.h"
#include "sdk/wire/mail_models.h"

namespace tavora::vek {
namespace {

constexpr size_t kDeepestNesting = 16;
// 262,144. Bodies shorter than this many bytes are bounded by their own length instead.
constexpr size_t kMostElements = 1 << 18;

// A formatter names a record's fields in key order, for writing and for reading.

struct LoginInfoFormatter {
  static auto Written(const LoginInfo& r) {
    return std::tie(r.appId, r.deviceId, r.version, r.os, r.pkName, r.sdkVersion, r.deviceName, r.deviceModel,
                    r.deviceType, r.operatingSystemFamily, r.processorType, r.processorCount, r.systemMemorySize);
  }
  // The sender's description of its device is checked and dropped.
  static auto Read(LoginInfo& r) {
    using Text = std::string;
    // The eight temporaries take keys 5 to 12, matching the 13 fields that `Written` ties. Their
    // types must follow the same order, or a valid login would be refused.
    return std::tuple_cat(std::tie(r.appId, r.deviceId, r.version, r.os, r.pkName),
                          std::tuple<Text, Text, Text, Text, Text, Text, int, int>());
  }
};

/// For a record that is read as it is written.
template <class Formatter>
struct Symmetric {
  // `Fields` takes `auto&`, so one definition ties const references for writing and mutable ones
  // for reading.
  static auto Written(const auto& record) { return Formatter::Fields(record); }
  static auto Read(auto& record) { return Formatter::Fields(record); }
};

struct LoginResponseFormatter : Symmetric<LoginResponseFormatter> {
  static auto Fields(auto& r) {
    return std::tie(r.accessToken, r.utcTime, r.userId, r.logBatchSize, r.delayTimeSendScore, r.delaySendTimePlay,
                    r.isTest, r.isNew, r.allowTracking);
  }
};

struct ParameterFormatter : Symmetric<ParameterFormatter> {
  static auto Fields(auto& r) { return std::tie(r.name, r.value); }
};

struct EventItemFormatter : Symmetric<EventItemFormatter> {
  static auto Fields(auto& r) { return std::tie(r.eventName, r.parameters, r.eventId); }
};

struct StoredEventQueuesFormatter : Symmetric<StoredEventQueuesFormatter> {
  static auto Fields(auto& r) { return std::tie(r.sendNow, r.droppedSendNow, r.batch, r.droppedBatch); }
};

struct StoredEventPageFormatter : Symmetric<StoredEventPageFormatter> {
  static auto Fields(auto& r) { return std::tie(r.sequence, r.events); }
};

struct StoredEventIndexFormatter : Symmetric<StoredEventIndexFormatter> {
  static auto Fields(auto& r) { return std::tie(r.head, r.next, r.dropped); }
};

struct StoredEventIndicesFormatter : Symmetric<StoredEventIndicesFormatter> {
  static auto Fields(auto& r) { return std::tie(r.sendNow, r.batch); }
};

// `read`, `used` and `metaData` have no key here: packing leaves them out, and unpacking leaves
// them as they stood in the record passed in.
struct MailBoxItemFormatter : Symmetric<MailBoxItemFormatter> {
  static auto Fields(auto& r) { return std::tie(r.id, r.title, r.body, r.type, r.reward, r.link, r.createdAt); }
};

/// From a record's type to its formatter.
template <class T>
struct GeneratedResolver;
// The primary template has no definition, so a record type without a specialisation fails to
// compile.
template <>
struct GeneratedResolver<LoginInfo> : LoginInfoFormatter {};
template <>
struct GeneratedResolver<LoginResponse> : LoginResponseFormatter {};
template <>
struct GeneratedResolver<Parameter> : ParameterFormatter {};
template <>
struct GeneratedResolver<EventItem> : EventItemFormatter {};
template <>
struct GeneratedResolver<StoredEventQueues> : StoredEventQueuesFormatter {};
template <>
struct GeneratedResolver<StoredEventPage> : StoredEventPageFormatter {};
template <>
struct GeneratedResolver<StoredEventIndex> : StoredEventIndexFormatter {};
template <>
struct GeneratedResolver<StoredEventIndices> : StoredEventIndicesFormatter {};
template <>
struct GeneratedResolver<MailBoxItem> : MailBoxItemFormatter {};

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

// A type that no earlier branch takes is treated as a record. A floating-point field would
// therefore need a branch of its own, here and in `Read`.
template <class T>
void Write(msgpack::packer<msgpack::sbuffer>& writer, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    writer.pack(static_cast<int>(value));
  } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
    writer.pack(value);
  } else if constexpr (kIsList<T>) {
    writer.pack_array(static_cast<std::uint32_t>(value.size()));
    for (const auto& element : value) Write(writer, element);
  } else {
    const auto fields = GeneratedResolver<T>::Written(value);
    writer.pack_array(std::tuple_size_v<decltype(fields)>);
    // The comma fold runs from left to right, which puts the fields out in key order.
    std::apply([&](const auto&... field) { (Write(writer, field), ...); }, fields);
  }
}

/// Nil has no elements.
std::span<const msgpack::object> ElementsOf(const msgpack::object& array) {
  // The span points into the parsed message, so it may be used only while the `object_handle` in
  // `UnpackMessage` lives.
  if (array.is_nil()) return {};
  if (array.type != msgpack::type::ARRAY) throw msgpack::type_error();
  return {array.via.array.ptr, array.via.array.size};
}

template <class T>
void Read(const msgpack::object& source, T& value) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(source.as<int>());
  } else if constexpr (std::is_integral_v<T>) {
    // Throws `type_error` for nil, for another type and for a number that does not fit `T`.
    value = source.as<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The library would also convert binary data to a string, so the type is checked first. Nil
    // reads as empty text.
    if (!source.is_nil() && source.type != msgpack::type::STR) throw msgpack::type_error();
    value = source.is_nil() ? "" : source.as<std::string>();
  } else if constexpr (kIsList<T>) {
    // A list replaces what the record held before, whereas a record's fields are overwritten one
    // by one.
    value.clear();
    for (const msgpack::object& element : ElementsOf(source))
      if (!element.is_nil()) Read(element, value.emplace_back());
  } else {
    const auto elements = ElementsOf(source);
    size_t key = 0;
    const auto readNext = [&](auto& field) {
      // A `LoginResponse` sent as three elements sets `accessToken`, `utcTime` and `userId`, and
      // the other six fields keep their values.
      if (key < elements.size()) Read(elements[key++], field);
    };
    // Not const, because `LoginInfo`'s tuple also holds plain values, which `Read` must be able to
    // assign.
    auto fields = GeneratedResolver<T>::Read(value);
    std::apply([&](auto&... field) { (readNext(field), ...); }, fields);
  }
}

}  // namespace

template <class T>
std::string PackMessage(const T& record) {
  msgpack::sbuffer buffer;
  msgpack::packer writer(buffer);
  Write(writer, record);
  // The length is passed explicitly because the bytes may contain zeros.
  return {buffer.data(), buffer.size()};
}

template <class T>
std::optional<T> UnpackMessage(std::string_view bytes, T record) {
  // The library allocates whatever a header claims, so no header may claim more than the body could hold.
  const size_t elements = std::min(bytes.size(), kMostElements);
  // In order: array elements, map entries, string, binary and extension bytes, then depth.
  const msgpack::unpack_limit limit(elements, elements, bytes.size(), bytes.size(), bytes.size(), kDeepestNesting);
  const msgpack::object_handle root = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit);
  if (root->is_nil()) return std::nullopt;
  try {
    Read(root.get(), record);
  } catch (const msgpack::type_error&) {
    // The library's parse errors derive from `std::runtime_error`, but `type_error` derives from
    // `std::bad_cast`. Translating it lets callers catch both kinds alike.
    throw std::runtime_error("an element has the wrong type");
  }
  return record;
}

#define MESSAGE_PACK_BODY(T)                  \
  template std::string PackMessage(const T&); \
  template std::optional<T> UnpackMessage(std::string_view, T);

// The templates are defined in this source file, so other files can link only to the types listed
// here. A new record needs a formatter, a resolver entry and a line in this list.
MESSAGE_PACK_BODY(LoginInfo)
MESSAGE_PACK_BODY(LoginResponse)
MESSAGE_PACK_BODY(Parameter)
MESSAGE_PACK_BODY(EventItem)
MESSAGE_PACK_BODY(EventBatch)
MESSAGE_PACK_BODY(StoredEventQueues)
MESSAGE_PACK_BODY(StoredEventPage)
MESSAGE_PACK_BODY(StoredEventIndices)
MESSAGE_PACK_BODY(MailBoxItem)
MESSAGE_PACK_BODY(MailList)

}  // namespace tavora::vek
