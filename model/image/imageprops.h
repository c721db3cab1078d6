/*
 * Declares the generated-form base for the image layer's properties dialog, with virtual slots and
 * a language hook that subclasses may override.
 */
#pragma once
// Form: the image layer's properties (name and visibility).

#include <QDialog>
#include "ui_imageprops.h"

class ImageProps : public QDialog, public Ui::ImageProps {
    Q_OBJECT
public:
    explicit ImageProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~ImageProps() override;

public slots:
    virtual void chooseColor();
    virtual void chooseFont();
    virtual void init();

protected:
    virtual void languageChange();
};
