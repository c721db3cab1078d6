/*
 * Tests VakPointExport, which writes survey points as DXF or CSV. formatNumber gives either three
 * fixed decimals or a short default form. writeDxf and writeCsv write to an open QIODevice and
 * return false when they cannot. exportPoints asks for a file name, chooses the format from it and
 * reports write failures as warnings. While a VakTest::ExportChoice lives, it answers the file
 * question and records warnings; without one, the real QFileDialog and QMessageBox appear and are
 * answered through onNextModal.
 */
#include "vakpointexport.h"
#include "vaktest.h"

#include <QBuffer>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

using P = VakPointExport::Point;

class TstVakPointExport : public QObject {
    Q_OBJECT
private slots:
    void numberFormats_data();
    void numberFormats();
    void dxfOrCsvByName_data();
    void dxfOrCsvByName();
    void pointDxfBytes();
    void emptyLayerDxf();
    void csvBytes();
    void csvExtraColumns();
    void latin1Title();
    void unwritableDeviceFails();
    void unwritableFileIsReported();
    void exportWritesChosenFile_data();
    void exportWritesChosenFile();
    void exportCancelWritesNothing();
    void realSaveDialogByDefault();
};

// FixedThree always prints three decimals, so 0.00001234 becomes 0.000. Default keeps up to six
// significant digits and uses exponent form below 1e-4 or from 1e6 up. So 0.0001 and 123456 stay
// plain, 0.00001234 gives 1.234e-05, and 1234567 rounds to 1.23457e+06.
void TstVakPointExport::numberFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("def");
    QTest::newRow("rounded") << 12.3456 << "12.346" << "12.3456";
    QTest::newRow("half") << -0.5 << "-0.500" << "-0.5";
    QTest::newRow("whole") << 100.0 << "100.000" << "100";
    QTest::newRow("large") << 1234567.0 << "1234567.000" << "1.23457e+06";
    QTest::newRow("small") << 0.00001234 << "0.000" << "1.234e-05";
    QTest::newRow("edge 1e-4") << 0.0001 << "0.000" << "0.0001";
    QTest::newRow("six digits") << 123456.0 << "123456.000" << "123456";
}

void TstVakPointExport::numberFormats()
{
    QFETCH(double, value);
    QFETCH(QString, fixed);
    QFETCH(QString, def);
    QCOMPARE(VakPointExport::formatNumber(value, VakPointExport::FixedThree), fixed);
    QCOMPARE(VakPointExport::formatNumber(value, VakPointExport::Default), def);
}

// Only the suffix after the last dot of the file's own name counts, and the match is
// case-sensitive, so site.DXF, site.dxf.csv and a folder ending in .dxf all give CSV.
void TstVakPointExport::dxfOrCsvByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dxf");
    QTest::newRow("dxf") << "site.dxf" << true;
    QTest::newRow("upper-case DXF") << "site.DXF" << false;
    QTest::newRow("csv") << "site.csv" << false;
    QTest::newRow("no dot") << "site" << false;
    QTest::newRow("last dot counts") << "site.dxf.csv" << false;
    QTest::newRow("dotted folder") << "/tmp/a.dxf/site" << false;
}

void TstVakPointExport::dxfOrCsvByName()
{
    QFETCH(QString, name);
    QFETCH(bool, dxf);
    QCOMPARE(VakPointExport::isDxfName(name), dxf);
}

// DXF group code 999 carries the comment holding the title, 8 names layer 0, and 10, 20 and 30
// give a point's x, y and z in the chosen format, so 1.2346 becomes 1.235.
void TstVakPointExport::pointDxfBytes()
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeDxf(&buf, "Topography",
                                     {P{1.2346, -0.5, 100, {}}, P{2, 0, 99.25, {}}},
                                     VakPointExport::FixedThree));
    QCOMPARE(buf.data(), QByteArray("999\nVAKMAR: Topography\n0\nSECTION\n2\nENTITIES\n0\n"
                                    "POINT\n8\n0\n10\n1.235\n20\n-0.500\n30\n100.000\n0\n"
                                    "POINT\n8\n0\n10\n2.000\n20\n0.000\n30\n99.250\n0\n"
                                    "ENDSEC\n0\nEOF\n"));
}

// With no points, only the comment, the empty ENTITIES section and EOF remain; an empty title
// leaves nothing after the prefix.
void TstVakPointExport::emptyLayerDxf()
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeDxf(&buf, "", {}, VakPointExport::Default));
    QCOMPARE(buf.data(), QByteArray("999\nVAKMAR: \n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"));
}

// The quoted header row is written even with no points; the values follow unquoted in the chosen
// format.
void TstVakPointExport::csvBytes()
{
    const QList<P> points{P{1.2346, -0.5, 100, {}}};
    QBuffer fixed;
    fixed.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeCsv(&fixed, points, VakPointExport::FixedThree));
    QCOMPARE(fixed.data(), QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\"\n1.235,-0.500,100.000\n"));
    QBuffer def;
    def.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeCsv(&def, points, VakPointExport::Default));
    QCOMPARE(def.data(), QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\"\n1.2346,-0.5,100\n"));
    QBuffer empty;
    empty.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeCsv(&empty, {}, VakPointExport::Default));
    QCOMPARE(empty.data(), QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\"\n"));
}

