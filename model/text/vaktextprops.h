#pragma once
// The text layer's properties dialog: layer name and visibility.

#include "textprops.h"

class VakTextProps : public TextProps {
    Q_OBJECT
public:
    explicit VakTextProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~VakTextProps() override;

    virtual QString getLayerName() const;
    virtual void setLayerName(const QString &name);
    virtual bool getVisible() const;
    // Ticked means visible. (QWidget::setVisible shows the dialog itself and
    // must stay as it is, hence the longer name.)
    virtual void setLayerVisible(bool visible);

protected:
    // Focuses the name field with the name selected.
    void showEvent(QShowEvent *event) override;
};
