#pragma once

namespace rixam::gui {

// Makes the conversation window's own widgets known to screen readers: the
// conversation display with its text, the face and the clickable labels
// with a press action. Safe to call any number of times; the widgets call
// it before they can be asked for.
void installAccessibleInterfaces();

}  // namespace rixam::gui
