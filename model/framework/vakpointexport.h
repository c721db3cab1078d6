#pragma once
// The point files a layer exports: the POINT DXF file and the CSV point list,
// and the export dialog that chooses between them by the file name.
//
// Both files are Latin-1 text with one line feed after every line; points are
// written in the order given (the layer's list order).

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;
class QWidget;

class VakPointExport {
    Q_DECLARE_TR_FUNCTIONS(VakPointExport)
public:
    // How coordinates are written.
    enum NumberFormat {
        FixedThree,    // fixed-point, exactly three decimals: 12.346, -0.500
        Default,       // six significant digits, exponent below 1e-4 and from 1e6, no trailing zeros
    };

    struct Point {
        double away = 0.0;
        double lateral = 0.0;
        double elevation = 0.0;
        QStringList extra;    // further CSV columns, already formatted
    };

    static QString formatNumber(double v, NumberFormat format);

    // "dxf" exactly after the last dot of the name: the POINT DXF file;
    // anything else (also "DXF" and a name without a dot): the CSV list.
    static bool isDxfName(const QString &fileName);

    // Each writer answers false when the device or file cannot be written.
    static bool writeDxf(QIODevice *device, const QString &title, const QList<Point> &points,
                         NumberFormat format);
    static bool writeDxf(const QString &fileName, const QString &title, const QList<Point> &points,
                         NumberFormat format);
    // The header names the three coordinates, then any extra column headers.
    static bool writeCsv(QIODevice *device, const QList<Point> &points, NumberFormat format,
                         const QStringList &extraHeaders = {});
    static bool writeCsv(const QString &fileName, const QList<Point> &points, NumberFormat format,
                         const QStringList &extraHeaders = {});

    // Writes the file the name asks for; a file that cannot be written is
    // reported in a warning box (parent `parent`, through the asker). Answers
    // whether it was written.
    static bool writeFile(const QString &fileName, const QString &title, const QList<Point> &points,
                          NumberFormat format, const QStringList &extraHeaders = {},
                          QWidget *parent = nullptr);

    // The export dialog: asks for a file name through the asker ("Export",
    // "*.dxf;;*.csv", starting in the working folder) and writes it. Cancel
    // does nothing and answers false.
    static bool exportPoints(const QString &title, const QList<Point> &points, NumberFormat format,
                             const QStringList &extraHeaders = {}, QWidget *parent = nullptr);
};
