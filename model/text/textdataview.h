#pragma once
// The note dialog: a note's position in the user's length units, its caption,
// font and colour, and a preview of the formatted note. It also builds the
// note's html from the caption and colour.

#include "textedit.h"

#include <memory>

class VakPreferences;

class TextDataView : public TextEdit {
    Q_OBJECT
public:
    explicit TextDataView(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});
    ~TextDataView() override;

    int getAway() const;
    int getLateral() const;
    int getElevation() const;
    QColor getTextColor() const;
    QFont getTextFont() const;
    QString getTextNote() const;
    // The note html of the caption being edited in the chosen colour.
    QString buildHtml() const;

public slots:
    // Colour and font dialogs (through the asker) starting at the note's
    // own; a cancelled dialog changes nothing.
    void chooseColor() override;
    void chooseFont() override;
    void init() override;
    void setAway(int mm) override;
    void setElevation(int mm) override;
    void setLateral(int mm) override;
    void setTextColor(QColor &color) override;
    void setTextFont(QFont &font) override;
    void setTextNote(QString note) override;
    void updateValues(QWidget *page) override;

protected:
    // Focuses the away box with its number selected while the position page
    // is shown.
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<VakPreferences> preferences;
    QColor textColor;
    QFont textFont;
};
