// The popup window sample for the gallery: its one dialog, whose alerts the gallery opens from it.
#include "PopupDemoDialog.h"

QWidget *VORLIN_SAMPLE_FACTORY(const char *)
{
    return new PopupDemoDialog;
}
