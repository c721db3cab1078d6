#pragma once
// The image layer's properties dialog: layer name and visibility.

#include "imageprops.h"

class VakImageProps : public ImageProps {
    Q_OBJECT
public:
    explicit VakImageProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~VakImageProps() override;

    virtual QString getLayerName() const;
    virtual void setLayerName(const QString &name);
    virtual bool getVisible() const;
    // Ticked means visible. (QWidget::setVisible shows the dialog itself and
    // must stay as it is, hence the longer name.)
    virtual void setLayerVisible(bool visible);

public slots:
    void init() override;

protected:
    // Focuses the name field with the name selected.
    void showEvent(QShowEvent *event) override;
};
