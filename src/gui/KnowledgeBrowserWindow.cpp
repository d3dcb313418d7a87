/*
 * Lists the taught entries in a table and lets the user search, edit, export and import them. The
 * rows live in one KnowledgeBrowser held by the window; the table model reads cells straight from
 * it and keeps no copy, so a change to the browser's rows must be followed by rowsChanged().
 * Searching and importing change the browser and then reset the model, while editing runs a
 * separate editor and afterwards loads the entries afresh. Choosing a file and running the editor
 * go through two replaceable functions, and messages go through the context's dialogs.
 */
#include "KnowledgeBrowserWindow.h"

#include "EDITKNOW.h"
#include "QtDialogs.h"

#include "knowledge/KnowledgeEditor.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rixam::gui {

namespace {

QString text(std::string_view utf8)
{
    return toQString(utf8);
}

// The table: ENTER on a row opens the editor, as a double click does.
class EntryTable final : public QTableView {
public:
    using QTableView::QTableView;
    // Must be set before a key can arrive, as calling an empty function throws; the window's
    // constructor does so.
    std::function<void()> activated;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Without a current row the key goes on to the table. With one it stops here, so the table
        // does not act on it a second time.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            activated();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

}  // namespace

// Keeps only a reference, so the browser must stay in place for as long as the model is in use.
KnowledgeBrowserModel::KnowledgeBrowserModel(presentation::KnowledgeBrowser& browser, QObject* parent)
    : QAbstractTableModel(parent), m_browser(browser)
{
}

// A valid parent is a cell, and cells of a flat table have no children, so Qt expects 0 for it
// here and in columnCount().
int KnowledgeBrowserModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_browser.rowCount());
}

int KnowledgeBrowserModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(presentation::KnowledgeBrowser::kColumns.size());
}

// The tool tip repeats the cell's text, so that an entry cut off by a narrow column can still be
// read. Other roles get an empty value, which leaves the view to its defaults.
QVariant KnowledgeBrowserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
        return {};
    }
    return text(m_browser.cell(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column())));
}

QVariant KnowledgeBrowserModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check comes before the lookup because `section` is used directly as an index into
    // kColumns.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= static_cast<int>(presentation::KnowledgeBrowser::kColumns.size())) {
        return {};
    }
    return text(presentation::KnowledgeBrowser::kColumns[static_cast<std::size_t>(section)]);
}

// A reset makes the view ask for counts and cells again, and it also drops the current index. That
// is why searchEdited() and reload() choose a row afterwards.
void KnowledgeBrowserModel::rowsChanged()
{
    beginResetModel();
    endResetModel();
}

