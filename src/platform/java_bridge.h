// The bridge to Android's Java classes, and a stand-in with small local answers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavora {

/// A handle to an object on the Java side.
struct JavaObject {
  std::string className;
};

/// An exception on the Java side is thrown here as `std::runtime_error`.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual std::optional<JavaObject> CurrentActivity() = 0;
  /// What the static `instance()` of a plug-in class answers.
  virtual std::optional<JavaObject> PluginInstance(const std::string& className) = 0;
  /// The preferences plug-in's text under `key` in Android's shared preferences.
  virtual std::string GetString(const JavaObject& plugin, const JavaObject& activity, const std::string& key,
                                const std::string& defaultValue) = 0;

  virtual std::string GetPackageName(const JavaObject& activity) = 0;
  /// The bytes of each certificate that the package is signed with.
  virtual std::vector<std::string> GetSignatures(const JavaObject& activity, const std::string& packageName) = 0;
  /// The 16 bytes of the digest.
  virtual std::string DigestMd5(const std::string& bytes) = 0;
};

/// A test sets the answers through the fields.
class LocalJavaBridge : public JavaBridge {
 public:
  std::optional<JavaObject> CurrentActivity() override;
  std::optional<JavaObject> PluginInstance(const std::string& className) override;
  std::string GetString(const JavaObject& plugin, const JavaObject& activity, const std::string& key,
                        const std::string& defaultValue) override;
  std::string GetPackageName(const JavaObject& activity) override;
  std::vector<std::string> GetSignatures(const JavaObject& activity, const std::string& packageName) override;
  std::string DigestMd5(const std::string& bytes) override;

  std::map<std::string, std::string> sharedPreferences;
  std::vector<std::string> signatures{"stand-in certificate"};
  bool hasActivity = true;
  bool hasPlugins = true;
  /// Makes every call throw.
  bool failing = false;

 private:
  void FailIfTold() const;
};

}  // namespace tavora
