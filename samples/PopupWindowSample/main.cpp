/*
 * Runs the popup dialog modally as the whole program; the dialog's result becomes the process exit
 * code.
 */
#include <QtWidgets/QApplication>

#include "PopupDemoDialog.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    PopupDemoDialog dialog;
    return dialog.exec();
}
