#pragma once

#include <functional>
#include <future>

namespace rixam::knowledge {
class KnowledgeIndex;
}

namespace rixam::gui {

// Reads the taught replies into memory on a thread of its own while the
// windows come up, so that years of teaching never hold up the window.
// Until it is done nothing else may use the knowledge index: a turn waits
// for ready(), the teach dialog for wait().
class KnowledgeWarmUp {
public:
    KnowledgeWarmUp() = default;
    ~KnowledgeWarmUp();
    KnowledgeWarmUp(const KnowledgeWarmUp&) = delete;
    KnowledgeWarmUp& operator=(const KnowledgeWarmUp&) = delete;

    // Loads `index` from its files.
    void start(knowledge::KnowledgeIndex& index);
    // The same, but the loading waits for release() (or wait()), so that
    // it does not compete with the first window coming up.
    void startHeld(knowledge::KnowledgeIndex& index);
    void release();
    // Runs `work` instead, for tests that decide when it ends.
    void start(std::function<void()> work);

    // True once the work is done, and when none was started.
    bool ready() const;
    void wait();

private:
    std::future<void> m_done;
    std::promise<void> m_go;
    bool m_held = false;
};

}  // namespace rixam::gui
