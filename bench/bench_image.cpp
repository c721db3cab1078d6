// A picture layer whose files cannot be shown: a header that announces
// 30 000 x 30 000 pixels (turned down before decoding), a cut-off JPEG and a
// missing file. Each drawing of a fresh layer tries them all and draws empty
// frames: the time a view takes when a job's pictures are gone or damaged.

#include "imagedoc.h"
#include "mapwidget.h"
#include "vaktest.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

namespace {

QtMessageHandler previousHandler = nullptr;

// Every failed picture is reported as a warning; the bench's output shows none.
void quietPictures(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("Picture not loaded: ")))
        return;
    previousHandler(type, context, text);
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class BenchImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void drawUnloadablePictures();

private:
    std::unique_ptr<VakTest::WorkDir> m_dir;
    QByteArray m_record;
};

void BenchImage::initTestCase()
{
    m_dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(m_dir->isValid());
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png, jpeg;
    {
        QBuffer buf(&png);
        QVERIFY(buf.open(QIODevice::WriteOnly));
        QVERIFY(small.save(&buf, "PNG"));
    }
    {
        QBuffer buf(&jpeg);
        QVERIFY(buf.open(QIODevice::WriteOnly));
        QVERIFY(small.save(&buf, "JPEG"));
    }
    // The IHDR width and height follow the 8-byte signature, the chunk length and type.
    png.replace(16, 8, VakTest::hex("00007530 00007530"));
    QVERIFY(put(m_dir->filePath("huge.png"), png));
    QVERIFY(put(m_dir->filePath("cut.jpg"), jpeg.left(20)));
    const QStringList files = {m_dir->filePath("huge.png"), m_dir->filePath("cut.jpg"),
                               m_dir->filePath("missing.png")};
    m_record = VakTest::streamBytes([&](QDataStream &s) {
        s << QStringLiteral("IMAGE") << 3.0 << QStringLiteral("Pictures") << qint32(0) << qint32(files.size());
        for (int i = 0; i < files.size(); ++i)
            s << 10.0 * (i + 1) << 0.0 << 100.0 << files[i];
    });
    previousHandler = qInstallMessageHandler(quietPictures);
}

void BenchImage::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void BenchImage::drawUnloadablePictures()
{
    MapWidget canvas;
    VakTest::fullHdCanvas(canvas, false, 40.0, -10.0, 10.0);
    QImage picture(canvas.size(), QImage::Format_RGB32);
    QBENCHMARK {
        ImageDoc doc;
        doc.setHidden(false);
        QVERIFY(VakTest::loadRecord(doc, m_record));
        VakTest::paintView(doc, canvas, false, picture);
    }
}

QTEST_MAIN(BenchImage)
#include "bench_image.moc"
