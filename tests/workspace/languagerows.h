#pragma once
// Tests run in every language the program speaks, each in metric and in feet
// and inches: the rows, and a working directory whose vak.cfg is written
// with the language and units of the row that runs.

#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QtTest>

#include <memory>

namespace VakTest {

class LanguageRows {
public:
    // In initTestCase: registers the layer kinds and makes the working
    // directory.
    void start()
    {
        VakLayerKinds::registerAll();
        m_dir = std::make_unique<WorkDir>();
        QVERIFY(m_dir->isValid());
    }
    // In cleanupTestCase.
    void end() { m_dir.reset(); }
    WorkDir &work() { return *m_dir; }

    // The languages, English first.
    static QStringList languages()
    {
        return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                QStringLiteral("it"), QStringLiteral("zh"), QStringLiteral("ru")};
    }

    // In a _data function: the rows, columns `language` and `imperial`.
    static void addRows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("imperial");
        for (const QString &l : languages()) {
            QTest::addRow("%s, metric", qPrintable(l)) << l << false;
            QTest::addRow("%s, feet and inches", qPrintable(l)) << l << true;
        }
    }

    // Writes the running row's language and units into vak.cfg; answers the
    // language, or nothing when vak.cfg could not be written.
    QString configure()
    {
        QFETCH(QString, language);
        QFETCH(bool, imperial);
        ConfigOptions o;
        o.language = language;
        o.imperial = imperial;
        return m_dir->setConfig(o) ? language : QString();
    }

private:
    std::unique_ptr<WorkDir> m_dir;
};

} // namespace VakTest
