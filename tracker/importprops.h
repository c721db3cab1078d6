#pragma once
// Form: choosing the kind of file a bore or backream layer imports.

#include <QDialog>
#include "ui_importprops.h"

class ImportProps : public QDialog, public Ui::ImportProps {
    Q_OBJECT
public:
    explicit ImportProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags flags = {});
    ~ImportProps() override;

public slots:
    virtual void selectOrvFileName();
    virtual void selectVak2FileName();

protected:
    virtual void languageChange();
};
