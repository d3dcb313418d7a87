#pragma once

#include "GuiContext.h"
#include "StartWindow.h"

#include <QWidget>

namespace rixam::gui {

// The start window: a new male or female person, a saved person, the demo,
// or back to the main menu.
class Form4 final : public QWidget {
    Q_OBJECT

public:
    explicit Form4(GuiContext& context, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the window's own boxes, then goes where the window goes.
    void carryOut(const presentation::StartReaction& reaction);
    void goTo(presentation::StartNext next);

    GuiContext& m_context;
    presentation::StartWindow m_window;
};

}  // namespace rixam::gui
