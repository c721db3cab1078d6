#pragma once
// The pipe view: a drill pipe's length, position, depth, pitch and yaw as a
// small HTML page in the user's units.

#include "tlessdataview.h"

#include <QString>

class VakPreferences;

class VakTLessData : public TLessDataView {
    Q_OBJECT
public:
    // Builds the form and loads the preferences.
    explicit VakTLessData(QWidget *parent = nullptr, const char *name = nullptr,
                          bool modal = false, Qt::WindowFlags f = {});
    ~VakTLessData() override;

    // The page last written by createReport().
    QString reportText() const { return page; }

    // Filled by the caller before createReport().
    int awayMm = 0;
    int lateralMm = 0;
    int depthMm = 0;
    int pitchGrade = 0;   // percent grade x 1000
    int yawGrade = 0;     // percent grade x 1000
    int lengthMm = 0;

public slots:
    void createReport() override;

private:
    VakPreferences *prefs;
    QString page;
};
