#pragma once
// The round every layer record goes through: read it; when it is taken, draw
// it in both views at both ends of the zoom range, save it, read the saved
// record into a fresh layer and save that again: the two saves must agree.

#include "fuzzsupport.h"

#include <functional>

namespace Fuzz {

template <class Doc>
int layerRound(const uint8_t *data, size_t size, const std::function<void(Doc &)> &after = {})
{
    init();
    Doc doc;
    if (!doc.load(*openStream(bytes(data, size))))
        return 0;
    if (after)
        after(doc);
    drawViews(doc);
    const QByteArray saved = saveBytes(doc);
    keepSaved(saved);
    Doc again;
    if (!again.load(*openStream(saved)))
        fail("a saved record is not read back");
    if (saveBytes(again) != saved)
        fail("a record read back saves differently");
    return 0;
}

} // namespace Fuzz
