#pragma once
// The line feature layer's properties dialog: layer name, visibility, line
// width (1 to 10) and line colour, shown on a swatch.

#include "featprops.h"

class VakFeatProps : public FeatProps {
    Q_OBJECT
public:
    explicit VakFeatProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~VakFeatProps() override;

    QString getLayerName() const;
    bool getVisible() const;
    // Invalid until setLineColor.
    QColor getLineColor() const;
    int getLineWidth() const;

public slots:
    // Asks for a colour (the colour dialog, through the asker) starting at the
    // current one; a cancelled choice changes nothing.
    void getColor() override;
    void setConnected(bool on) override;
    void setLayerName(QString name) override;
    void setLineColor(QColor color) override;
    void setLineWidth(int width) override;
    void setLayerVisible(bool visible) override;

protected:
    // Focuses the name field with the name selected.
    void showEvent(QShowEvent *event) override;

private:
    QColor lineColor;
};
