// The smallest Qt Widgets program that shows a window, for comparing
// Rixam's start-up against: it shows a main window with a button and ends
// as soon as its event loop runs, the same way Rixam's measured run ends.

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPushButton(QStringLiteral("Hello"), &window));
    window.show();
    QTimer::singleShot(0, &application, [] { std::_Exit(0); });
    return QApplication::exec();
}
