// Decodes the bodies of replies, by the type that the caller expects.
#pragma once

#include <typeinfo>

#include "sdk/wire/login_models.h"
#include "sdk/wire/mail_models.h"
#include "sdk/wire/message_pack.h"

namespace tavora::vek {

/// A decoded reply: a text, or a record that is missing when the body was empty or unreadable.
template <class T>
using Decoded = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::optional<T>>;

template <class T>
class IResponseFormatter {
 public:
  virtual ~IResponseFormatter() = default;
  /// Throws for a body that it cannot read.
  virtual Decoded<T> Deserialize(const std::string& bytes) const = 0;
};

template <class T>
using FormatterPtr = std::shared_ptr<const IResponseFormatter<T>>;

/// Bytes that are not UTF-8 give an empty text.
class StringFormatter : public IResponseFormatter<std::string> {
 public:
  std::string Deserialize(const std::string& bytes) const override;
};

template <class T>
class JsonFormatter : public IResponseFormatter<T> {
 public:
  std::optional<T> Deserialize(const std::string& bytes) const override {
    if (bytes.empty()) return std::nullopt;
    return json::Parse<T>(bytes);
  }
};

/// What a record holds in the fields that a short array does not reach.
template <class T>
T DefaultRecord() {
  return {};
}
template <>
LoginResponse DefaultRecord();

template <class T>
class MessagePackFormatter : public IResponseFormatter<T> {
 public:
  std::optional<T> Deserialize(const std::string& bytes) const override {
    return UnpackMessage(bytes, DefaultRecord<T>());
  }
};

namespace Formatters {

/// Reads a bare JSON array; an empty body is an empty mailbox.
class MailBoxItemFormatter : public IResponseFormatter<MailList> {
 public:
  std::optional<MailList> Deserialize(const std::string& bytes) const override;
};

}  // namespace Formatters

class IVekResponseResolver {
 public:
  virtual ~IVekResponseResolver() = default;
  virtual FormatterPtr<LoginResponse> GetLoginResponseFormatter() const = 0;
  virtual FormatterPtr<MailList> GetMailBoxResponseFormatter() const = 0;
};

class VekResponseResolver : public IVekResponseResolver {
 public:
  FormatterPtr<LoginResponse> GetLoginResponseFormatter() const override { return loginResponseJsonFormatter; }
  FormatterPtr<MailList> GetMailBoxResponseFormatter() const override { return mailboxFormatter; }

 private:
  FormatterPtr<LoginResponse> loginResponseJsonFormatter = std::make_shared<MessagePackFormatter<LoginResponse>>();
  FormatterPtr<MailList> mailboxFormatter = std::make_shared<Formatters::MailBoxItemFormatter>();
};

class ResponseResolver {
 public:
  explicit ResponseResolver(const IVekResponseResolver& responseResolver) : responseResolver(responseResolver) {}

  template <class T>
  FormatterPtr<T> GetFormatter() const {
    if constexpr (std::is_same_v<T, std::string>)
      return std::make_shared<StringFormatter>();
    else if constexpr (std::is_same_v<T, LoginResponse>)
      return responseResolver.GetLoginResponseFormatter();
    else if constexpr (std::is_same_v<T, MailList>)
      return responseResolver.GetMailBoxResponseFormatter();
    else
      return std::make_shared<JsonFormatter<T>>();
  }

 private:
  const IVekResponseResolver& responseResolver;
};

class VekSerializer {
 public:
  /// A body that cannot be read gives an error line and no record.
  template <class T>
  static Decoded<T> Deserialize(const std::string& bytes, const ResponseResolver& resolver) {
    try {
      return resolver.GetFormatter<T>()->Deserialize(bytes);
    } catch (const std::exception& failure) {
      LogFailure(typeid(T), failure);
      return {};
    }
  }

 private:
  static void LogFailure(const std::type_info& type, const std::exception& failure);
};

}  // namespace tavora::vek
