#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <vector>

namespace rixam::gui {

// The frames of an FLI or FLC animation (8 bits a pixel), decoded with
// libavformat's flic demuxer and libavcodec's FLIC decoder in the decoder
// module (FlicDecoder.h). Only the frames the header counts are kept: a
// ring frame after them is the first frame again. load() may run on any
// thread.
class FliAnimation {
public:
    // Reads and decodes the file. Returns 0, or the error number of the
    // failure (util/ErrorNumbers.h); after a failure the animation is empty.
    int load(const QString& path);
    void clear();

    // Checks the file's header only, as load() first does. Returns 0 or the
    // error number load() would give for it.
    static int check(const QString& path);

    bool isEmpty() const { return m_frames.empty(); }
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    QSize size() const { return isEmpty() ? QSize() : m_frames.front().size(); }
    // Frame `index`, 0 to frameCount() - 1, in RGB32.
    const QImage& frame(int index) const { return m_frames.at(static_cast<std::size_t>(index)); }
    // How long each frame stays, as the header's speed gives it.
    std::chrono::milliseconds frameDelay() const { return m_frameDelay; }

private:
    std::vector<QImage> m_frames;
    std::chrono::milliseconds m_frameDelay{0};
};

}  // namespace rixam::gui
