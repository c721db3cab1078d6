#pragma once
// The properties dialog of a bore layer and of a backream layer. The layer
// item creates it, calls init(), fills it from the document, runs it and, after
// OK, writes the values back; the dialog itself changes no document.
//
// The three display model buttons act as one exclusive group with always one
// button pressed: OrvD and QuenD mean the Orv protocol (Orv mode), TevD Tev.

#include <array>

#include "boreprops.h"

class QButtonGroup;
class QTreeWidgetItem;
class VakPreferences;

class VakBoreProps : public BoreProps
{
    Q_OBJECT

public:
    // The report items, in list order.
    enum ReportItem {
        ReportAway,
        ReportLateral,
        ReportElevation,
        ReportDepth,
        ReportPitchPercent,
        ReportPitchDegrees,
        ReportDeflection,
        ReportRoll,
        ReportBendRadius,
        ReportBattery,
        ReportTemperature,
        ReportDate,
        ReportTime,
        ReportLength,
        ReportItemCount
    };

    explicit VakBoreProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                          Qt::WindowFlags f = {});
    ~VakBoreProps() override;

    void setName(const QString &name);
    QString getName() const;
    // The Visible box (QWidget's own setVisible/isVisible show and hide the dialog).
    void setLayerVisible(bool visible);
    bool isLayerVisible() const;
    // Profile markers.
    void setFlags(bool on);
    bool getFlags() const;
    // Ticking "Connected" locks the port and the display model.
    void setConnected(bool on);
    bool isConnected() const;
    void setSerialPort(int port);
    int getSerialPort() const;
    // True presses OrvD, false TevD; returns isOrvMode().
    bool setOrvMode(bool on);
    // True while OrvD or QuenD is pressed.
    bool isOrvMode() const;
    // Lengths in millimetres.
    void setPipeLength(int mm);
    int getPipeLength() const;
    void setDiameter(int mm);
    int getDiameter() const;
    void setBendRadius(int mm);
    int getBendRadius() const;

    // Report columns: each setter ticks or unticks its item and returns the new state.
    bool setReportAway(bool on);
    bool isReportAway() const;
    bool setReportLateral(bool on);
    bool isReportLateral() const;
    bool setReportElevation(bool on);
    bool isReportElevation() const;
    bool setReportDepth(bool on);
    bool isReportDepth() const;
    bool setReportPitchPercent(bool on);
    bool isReportPitchPercent() const;
    bool setReportPitchDegrees(bool on);
    bool isReportPitchDegrees() const;
    bool setReportDeflection(bool on);
    bool isReportDeflection() const;
    bool setReportRoll(bool on);
    bool isReportRoll() const;
    bool setReportBendRadius(bool on);
    bool isReportBendRadius() const;
    bool setReportBattery(bool on);
    bool isReportBattery() const;
    bool setReportTemperature(bool on);
    bool isReportTemperature() const;
    bool setReportDate(bool on);
    bool isReportDate() const;
    bool setReportTime(bool on);
    bool isReportTime() const;
    bool setReportLength(bool on);
    bool isReportLength() const;

    // The same by item (ReportItem); out-of-range items read as unticked and change nothing.
    bool setReport(int item, bool on);
    bool isReport(int item) const;
    // The same by the bore document's report column (BoreDoc::Column).
    bool setReportColumn(int column, bool on);
    bool isReportColumn(int column) const;
    // The list entry of a report item, or null.
    QTreeWidgetItem *reportItem(int item) const;

public slots:
    void init() override;
    void initHDDSystem(QTreeWidgetItem *item) override;
    void onReportClear() override;
    void onReportSet() override;
    void remoteConnect(bool on) override;
    void setOrvd(bool on) override;
    void setQuend(bool on) override;
    void setTevd(bool on) override;
    void setComPort(int port) override;

protected:
    // Opens with the name selected in its field, so a typed name replaces it.
    void showEvent(QShowEvent *event) override;

private:
    void pressAlone(QToolButton *button, bool on);
    void setAllReports(bool on);

    VakPreferences *prefs = nullptr;
    QButtonGroup *models = nullptr;
    std::array<QTreeWidgetItem *, ReportItemCount> reports{};
};
