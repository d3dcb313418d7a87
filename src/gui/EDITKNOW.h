#pragma once

#include "GuiContext.h"

#include "knowledge/KnowledgeEditor.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace rixam::gui {

class ScreenReaderAnnouncer;

// The knowledge editor: steps through what the user taught Rix one entry
// at a time; changes, deletes one entry or deletes everything.
class EDITKNOW final : public QDialog {
    Q_OBJECT

public:
    explicit EDITKNOW(GuiContext& context, QWidget* parent = nullptr);

    // Reads the knowledge file and shows its first entry. False when the
    // file is empty or missing: the editor has said so and closed.
    bool load();

    // Loads the editor and, unless it closed itself, shows it modally.
    static void run(GuiContext& context, QWidget* parent = nullptr);

    void done(int result) override;

    // The editor behind the window, for a window that opens it on an entry
    // of its own choosing; showCurrent() then shows the entry it holds.
    knowledge::KnowledgeEditor& editor() { return m_editor; }
    void showCurrent() { showEntry(); }

signals:
    // The window beeped: there is no entry that way.
    void beeped();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    knowledge::Entry entryOnScreen() const;
    void showEntry();
    void showNumber(const QString& number);
    void apply(const knowledge::EditorResult& result);
    void boxEdited();
    void kindClicked();
    void acceptEntry();
    void deleteAll();

    GuiContext& m_context;
    knowledge::KnowledgeEditor m_editor;
    bool m_showing = false;
    QLineEdit* m_trigger = nullptr;
    QLineEdit* m_reply = nullptr;
    QRadioButton* m_phrase = nullptr;
    QRadioButton* m_sentence = nullptr;
    QLabel* m_number = nullptr;
    ScreenReaderAnnouncer* m_announcer = nullptr;
};

}  // namespace rixam::gui
