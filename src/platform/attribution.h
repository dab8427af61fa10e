// The service that tells where an installation came from, and a stand-in with small local answers.
#pragma once

#include <functional>
#include <string>

namespace tavora {

/// Each question is answered at most once, on the main thread, in a later frame.
class Attribution {
 public:
  using Answer = std::function<void(const std::string&)>;

  virtual ~Attribution() = default;
  virtual void GetDeviceId(Answer answer) = 0;
  virtual void GetSdkVersion(Answer answer) = 0;
};

class LocalAttribution : public Attribution {
 public:
  void GetDeviceId(Answer answer) override;
  void GetSdkVersion(Answer answer) override;

  /// A test silences the service through this.
  bool answers = true;

 private:
  void Reply(Answer answer, std::string text) const;
};

}  // namespace tavora
