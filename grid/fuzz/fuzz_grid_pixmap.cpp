// Hostile picture bytes, as a model's cells hand them to the picture conversion of the grid.

#include <QtCore/QVariant>
#include <QtGui/QPixmap>

#include <VorlinGrid/GridThemeManager.h>

#include "VorlinFuzz.h"

VORLIN_USE_NAMESPACE

QByteArray vorlinFuzzSeed(const QByteArray &fixture)
{
    return fixture;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VorlinFuzz::InputScope scope;
    const QVariant value(VorlinFuzz::bytes(data, size));
    QPixmap pixmap(3, 3);
    const bool ok = vln_qvariant_to_pixmap(value, pixmap);
    VORLIN_FUZZ_CHECK(ok == !pixmap.isNull(), QStringLiteral("the result and the picture disagree"));
    VORLIN_FUZZ_CHECK(ok == !vln_variant_to_pixmap(value).isNull(), QStringLiteral("the two conversions disagree"));
    return 0;
}
