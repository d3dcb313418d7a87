#pragma once

// The knowledge browser's window, reached from the teach dialog.

#include <QObject>

namespace rixam::gui {

class KnowledgeBrowserTest : public QObject {
    Q_OBJECT

private slots:
    void ctrlFInTheTeachDialogOpensTheBrowser();
    void everyControlHasANameForScreenReaders();
    void typingNarrowsTheTable();
    void enterOpensTheEditorOnTheChosenEntry();
    void importAndExportGoThroughTheChosenFile();
};

}  // namespace rixam::gui
