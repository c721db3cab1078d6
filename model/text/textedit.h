/*
 * Declares a dialog inheriting QDialog and the generated Ui::TextEdit form, so the form's widgets
 * are the dialog's own members. Its slots are virtual, letting a subclass supply colour and font
 * choosing, millimetre position setters and value updates.
 */
#pragma once
// Form: one text note (position, caption, font and colour, with a preview).

#include <QDialog>
#include "ui_textedit.h"

class TextEdit : public QDialog, public Ui::TextEdit {
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});
    ~TextEdit() override;

public slots:
    virtual void chooseColor();
    virtual void chooseFont();
    virtual void init();
    virtual void setAway(int mm);
    virtual void setElevation(int mm);
    virtual void setLateral(int mm);
    virtual void setTextColor(QColor &color);
    virtual void setTextFont(QFont &font);
    virtual void setTextNote(QString note);
    virtual void updateValues(QWidget *page);

protected:
    virtual void languageChange();
};
