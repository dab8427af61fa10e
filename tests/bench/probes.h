// The measurements that run inside a game of their own, each in a process of its own. Each prints its figures as
// lines of "name value" on standard output.
#pragma once

#include <string>
#include <vector>

#include "engine/io/files.h"

namespace tavora::bench {

/// The pixels of the game's window, and of the floor's.
inline constexpr glm::ivec2 kWindowSize{540, 960};

/// Where the probe of the first frame keeps that frame's triangles, in its data folder.
inline constexpr const char* kFirstFrameFile = "first_frame.triangles";

/// The middle one of `values`, or 0 when there are none.
double Median(std::vector<double> values);

/// Runs the probe of that name on the game saved in `data`. Throws for an unknown name.
void RunProbe(const std::string& name, const Path& data);

}  // namespace tavora::bench
