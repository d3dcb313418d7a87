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
    void newPerson(std::string_view sex);
    // The persona talks to itself, introduced by a message when the button starts it.
    void watchDemo(presentation::DemoStart from);
    void loadPerson();

    GuiContext& m_context;
};

}  // namespace rixam::gui
