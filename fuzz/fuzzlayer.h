#pragma once
// The round every layer record goes through: read it; when it is taken, save
// it, read the saved record into a fresh layer and save that again (the two
// saves must agree), then run the layer's own work on it and draw it in both
// views at both ends of the zoom range. What the layer saves after its work
// must be read back too, and saved again the same.

#include "fuzzsupport.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Fuzz {

template <class Doc>
int layerRound(const uint8_t *data, size_t size, const std::function<void(Doc &)> &after = {})
{
    init();
    struct Settle {
        ~Settle() { settle(); }
    } settleAfter;
    Doc doc;
    if (!doc.load(*openStream(bytes(data, size))))
        return 0;
    const QByteArray saved = saveBytes(doc);
    keepSaved(saved);
    Doc again;
    if (!again.load(*openStream(saved)))
        fail("a saved record is not read back");
    if (saveBytes(again) != saved) {
        keepSaved(saveBytes(again));
        fail("a record read back saves differently");
    }
    if (after) {
        after(doc);
        const QByteArray worked = saveBytes(doc);
        Doc reopened;
        if (!reopened.load(*openStream(worked)))
            fail("a record saved after the layer's work is not read back");
        if (saveBytes(reopened) != worked)
            fail("a record saved after the layer's work reads back differently");
    }
    drawViews(doc);
    return 0;
}

// A bore or backream layer over a sloping ground (its messages go to the
// quiet asker).
template <class PipeDoc>
class QuietPipes : public PipeDoc {
public:
    QuietPipes()
    {
        QObject::connect(this, &PipeDoc::getElevation, this, [](double away, double &e) { e = 100.0 + away * 0.1; });
    }
};

} // namespace Fuzz
