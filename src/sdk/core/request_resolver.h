// Writes the bodies of requests.
#pragma once

#include "engine/io/json.h"
#include "sdk/core/request_info.h"
#include "sdk/wire/event_item.h"
#include "sdk/wire/login_models.h"
#include "sdk/wire/message_pack.h"

namespace tavora::vek {

/// Any record with `JSON_FIELDS`, on its way to becoming a JSON body.
class ISerializableObject {
 public:
  // The constraint limits the implicit conversion to types whose `Fields` takes an archive, so
  // another type fails at the call and not inside `Dump`.
  template <class Record>
  requires requires(Record record, json::Archive archive) { record.Fields(archive); }
  // Not explicit, so that a plain record can be passed to `Resolve`. The text is written at once,
  // and no reference to the record is kept.
  ISerializableObject(const Record& record) : text(json::Dump(record)) {}

  const std::string& ToJson() const { return text; }

 private:
  std::string text;
};

template <class T>
class IRequestResolver {
 public:
  virtual ~IRequestResolver() = default;
  virtual void Resolve(RequestInfo& requestInfo, const T& input) const = 0;
};

// Each `using` is needed: a name found in several bases is ambiguous, even when the parameter
// types differ. An `EventBatch` or a `LoginInfo` matches its own overload exactly, which beats the
// conversion to `ISerializableObject`.
class IVekRequestResolver : public IRequestResolver<EventBatch>,
                            public IRequestResolver<LoginInfo>,
                            public IRequestResolver<ISerializableObject> {
 public:
  using IRequestResolver<EventBatch>::Resolve;
  using IRequestResolver<LoginInfo>::Resolve;
  using IRequestResolver<ISerializableObject>::Resolve;
};

class VekRequestResolver : public IVekRequestResolver {
 public:
  void Resolve(RequestInfo& requestInfo, const EventBatch& input) const override { Pack(requestInfo, input); }
  void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override { Pack(requestInfo, input); }
  void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override {
    // The content type stays as it was, which is JSON for a new `RequestInfo`.
    requestInfo.SetBodyRaw(input.ToJson());
  }

 private:
  // Body and content type change together: `GetDataString` goes by the type, and would otherwise
  // hand packed bytes to the log.
  static void Pack(RequestInfo& requestInfo, const auto& input) {
    requestInfo.SetBodyRaw(PackMessage(input));
    requestInfo.SetMessagePackContentType();
  }
};

}  // namespace tavora::vek
