#ifndef VORLIN_TESTSUPPORT_CHARTTABLES_H
#define VORLIN_TESTSUPPORT_CHARTTABLES_H

#include <VorlinTestSupport/HandOver.h>
#include <VorlinTestSupport/HostileNumbers.h>
#include <VorlinTestSupport/StyleGallery.h>

VORLIN_BEGIN_NAMESPACE
namespace TestSupport {

// Chart kinds the tables build: "line", "bar", "area", "pie", "doughnut", "pie3D",
// "pyramid", "funnel", "polarLine", "polarArea"; each a Chart with a title and one
// series of six finite values.
QStringList chartKinds();
QWidget *makeChart(const QString &kind);

// The chart's gallery cases (registered as "chart" by registerChartGallery()).
QList<GalleryCase> chartGalleryCases();
void registerChartGallery();

QList<HandOverTable> chartHandOverTables();
QList<HostileTable> chartHostileTables();

} // namespace TestSupport
VORLIN_END_NAMESPACE

#endif
