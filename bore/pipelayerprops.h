#pragma once
// The properties dialog run for a bore or backream layer item: filled from
// the document and the list row, and written back after OK. Shared by both
// items through the document operations the two documents have in common.

#include "asker.h"
#include "vakboreprops.h"
#include "vaklayeritem.h"

#include <QTreeWidget>
#include <memory>

class PipeLayerProps {
public:
    // Runs the dialog modal over the item's list (through the asker); false
    // when cancelled.
    template <class Doc>
    static bool edit(Doc &doc, VakLayerItem &item, const QString &caption = QString())
    {
        auto dialog = std::make_unique<VakBoreProps>(item.treeWidget(), nullptr, true);
        if (!caption.isEmpty())
            dialog->setWindowTitle(caption);
        dialog->init();
        dialog->setName(doc.getTitle());
        dialog->setLayerVisible(item.isVisible());
        dialog->setFlags(item.getFlags());
        dialog->setConnected(item.isConnected());
        dialog->setPipeLength(doc.getPipeLength());
        dialog->setBendRadius(doc.getBendRadius());
        dialog->setDiameter(doc.getDiameter());
        dialog->setSerialPort(doc.getPort());
        dialog->setOrvMode(doc.isOrvMode());
        for (int c = 0; c < Doc::ColumnCount; ++c)
            dialog->setReportColumn(c, doc.getColumn(c));
        if (Asker::user().run(dialog.get()) != QDialog::Accepted)
            return false;
        doc.setTitle(dialog->getName());
        doc.setHidden(!dialog->isLayerVisible());
        doc.setFlags(!dialog->getFlags());
        doc.setPipeLength(dialog->getPipeLength());
        doc.setBendRadius(dialog->getBendRadius());
        doc.setDiameter(dialog->getDiameter());
        for (int c = 0; c < Doc::ColumnCount; ++c)
            doc.setColumn(c, dialog->isReportColumn(c));
        doc.setConnection(dialog->isConnected(), dialog->getSerialPort(), dialog->isOrvMode());
        doc.updateDrillString();
        return true;
    }
};
