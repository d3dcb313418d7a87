/*
 * Tests the knowledge browser against a real knowledge file in a scratch directory. A test teaches
 * three entries, opens the browser, works it by keys and buttons, and then compares the table, the
 * status line and the bytes of the file. The browser's two blocking steps, running the editor and
 * choosing a file, are replaced through its runEditor and chooseFile members, so those tests go
 * through without a user. One test comes in through the teach dialog instead, where the browser
 * really runs as a modal window.
 */
#include "KnowledgeBrowserTest.h"

#include "EDITKNOW.h"
#include "FRMLRN.h"
#include "GuiTestSupport.h"
#include "KnowledgeBrowserWindow.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace rixam::gui {

namespace {

using test::child;
using test::GuiFixture;

// Three entries of three lines each: the flag, what the user types and the reply. DOG is the
// trigger of the second and part of the reply of the third, so one search can match in either
// column.
const std::string kTaught = "False\r\nHI\r\nHELLO\r\nTrue\r\nDOG\r\nWOOF\r\nFalse\r\nBYE\r\nSEE YOU, DOG\r\n";

// A browser already open on the taught file. The fixture is the base class, so its directory and
// context exist before the window is made and outlive it.
struct BrowserOn : GuiFixture {

    QLineEdit& search() { return child<QLineEdit>(*window, "searchBox"); }
    QTableView& table() { return child<QTableView>(*window, "entryTable"); }
    QString cell(int row, int column) { return table().model()->index(row, column).data().toString(); }
    QString status() { return child<QLabel>(*window, "entryCount").text(); }

    // Written as a member so that the file is there before `window` is made; members are
    // initialised in the order they are declared. Moved below `window`, it would teach the file
    // after the browser had opened.
    bool taught = (teachFile(kTaught), true);
    std::unique_ptr<KnowledgeBrowserWindow> window = [this] {
        auto created = std::make_unique<KnowledgeBrowserWindow>(context);
        created->show();
        return created;
    }();
};

}  // namespace

