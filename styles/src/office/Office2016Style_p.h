#ifndef VORLIN_OFFICE2016STYLE_P_H
#define VORLIN_OFFICE2016STYLE_P_H

#include "office/Office2013Style_p.h"
#include "office/Office2016Style.h"

VORLIN_BEGIN_NAMESPACE

// Keeps its theme in the Office 2013 private's theme field: the inherited Office 2013 drawing sees Colorful as
// White, White as Gray, DarkGray as Dark and Black as none of its themes.
class VORLIN_STYLE_EXPORT Office2016StylePrivate : public Office2013StylePrivate
{
public:
    VORLIN_DECLARE_PUBLIC(Office2016Style)

    Office2016StylePrivate();
    ~Office2016StylePrivate() override;

    static Office2016StylePrivate *of(Office2016Style *style) { return style->vln_d_func(); }
    static QString themeName(int theme);
    Office2016Style::Theme theme() const { return Office2016Style::Theme(m_theme); }

    void initStandardPalette(QPalette &palette) const override;
    QMap<QString, QPalette> getPaletteList() const override;
    bool isVorlinStyle() const override;
    bool drawPanelButtonTool(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawPanelStatusBar(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawSizeGrip(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonBarArea(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonContextualTab(const QStyleOption *opt, QPainter *p, const QWidget *w) const override;
    bool drawRibbonTitleBarWidget(const QStyleOptionComplex *opt, QPainter *p, const QWidget *w) const override;
    int ribbonStyleHint(QStyle::StyleHint sh, const QStyleOption *opt, const QWidget *w,
            QStyleHintReturn *returnData) const override;
    QPixmap ribbonStandardPixmap(QStyle::StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override;
    QColor colorSubControl(const QString &className, const QString &subControlId, QPalette::ColorGroup group,
            QPalette::ColorRole role) const override;
    QColor buttonHighlightColor(const QPalette &palette, bool pressed, bool frame, const QWidget *w) const override;
    QColor titleBarFrameColor(const QPalette &palette, bool active, bool styled) const override;

    void updateTheme() override;
    QColor titleBarBackgroundColor(const QPalette &palette, bool backstageVisible) const override;
    QColor ribbonTabTextColor(const QStyleOption *opt) const override;
    QColor ribbonTabBackground(const QStyleOption *opt) const override;
    static void completeTextRoles(QPalette &palette);
    QColor systemButtonColor(const QStyleOption *opt) const override;
    QColor backstageFrameColor(const QPalette &palette) const override;
    QBrush titleBarButtonBrush(const QString &className, const QString &subControl, QPalette::ColorGroup group,
            QPalette::ColorRole role, QStyle::State state, bool backstageVisible) const override;

    // The named picture in the colour state "Black" (or "Gray" for an option without State_Enabled).
    QPixmap statePixmap(const QString &name, const QStyleOption *opt, const QWidget *w, bool grayWithoutOption) const;
};

VORLIN_END_NAMESPACE

#endif // VORLIN_OFFICE2016STYLE_P_H
