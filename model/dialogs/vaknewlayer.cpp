/*
 * Fills the layer-kind list with one icon and translated label per kind, and reports the current
 * row as the chosen layer type code.
 */
#include "vaknewlayer.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QPixmap>

VakNewLayer::VakNewLayer(QWidget *parent, const char *name, bool modal, Qt::WindowFlags f)
    : NewLayer(parent, name, modal, f)
{
    struct Kind {
        const char *icon;
        QString text;
    };
    // The order here is the type code: row 0 is a pilot bore and row 9 a water obstacle, so
    // reordering changes what layerType returns.
    const Kind kinds[] = {
        {"./img/proposed.bmp", tr("Pilot Bore")},
        {"./img/actual.bmp", tr("Backream (As-Installed)")},
        {"./img/text.bmp", tr("Text Feature")},
        {"./img/line.bmp", tr("Line Feature")},
        {"./img/image.bmp", tr("Image Feature")},
        {"./img/communication.bmp", tr("Communications Obst.")},
        {"./img/electric.bmp", tr("Electric Obst.")},
        {"./img/gas.bmp", tr("Gas Obst.")},
        {"./img/sewer.bmp", tr("Sewer Obst.")},
        {"./img/water.bmp", tr("Water Obst.")},
    };
    // The icon paths are relative to the working folder; a missing file gives an empty icon, but
    // the row is still added.
    for (const Kind &k : kinds)
        new QListWidgetItem(QIcon(QPixmap(QString::fromLatin1(k.icon))), k.text, lstLayerTypes);
}

int VakNewLayer::layerType() const
{
    return lstLayerTypes->currentRow();
}

void VakNewLayer::verify()
{
    buttonOk->setEnabled(lstLayerTypes->currentRow() >= 0);
}