// Builds the widgets, then the replaceable functions and the connections; the entries themselves
// are read only by the reload() at the end.
KnowledgeBrowserWindow::KnowledgeBrowserWindow(GuiContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_browser(context.session.directory())
{
    setObjectName(QStringLiteral("KnowledgeBrowser"));
    setWindowTitle(text(presentation::KnowledgeBrowser::kTitle));
    setAccessibleName(windowTitle());
    resize(760, 460);

    auto* searchLabel = new QLabel(text(presentation::KnowledgeBrowser::kSearchCaption), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchBox"));
    m_search->setAccessibleName(QStringLiteral("Search"));
    m_search->setAccessibleDescription(QStringLiteral("Shows the entries whose trigger or reply holds this text"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);

    auto* table = new EntryTable(this);
    m_table = table;
    m_table->setObjectName(QStringLiteral("entryTable"));
    m_table->setAccessibleName(QStringLiteral("Taught entries"));
    m_model = new KnowledgeBrowserModel(m_browser, this);
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // TAB leaves the table instead of stepping from cell to cell, which the keyboard order set
    // below needs.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    // Rows of one height, so that the view never measures rows it does not show.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 70);
    m_table->setColumnWidth(1, 90);
    m_table->setColumnWidth(2, 260);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("entryCount"));
    m_status->setAccessibleName(QStringLiteral("Entries shown"));

    auto* edit = new QPushButton(text(presentation::KnowledgeBrowser::kEditCaption), this);
    edit->setObjectName(QStringLiteral("editButton"));
    auto* exportButton = new QPushButton(text(presentation::KnowledgeBrowser::kExportCaption), this);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    auto* importButton = new QPushButton(text(presentation::KnowledgeBrowser::kImportCaption), this);
    importButton->setObjectName(QStringLiteral("importButton"));
    auto* duplicatesLabel = new QLabel(text(presentation::KnowledgeBrowser::kDuplicatesCaption), this);
    m_duplicates = new QComboBox(this);
    m_duplicates->setObjectName(QStringLiteral("duplicateChoice"));
    m_duplicates->setAccessibleName(QStringLiteral("When already taught"));
    // The box is filled in the order of kDuplicateChoices, since importPack() uses the chosen
    // position as an index into that array.
    for (const auto& choice : presentation::KnowledgeBrowser::kDuplicateChoices) {
        m_duplicates->addItem(text(choice.text));
    }
    duplicatesLabel->setBuddy(m_duplicates);
    auto* close = new QPushButton(text(presentation::KnowledgeBrowser::kCloseCaption), this);
    close->setObjectName(QStringLiteral("closeButton"));
    for (auto* button : {edit, exportButton, importButton, close}) {
        button->setAccessibleName(button->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")));
        // In a dialog, ENTER in the search box would otherwise press one of these buttons.
        button->setAutoDefault(false);
    }

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_status);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addWidget(duplicatesLabel);
    buttons->addWidget(m_duplicates);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // The keyboard order: search, table, then the buttons.
    setTabOrder(m_search, m_table);
    // Each call places its second widget after its first, so every pair starts with the widget the
    // pair before ended on.
    setTabOrder(m_table, edit);
    setTabOrder(edit, exportButton);
    setTabOrder(exportButton, importButton);
    setTabOrder(importButton, m_duplicates);
    setTabOrder(m_duplicates, close);

    // Both dialogs return an empty name when cancelled, which exportShown() and importPack() take
    // as the end of the matter.
    chooseFile = [this](bool save) {
        const auto filter = QStringLiteral("Knowledge packs (*.RIX *.DAT *.rix *.dat);;All files (*)");
        return save ? QFileDialog::getSaveFileName(this, QStringLiteral("Export the entries shown"), {}, filter)
                    : QFileDialog::getOpenFileName(this, QStringLiteral("Import a knowledge pack"), {}, filter);
    };
    runEditor = [](EDITKNOW& editor) { editor.exec(); };

    connect(m_search, &QLineEdit::textChanged, this, &KnowledgeBrowserWindow::searchEdited);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &KnowledgeBrowserWindow::editCurrent);
    table->activated = [this] { editCurrent(); };
    connect(edit, &QPushButton::clicked, this, &KnowledgeBrowserWindow::editCurrent);
    connect(exportButton, &QPushButton::clicked, this, &KnowledgeBrowserWindow::exportShown);
    connect(importButton, &QPushButton::clicked, this, &KnowledgeBrowserWindow::importPack);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Needs the model, the table and the status label made above. A problem in loading is reported
    // from here, before run() has shown the window.
    reload();
    m_search->setFocus();
}

// Returns only when the window is closed, so `context` need not outlive the call on the window's
// account.
void KnowledgeBrowserWindow::run(GuiContext& context, QWidget* parent)
{
    KnowledgeBrowserWindow window(context, parent);
    window.exec();
}

// Runs at every change of the search text. The first hit becomes the current row, so that Edit
// works at once; with no hits there is no row to choose.
void KnowledgeBrowserWindow::searchEdited(const QString& typed)
{
    m_browser.setSearch(toStdString(typed));
    m_model->rowsChanged();
    if (m_model->rowCount() > 0) {
        m_table->setCurrentIndex(m_model->index(0, 0));
    }
    updateStatus();
}

// The problem is kept until the table and the count are up to date, so that the message appears
// over a window showing the present state.
void KnowledgeBrowserWindow::reload()
{
    const auto problem = m_browser.load();
    m_model->rowsChanged();
    if (m_model->rowCount() > 0) {
        m_table->setCurrentIndex(m_model->index(0, 0));
    }
    updateStatus();
    showProblem(problem);
}

// An empty text means that there was no problem, and no box is shown.
void KnowledgeBrowserWindow::showProblem(const std::string& problem)
{
    if (!problem.empty()) {
        m_context.dialogs.showMessage(problem);
    }
}

void KnowledgeBrowserWindow::updateStatus()
{
    m_status->setText(text(m_browser.status()));
}

void KnowledgeBrowserWindow::editCurrent()
{
    const auto current = m_table->currentIndex();
    if (!current.isValid()) {
        return;
    }
    // Kept as a plain number, because the model index does not survive the reset in reload().
    const int row = current.row();
    {
        // The inner block ends the editor's life before the scratch copy is removed and the
        // entries are read again.
        EDITKNOW editor(m_context, this);
        const auto opening = m_browser.openEditor(editor.editor(), static_cast<std::size_t>(row));
        // The messages do not decide whether the editor runs; that is left to `opening.open`.
        // Empty ones are skipped by showProblem().
        for (const auto& message : {opening.loaded.message, opening.message}) {
            showProblem(message);
        }
        if (opening.open) {
            editor.showCurrent();
            runEditor(editor);
        }
    }
    // Done whether or not the editor was run.
    knowledge::removeScratchCopy(m_context.session.directory());
    reload();
    // Returns to the row edited, or to the last one if the list has become shorter: row 4 with
    // four rows left gives 3. An empty list gives -1, and no row is chosen.
    const int shown = std::min(row, m_model->rowCount() - 1);
    if (shown >= 0) {
        m_table->setCurrentIndex(m_model->index(shown, 0));
    }
    m_table->setFocus();
}

void KnowledgeBrowserWindow::exportShown()
{
    const auto file = chooseFile(true);
    if (file.isEmpty()) {
        return;
    }
    // The message is shown for every outcome, not only for a failure.
    m_context.dialogs.showMessage(m_browser.exportShown(toStdString(file)).message);
}

void KnowledgeBrowserWindow::importPack()
{
    const auto file = chooseFile(false);
    if (file.isEmpty()) {
        return;
    }
    // A combo box with nothing chosen reports -1, which as an unsigned index would be huge; max()
    // turns it into the first choice.
    const auto& choice = presentation::KnowledgeBrowser::kDuplicateChoices[static_cast<std::size_t>(
        std::max(0, m_duplicates->currentIndex()))];
    const auto outcome = m_browser.importPack(toStdString(file), choice.choice);
    // The model is reset whatever the outcome, and the message comes last, so that table and count
    // are already current behind it.
    m_model->rowsChanged();
    updateStatus();
    m_context.dialogs.showMessage(outcome.message);
}

}  // namespace rixam::gui
