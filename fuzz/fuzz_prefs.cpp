// "vak.cfg": the preferences file.
#include "fuzzsupport.h"
#include "vakpreferences.h"

#include <QDate>
#include <QFile>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    {
        // The scope closes the file before read() opens it, so all the fuzz bytes are on disk.
        QFile f(QStringLiteral("vak.cfg"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fuzz::fail("vak.cfg not written");
        f.write(Fuzz::bytes(data, size));
    }
    VakPreferences prefs;
    // Input that read() rejects ends the run quietly; only accepted preferences must survive the
    // write and read round.
    if (!prefs.read())
        return 0;
    prefs.formatLength(-123456789);
    prefs.formatPercent(2147483647);
    // The int minimum is written as -2147483647 - 1 because 2147483648 alone does not fit in an
    // int.
    prefs.formatDegrees(-2147483647 - 1);
    prefs.formatDate(QDate(2009, 5, 14));
    prefs.formatTime(QTime(9, 7));
    prefs.aboutText();
    prefs.getFont();
    if (!prefs.write())
        Fuzz::fail("preferences not written");
    QFile f(QStringLiteral("vak.cfg"));
    f.open(QIODevice::ReadOnly);
    const QByteArray first = f.readAll();
    f.close();
    Fuzz::keepSaved(first);
    VakPreferences again;
    if (!again.read())
        Fuzz::fail("written preferences not read back");
    if (!again.write())
        Fuzz::fail("preferences not written");
    f.open(QIODevice::ReadOnly);
    // The second write must reproduce the first file byte for byte.
    if (f.readAll() != first)
        Fuzz::fail("preferences read back write differently");
    return 0;
}
