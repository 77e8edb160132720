#include <VorlinGlobal/VorlinGlobal.h>
#include <cstdio>
#include <cstring>

// Each library the suite installed is called once through its public header.
#ifdef CONSUMER_HAS_FASTINFOSET
#include <VorlinFastInfoset/FastInfosetStreamWriter.h>
#endif
#ifdef CONSUMER_HAS_CHART
#include <VorlinChart/Chart.h>
#endif

int main()
{
#ifdef CONSUMER_HAS_FASTINFOSET
    if (Vorlin::getFastInfosetVersion() != QLatin1String("4.0.0"))
        return 1;
#endif
#ifdef CONSUMER_HAS_CHART
    if (Vorlin::getChartVersion() != QLatin1String("8.0.0"))
        return 1;
#endif
    std::puts("ok");
    return 0;
}
