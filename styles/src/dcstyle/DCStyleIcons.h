#ifndef VORLIN_DCSTYLEICONS_H
#define VORLIN_DCSTYLEICONS_H

#include <QtCore/QObject>
#include <QtGui/QIcon>
#include <VorlinGlobal/VorlinGlobal.h>

VORLIN_BEGIN_NAMESPACE

class DCStyleIconsPrivate;

// Icons drawn from the components of a design document, one state per icon mode.
// Each icon keeps its own copy of its component.
class VORLIN_STYLE_EXPORT DCStyleIcons : public QObject
{
    Q_OBJECT
public:
    explicit DCStyleIcons(const QString &fileName);
    ~DCStyleIcons() override;

    QIcon icon(const QString &name, const QString &themeName = QString()) const;
    QStringList iconNames() const;

    Qt::AspectRatioMode aspectRatioMode() const;
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    bool isResizable() const;
    void setResizable(bool resizable);

private:
    DCStyleIconsPrivate *vln_d_ptr;
    VORLIN_DECLARE_PRIVATE(DCStyleIcons)
    Q_DISABLE_COPY(DCStyleIcons)
};

VORLIN_END_NAMESPACE

#endif
