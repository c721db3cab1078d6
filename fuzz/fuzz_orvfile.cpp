// A display job file (".orv") imported into a bore.
#include "boredoc.h"
#include "fuzzsupport.h"

#include <QFile>

namespace {

class QuietBore : public BoreDoc {
protected:
    void inform(const QString &) override {}
    void alert(const QString &) override {}
};

} // namespace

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
    QuietBore bore;
    if (bore.importDisplayFile(name))
        Fuzz::drawViews(bore);
    return 0;
}
