// The serial byte stream of either display, fed through a fake port into a
// live bore: the first byte chooses the model, the rest arrives in chunks.
#include "boredoc.h"
#include "fakeserial.h"
#include "fuzzsupport.h"
#include "interp.h"

namespace {

class LiveBore : public BoreDoc {
public:
    LiveBore()
    {
        connect(this, &BoreDoc::getElevation, this, [](double, double &e) { e = 100.0; });
    }
    void poll()
    {
        if (Interp *protocol = link.protocol())
            protocol->Poll();
    }
    void pinged() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::init();
    if (size < 1)
        return 0;
    VakTest::FakeSerialFactory fake;
    LiveBore bore;
    bore.setConnection(true, 1, data[0] & 1);
    if (!bore.isConnected())
        Fuzz::fail("the fake port did not open");
    // Chunks of 1 to 64 bytes, the length taken from the byte before each.
    size_t at = 1;
    while (at < size) {
        const size_t n = std::min<size_t>(size - at, size_t(data[at - 1] % 64) + 1);
        fake.state->input += Fuzz::bytes(data + at, n);
        at += n;
        bore.poll();
    }
    for (int i = 0; i < 4; ++i)
        bore.poll();
    bore.setConnection(false, 1, data[0] & 1);
    Fuzz::drawViews(bore);
    return 0;
}
