/*
 * Declares a QDialog that also inherits the generated Ui::TextProps form, making its widgets
 * members; the slots and languageChange are virtual so a subclass can replace them.
 */
#pragma once
// Form: the text layer's properties (name and visibility).

#include <QDialog>
#include "ui_textprops.h"

class TextProps : public QDialog, public Ui::TextProps {
    Q_OBJECT
public:
    explicit TextProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                       Qt::WindowFlags flags = {});
    ~TextProps() override;

public slots:
    virtual void chooseColor();
    virtual void chooseFont();
    virtual void init();

protected:
    virtual void languageChange();
};
