#pragma once
// The import dialog: the user picks a display job file (".orv") or an older job
// file (".trk") to add to a bore or backream layer.

#include "importprops.h"

class VakImportProps : public ImportProps {
    Q_OBJECT
public:
    explicit VakImportProps(QWidget *parent = nullptr, const char *name = nullptr, bool modal = false,
                            Qt::WindowFlags flags = {});
    ~VakImportProps() override;

    QString getFileName() const { return fileName; }

    // Read by the documents after the dialog closed.
    bool orvKind = false;
    bool converterKind = false;

public slots:
    void selectOrvFileName() override;
    void selectVak2FileName() override;

private:
    // Asks for the file to open (through the asker); empty when cancelled.
    QString chooseFile(const QString &start, const QString &filter);

    QString fileName = QStringLiteral("m1.orv");
};
