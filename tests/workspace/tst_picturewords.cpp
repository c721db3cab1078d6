// The pictures of the control panel and the wizards speak the user's
// language: their words are painted over them from the message catalogue
// where they are shown, and the picture files carry no words of their own.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include "vakcontrolpanel.h"
#include "vaklayerkinds.h"
#include "vakplanner.h"
#include "vakreverser.h"
#include "vaktest.h"

namespace {

using Lookup = QPair<QString, QString>; // context, source text

// Answers every text it is asked for with `answer` applied to it and keeps
// what was asked.
class Catalogue : public QTranslator
{
public:
    explicit Catalogue(std::function<QString(const QString &)> answer) : answer(std::move(answer)) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!sourceText || !*sourceText)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        asked.insert({QString::fromUtf8(context), source});
        return answer(source);
    }
    bool isEmpty() const override { return false; }

    mutable QSet<Lookup> asked;

private:
    std::function<QString(const QString &)> answer;
};

// A picture as one of the windows shows it, in a window made afresh.
struct Shown {
    std::unique_ptr<QWidget> window;
    QImage picture;
};

Shown show(const QString &which)
{
    Shown s;
    QLabel *label = nullptr;
    if (which == QLatin1String("control panel")) {
        auto *w = new VakControlPanel(nullptr, "panel", true);
        s.window.reset(w);
        label = w->labelSplash;
    } else if (which == QLatin1String("critical point") || which == QLatin1String("grade")) {
        auto *w = new VakPlanner(nullptr, "planner", true);
        s.window.reset(w);
        label = w->findChild<QLabel *>(which == QLatin1String("grade") ? QStringLiteral("GradeWiz")
                                                                        : QStringLiteral("CriticalWiz"));
    } else {
        auto *w = new VakReverser(nullptr, "reverser", true);
        s.window.reset(w);
        label = w->findChild<QLabel *>(QStringLiteral("RevWiz"));
    }
    if (label)
        s.picture = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    return s;
}

// The share of the pixels of the rows from `top` down that differ between
// two pictures of one size by more than a little (JPEG noise).
double changed(const QImage &a, const QImage &b, int top = 0)
{
    int differ = 0, all = 0;
    for (int y = top; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            ++all;
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++differ;
        }
    return all ? double(differ) / all : 0;
}

} // namespace

class TestPictureWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wordsComeFromTheCatalogue_data();
    void wordsComeFromTheCatalogue();
    void picturesAreDrawnWithoutWords();

private:
    std::unique_ptr<VakTest::WorkDir> dir;
};

void TestPictureWords::initTestCase()
{
    VakLayerKinds::registerAll();
    dir = std::make_unique<VakTest::WorkDir>();
    QVERIFY(dir->isValid());
}

void TestPictureWords::cleanupTestCase()
{
    dir.reset();
}

void TestPictureWords::wordsComeFromTheCatalogue_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("words");
    // The rows above which the picture has words that are no words of a
    // language: the program's name.
    QTest::addColumn<int>("nameRows");
    QTest::newRow("control panel") << "control panel" << ":/startup/splash.png" << "VakControlPanel"
                                   << QStringList{"Horizontal directional drilling", "Plan • Track • Report"} << 64;
    QTest::newRow("critical point") << "critical point" << "clipart/critical.jpg" << "PlanOne"
                                    << QStringList{"Critical-Point Bore", "Obstacle", "Critical depth",
                                                   "Critical point (level)", "Entry", "Exit"}
                                    << 0;
    QTest::newRow("grade") << "grade" << "clipart/grade.jpg" << "PlanOne"
                           << QStringList{"Grade Bore", "Base depth", "Near Away", "Far Away", "on grade", "Entry",
                                          "Exit"}
                           << 0;
    QTest::newRow("reversing") << "reversing" << "clipart/reverse.jpg" << "RevOne"
                               << QStringList{"Before", "After", "Entry A", "Exit B", "Entry B", "Exit A",
                                              "reversed: exit B is the new entry"}
                               << 0;
}

// Under a catalogue that answers every text with other words, the picture
// shows other words; under one that answers every text with nothing, the
// picture is the file as drawn: each of its words was asked of the catalogue.
void TestPictureWords::wordsComeFromTheCatalogue()
{
    QFETCH(QString, which);
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QStringList, words);
    QFETCH(int, nameRows);

    const QImage english = show(which).picture;
    QVERIFY(!english.isNull());
    const QImage drawn = QImage(file).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!drawn.isNull(), qPrintable(file));
    QCOMPARE(english.size(), drawn.size());
    // English words are painted over the picture.
    QVERIFY(changed(english, drawn, nameRows) > 0.001);

    {
        Catalogue marking([](const QString &source) { return QStringLiteral("<<") + source + QStringLiteral(">>"); });
        qApp->installTranslator(&marking);
        const QImage marked = show(which).picture;
        qApp->removeTranslator(&marking);
        for (const QString &w : std::as_const(words))
            QVERIFY2(marking.asked.contains({context, w}), qPrintable(w));
        QVERIFY(changed(english, marked, nameRows) > 0.001);
    }
    {
        Catalogue blank([](const QString &) { return QStringLiteral(" "); });
        qApp->installTranslator(&blank);
        const QImage wordless = show(which).picture;
        qApp->removeTranslator(&blank);
        // Nothing but the catalogue's words is painted over the picture.
        QCOMPARE(changed(wordless, drawn, nameRows), 0.0);
    }
}

// The pictures' generator draws no text, and the picture files are what it
// draws: their words are the windows'.
void TestPictureWords::picturesAreDrawnWithoutWords()
{
    QFile source(QStringLiteral(VAKMAR_SOURCE_DIR "/tools/make-pictures/main.cpp"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString code = QString::fromUtf8(source.readAll());
    QVERIFY(code.contains(QLatin1String("splashPicture")));
    static const QRegularExpression text(
        QStringLiteral("\\b(drawText|drawStaticText|addText|setFont|QFont|QStaticText|QTextDocument)\\b"));
    const QRegularExpressionMatch m = text.match(code);
    QVERIFY2(!m.hasMatch(), qPrintable(m.captured()));

    QTemporaryDir drawn;
    QVERIFY(drawn.isValid());
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("MAKE_PICTURES_PREVIEW"));
    generator.setProcessEnvironment(env);
    generator.start(QStringLiteral(VAKMAR_MAKE_PICTURES), {drawn.path()});
    QVERIFY(generator.waitForFinished(30000));
    QCOMPARE(generator.exitCode(), 0);
    for (const char *file : {"workspace/pictures/splash.png", "workspace/pictures/newfile.png",
                             "workspace/pictures/openfile.png", "share/clipart/grade.jpg",
                             "share/clipart/critical.jpg", "share/clipart/reverse.jpg"}) {
        const QImage now(drawn.filePath(QString::fromLatin1(file)));
        const QImage kept(QStringLiteral(VAKMAR_SOURCE_DIR "/") + QString::fromLatin1(file));
        QVERIFY2(!now.isNull() && !kept.isNull(), file);
        QVERIFY2(now.convertToFormat(QImage::Format_ARGB32) == kept.convertToFormat(QImage::Format_ARGB32), file);
    }
}

QTEST_MAIN(TestPictureWords)
#include "tst_picturewords.moc"
