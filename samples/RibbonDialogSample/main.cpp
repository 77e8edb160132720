/*
 * Starts the application with a black Office2016Style and runs the dialog modally, its result
 * being the exit code.
 */
#include <QtWidgets/QApplication>

#include <VorlinStyle/Office2016Style.h>

#include "MainDialog.h"

VORLIN_USE_NAMESPACE

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orrisfield"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    Office2016Style *style = new Office2016Style;
    style->setTheme(Office2016Style::Black);
    // The application takes ownership of the style.
    QApplication::setStyle(style);
    MainDialog dialog;
    return dialog.exec();
}
