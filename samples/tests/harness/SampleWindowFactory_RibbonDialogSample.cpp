// The ribbon dialog sample for the gallery: the dialog with its ribbon bar.
#include "MainDialog.h"

QWidget *VORLIN_SAMPLE_FACTORY(const char *)
{
    return new MainDialog;
}
