#pragma once

#include "GuiContext.h"
#include "TeachWindows.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;
class QShowEvent;

namespace rixam::gui {

// The teach dialog: the user's sentence, the reply Rix should have given
// and whether the sentence is a whole sentence or a phrase. OK stores the
// entry in the knowledge file; a button opens the knowledge editor instead.
class FRMLRN final : public QDialog {
    Q_OBJECT

public:
    FRMLRN(GuiContext& context, const QString& sentence, QWidget* parent = nullptr);

    // Shows the dialog modally for `sentence` and returns the reply as it was
    // stored; empty when nothing was taught (Cancel, the editor, a failure).
    static QString run(GuiContext& context, const QString& sentence, QWidget* parent = nullptr);

    // The reply OK stored; empty until then.
    QString taughtReply() const;

    // Cancel, Esc and the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Draws what the dialog's model shows, and closes when it has closed.
    void draw(const presentation::TeachDialogState& shown);
    void editKnowledge();
    void browseKnowledge();

    GuiContext& m_context;
    presentation::TeachDialog m_model;
    QLineEdit* m_trigger = nullptr;
    QLineEdit* m_reply = nullptr;
    QRadioButton* m_sentence = nullptr;
    QRadioButton* m_phrase = nullptr;
    bool m_drawing = false;
};

}  // namespace rixam::gui
