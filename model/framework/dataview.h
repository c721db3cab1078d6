/*
 * Declares the position form dialog, its widgets inherited from the generated Ui::DataView; the
 * virtual slots let a derived dialog set the boxes in millimetres.
 */
#pragma once
// Position form: away, lateral and elevation of one point.

#include <QDialog>

#include "ui_dataview.h"

class DataView : public QDialog, public Ui::DataView {
    Q_OBJECT
public:
    explicit DataView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags f = {});
    ~DataView() override;

public slots:
    virtual void init();
    virtual void setAway(int mm);
    virtual void setElevation(int mm);
    virtual void setLateral(int mm);

protected slots:
    virtual void languageChange();
};
