// The desktop window: it runs the current world's frames, with the mouse as a finger.
#pragma once

#include <string>

namespace tavora {

/// Throws, with one clear line, when there is no display to open a window on.
void RequireDisplay();

/// Opens a portrait window and runs until it is closed, a signal ends the process, or the world asks to quit.
void RunInWindow(const std::string& title, const std::string& iconPicture);

}  // namespace tavora
