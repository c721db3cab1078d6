#pragma once
// Form of a map frame: a canvas place in the middle, surrounded by eight
// auto-repeating arrow buttons that pan it.

#include <QWidget>

#include "ui_mapframe.h"

class MapFrame : public QWidget, public Ui::MapFrame
{
    Q_OBJECT

public:
    explicit MapFrame(QWidget *parent = nullptr, const char *name = nullptr, Qt::WindowFlags f = {});
    ~MapFrame() override;

public slots:
    virtual void panSE();
    virtual void panSW();
    virtual void panNW();
    virtual void panNE();
    virtual void panE();
    virtual void panW();
    virtual void panS();
    virtual void panN();

protected slots:
    virtual void languageChange();
};
