/*
 * Gives every layer document its neutral behaviour: a title and a hidden flag that notify on
 * change, four tool cursors, and defaults for the layer operations. Item actions and selections
 * return false, meaning nothing was done, while load and editProperties return true. The default
 * extent is a 0 to 100 box and the strict extent is absent, so holdsData is false until a layer
 * overrides getStrictExtent.
 */
#include "vakdoc.h"

VakDoc::VakDoc()
    : drawCursor(Qt::CrossCursor),
      eraseCursor(Qt::PointingHandCursor),
      selectCursor(Qt::ArrowCursor),
      moveCursor(Qt::SizeAllCursor)
{
}

VakDoc::~VakDoc() = default;

void VakDoc::setTitle(const QString &t)
{
    // The title is stored before the notification, so anyone reacting to it reads the new value.
    title = t;
    notifyTitleChanged();
}

QString VakDoc::getTitle() const
{
    return title;
}

void VakDoc::setHidden(bool h)
{
    hidden = h;
    notifyVisibilityChanged();
}

bool VakDoc::isHidden() const
{
    return hidden;
}

void VakDoc::getExtent(double &minAway, double &minLateral, double &minElevation,
                       double &maxAway, double &maxLateral, double &maxElevation)
{
    // With no records of its own, a layer offers a 0 to 100 box on all three axes.
    minAway = minLateral = minElevation = 0.0;
    maxAway = maxLateral = maxElevation = 100.0;
}

bool VakDoc::getStrictExtent(double &, double &, double &, double &, double &, double &)
{
    return false;
}

bool VakDoc::holdsData()
{
    // The six values are only scratch; only whether a strict extent exists matters.
    double a0 = 0, l0 = 0, e0 = 0, a1 = 0, l1 = 0, e1 = 0;
    return getStrictExtent(a0, l0, e0, a1, l1, e1);
}

bool VakDoc::getLowestPoint(double &, double &, double &)
{
    return false;
}

void VakDoc::importData() {}

void VakDoc::exportData() {}

bool VakDoc::load(QDataStream &)
{
    return true;
}

void VakDoc::save(QDataStream &) {}

void VakDoc::saveDXF(QTextStream &, int) {}

bool VakDoc::editProperties()
{
    return true;
}

QString VakDoc::createReport(QString)
{
    return QStringLiteral(" ");
}

void VakDoc::currentPosition(double &away, double &lateral, double &elevation)
{
    away = lateral = elevation = 0.0;
}

// The cursors are returned by reference, so a caller can change the one this document keeps.
QCursor &VakDoc::getDrawCursor()
{
    return drawCursor;
}

QCursor &VakDoc::getSelectCursor()
{
    return selectCursor;
}

QCursor &VakDoc::getMoveCursor()
{
    return moveCursor;
}

QCursor &VakDoc::getEraseCursor()
{
    return eraseCursor;
}

bool VakDoc::addItem()
{
    return false;
}

bool VakDoc::addItemAt(double, double, double)
{
    return false;
}

bool VakDoc::deleteItem()
{
    return false;
}

bool VakDoc::selectBase(double, double)
{
    return false;
}

bool VakDoc::selectProfile(double, double)
{
    return false;
}

bool VakDoc::selectNext()
{
    return false;
}

bool VakDoc::selectPrev()
{
    return false;
}

bool VakDoc::editBase(double, double)
{
    return false;
}

bool VakDoc::editProfile(double, double)
{
    return false;
}

bool VakDoc::editItem()
{
    return false;
}

bool VakDoc::moveBase(double, double)
{
    return false;
}

bool VakDoc::moveProfile(double, double)
{
    return false;
}

void VakDoc::drawProfile(QPainter *, MapWidget *) {}

void VakDoc::drawProfileSelection(QPainter *, MapWidget *) {}

void VakDoc::drawBase(QPainter *, MapWidget *) {}

void VakDoc::drawBaseSelection(QPainter *, MapWidget *) {}

void VakDoc::printProfile(QPainter *p, MapWidget *map)
{
    // Printing defaults to drawing, so a layer that overrides drawProfile prints the same picture.
    drawProfile(p, map);
}

void VakDoc::printBase(QPainter *p, MapWidget *map)
{
    drawBase(p, map);
}

bool VakDoc::canImport()
{
    return false;
}

bool VakDoc::canExport()
{
    return false;
}

bool VakDoc::calcEntryPitch()
{
    return false;
}

bool VakDoc::estimateExitPitch()
{
    return false;
}

void VakDoc::getEntryPitch(double &pitch)
{
    // With no pitch computed, 0 is reported.
    pitch = 0.0;
}

void VakDoc::getExitPitch(double &pitch)
{
    pitch = 0.0;
}

void VakDoc::setExitPitch(double) {}

bool VakDoc::isReversible()
{
    return false;
}
