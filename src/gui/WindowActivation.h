#pragma once

class QEvent;

namespace rixam::gui {

// A window of the program becomes active and inactive as the user moves
// between the program's windows. A message box, an input box or a file
// dialog opened over it is not such a move: the window stays the active
// one behind it, as it did in the original program.
class WindowActivation {
public:
    enum class Change { None, Activated, Deactivated };

    // What `event`, delivered to the window, changes.
    Change onEvent(const QEvent* event);

private:
    bool m_coveredByBox = false;
};

}  // namespace rixam::gui
