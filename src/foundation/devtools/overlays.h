// Developer overlays: the frame time, and a window with the log.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "engine/ui/immediate_gui.h"

namespace tavora {

class FPSDisplay : public ImmediateGui {
 public:
  std::string Version;

 private:
  void Update() override;
  void OnGUI() override;

  /// Smoothed, in real seconds.
  float deltaTime = 0;
};

/// Collects every log line for as long as it exists, shown or not.
class DebuggerWindow : public ImmediateGui, public HasInstance<DebuggerWindow> {
 public:
  std::string OpenKey = "Application";
  /// Opens at every log line.
  bool AutoShow = true;
  bool ShowWindow = false;

  const std::string& DebuggerLog() const { return Log; }
  void SetDebuggerLog(std::string text) { Log = std::move(text); }

 private:
  void Awake() override;
  void Update() override;
  void OnGUI() override;
  void Append(const std::string& line);

  std::string Log;
  /// In pixels from the top left; it follows the drag.
  Rect Position;
};

}  // namespace tavora
