#pragma once

#include "GuiContext.h"
#include "WindowActivation.h"

#include <QWidget>

#include <span>
#include <string_view>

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
    void print(std::span<const std::string_view> lines);

    GuiContext& m_context;
    WindowActivation m_activation;
    QPlainTextEdit* m_text = nullptr;
};

}  // namespace rixam::gui
