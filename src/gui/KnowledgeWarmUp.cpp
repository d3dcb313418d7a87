#include "KnowledgeWarmUp.h"

#include "knowledge/KnowledgeIndex.h"

#include <chrono>

namespace rixam::gui {

KnowledgeWarmUp::~KnowledgeWarmUp()
{
    wait();
}

void KnowledgeWarmUp::start(knowledge::KnowledgeIndex& index)
{
    start([&index] {
        try {
            index.refresh();
        } catch (...) {
            // A file that cannot be read now is read again by the first lookup, which reports it as usual.
        }
    });
}

void KnowledgeWarmUp::start(std::function<void()> work)
{
    wait();
    m_done = std::async(std::launch::async, std::move(work));
}

bool KnowledgeWarmUp::ready() const
{
    return !m_done.valid() || m_done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void KnowledgeWarmUp::wait()
{
    if (m_done.valid()) {
        m_done.wait();
    }
}

}  // namespace rixam::gui
