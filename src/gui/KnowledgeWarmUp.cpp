/*
 * Runs one piece of work at a time on a thread of its own, if wanted held back by a promise until
 * release().
 */
#include "KnowledgeWarmUp.h"

#include "knowledge/KnowledgeIndex.h"

#include <chrono>

namespace rixam::gui {

KnowledgeWarmUp::~KnowledgeWarmUp()
{
    wait();
}

namespace {

void load(knowledge::KnowledgeIndex& index)
{
    try {
        index.refresh();
    } catch (...) {
        // A file that cannot be read now is read again by the first lookup, which reports it as usual.
    }
}

}  // namespace

void KnowledgeWarmUp::start(knowledge::KnowledgeIndex& index)
{
    start([&index] { load(index); });
}

void KnowledgeWarmUp::startHeld(knowledge::KnowledgeIndex& index)
{
    m_go = std::promise<void>();
    std::shared_future<void> go = m_go.get_future().share();
    start([&index, go] {
        go.wait();
        load(index);
    });
    // Set only after start(), whose wait() would otherwise release the new work at once.
    m_held = true;
}

void KnowledgeWarmUp::release()
{
    // The flag lets each promise be fulfilled once; a second set_value() would throw.
    if (m_held) {
        m_held = false;
        m_go.set_value();
    }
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
    // Held work is let go first, or the wait would never end.
    release();
    if (m_done.valid()) {
        m_done.wait();
    }
}

}  // namespace rixam::gui
