// The desktop program's animation loader over any file: it loads or fails
// with an error number, and what loads is consistent.

#include "FuzzSupport.h"

#include "animation/FliAnimation.h"

#include <QString>

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto& scratch = rixam::fuzz::ScratchDirectory::instance();
    scratch.write("FUZZ.FLI", input);

    rixam::gui::FliAnimation animation;
    const int error = animation.load(QString::fromStdString((scratch.path() / "FUZZ.FLI").string()));
    rixam::fuzz::check((error == 0) != animation.isEmpty(), "a load either fails empty or gives frames");
    for (int i = 0; i < animation.frameCount(); ++i) {
        rixam::fuzz::check(animation.frame(i).size() == animation.size(), "every frame has the animation's size");
    }
    return 0;
}
