// Built into each sample's code for the gallery: hands out the sample's window under a name of its own.
#include "MainWindow.h"

QWidget *VORLIN_SAMPLE_FACTORY(const char *)
{
    return new MainWindow;
}
