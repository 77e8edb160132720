/*
 * Starts Qt, shows the gallery window and runs the event loop; the window is destroyed before the
 * application.
 */
#include <QtWidgets/QApplication>

#include "MainWindow.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    MainWindow window;
    window.show();
    return app.exec();
}
