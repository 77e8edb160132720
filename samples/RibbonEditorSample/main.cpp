/*
 * Starts the application, shows one MainWindow and runs the event loop, whose result becomes the
 * exit code.
 */
#include <QtWidgets/QApplication>

#include "MainWindow.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, true);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    MainWindow window;
    window.show();
    window.setMinimumWidth(10);
    return app.exec();
}
