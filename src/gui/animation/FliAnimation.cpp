#include "FliAnimation.h"

#include "FlicDecoder.h"
#include "util/ErrorNumbers.h"

#include <QFile>

#include <dlfcn.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>

namespace rixam::gui {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr unsigned kFliMagic = 0xAF11;
constexpr unsigned kFlcMagic = 0xAF12;
// The most pixels an animation may decode to, all frames together (256 MiB
// in RGB32): far beyond any real animation, and it keeps a small file that
// claims a huge picture from taking the memory and the time of a large one.
constexpr std::size_t kMaxPixels = std::size_t{64} << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The decoder module, opened once for the whole program and kept open; null
// when it cannot be found or opened. Installed, it sits in the program's
// private library directory; a program of the build tree (only such a one)
// takes the module the build made.
DecodeFlic* decoderModule()
{
    static std::once_flag opened;
    static DecodeFlic* decode = nullptr;
    std::call_once(opened, [] {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) {
            std::fprintf(stderr, "rixam: cannot find the animation decoder: %s\n", error.message().c_str());
            return;
        }
        const std::string_view buildTree = RIXAM_BUILD_TREE "/";
        const bool inBuildTree = program.native().starts_with(buildTree);
        const std::filesystem::path candidate =
            inBuildTree ? std::filesystem::path(RIXAM_FLIC_MODULE_IN_BUILD)
                        : program.parent_path() / RIXAM_FLIC_MODULE_FROM_PROGRAM;
        void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            std::fprintf(stderr, "rixam: cannot open the animation decoder: %s\n", ::dlerror());
            return;
        }
        decode = reinterpret_cast<DecodeFlic*>(::dlsym(module, kDecodeFlicSymbol));
        if (decode == nullptr) {
            std::fprintf(stderr, "rixam: %s is not the animation decoder\n", candidate.c_str());
            ::dlclose(module);
        }
    });
    return decode;
}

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
    return number == errors::kFileNotFound || number == errors::kPathNotFound ? errors::kAnimationMissing : number;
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
        return errors::kAnimationInvalid;
    }
    if (got < kHeaderSize) {
        return errors::kInputPastEnd;
    }
    const unsigned depth = readU16(header + 12);
    if (readU16(header + 8) == 0 || readU16(header + 10) == 0 || (depth != 8 && depth != 0)) {
        return errors::kAnimationInvalid;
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
    if (frames == 0) {
        return errors::kAnimationWithoutFrames;
    }
    const std::size_t pixels = std::size_t{readU16(header + 8)} * readU16(header + 10) * frames;
    return pixels > kMaxPixels ? errors::kAnimationInvalid : 0;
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
    DecodeFlic* decode = decoderModule();
    if (decode == nullptr) {
        return errors::kAnimationWithoutDecoder;
    }
    DecodedFlic decoded;
    if (const int error = decode(fileName.c_str(), frameCount, decoded); error != 0) {
        return error;
    }
    m_frames = std::move(decoded.frames);
    m_frameDelay = decoded.frameDelay;
    return 0;
}

int FliAnimation::check(const QString& path)
{
    unsigned frameCount = 0;
    return checkHeader(QFile::encodeName(path).toStdString(), frameCount);
}

void FliAnimation::clear()
{
    m_frames.clear();
    m_frameDelay = std::chrono::milliseconds{0};
}

}  // namespace rixam::gui
