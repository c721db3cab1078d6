#pragma once
// The base of every layer document: a harmless default for each operation of
// VakInterface, the four mouse cursors of the edit tools, and the layer name
// and hidden flag that every layer shares.
//
// A document class derives from QObject first and VakDoc second, declares the
// signals titleChanged(), visibilityChanged() and dataChanged(), and overrides
// the two notify hooks below to emit the first two:
//
//     class TopoDoc : public QObject, public VakDoc {
//         Q_OBJECT
//     signals:
//         void titleChanged();
//         void visibilityChanged();
//         void dataChanged();
//     protected:
//         void notifyTitleChanged() override { emit titleChanged(); }
//         void notifyVisibilityChanged() override { emit visibilityChanged(); }
//         ...
//     };
//
// Its layer item derives from the document and from VakLayerItem, which is a
// QTreeWidgetItem with an isHidden()/setHidden() of its own: there, call the
// layer's as VakDoc::isHidden() / VakDoc::setHidden().

#include "vakinterface.h"

#include <QCursor>
#include <QString>

class VakDoc : public VakInterface {
public:
    VakDoc();
    ~VakDoc() override;
    VakDoc(const VakDoc &) = delete;
    VakDoc &operator=(const VakDoc &) = delete;

    // Layer name shown in the layer list. setTitle stores, then announces
    // titleChanged().
    void setTitle(const QString &title);
    QString getTitle() const;
    // A hidden layer is not drawn and refuses selection. setHidden stores, then
    // announces visibilityChanged().
    void setHidden(bool hidden);
    bool isHidden() const;

    void getExtent(double &minAway, double &minLateral, double &minElevation,
                   double &maxAway, double &maxLateral, double &maxElevation) override;
    bool getStrictExtent(double &minAway, double &minLateral, double &minElevation,
                         double &maxAway, double &maxLateral, double &maxElevation) override;
    // A layer holds data when it has an exact extent.
    bool holdsData() override;
    bool getLowestPoint(double &away, double &lateral, double &elevation) override;

    void importData() override;
    void exportData() override;

    bool load(QDataStream &s) override;
    void save(QDataStream &s) override;
    void saveDXF(QTextStream &s, int typeCode) override;

    bool editProperties() override;
    QString createReport(QString jobName) override;
    void currentPosition(double &away, double &lateral, double &elevation) override;

    QCursor &getDrawCursor() override;
    QCursor &getSelectCursor() override;
    QCursor &getMoveCursor() override;
    QCursor &getEraseCursor() override;

    bool addItem() override;
    bool addItemAt(double away, double lateral, double elevation) override;
    bool deleteItem() override;
    bool selectBase(double away, double lateral) override;
    bool selectProfile(double away, double elevation) override;
    bool selectNext() override;
    bool selectPrev() override;
    bool editBase(double away, double lateral) override;
    bool editProfile(double away, double elevation) override;
    bool editItem() override;
    bool moveBase(double away, double lateral) override;
    bool moveProfile(double away, double elevation) override;

    void drawProfile(QPainter *p, MapWidget *map) override;
    void drawProfileSelection(QPainter *p, MapWidget *map) override;
    void drawBase(QPainter *p, MapWidget *map) override;
    void drawBaseSelection(QPainter *p, MapWidget *map) override;
    // A printer gets the same drawing as the screen unless a layer says otherwise.
    void printProfile(QPainter *p, MapWidget *map) override;
    void printBase(QPainter *p, MapWidget *map) override;

    bool canImport() override;
    bool canExport() override;

    bool calcEntryPitch() override;
    bool estimateExitPitch() override;
    void getEntryPitch(double &pitch) override;
    void getExitPitch(double &pitch) override;
    void setExitPitch(double pitch) override;

    bool isReversible() override;
    // reverseLayer has no default: every document mirrors itself.

protected:
    // Emit the document's titleChanged() / visibilityChanged() signals.
    virtual void notifyTitleChanged() = 0;
    virtual void notifyVisibilityChanged() = 0;

    QString title;
    bool hidden = false;

    // The cursors of the edit tools, alive as long as the document.
    QCursor drawCursor;   // draw and ruler tools
    QCursor eraseCursor;  // erase tool once a press has hit an item
    QCursor selectCursor; // move, erase and select tools while no item is held
    QCursor moveCursor;   // move tool while an item is dragged
};
