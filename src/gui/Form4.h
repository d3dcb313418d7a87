#pragma once

#include "GuiContext.h"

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
    void loadPerson();

    GuiContext& m_context;
};

// The introduction the demo's own button gives before the persona talks to itself.
inline constexpr std::string_view kDemoIntroduction =
    "You will now enter Rix's thoughts.  You will see everything he thinks.  He will talk to himself.  Note:  If you "
    "have monolog you will not be able to hear his speach.  The speach is automatically turned off because Windows "
    "sometimes freezes the whole system for some unknown reason.";

}  // namespace rixam::gui
