#ifndef VORLIN_GRIDCHECKBOXPRIMITIVE_H
#define VORLIN_GRIDCHECKBOXPRIMITIVE_H

#include <VorlinGrid/EmbedGraphicPrimitive.h>

VORLIN_BEGIN_NAMESPACE

class GridCheckBox;

// Embeds one grid check box; hovering it counts as hovering its owner.
class VORLIN_GRID_EXPORT GridCheckBoxPrimitive : public EmbedGraphicPrimitive
{
public:
    GridCheckBoxPrimitive(GraphicPrimitive *parent, bool styled);
    ~GridCheckBoxPrimitive() override;

    void mouseOverEvent(const QPoint &pos) override;
    void mouseOutEvent() override;

    // The embedded check box; the application may delete it.
    GridCheckBox *checkBox() const;
    void setText(const QString &text);
    void setChecked(bool checked);
    bool isChecked() const;
    void setFont(const QFont &font);

protected:
    bool handlesHover() const override { return true; }
};

VORLIN_END_NAMESPACE

#endif // VORLIN_GRIDCHECKBOXPRIMITIVE_H
