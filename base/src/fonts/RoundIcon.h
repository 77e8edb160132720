#ifndef VORLIN_ROUNDICON_H
#define VORLIN_ROUNDICON_H

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

// An icon showing the centred square of a picture, clipped to a circle when round.
class VORLIN_BASE_EXPORT RoundIcon : public QIcon
{
public:
    RoundIcon(const QPixmap &picture, int margin = 0, bool round = true);
};

VORLIN_END_NAMESPACE

#endif // VORLIN_ROUNDICON_H
