#include "FliAnimation.h"

#include "AnimationErrors.h"
#include "util/ErrorNumbers.h"

#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace rixam::gui {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr unsigned kFliMagic = 0xAF11;
constexpr unsigned kFlcMagic = 0xAF12;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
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

unsigned readU16(const std::uint8_t* bytes)
{
    return static_cast<unsigned>(bytes[0] | (bytes[1] << 8));
}

std::size_t readU32(const std::uint8_t* bytes)
{
    return readU16(bytes) | (static_cast<std::size_t>(readU16(bytes + 2)) << 16);
}

// The number for a file that does not open or read; a path that leads to
// no file is the missing animation.
int fileErrorNumber(int error)
{
    const int number = errors::errorNumber(std::error_code(error, std::generic_category()));
    return number == errors::kFileNotFound || number == errors::kPathNotFound ? kAnimationMissing : number;
}

// Reads and checks the header; on success `frames` is its frame count.
int checkHeader(const std::string& fileName, unsigned& frames)
{
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) {
        return fileErrorNumber(errno);
    }
    std::uint8_t header[kHeaderSize] = {};
    const std::size_t got = std::fread(header, 1, kHeaderSize, file.get());
    if (std::ferror(file.get()) != 0) {
        return fileErrorNumber(errno);
    }
    if (got < 6 || (readU16(header + 4) != kFliMagic && readU16(header + 4) != kFlcMagic)) {
        return kAnimationInvalid;
    }
    if (got < kHeaderSize) {
        return errors::kInputPastEnd;
    }
    const unsigned depth = readU16(header + 12);
    if (readU16(header + 8) == 0 || readU16(header + 10) == 0 || (depth != 8 && depth != 0)) {
        return kAnimationInvalid;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0) {
        return fileErrorNumber(errno);
    }
    const long fileSize = std::ftell(file.get());
    if (fileSize < 0) {
        return fileErrorNumber(errno);
    }
    if (readU32(header) > static_cast<std::size_t>(fileSize)) {
        return errors::kInputPastEnd;
    }
    frames = readU16(header + 6);
    return frames == 0 ? kAnimationWithoutFrames : 0;
}

QImage toImage(const AVFrame& frame)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    const auto* palette = reinterpret_cast<const std::uint32_t*>(frame.data[1]);
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* source = frame.data[0] + static_cast<std::ptrdiff_t>(y) * frame.linesize[0];
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < frame.width; ++x) {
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
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return true;
        }
        if (result < 0 || frame.format != AV_PIX_FMT_PAL8) {
            return false;
        }
        frames.push_back(toImage(frame));
        av_frame_unref(&frame);
    }
}

int decode(const std::string& fileName, std::size_t wanted, std::vector<QImage>& frames,
           std::chrono::milliseconds& delay)
{
    AVFormatContext* opened = nullptr;
    const AVInputFormat* flic = av_find_input_format("flic");
    if (flic == nullptr || avformat_open_input(&opened, fileName.c_str(), flic, nullptr) < 0) {
        return kAnimationInvalid;
    }
    const std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex < 0) {
        return kAnimationInvalid;
    }
    const AVStream& stream = *format->streams[streamIndex];
    const AVCodec* decoder = avcodec_find_decoder(AV_CODEC_ID_FLIC);
    if (decoder == nullptr || stream.codecpar->codec_id != AV_CODEC_ID_FLIC) {
        return kAnimationInvalid;
    }
    const std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    if (!codec || !packet || !frame || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0
        || avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return kAnimationInvalid;
    }
    // The demuxer ends the file with an error of its own; a missing frame
    // shows as a short count.
    while (frames.size() < wanted && av_read_frame(format.get(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == streamIndex;
        const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
        av_packet_unref(packet.get());
        if (sent < 0 || !receiveFrames(*codec, *frame, frames)) {
            return kAnimationInvalid;
        }
    }
    if (avcodec_send_packet(codec.get(), nullptr) < 0 || !receiveFrames(*codec, *frame, frames)) {
        return kAnimationInvalid;
    }
    if (frames.size() < wanted) {
        return kAnimationInvalid;
    }
    frames.resize(wanted);
    delay = std::chrono::milliseconds(std::max<std::int64_t>(1, av_rescale_q(1, stream.time_base, AVRational{1, 1000})));
    return 0;
}

}  // namespace

int FliAnimation::load(const QString& path)
{
    clear();
    const std::string fileName = QFile::encodeName(path).toStdString();
    unsigned frameCount = 0;
    if (const int error = checkHeader(fileName, frameCount); error != 0) {
        return error;
    }
    std::vector<QImage> frames;
    std::chrono::milliseconds delay{0};
    if (const int error = decode(fileName, frameCount, frames, delay); error != 0) {
        return error;
    }
    m_frames = std::move(frames);
    m_frameDelay = delay;
    return 0;
}

void FliAnimation::clear()
{
    m_frames.clear();
    m_frameDelay = std::chrono::milliseconds{0};
}

}  // namespace rixam::gui
