// The module that decodes FLI and FLC animations with libavformat's flic
// demuxer and libavcodec's FLIC decoder (see FlicDecoder.h).
#include "util/ErrorNumbers.h"
#include "FlicDecoder.h"

#include <algorithm>
#include <cstdint>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace rixam::gui {

namespace {

// The deleters in this group exist because ffmpeg's free functions take the address of the pointer
// and null it; here that clears only the by-value parameter, as unique_ptr is already giving its
// pointer up.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// Expects a PAL8 frame: data[0] holds one palette index a pixel, data[1] the palette as 32-bit
// colours. The image owns its pixels, so the frame can be reused afterwards.
QImage toImage(const AVFrame& frame)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    const auto* palette = reinterpret_cast<const std::uint32_t*>(frame.data[1]);
    for (int y = 0; y < frame.height; ++y) {
        // Rows are linesize bytes apart, which padding can make more than the width.
        const std::uint8_t* source = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < frame.width; ++x) {
            // RGB32 wants its top byte at 0xFF, whatever alpha the palette entry carries.
            target[x] = palette[source[x]] | 0xFF000000U;
        }
    }
    return image;
}

// Takes every frame the decoder has ready. Returns false on corrupt data.
bool receiveFrames(AVCodecContext& codec, AVFrame& frame, std::vector<QImage>& frames)
{
    while (true) {
        const int result = avcodec_receive_frame(&codec, &frame);
        // EAGAIN means the decoder needs another packet, EOF that it is fully drained; neither is
        // corrupt data.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return true;
        }
        // Checked before toImage(), which would read data[1] as a palette in any other format.
        if (result < 0 || frame.format != AV_PIX_FMT_PAL8) {
            return false;
        }
        frames.push_back(toImage(frame));
        av_frame_unref(&frame);
    }
}

// Appends to `frames` and measures its whole size against `wanted`, so the caller passes it empty.
// On failure it may hold the frames decoded so far.
int decode(const char* fileName, std::size_t wanted, std::vector<QImage>& frames, std::chrono::milliseconds& delay)
{
    AVFormatContext* opened = nullptr;
    const AVInputFormat* flic = av_find_input_format("flic");
    if (flic == nullptr || avformat_open_input(&opened, fileName, flic, nullptr) < 0) {
        return errors::kAnimationInvalid;
    }
    // Declared before the codec, so destroyed after it; `stream` points into this context.
    const std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex < 0) {
        return errors::kAnimationInvalid;
    }
    const AVStream& stream = *format->streams[streamIndex];
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_FLIC);
    if (decoder == nullptr || stream.codecpar->codec_id != AV_CODEC_ID_FLIC) {
        return errors::kAnimationInvalid;
    }
    const std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!codec || !packet || !frame || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0
        || avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return errors::kAnimationInvalid;
    }
    // The demuxer ends the file with an error of its own; a missing frame
    // shows as a short count.
    while (frames.size() < wanted && av_read_frame(format.get(), packet.get()) >= 0) {
        // A packet of another stream is dropped, and receiveFrames() then just finds nothing new.
        const bool ours = packet->stream_index == streamIndex;
        const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
        // Released before the result is tested, so the packet is blank for the next read.
        av_packet_unref(packet.get());
        if (sent < 0 || !receiveFrames(*codec, *frame, frames)) {
            return errors::kAnimationInvalid;
        }
    }
    // A null packet starts draining: frames the decoder still holds come out, up to EOF.
    if (avcodec_send_packet(codec.get(), nullptr) < 0 || !receiveFrames(*codec, *frame, frames)) {
        return errors::kAnimationInvalid;
    }
    // Must precede the resize, which would fill a short count with null images.
    if (frames.size() < wanted) {
        return errors::kAnimationInvalid;
    }
    // Cuts extra frames: with 40 wanted and 41 decoded, the last one goes.
    frames.resize(wanted);
    // One tick of the time base is one frame's stay: 5/70 s becomes 71 ms. The floor of 1 keeps a
    // tiny tick from rounding to 0.
    delay = std::chrono::milliseconds(std::max<std::int64_t>(1, av_rescale_q(1, stream.time_base, AVRational{1, 1000})));
    return 0;
}

}  // namespace

}  // namespace rixam::gui

// C linkage keeps the name unmangled, so that dlsym() finds it as kDecodeFlicSymbol.
extern "C" __attribute__((visibility("default"))) int rixam_decode_flic(const char* fileName, std::size_t wanted,
                                                                        rixam::gui::DecodedFlic& decoded)
{
    // Nothing may leave the module as an exception: a failed allocation is
    // a file that does not decode.
    try {
        return rixam::gui::decode(fileName, wanted, decoded.frames, decoded.frameDelay);
    } catch (...) {
        decoded.frames.clear();
        return rixam::errors::kAnimationInvalid;
    }
}
