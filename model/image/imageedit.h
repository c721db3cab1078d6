/*
 * Declares the base picture form: the generated interface members, plus virtual slots that the
 * open button and tab changes call and that the picture dialog overrides.
 */
#pragma once
// Form: one picture (position and image file, with a preview).

#include <QDialog>
#include "ui_imageedit.h"

class ImageEdit : public QDialog, public Ui::ImageEdit {
    Q_OBJECT
public:
    explicit ImageEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~ImageEdit() override;

public slots:
    virtual void getImageFile();
    virtual void init();
    virtual void setImageFile(QString fileName);
    virtual void updateValues(QWidget *page);

protected:
    virtual void languageChange();
};
