#include "sdk/samples/ffmpeg_video_player.h"

#include "engine/core/world.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace tavora::vek {
namespace {

/// Containers that hold their own media. A playlist would make the library open whatever it names.
constexpr const char* kContainers = "mov,matroska";
constexpr int kMostPixels = 4096 * 2160;
/// A video that decodes too slowly falls behind instead of stopping the application.
constexpr int kMostFramesPerUpdate = 4;
constexpr double kFallbackFrameSeconds = 1.0 / 25;

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(&object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Frame = Owned<AVFrame, av_frame_free>;

void FreeScaler(SwsContext** scaler) { sws_freeContext(*scaler); }

int Check(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

template <class T>
T* Check(T* made) {
  if (!made) throw std::runtime_error("its form is not supported");
  return made;
}

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

/// Stays one frame ahead of the one that is shown. Every failure throws.
class FfmpegVideoPlayer::Decoder {
 public:
  explicit Decoder(const Path& path) {
    OpenContainer(path);
    OpenCodec();
    Rewind();
  }

  void Rewind() {
    if (hasPlayed) Check(av_seek_frame(container.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD));
    hasPlayed = true;
    avcodec_flush_buffers(codec.get());
    if (!(hasNext = DecodeNext())) throw std::runtime_error("it has no frame");
    firstStamp = next->best_effort_timestamp;
    nextTime = 0;
  }

  bool HasNext() const { return hasNext; }
  /// Seconds at which the next frame is due, or the video ends.
  double NextTime() const { return nextTime; }

  void Step() {
    std::swap(shown, next);
    hasNext = DecodeNext();
    const double stamped = (static_cast<double>(next->best_effort_timestamp) - firstStamp) * av_q2d(stream->time_base);
    nextTime = hasNext && stamped > nextTime ? stamped : nextTime + kFallbackFrameSeconds;
  }

  Bitmap Picture(int widest, int highest) {
    const double scale = std::min({1.0, 1.0 * widest / shown->width, 1.0 * highest / shown->height});
    const Frame rgba(Check(av_frame_alloc()));
    rgba->width = std::max(1, static_cast<int>(shown->width * scale));
    rgba->height = std::max(1, static_cast<int>(shown->height * scale));
    rgba->format = AV_PIX_FMT_RGBA;
    scaler.reset(sws_getCachedContext(scaler.release(), shown->width, shown->height,
                                      static_cast<AVPixelFormat>(shown->format), rgba->width, rgba->height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // Into a frame of the library's own, since the scaler writes past the end of a row.
    Check(sws_scale_frame(Check(scaler.get()), rgba.get(), shown.get()));
    Bitmap bitmap(rgba->width, rgba->height);
    for (int y = 0; y < bitmap.height; ++y)
      std::copy_n(rgba->data[0] + y * rgba->linesize[0], bitmap.width * 4, bitmap.At(0, y));
    return bitmap;
  }

 private:
  void OpenContainer(const Path& path) {
    av_log_set_level(AV_LOG_QUIET);
    AVIOContext* opened = nullptr;
    Check(avio_open(&opened, ("file:" + path.string()).c_str(), AVIO_FLAG_READ));
    file.reset(opened);

    AVFormatContext* context = Check(avformat_alloc_context());
    context->pb = file.get();
    context->io_open = RefuseToOpen;
    context->format_whitelist = av_strdup(kContainers);
    Check(avformat_open_input(&context, "", nullptr, nullptr));  // Frees the context when it fails.
    container.reset(context);
  }

  void OpenCodec() {
    const auto streams = std::span(container->streams, container->nb_streams);
    const auto video =
        std::ranges::find(streams, AVMEDIA_TYPE_VIDEO, [](AVStream* s) { return s->codecpar->codec_type; });
    if (video == streams.end()) throw std::runtime_error("it has no picture");
    stream = *video;
    const AVCodec* kind = Check(avcodec_find_decoder(stream->codecpar->codec_id));
    codec.reset(Check(avcodec_alloc_context3(kind)));
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    codec->max_pixels = kMostPixels;
    Check(avcodec_open2(codec.get(), kind, nullptr));
  }

  /// False at the end of the video.
  bool DecodeNext() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec.get(), next.get())) == AVERROR(EAGAIN)) Feed();
    if (result == AVERROR_EOF) return false;
    Check(result);
    return true;
  }

  void Feed() {
    av_packet_unref(packet.get());
    if (av_read_frame(container.get(), packet.get()) < 0)
      Check(avcodec_send_packet(codec.get(), nullptr));
    else if (packet->stream_index == stream->index)
      Check(avcodec_send_packet(codec.get(), packet.get()));
  }

  Owned<AVIOContext, avio_closep> file;
  Owned<AVFormatContext, avformat_close_input> container;
  const AVStream* stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> codec;
  Owned<AVPacket, av_packet_free> packet{Check(av_packet_alloc())};
  Frame shown{Check(av_frame_alloc())};
  Frame next{Check(av_frame_alloc())};
  Owned<SwsContext, FreeScaler> scaler;
  bool hasPlayed = false;
  bool hasNext = false;
  double firstStamp = 0;
  double nextTime = 0;
};

FfmpegVideoPlayer::FfmpegVideoPlayer() = default;
FfmpegVideoPlayer::~FfmpegVideoPlayer() = default;

void FfmpegVideoPlayer::Play(const Path& file, Ref<RenderTexture> target) {
  targetTexture = std::move(target);
  clock = 0;
  try {
    decoder = std::make_unique<Decoder>(file);
  } catch (const std::runtime_error& failure) {
    GiveUp(failure);
  }
}

void FfmpegVideoPlayer::Update() {
  if (!decoder || !targetTexture) return;
  try {
    Advance();
  } catch (const std::runtime_error& failure) {
    GiveUp(failure);
  }
}

void FfmpegVideoPlayer::Advance() {
  clock += Time().realDelta;
  if (!decoder->HasNext() && clock >= decoder->NextTime()) {
    decoder->Rewind();
    clock = 0;
  }
  int steps = 0;
  for (; steps < kMostFramesPerUpdate && decoder->HasNext() && decoder->NextTime() <= clock; ++steps) decoder->Step();
  if (steps > 0) targetTexture->SetPixels(decoder->Picture(targetTexture->width, targetTexture->height));
}

void FfmpegVideoPlayer::GiveUp(const std::exception& failure) {
  LogWarning("The video cannot be played: {}", failure.what());
  decoder.reset();
}

}  // namespace tavora::vek
