#pragma once

#include "GuiContext.h"
#include "KnowledgeBrowser.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace rixam::gui {

// The browser's rows for a table view: served from the presentation's
// browser on demand, so the view asks only for the rows it paints.
class KnowledgeBrowserModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit KnowledgeBrowserModel(presentation::KnowledgeBrowser& browser, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The browser's rows changed (a search, a reload).
    void rowsChanged();

private:
    presentation::KnowledgeBrowser& m_browser;
};

// The knowledge browser's window, reached from the teach dialog (Ctrl+F or
// its context menu): every taught entry in a table, a search box that
// narrows it as the user types, the editor opened on the chosen entry, and
// knowledge packs exported and imported.
class KnowledgeBrowserWindow final : public QDialog {
    Q_OBJECT

public:
    explicit KnowledgeBrowserWindow(GuiContext& context, QWidget* parent = nullptr);

    // Chooses a pack's file: `save` for an export. The empty text cancels.
    // A file dialog unless the tests put something else in.
    std::function<QString(bool save)> chooseFile;
    // Runs the knowledge editor opened on an entry; EDITKNOW's own window
    // unless the tests put something else in.
    std::function<void(class EDITKNOW& editor)> runEditor;

    // Opens the editor on the entry of the current row.
    void editCurrent();
    void exportShown();
    void importPack();

    static void run(GuiContext& context, QWidget* parent = nullptr);

private:
    void searchEdited(const QString& text);
    void reload();
    void showProblem(const std::string& problem);
    void updateStatus();

    GuiContext& m_context;
    presentation::KnowledgeBrowser m_browser;
    KnowledgeBrowserModel* m_model = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_status = nullptr;
    QComboBox* m_duplicates = nullptr;
};

}  // namespace rixam::gui
