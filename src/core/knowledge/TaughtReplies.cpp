#include "knowledge/TaughtReplies.h"

namespace rixam::knowledge {

void lookupTaughtReply(const std::filesystem::path& /*directory*/, std::string_view /*lookupText*/,
                       std::string& /*buffer*/)
{
}

}  // namespace rixam::knowledge
