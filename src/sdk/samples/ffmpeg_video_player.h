// Plays the picture of an MP4 or WebM file, in real time and over and over, with FFmpeg's libraries.
#pragma once

#include "sdk/ads/video_player.h"

namespace tavora::vek {

class FfmpegVideoPlayer : public VideoPlayer {
 public:
  FfmpegVideoPlayer();
  ~FfmpegVideoPlayer() override;

  void Play(const Path& file, Ref<RenderTexture> target) override;

 private:
  class Decoder;

  void Update() override;
  void Advance();
  void GiveUp(const std::exception& failure);

  std::unique_ptr<Decoder> decoder;
  Ref<RenderTexture> targetTexture;
  /// Seconds into the video.
  double clock = 0;
};

}  // namespace tavora::vek
