#pragma once

#include "GuiContext.h"
#include "HelpWindow.h"
#include "WindowActivation.h"

#include <QWidget>

class QPlainTextEdit;

namespace rixam::gui {

// The help window: short help texts, the detailed help document, and the
// way back to the main menu.
class Form5 final : public QWidget {
    Q_OBJECT

public:
    explicit Form5(GuiContext& context, QWidget* parent = nullptr);

    // The lines the text area shows.
    QStringList shownLines() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void print(presentation::HelpText text);
    void render();
    void carryOut(const presentation::Effects& effects);

    GuiContext& m_context;
    presentation::HelpWindow m_window;
    WindowActivation m_activation;
    bool m_closing = false;
    QPlainTextEdit* m_text = nullptr;
};

}  // namespace rixam::gui
