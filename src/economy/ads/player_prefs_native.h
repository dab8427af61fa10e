// Reads Android's shared preferences, through a Java plug-in.
#pragma once

#include <string>

namespace tavora::Ot::Utils::PlayerPrefsNative {

/// Never fails: it logs why, and answers the default.
std::string GetString(const std::string& key, const std::string& valueDefault);

}  // namespace tavora::Ot::Utils::PlayerPrefsNative
