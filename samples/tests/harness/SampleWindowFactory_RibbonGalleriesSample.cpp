// The galleries sample for the gallery: its main window, and the dialog its option buttons open.
#include <QtCore/QByteArray>

#include "GalleriesDialog.h"
#include "MainWindow.h"

QWidget *VORLIN_SAMPLE_FACTORY(const char *window)
{
    if (QByteArray(window) == "GalleriesDialog")
        return new GalleriesDialog(nullptr);
    return new MainWindow;
}