void KnowledgeBrowserTest::ctrlFInTheTeachDialogOpensTheBrowser()
{
    GuiFixture fixture;
    fixture.teachFile(kTaught);
    FRMLRN dialog(fixture.context, QStringLiteral("ROVER RAN AWAY"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Starts at a value no table can have, so the test fails if the browser never opens.
    int rows = -1;
    // Has to be arranged before the key press: the browser is modal, and keyClick() returns only
    // after this callback has closed it.
    test::whenModal<KnowledgeBrowserWindow>([&rows](KnowledgeBrowserWindow& browser) {
        rows = child<QTableView>(browser, "entryTable").model()->rowCount();
        browser.close();
    });
    QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(rows, 3);
    // The teach dialog stays, with its sentence and nothing taught.
    QVERIFY(dialog.isVisible());
    QCOMPARE(child<QLineEdit>(dialog, "Text2").text(), QStringLiteral("ROVER RAN AWAY"));
    QCOMPARE(fixture.learned(), kTaught);
}

void KnowledgeBrowserTest::everyControlHasANameForScreenReaders()
{
    BrowserOn on;
    QCOMPARE(on.window->accessibleName(), QStringLiteral("RIX'S KNOWLEDGE"));
    for (const char* name : {"searchBox", "entryTable", "entryCount", "editButton", "exportButton", "importButton",
                             "duplicateChoice", "closeButton"}) {
        // Fails with the control's object name, since the loop would not otherwise show which one
        // has no accessible name.
        QVERIFY2(!child<QWidget>(*on.window, name).accessibleName().isEmpty(), name);
    }
    QCOMPARE(child<QComboBox>(*on.window, "duplicateChoice").count(), 3);
    // The keyboard: the search box first, then the table, then the buttons.
    QCOMPARE(on.window->focusWidget(), &on.search());
    QTest::keyClick(&on.search(), Qt::Key_Tab);
    QCOMPARE(on.window->focusWidget(), static_cast<QWidget*>(&on.table()));
}

void KnowledgeBrowserTest::typingNarrowsTheTable()
{
    BrowserOn on;
    QCOMPARE(on.table().model()->rowCount(), 3);
    QCOMPARE(on.status(), QStringLiteral("3 entries"));
    QCOMPARE(on.table().model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("User types"));
    // Lower case finds upper case, and both columns are searched: DOG in entry 2 and SEE YOU, DOG
    // in entry 3 give two rows.
    QTest::keyClicks(&on.search(), QStringLiteral("dog"));
    QCOMPARE(on.table().model()->rowCount(), 2);
    // The first column keeps the entry's number in the file: the second row shown is entry 3.
    QCOMPARE(on.cell(1, 0), QStringLiteral("3"));
    QCOMPARE(on.cell(1, 3), QStringLiteral("SEE YOU, DOG"));
    QCOMPARE(on.status(), QStringLiteral("2 of 3 entries"));
    // The box now holds "dogg", which matches nothing. Backspace makes it "dog" again, and the two
    // rows must come back.
    QTest::keyClicks(&on.search(), QStringLiteral("g"));
    QCOMPARE(on.table().model()->rowCount(), 0);
    QTest::keyClick(&on.search(), Qt::Key_Backspace);
    QCOMPARE(on.table().model()->rowCount(), 2);
}

void KnowledgeBrowserTest::enterOpensTheEditorOnTheChosenEntry()
{
    BrowserOn on;
    QTest::keyClicks(&on.search(), QStringLiteral("bye"));
    QString shownNumber;
    QString shownTrigger;
    // Runs in place of the modal editor. It notes what the editor was opened on and deletes that
    // entry, so the test also covers the way back into the browser.
    on.window->runEditor = [&](EDITKNOW& editor) {
        shownNumber = child<QLabel>(editor, "Label4").text();
        shownTrigger = child<QLineEdit>(editor, "Text1").text();
        child<QPushButton>(editor, "Command4").click();  // Delete Entry
    };
    // No row is selected by hand: Enter must open the single row the search left.
    on.table().setFocus();
    QTest::keyClick(&on.table(), Qt::Key_Return);
    // The editor gets the number in the file, 3, and not the row in the narrowed table.
    QCOMPARE(shownNumber, QStringLiteral("3"));
    QCOMPARE(shownTrigger, QStringLiteral("BYE"));
    QCOMPARE(on.learned(), std::string("False\r\nHI\r\nHELLO\r\nTrue\r\nDOG\r\nWOOF\r\n"));
    // The browser read the file again and kept the search. Nothing matches "bye" any more, and two
    // entries are left in all.
    QCOMPARE(on.table().model()->rowCount(), 0);
    QCOMPARE(on.status(), QStringLiteral("0 of 2 entries"));
    // The rewrite of the file must not leave its scratch file behind.
    QVERIFY(!std::filesystem::exists(on.scratchFile()));
}

void KnowledgeBrowserTest::importAndExportGoThroughTheChosenFile()
{
    BrowserOn on;
    const auto pack = on.dir / "PACK.RIX";
    // Export and import get the same file here, so the argument does not matter.
    on.window->chooseFile = [&](bool) { return QString::fromStdString(pack.string()); };
    // Export follows the search: of the three entries only the one containing WOOF is written.
    on.search().setText(QStringLiteral("woof"));
    child<QPushButton>(*on.window, "exportButton").click();
    QCOMPARE(rixam::test::readFile(pack), std::string("True\r\nDOG\r\nWOOF\r\n"));
    QCOMPARE(on.dialogs.messages.back(), "Exported 1 entry to " + pack.string() + ".");

    // DOG is already known with another reply, while PUP is new, so one import covers both a
    // replacement and an addition.
    rixam::test::writeFile(pack, "True\r\nDOG\r\nGRR\r\nTrue\r\nPUP\r\nWOOF WOOF\r\n");
    child<QComboBox>(*on.window, "duplicateChoice").setCurrentIndex(1);  // Replace it
    child<QPushButton>(*on.window, "importButton").click();
    QCOMPARE(on.dialogs.messages.back(), std::string("Added 1, replaced 1, skipped 0."));
    // The search is still "woof". DOG now answers GRR and drops out, PUP answers WOOF WOOF and
    // comes in: one row, of 3 + 1 = 4 entries.
    QCOMPARE(on.table().model()->rowCount(), 1);
    QCOMPARE(on.cell(0, 2), QStringLiteral("PUP"));
    QCOMPARE(on.status(), QStringLiteral("1 of 4 entries"));

    // The length is given because a string made from the literal alone would end at its first zero
    // byte and be empty.
    rixam::test::writeFile(pack, std::string("\0\0\0", 3));
    child<QPushButton>(*on.window, "importButton").click();
    QVERIFY(on.dialogs.messages.back().find("not a text file") != std::string::npos);
    // A refused import leaves the table as it was.
    QCOMPARE(on.table().model()->rowCount(), 1);
}

}  // namespace rixam::gui