// Extra headers are written as given, already quoted, while each point's extra values follow its
// three numbers unquoted.
void TstVakPointExport::csvExtraColumns()
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeCsv(&buf, {P{1, 2, 3, {"7", "x"}}}, VakPointExport::Default,
                                     {"\"Pipe\"", "\"Note\""}));
    QCOMPARE(buf.data(), QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\",\"Pipe\",\"Note\"\n1,2,3,7,x\n"));
}

// The title is encoded as Latin-1, so its non-ASCII character becomes a single byte.
void TstVakPointExport::latin1Title()
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QVERIFY(VakPointExport::writeDxf(&buf, QString::fromUtf8("Stra\u00dfe"), {}, VakPointExport::Default));
    QVERIFY(buf.data().startsWith(QByteArray("999\nVAKMAR: Stra\xdf" "e\n")));
}

void TstVakPointExport::unwritableDeviceFails()
{
    QBuffer closed;
    // An unopened buffer and a null device both make the writers return false.
    QVERIFY(!VakPointExport::writeDxf(&closed, "t", {}, VakPointExport::Default));
    QVERIFY(!VakPointExport::writeCsv(&closed, {}, VakPointExport::Default));
    QVERIFY(!VakPointExport::writeDxf(static_cast<QIODevice *>(nullptr), "t", {}, VakPointExport::Default));
}

void TstVakPointExport::unwritableFileIsReported()
{
    VakTest::WorkDir dir;
    const QString name = dir.filePath("no/such/folder/points.csv");
    {
        VakTest::ExportChoice choice(name);
        QVERIFY(!VakPointExport::exportPoints("t", {P{1, 2, 3, {}}}, VakPointExport::Default));
        QCOMPARE(choice.warnings, QStringList{QStringLiteral("Could not write the file %1.").arg(name)});
    }
    // Without a replacement the warning is a real message box.
    QString shown;
    const VakTest::ModalAnswer box = VakTest::onNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->windowTitle(), QStringLiteral("Export"));
        shown = box->text();
        box->accept();
    });
    QVERIFY(!VakPointExport::writeFile(name, "t", {P{1, 2, 3, {}}}, VakPointExport::Default));
    QVERIFY(box.shown());
    QVERIFY(shown.contains(name));
    QVERIFY(!QFile::exists(name));
}

void TstVakPointExport::exportWritesChosenFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("dxf") << "survey.dxf" << QByteArray("999\nVAKMAR: Topography\n");
    // With FixedThree, the CSV holds 1.000,2.000,3.000 after the header.
    QTest::newRow("csv") << "survey.csv" << QByteArray("\"Away_m\",\"Lateral_m\",\"Elev_m\"\n1.000,2.000,3.000\n");
}

void TstVakPointExport::exportWritesChosenFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    VakTest::WorkDir dir;
    const QString name = dir.filePath(file);
    VakTest::ExportChoice choice(name);
    QVERIFY(VakPointExport::exportPoints("Topography", {P{1, 2, 3, {}}}, VakPointExport::FixedThree));
    QCOMPARE(choice.asked, 1);
    QCOMPARE(choice.caption, QStringLiteral("Export"));
    QCOMPARE(choice.filter, QStringLiteral("*.dxf;;*.csv"));
    QCOMPARE(choice.warnings, QStringList());
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY2(f.readAll().startsWith(start), qPrintable(name));
}

void TstVakPointExport::exportCancelWritesNothing()
{
    VakTest::WorkDir dir;
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty name acts as a cancelled dialog: exportPoints returns false, warns about nothing
    // and leaves the folder unchanged.
    VakTest::ExportChoice cancel{QString()};
    QVERIFY(!VakPointExport::exportPoints("Topography", {P{1, 2, 3, {}}}, VakPointExport::FixedThree));
    QCOMPARE(cancel.asked, 1);
    QCOMPARE(cancel.warnings, QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

void TstVakPointExport::realSaveDialogByDefault()
{
    // The program's own choice is the save dialog; cancelling it writes nothing.
    VakTest::WorkDir dir;
    QStringList filters;
    bool saving = false;
    // The real dialog must be in save mode and offer the two filters as separate entries;
    // rejecting it makes exportPoints return false.
    const VakTest::ModalAnswer dialog = VakTest::onNextModal([&](QWidget *w) {
        auto *dlg = qobject_cast<QFileDialog *>(w);
        QVERIFY(dlg);
        filters = dlg->nameFilters();
        saving = dlg->acceptMode() == QFileDialog::AcceptSave;
        dlg->reject();
    });
    QVERIFY(!VakPointExport::exportPoints("Topography", {P{1, 2, 3, {}}}, VakPointExport::FixedThree));
    QVERIFY(dialog.shown());
    QCOMPARE(filters, QStringList({"*.dxf", "*.csv"}));
    QVERIFY(saving);
    QCOMPARE(QDir(dir.path()).entryList({"*.dxf", "*.csv"}, QDir::Files), QStringList());
}

QTEST_MAIN(TstVakPointExport)
#include "tst_vakpointexport.moc"
