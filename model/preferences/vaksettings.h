#pragma once
// The settings dialog: language, font, length units, decimals, date and time order.

#include <QFont>
#include <QString>

#include "settings.h"

class VakSettings : public Settings {
    Q_OBJECT
public:
    explicit VakSettings(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                         Qt::WindowFlags f = {});
    ~VakSettings() override;

    QFont getFont() const;
    // The font the dialog shows and starts the font chooser from.
    void setSelectedFont(const QFont &f);

    void setLanguage(const QString &code);
    void getLanguage(QString &code) const;
    void setTimeOrder(int first, int second, int third);
    void getTimeOrder(int &first, int &second, int &third) const;
    void setDateOrder(int first, int second, int third);
    void getDateOrder(int &first, int &second, int &third) const;
    void setUnits(int units);
    int getUnits() const;
    void setPrecision(int decimals);
    int getPrecision() const;

public slots:
    void changeFont() override;

private:
    QFont font;
};
