#pragma once
// The layer kinds registered and a working directory (WorkDir) for the whole
// test program, both in initTestCase, and a fresh folder case<n> in it for
// each test function: next() in init, clear() in cleanup. What cannot be
// made fails the test.

#include "vaklayerkinds.h"
#include "vaktest.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace VakTest {

class CaseFolders {
public:
    // Registers the layer kinds and makes the working directory.
    void start(const ConfigOptions &o = {})
    {
        VakLayerKinds::registerAll();
        m_work = std::make_unique<WorkDir>(o);
        QVERIFY(m_work->isValid());
    }
    // Makes the next case folder, and `inside` it when given; answers the
    // path of the folder made last.
    QString next(const QString &inside = QString())
    {
        m_case = m_work->filePath(QStringLiteral("case%1").arg(++m_serial));
        const QString folder = inside.isEmpty() ? m_case : m_case + QLatin1Char('/') + inside;
        QTest::qVerify(QDir().mkpath(folder), "QDir().mkpath(folder)", qPrintable(folder), __FILE__, __LINE__);
        return folder;
    }
    // Removes the case folder and everything in it.
    void clear()
    {
        if (!m_case.isEmpty())
            QDir(m_case).removeRecursively();
    }
    WorkDir &work() { return *m_work; }

private:
    std::unique_ptr<WorkDir> m_work;
    QString m_case;
    int m_serial = 0;
};

} // namespace VakTest
