/*
 * Tests the fixed-size device records DataOrv (32 bytes) and DataTev (12 bytes): their fresh
 * state, checksum rules and stream form. Reading a stream whose size field does not match must
 * leave the record as it was. DownloadOrv splits a raw buffer into 8192-byte jobs, with only the
 * low byte of the count taken.
 */
#include "dataorv.h"
#include "datatev.h"
#include "downloadorv.h"
#include "vakstream.h"
#include "vaktest.h"

#include <QtTest>

using namespace VakTest;

class TstDeviceRecords : public QObject {
    Q_OBJECT
private slots:
    void fresh();
    void orvChecksum_data();
    void orvChecksum();
    void orvChecksumFilled();
    void tevPairs_data();
    void tevPairs();
    void streamForm();
    void readRefusesForeignSizes_data();
    void readRefusesForeignSizes();
    void download();
};

void TstDeviceRecords::fresh()
{
    DataOrv orv;
    DataTev tev;
    QCOMPARE(orv.size(), 32);
    QCOMPARE(tev.size(), 12);
    QCOMPARE(orv.getStatus(), 0);
    QCOMPARE(tev.getStatus(), 0);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(int(orv[i]), 0);
    QVERIFY(orv.isValid());   // both XORs of zero bytes are zero
    QVERIFY(tev.isValid());
    // A zero-size RawData holds no buffer at all: data() is null.
    RawData empty(0);
    QCOMPARE(empty.size(), 0);
    QVERIFY(empty.data() == nullptr);
}

void TstDeviceRecords::orvChecksum_data()
{
    QTest::addColumn<int>("index");
    // One row per byte, so a flip in either checksum byte is caught as well as a flip in the
    // payload.
    for (int i = 0; i < 32; ++i)
        QTest::addRow("byte %d", i) << i;
}

void TstDeviceRecords::orvChecksum()
{
    QFETCH(int, index);
    DataOrv r;
    for (int i = 0; i < 30; ++i)
        r[i] = uchar(i * 7 + 3);
    // setChecksum fills bytes 30 and 31 from the 30 payload bytes.
    r.setChecksum();
    QVERIFY(r.isValid());
    r[index] ^= 0x10;
    QVERIFY(!r.isValid());
}

void TstDeviceRecords::orvChecksumFilled()
{
    DataOrv r;
    r[0] = 0x01;
    r[2] = 0x02;
    r[1] = 0x80;
    r[29] = 0x08;
    r.setChecksum();
    // Worked XOR: the even-indexed bytes 0 and 2 give 0x01^0x02 = 0x03 in byte 30; the odd-indexed
    // bytes 1 and 29 give 0x80^0x08 = 0x88 in byte 31.
    QCOMPARE(int(r[30]), 0x03);
    QCOMPARE(int(r[31]), 0x88);
}

void TstDeviceRecords::tevPairs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // Bytes 0 to 3 are ignored; the pairs 4/5, 6/7, 8/9 and 10/11 must each hold equal bytes.
    QTest::newRow("pairs equal") << hex("01 02 03 04 05 05 06 06 07 07 08 08") << true;
    QTest::newRow("head ignored") << hex("ff ee dd cc 00 00 00 00 00 00 00 00") << true;
    QTest::newRow("4/5 differ") << hex("00 00 00 00 01 00 00 00 00 00 00 00") << false;
    QTest::newRow("6/7 differ") << hex("01 02 03 04 05 05 06 07 07 07 08 08") << false;
    QTest::newRow("8/9 differ") << hex("00 00 00 00 00 00 00 00 00 09 00 00") << false;
    QTest::newRow("10/11 differ") << hex("00 00 00 00 00 00 00 00 00 00 0a 0b") << false;
}

void TstDeviceRecords::tevPairs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    DataTev r;
    for (int i = 0; i < 12; ++i)
        r[i] = uchar(bytes[i]);
    QCOMPARE(r.isValid(), valid);
}

void TstDeviceRecords::streamForm()
{
    DataOrv r;
    for (int i = 0; i < 32; ++i)
        r[i] = uchar(0xe0 + i);
    r.setStatus(5);
    const QByteArray bytes = streamBytes([&](QDataStream &s) { r.write(s); });
    // An 8-byte header of status 5 and size 0x20 (32), each four bytes with the high byte first,
    // is followed by the 32 raw bytes: 8 + 32 = 40.
    QCOMPARE(bytes.size(), 40);
    QCOMPARE(toHex(bytes.left(8)), toHex(hex("00 00 00 05 00 00 00 20")));
    QCOMPARE(uchar(bytes[8]), uchar(0xe0));
    // The last byte is 0xe0 + 31 = 0xff.
    QCOMPARE(uchar(bytes[39]), uchar(0xff));

    DataOrv back;
    QDataStream in(bytes);
    VakStream::prepare(in);
    back.read(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.getStatus(), 5);
    for (int i = 0; i < 32; ++i)
        QCOMPARE(back[i], r[i]);
}

void TstDeviceRecords::readRefusesForeignSizes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every row gives a size other than 32 (-1, 0x7fffffff, 12) or fewer bytes than promised (31
    // of 32, or a header cut short).
    QTest::newRow("negative size") << hex("00 00 00 01 ff ff ff ff");
    QTest::newRow("huge size") << hex("00 00 00 01 7f ff ff ff 00 00");
    QTest::newRow("tev size") << (hex("00 00 00 01 00 00 00 0c") + QByteArray(12, 'x'));
    QTest::newRow("short stream") << (hex("00 00 00 01 00 00 00 20") + QByteArray(31, 'x'));
    QTest::newRow("header cut") << hex("00 00 00");
}

void TstDeviceRecords::readRefusesForeignSizes()
{
    QFETCH(QByteArray, bytes);
    DataOrv r;
    r[3] = 0x33;
    r.setStatus(9);
    QDataStream in(bytes);
    VakStream::prepare(in);
    // A refused read must leave the stream in error and keep the size, status 9 and byte 3.
    r.read(in);
    QVERIFY(in.status() != QDataStream::Ok);
    QCOMPARE(r.size(), 32);
    QCOMPARE(r.getStatus(), 9);
    QCOMPARE(int(r[3]), 0x33);
}

void TstDeviceRecords::download()
{
    std::vector<unsigned char> src(3 * 8192);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uchar(i / 8192 + 1);
    DownloadOrv d(src.data(), 3);
    QCOMPARE(d.count, 3);
    QCOMPARE(int(d.bytes.size()), 24576);
    QCOMPARE(int(d.job(1)[0]), 1);
    QCOMPARE(int(d.job(3)[8191]), 3);
    DownloadOrv none(nullptr, 0);
    QCOMPARE(none.count, 0);
    QVERIFY(none.bytes.empty());
    // 0x102 keeps only its low byte, 2, so two jobs are taken.
    DownloadOrv masked(src.data(), 0x102);   // only the low byte counts
    QCOMPARE(masked.count, 2);
    QCOMPARE(int(masked.bytes.size()), 2 * 8192);
}

QTEST_MAIN(TstDeviceRecords)
#include "tst_devicerecords.moc"
