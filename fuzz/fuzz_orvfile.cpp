// A display job file (".orv") imported into a bore.
#include "boredoc.h"
#include "fuzzsupport.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    const QString name = QStringLiteral("data/fuzz.orv");
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Fuzz::fail("job file not written");
        f.write(Fuzz::bytes(data, size));
    }
    BoreDoc bore;    // its messages go to the quiet asker
    if (bore.importDisplayFile(name))
        Fuzz::drawViews(bore);
    return 0;
}
